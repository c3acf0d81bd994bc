#pragma once
// What the player sees when a game-server login fails or has to wait, when the connection
// cannot be made or is lost, when the server stops answering and when a session ends: a message,
// a countdown with an automatic retry, the character list, the login screen, or nothing when the
// end was expected.

#include "game/ESessionEndInformation.h"
#include "gamewindow/dialogframework/TMessageDialogButton.h"
#include "shared/Durations.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::authentication {
class TAuthenticationProcessController;
}

namespace quarn::game {
class IGameSession;
}

namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TGameWindowController;
class TMessageDialogController;
class TWaitDialogController;

class TGameSessionDisconnectReactionController : public QObject {
    Q_OBJECT
public:
    // Automatic connection attempts before a failed connection is reported.
    static constexpr int maximumReconnectAttempts = 9;

    TGameSessionDisconnectReactionController(
        std::shared_ptr<authentication::TAuthenticationProcessController> authentication,
        std::shared_ptr<TGameWindowController> gameWindow, QQmlEngine* engine, QQuickItem* parentItem);
    ~TGameSessionDisconnectReactionController() override;

    // The client hands over every new session, and none when a session ends.
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    bool isSilentQuitRequested() const { return m_silentQuitRequested; }
    int getReconnectAttempts() const { return m_reconnectAttempts; }
    // A replay starts with more than the maximum: a recording that fails to load is reported at once, never
    // retried with a countdown that would end in a login.
    void setReconnectAttempts(int attempts) { m_reconnectAttempts = attempts; }

    TMessageDialogController* getLoginErrorDialog() const { return m_loginErrorDialog.get(); }
    TMessageDialogController* getConnectionDialog() const { return m_connectionDialog.get(); }
    TMessageDialogController* getClientTooOldDialog() const { return m_clientTooOldDialog.get(); }
    TWaitDialogController* getLoginWaitDialog() const { return m_loginWaitDialog.get(); }
    TWaitDialogController* getPingTimeoutWaitDialog() const { return m_pingTimeoutWaitDialog.get(); }
    TWaitDialogController* getReconnectWaitDialog() const { return m_reconnectWaitDialog.get(); }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void loginAgainAfterLoginWaitElapsed();
    void quitAndPatchClient();

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onWorldEntered();
    void onDeadMessage();
    void onSessionEndInformation(quarn::game::ESessionEndInformation Reason);
    void onGameSessionDisconnected();
    void onConnectionError(QString ErrorDescription);
    void onGameLoginErrorMessage(QString ErrorMessage);
    void onGameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    void onGameLoginChallengeMessage();
    void onDialogResponseShowCharacterSelection(
        quarn::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onWaitAbortedShowCharacterSelection();
    void onGameSessionPingTimeout();
    void onGameSessionPingTimeoutRecovered();
    void onPingTimeoutWaitTimeElapsed();
    void onPingTimeoutWaitTimeAborted();
    void onFailedConnectionWaitAborted();

private:
    void returnToCharacterList();
    void showStartScreen();
    void onClientTooOldAnswer(TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    // The reason a session ended with, or a death, and what it means for the coming disconnect.
    void applySessionEnd(int reason);

    std::shared_ptr<TMessageDialogController> m_loginErrorDialog;
    std::shared_ptr<TMessageDialogController> m_connectionDialog;
    std::shared_ptr<TMessageDialogController> m_clientTooOldDialog;
    std::shared_ptr<TWaitDialogController> m_loginWaitDialog;
    std::shared_ptr<TWaitDialogController> m_pingTimeoutWaitDialog;
    std::shared_ptr<TWaitDialogController> m_reconnectWaitDialog;
    int m_reconnectAttempts = 0;
    std::shared_ptr<game::IGameSession> m_gameSession;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<authentication::TAuthenticationProcessController> m_authentication;
    std::shared_ptr<TGameWindowController> m_gameWindow;
    bool m_connected = false;
    bool m_loginSucceeded = false;
    bool m_disconnectExpected = false;
    bool m_returnToCharacterList = true;
    bool m_silentQuitRequested = false;
};

} // namespace quarn::gamewindow
