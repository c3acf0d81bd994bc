#pragma once
// Carries out the forge's game actions: fusion and transfer requests, history paging, and forgetting the groups
// and history when the player closes the forge dialog. One per game session.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::input {
class TGameActionExaltationForgeFusion;
class TGameActionExaltationForgeTransfer;
} // namespace quarn::input

namespace quarn::exaltation {

class TExaltationProtocolMessageHandler;
class TExaltationStorage;

class TExaltationGameActionHandler : public QObject {
    Q_OBJECT

public:
    TExaltationGameActionHandler(std::shared_ptr<TExaltationProtocolMessageHandler> pProtocolHandler,
        std::shared_ptr<TExaltationStorage> pStorage);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleExaltationForgeDialogClosedGameAction();
    void handleExaltationForgeTransferGameAction(
        std::shared_ptr<quarn::input::TGameActionExaltationForgeTransfer> pGameAction);
    void handleExaltationForgeFusionGameAction(
        std::shared_ptr<quarn::input::TGameActionExaltationForgeFusion> pGameAction);
    void handleExaltationForgeHistoryNextPageGameAction();
    void handleExaltationForgeHistoryPreviousPageGameAction();

private:
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TExaltationStorage> m_pStorage;
};

} // namespace quarn::exaltation
