/*
 * Turns the signals of the current game session into dialogs, countdowns and screen changes.
 * Messages that arrive before the connection goes down set m_disconnectExpected and
 * m_returnToCharacterList; the handlers for connection errors and disconnects read these flags to
 * decide whether something is reported and where the player lands. A failed connection is retried
 * through a countdown whose end emits loginAgainAfterLoginWaitElapsed, so a listener has to start
 * the login itself. setGameSession must receive a new session before its signals matter: it moves
 * the connections over and clears the flags of the old one, while the retry count lives on.
 */
#include "authentication/weblogin/TGameSessionDisconnectReactionController.h"

#include "authentication/weblogin/TAuthenticationProcessController.h"
#include "game/IGameSession.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/login/TWaitDialogController.h"
#include "input/TGameActionQuitGame.h"

#include <array>

namespace quarn::gamewindow {

namespace {
constexpr int32_t quitGameActionType = 68;
// A death ends the session as these reasons do.
constexpr int deathSessionEnd = 101;
constexpr ::shared::TSeconds pingTimeoutWait { 60 };

// The countdown before connection attempt `attempt` (1 to 9).
::shared::TSeconds reconnectDelay(int attempt)
{
    // Attempt 1 reads index 0 and waits 1 second, attempt 4 waits 2 and attempt 9 waits 5, which
    // makes 29 seconds over all nine. The table needs as many entries as maximumReconnectAttempts;
    // attempt 0 or 10 would read outside it.
    static constexpr std::array<int, 9> delays { 1, 1, 1, 2, 4, 5, 5, 5, 5 };
    return ::shared::TSeconds { delays[static_cast<size_t>(attempt - 1)] };
}

// Needs the words "client version" and one of the three complaints. The comparison is
// case-sensitive: "Your client version is too old" matches, "Client version outdated" does not and
// is shown as an ordinary login error.
bool isAboutAnOldClient(const QString& message)
{
    return message.contains(QLatin1String("client version"))
        && (message.contains(QLatin1String("too old")) || message.contains(QLatin1String("outdated"))
            || message.contains(QLatin1String("invalid")));
}
} // namespace

TGameSessionDisconnectReactionController::TGameSessionDisconnectReactionController(
    std::shared_ptr<authentication::TAuthenticationProcessController> authentication,
    std::shared_ptr<TGameWindowController> gameWindow, QQmlEngine* engine, QQuickItem* parentItem)
    : m_loginErrorDialog(std::make_shared<TMessageDialogController>(engine, parentItem, nullptr))
    , m_connectionDialog(std::make_shared<TMessageDialogController>(engine, parentItem, nullptr))
    , m_clientTooOldDialog(std::make_shared<TMessageDialogController>(engine, parentItem, nullptr))
    , m_loginWaitDialog(std::make_shared<TWaitDialogController>(engine, parentItem, nullptr))
    , m_pingTimeoutWaitDialog(std::make_shared<TWaitDialogController>(engine, parentItem, nullptr))
    , m_reconnectWaitDialog(std::make_shared<TWaitDialogController>(engine, parentItem, nullptr))
    , m_authentication(std::move(authentication))
    , m_gameWindow(std::move(gameWindow))
{
    // These two dialogs get the flag that closes them on a click. m_clientTooOldDialog does not
    // get it here; onClientTooOldAnswer closes that one itself.
    m_loginErrorDialog->closeOnButtonClick = true;
    m_connectionDialog->closeOnButtonClick = true;
    // A server that does not answer must not keep the player in the game: logout and quit work over its countdown.
    m_pingTimeoutWaitDialog->setLeavingGameAllowed(true);
    using Self = TGameSessionDisconnectReactionController;
    connect(m_loginErrorDialog.get(), &TMessageDialogController::buttonClicked, this,
        &Self::onDialogResponseShowCharacterSelection);
    connect(m_connectionDialog.get(), &TMessageDialogController::buttonClicked, this,
        &Self::onDialogResponseShowCharacterSelection);
    connect(m_clientTooOldDialog.get(), &TMessageDialogController::buttonClicked, this, &Self::onClientTooOldAnswer);
    // Signal connected to signal: the end of the countdown is passed on to the listeners of this
    // class with no slot in between.
    connect(m_loginWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
        &Self::loginAgainAfterLoginWaitElapsed);
    connect(m_loginWaitDialog.get(), &TWaitDialogController::waitAborted, this,
        &Self::onWaitAbortedShowCharacterSelection);
    connect(m_pingTimeoutWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
        &Self::onPingTimeoutWaitTimeElapsed);
    connect(m_pingTimeoutWaitDialog.get(), &TWaitDialogController::waitAborted, this,
        &Self::onPingTimeoutWaitTimeAborted);
    // Shares the retry signal with the login wait, but an abort here clears the authentication
    // session instead of returning to the character list.
    connect(m_reconnectWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
        &Self::loginAgainAfterLoginWaitElapsed);
    connect(m_reconnectWaitDialog.get(), &TWaitDialogController::waitAborted, this,
        &Self::onFailedConnectionWaitAborted);
}

TGameSessionDisconnectReactionController::~TGameSessionDisconnectReactionController() = default;

void TGameSessionDisconnectReactionController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // A countdown left over from the previous session would otherwise run out and abort the new
    // one.
    m_pingTimeoutWaitDialog->close();
    // A late signal of the old session must not change the flags of the new one.
    m_connections.disconnectAll();
    m_gameSession = std::move(session);
    // Without a session the flags keep their last values; they are cleared when the next session
    // arrives.
    if (!m_gameSession)
        return;
    // m_reconnectAttempts is not reset with these flags: a retry brings a new session, and a reset
    // would hold the count at 1 and let the retries go on without end.
    m_connected = false;
    m_loginSucceeded = false;
    m_disconnectExpected = false;
    using game::IGameSession;
    using Self = TGameSessionDisconnectReactionController;
    IGameSession* current = m_gameSession.get();
    m_connections.addConnection(connect(current, &IGameSession::connectionError, this, &Self::onConnectionError));
    m_connections.addConnection(
        connect(current, &IGameSession::gameLoginErrorMessage, this, &Self::onGameLoginErrorMessage));
    m_connections.addConnection(
        connect(current, &IGameSession::gameLoginWaitMessage, this, &Self::onGameLoginWaitMessage));
    m_connections.addConnection(
        connect(current, &IGameSession::gameLoginChallengeMessage, this, &Self::onGameLoginChallengeMessage));
    m_connections.addConnection(
        connect(current, &IGameSession::gameLoginSuccessful, this, &Self::onGameSessionLoginSuccessful));
    m_connections.addConnection(connect(current, &IGameSession::worldEntered, this, &Self::onWorldEntered));
    m_connections.addConnection(connect(current, &IGameSession::deadMessage, this, &Self::onDeadMessage));
    m_connections.addConnection(
        connect(current, &IGameSession::sessionEndInformation, this, &Self::onSessionEndInformation));
    m_connections.addConnection(
        connect(current, &IGameSession::disconnected, this, &Self::onGameSessionDisconnected));
    m_connections.addConnection(connect(current, &IGameSession::pingTimeout, this, &Self::onGameSessionPingTimeout));
    m_connections.addConnection(
        connect(current, &IGameSession::pingTimeoutRecovered, this, &Self::onGameSessionPingTimeoutRecovered));
}

