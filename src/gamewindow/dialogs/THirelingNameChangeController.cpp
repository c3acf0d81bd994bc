/*
 * Connects the session's rename request to a text dialog and turns the entered name into a game
 * action. showNameChangeDialog stores the two ids and opens the dialog empty; onNameEntered later
 * joins them with the name, so one pair of ids is pending at a time.
 */
#include "gamewindow/dialogs/THirelingNameChangeController.h"

#include "game/IGameSession.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "input/TGameActionSetHirelingName.h"

namespace quarn::gamewindow {

namespace {
constexpr int hirelingNameMaximumLength = 30;
}

// The dialog gets no QObject parent because the shared pointer owns it; a parent would delete it a
// second time.
THirelingNameChangeController::THirelingNameChangeController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : QObject(parent)
    , m_nameDialog(std::make_shared<TGenericEnterTextDialogController>(qtTrId("request_hireling_name_change_caption"),
          qtTrId("request_hireling_name_change_text"), hirelingNameMaximumLength, engine, parentItem, nullptr))
{
    connect(m_nameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &THirelingNameChangeController::onNameEntered);
}

THirelingNameChangeController::~THirelingNameChangeController() = default;

void THirelingNameChangeController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // An open dialog still belongs to ids from the old session, so it closes before the session
    // changes.
    m_nameDialog->close();
    m_connections.disconnectAll();
    m_gameSession = std::move(session);
    const auto handler = m_gameSession ? m_gameSession->getPlayerProtocolMessageHandler() : nullptr;
    if (handler)
        m_connections.addConnection(
            connect(handler.get(), &game::TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration, this,
                &THirelingNameChangeController::showNameChangeDialog));
}

void THirelingNameChangeController::showNameChangeDialog(uint32_t CreatureID, uint32_t ObjectID)
{
    m_creatureId = CreatureID;
    m_objectId = ObjectID;
    m_nameDialog->showWithText(QString());
}

void THirelingNameChangeController::onNameEntered(const QString& name)
{
    if (name.isEmpty())
        return;
    m_lastEnteredName = name;
    // The action takes the object id before the creature id, the reverse of showNameChangeDialog's
    // parameters; both are uint32_t, so a swap would still compile.
    emit publishGameAction(std::make_shared<input::TGameActionSetHirelingName>(name, m_objectId, m_creatureId));
}

} // namespace quarn::gamewindow
