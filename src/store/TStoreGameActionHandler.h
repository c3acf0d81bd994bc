#pragma once
// Turns the game actions that open the store or ask for a transaction's details into store requests: the store
// button, the store dialog and every dialog that links into the store publish these. One per game session.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::input {
class TGameActionBuyHirelingNameOrSexChange;
class TGameActionOpenStore;
class TGameActionRequestTransactionDetailsFromServer;
} // namespace quarn::input

namespace quarn::store {

class TStoreProtocolMessageHandler;

class TStoreGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TStoreGameActionHandler(std::shared_ptr<TStoreProtocolMessageHandler> pProtocolHandler);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleOpenStoreGameAction(std::shared_ptr<quarn::input::TGameActionOpenStore> pGameAction);
    void handleBuyHirelingNameOrSexChangeAction(
        std::shared_ptr<quarn::input::TGameActionBuyHirelingNameOrSexChange> pGameAction);
    void handleRequestTransactionDetailsGameAction(
        std::shared_ptr<quarn::input::TGameActionRequestTransactionDetailsFromServer> pGameAction);

private:
    std::shared_ptr<TStoreProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace quarn::store