void TGameSessionDisconnectReactionController::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != quitGameActionType)
        return;
    // The logout choice is part of the concrete class, so the type number is not enough. An action
    // of another class with the same number is ignored.
    const auto* quit = dynamic_cast<const input::TGameActionQuitGame*>(pGameAction.get());
    if (!quit)
        return;
    // A quit without logout is silent: when the server confirms it, the character list is not
    // brought up. A later quit action with logout takes the silent request back.
    m_silentQuitRequested = !quit->getLogout();
    if (m_silentQuitRequested)
        m_disconnectExpected = true;
}

void TGameSessionDisconnectReactionController::onGameSessionConnected()
{
    // Ends the retry phase. A later error on this session starts no countdown, and the next failed
    // connection counts from 1 again.
    m_connected = true;
    m_disconnectExpected = false;
    m_returnToCharacterList = true;
    m_reconnectAttempts = 0;
}

void TGameSessionDisconnectReactionController::onGameLoginChallengeMessage()
{
    // A challenge comes from the server, so its arrival proves that the connection stands.
    onGameSessionConnected();
}

void TGameSessionDisconnectReactionController::onGameSessionLoginSuccessful()
{
    m_loginSucceeded = true;
}

void TGameSessionDisconnectReactionController::onWorldEntered()
{
    // Whatever was expected or requested before the world was entered no longer applies to this
    // session.
    m_disconnectExpected = false;
    m_returnToCharacterList = true;
    m_silentQuitRequested = false;
}

