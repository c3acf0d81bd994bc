#pragma once
// Turns the server's skill grid into the game action that opens or updates the skill-wheel dialog, keeps the
// unspent skill points the resource balance reports, and builds the skill wheel's requests. One per game session.

#include "input/IGameAction.h"
#include "protobuf/client_information.pb.h"
#include "protobuf/client_teamfinder_skillwheel_auction.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_skillwheel.pb.h"

#include <QObject>

#include <array>
#include <memory>

namespace quarn::skillwheel {

class TSkillWheelStorage;

class TSkillWheelProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TSkillWheelProtocolMessageHandler(std::shared_ptr<TSkillWheelStorage> pStorage);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void sendRequestSkillGrid(const quarn::protobuf::protocol::GameclientMessageRequestSkillGrid& Message);
    void sendRequestSkillGridViaCyclopedia(
        const quarn::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& Message);
    void sendApplySkillGrid(const quarn::protobuf::protocol::GameclientMessageApplySkillGrid& Message);

public slots:
    virtual void requestSkillGrid(quint32 creatureId);
    virtual void applySkillGrid(const std::array<uint32_t, 36>& tilePoints);
    virtual void requestSkillGridViaCyclopedia(quint32 creatureId);
    // A vocation or open mode without a client value throws std::runtime_error before anything is published.
    virtual void handleSkillGridMessage(const quarn::protobuf::protocol::GameserverMessageSkillGrid& Message);
    virtual void handleResourceBalanceMessage(
        const quarn::protobuf::protocol::GameserverMessageResourceBalance& Message);

private:
    std::shared_ptr<TSkillWheelStorage> m_pStorage;
};

} // namespace quarn::skillwheel
