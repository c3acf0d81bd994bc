#pragma once
// Turns the server's daily reward messages into the session's daily reward storage and into game actions for the
// reward wall and the button bar, and builds the daily reward requests. One per game session.

#include "dailyreward/DailyRewardRecords.h"
#include "input/IGameAction.h"
#include "protobuf/client_progression.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_reward_wall.pb.h"

#include <QObject>

#include <memory>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}
namespace quarn::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace quarn::dailyreward {

class TDailyRewardStorage;

class TDailyRewardProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TDailyRewardProtocolMessageHandler(std::shared_ptr<TDailyRewardStorage> pStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage);
    ~TDailyRewardProtocolMessageHandler() override;

signals:
    void restingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void sendOpenRewardWall(const quarn::protobuf::protocol::GameclientMessageOpenRewardWall& OpenRewardWallMessage);
    void sendDailyRewardHistory(
        const quarn::protobuf::protocol::GameclientMessageDailyRewardHistory& DailyRewardHistoryMessage);
    void sendCollectDailyReward(
        const quarn::protobuf::protocol::GameclientMessageCollectDailyReward& CollectDailyRewardMessage);
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    virtual void requestOpenRewardWall();
    virtual void requestDailyRewardHistory();
    virtual void requestCollectDailyReward(bool useInstantRewardAccess);
    virtual void requestCollectDailyReward(
        bool useInstantRewardAccess, const quarn::dailyreward::TDailyRewardItemWithCountList& items);
    virtual void handleRestingAreaStateMessage(quarn::protobuf::protocol::GameserverMessageRestingAreaState Message);
    // A collectability outside the declared values throws std::invalid_argument after the position, unlock
    // time and shrine flag are stored.
    virtual void handleOpenRewardWallMessage(quarn::protobuf::protocol::GameserverMessageOpenRewardWall Message);
    virtual void handleCloseRewardWallMessage(quarn::protobuf::protocol::GameserverMessageCloseRewardWall Message);
    virtual void handleResourceBalanceMessage(quarn::protobuf::protocol::GameserverMessageResourceBalance Message);
    virtual void handleDailyRewardBasicMessage(quarn::protobuf::protocol::GameserverMessageDailyRewardBasic Message);
    // A kind outside the declared values throws std::invalid_argument and stores nothing.
    virtual void handleDailyRewardHistoryMessage(
        quarn::protobuf::protocol::GameserverMessageDailyRewardHistory Message);
    virtual void handleDailyRewardCollectionStateMessage(
        quarn::protobuf::protocol::GameserverMessageDailyRewardCollectionState Message);
    virtual void handleShowMessageDialogMessage(quarn::protobuf::protocol::GameserverMessageShowMessageDialog Message);

private:
    void addReward(bool isPremium, const quarn::protobuf::protocol::DailyReward& reward);
    void publish(int32_t type);

    std::shared_ptr<TDailyRewardStorage> m_pStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
};

} // namespace quarn::dailyreward
