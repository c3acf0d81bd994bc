#pragma once
// Turns the daily reward requests of the button bar, the hotkey and the reward wall into client messages. It
// checks only that the wall can be offered yet; the wall checks accesses, collectability and lock time itself.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::game {
class TPlayerData;
}
namespace quarn::input {
class TGameActionCollectPickItemsDailyReward;
}

namespace quarn::dailyreward {

class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;

class TDailyRewardGameActionHandler : public QObject {
    Q_OBJECT

public:
    TDailyRewardGameActionHandler(std::shared_ptr<TDailyRewardProtocolMessageHandler> pProtocolHandler,
        std::shared_ptr<TDailyRewardStorage> pStorage, std::shared_ptr<game::TPlayerData> pPlayerData);
    ~TDailyRewardGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleRequestOpenRewardWallGameAction();
    void handleRequestDailyRewardHistoryGameAction();
    void handleCollectFixedItemsDailyRewardGameAction();
    void handleCollectPickItemsDailyRewardGameAction(
        std::shared_ptr<quarn::input::TGameActionCollectPickItemsDailyReward> pGameAction);

private:
    std::shared_ptr<TDailyRewardProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TDailyRewardStorage> m_pStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
};

} // namespace quarn::dailyreward