void TGameSessionDisconnectReactionController::onDeadMessage()
{
    applySessionEnd(deathSessionEnd);
}

void TGameSessionDisconnectReactionController::onSessionEndInformation(quarn::game::ESessionEndInformation Reason)
{
    applySessionEnd(static_cast<int>(Reason));
}

void TGameSessionDisconnectReactionController::applySessionEnd(int reason)
{
    using game::ESessionEndInformation;
    // Works on int because deathSessionEnd is a plain number beside the enumerators. It must
    // differ from those listed here, or the switch does not compile.
    switch (reason) {
    case static_cast<int>(ESessionEndInformation::ConfirmQuitGame):
        m_disconnectExpected = true;
        // After a silent quit this is false and the disconnect shows just the start screen; after
        // a logout it is true and the character list is requested first.
        m_returnToCharacterList = !m_silentQuitRequested;
        break;
    case static_cast<int>(ESessionEndInformation::OfflineTraining):
    case static_cast<int>(ESessionEndInformation::CharacterDeadTimeout):
    case static_cast<int>(ESessionEndInformation::CharacterTrade):
    case deathSessionEnd:
        m_disconnectExpected = true;
        m_returnToCharacterList = true;
        break;
    case static_cast<int>(ESessionEndInformation::Takeover):
    case static_cast<int>(ESessionEndInformation::Other):
        // A connection error that follows one of these reasons is reported to the player, unlike
        // after the reasons above.
        m_disconnectExpected = false;
        m_returnToCharacterList = true;
        break;
    case static_cast<int>(ESessionEndInformation::RejectQuitGame):
        m_silentQuitRequested = false;
        break;
    default:
        // An unlisted reason leaves the flags as earlier messages set them.
        break;
    }
}

