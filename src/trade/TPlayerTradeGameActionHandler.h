#pragma once
// Starts a trade with another player: offering an object to a named player sends the trade request; offering it
// to nobody yet lets the player pick the partner on the game window first.

#include "input/IGameAction.h"
#include "protobuf/client_trade.pb.h"

#include <QObject>

#include <memory>

namespace quarn::creatures {
class TCreatureStorage;
}
namespace quarn::input {
class TGameActionPlayerTradeItem;
}
namespace quarn::protocol {
class TGameActionContextHelper;
}

namespace quarn::trade {

class TPlayerTradeGameActionHandler : public QObject {
    Q_OBJECT

public:
    TPlayerTradeGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
        std::shared_ptr<protocol::TGameActionContextHelper> contextHelper);
    ~TPlayerTradeGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void sendTradeObject(const quarn::protobuf::protocol::GameclientMessageTradeObject& TradeObjectMessage);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void startTrade(const std::shared_ptr<input::TGameActionPlayerTradeItem>& action);
    void onTargetSelected(const input::IGameAction& action);

    std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
    std::shared_ptr<protocol::TGameActionContextHelper> m_contextHelper;
    // The object waiting for its partner while the player picks a target.
    std::shared_ptr<input::TGameActionPlayerTradeItem> m_pendingTrade;
};

} // namespace quarn::trade
