#pragma once
// Turns the locate-spell options' game actions (the hotkey's toggle, the dialog's apply, the VIP list's
// whitelist entries) into change requests to the server; the storage waits for the server's answer.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::exivaoptions {

class TExivaOptionsProtocolMessageHandler;
class TExivaOptionsStorage;

class TExivaOptionsGameActionHandler : public QObject {
    Q_OBJECT

public:
    TExivaOptionsGameActionHandler(std::shared_ptr<TExivaOptionsProtocolMessageHandler> pProtocolMessageHandler,
        std::shared_ptr<TExivaOptionsStorage> pStorage);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<TExivaOptionsStorage> m_pStorage;
};

} // namespace quarn::exivaoptions