void TGameSessionDisconnectReactionController::onGameSessionDisconnected()
{
    // False after a silent quit, and while a dialog or login wait is to lead to the list: going
    // there now would forestall the player's answer.
    if (m_returnToCharacterList)
        returnToCharacterList();
    m_pingTimeoutWaitDialog->close();
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onConnectionError(QString ErrorDescription)
{
    // Counting from 0, nine errors in a row start a countdown and the tenth is reported. The count
    // rises before the delay is looked up, so the first retry asks for attempt 1. A count set
    // above the maximum skips this branch at once.
    if (!m_connected && m_reconnectAttempts < maximumReconnectAttempts) {
        ++m_reconnectAttempts;
        m_reconnectWaitDialog->startWait(qtTrId("login_wait_please_wait"),
            qtTrId("gameserver_reconnection_attempt").arg(m_reconnectAttempts, 0, 10, QChar(' ')),
            qtTrId("login_wait_delay"), reconnectDelay(m_reconnectAttempts));
        return;
    }
    if (!m_disconnectExpected) {
        // The button of the dialog leads to the character list, so a disconnect that follows must
        // not go there first.
        m_returnToCharacterList = false;
        m_reconnectAttempts = 0;
        // QT_TRID_NOOP marks the ids for the translation tools, which cannot find them through the
        // variable passed to qtTrId.
        const char* caption
            = m_loginSucceeded ? QT_TRID_NOOP("connection_lost_caption") : QT_TRID_NOOP("connection_failed_caption");
        const char* text = m_loginSucceeded ? QT_TRID_NOOP("connection_lost_with_reason")
                                            : QT_TRID_NOOP("connection_failed_with_reason");
        m_connectionDialog->showMessage(qtTrId(caption), qtTrId(text).arg(ErrorDescription, 0, QChar(' ')),
            TMessageDialogButton::createOkButtons());
    }
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onGameLoginErrorMessage(QString ErrorMessage)
{
    // A connection error after the refusal must not open a second message, and a disconnect must
    // not bring up the list behind this one.
    m_disconnectExpected = true;
    m_returnToCharacterList = false;
    if (isAboutAnOldClient(ErrorMessage)) {
        std::vector<TMessageDialogButton> buttons;
        buttons.emplace_back(TMessageDialogButton::YES, qtTrId("restart"), TMessageDialogButton::returnKeys);
        buttons.emplace_back(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey);
        m_clientTooOldDialog->showMessage(qtTrId("info"), qtTrId("client_too_old"), buttons);
        // The start screen is left for the answer: onClientTooOldAnswer shows it unless the player
        // chooses the restart.
        return;
    }
    m_loginErrorDialog->showMessage(qtTrId("loginerror_caption"), ErrorMessage, TMessageDialogButton::createOkButtons());
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onClientTooOldAnswer(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // Every button other than YES counts as a cancel.
    if (ButtonIdentifier == TMessageDialogButton::YES) {
        emit quitAndPatchClient();
    } else {
        showStartScreen();
        returnToCharacterList();
    }
    m_clientTooOldDialog->close();
}

void TGameSessionDisconnectReactionController::onGameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds)
{
    // The countdown decides what comes next, a new login when it elapses or the character list
    // when it is aborted, so the disconnect in between must do neither.
    m_disconnectExpected = true;
    m_returnToCharacterList = false;
    m_loginWaitDialog->startWait(
        qtTrId("login_wait_please_wait"), WaitMessage, qtTrId("login_wait_delay"), WaitSeconds);
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onDialogResponseShowCharacterSelection(
    TMessageDialogButton::EMessageDialogButtonIdentifier)
{
    returnToCharacterList();
}

void TGameSessionDisconnectReactionController::onWaitAbortedShowCharacterSelection()
{
    returnToCharacterList();
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeout()
{
    // A countdown that shows runs on: only a message from the server (which closes it) stops it.
    if (m_pingTimeoutWaitDialog->getQmlItem())
        return;
    m_pingTimeoutWaitDialog->startWait(qtTrId("warning"), qtTrId("game_server_not_responding"),
        qtTrId("game_server_not_responding_delay"), pingTimeoutWait);
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeoutRecovered()
{
    m_pingTimeoutWaitDialog->close();
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeElapsed()
{
    if (!m_gameSession)
        return;
    qInfo("The game server did not respond: the session ends.");
    // Set before abortSession, so that handlers running during the abort already find an expected
    // end that leads to the character list.
    m_disconnectExpected = true;
    m_returnToCharacterList = true;
    m_gameSession->abortSession();
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeAborted()
{
    // Giving up the wait has the same result as letting it run out: the session is aborted.
    onPingTimeoutWaitTimeElapsed();
}

void TGameSessionDisconnectReactionController::onFailedConnectionWaitAborted()
{
    // The next login starts with a full set of retries and the shortest delay.
    m_reconnectAttempts = 0;
    showStartScreen();
    if (m_authentication)
        m_authentication->clearAuthenticationSession();
}

void TGameSessionDisconnectReactionController::returnToCharacterList()
{
    if (m_authentication)
        m_authentication->returnToCharacterSelection();
    // Back to the default, even without an authentication controller: a false set by a message or
    // an error holds until the list is asked for.
    m_returnToCharacterList = true;
}

void TGameSessionDisconnectReactionController::showStartScreen()
{
    if (m_gameWindow)
        m_gameWindow->showStartScreen();
}

} // namespace quarn::gamewindow
