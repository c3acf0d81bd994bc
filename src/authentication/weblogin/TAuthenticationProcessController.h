#pragma once
// The login flow from typed credentials to the start of the game-server login: the web login
// with its second factors, the notices due after it, character selection, and waiting for the
// assets. Owns the dialogs it shows and keeps the credentials and the session key.

#include "authentication/TCharacterLoginData.h"
#include "authentication/TGameserverLoginRequestData.h"
#include "authentication/TLoginCredentials.h"

#include <QStateMachine>

#include <memory>
#include <vector>

class QFinalState;
class QQmlEngine;
class QQuickItem;
class QState;

namespace quarn::assets {
class TAssetManager;
}

namespace quarn::config {
class TClientOptions;
}

namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::gamewindow {
class TCharacterSelectionController;
class TCharacterTradeDuePaymentDialogController;
class TEmergencyDialogController;
class TGenericEnterTextDialogController;
class TMessageDialogController;
class TReturnerRewardDialogController;
class TSurveyInvitationDialogController;
class TTwoFactorEMailCodeEnterTextDialogController;
} // namespace quarn::gamewindow

namespace quarn::input {
class IGameAction;
}

namespace quarn::news {
class TNewsStorage;
}

namespace quarn::authentication {

class TLoginRequestUploader;

class TAuthenticationProcessController : public QStateMachine {
    Q_OBJECT
public:
    // The dialogs are made with `engine` and `parentItem`.
    TAuthenticationProcessController(std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage, std::shared_ptr<news::TNewsStorage> newsStorage,
        std::shared_ptr<gamewindow::TCharacterSelectionController> characterSelection,
        std::shared_ptr<TLoginRequestUploader> uploader, std::shared_ptr<assets::TAssetManager> assetManager,
        QQmlEngine* engine, QQuickItem* parentItem, QObject* parent);
    ~TAuthenticationProcessController() override;

    // Logs in with these credentials; in character selection, goes straight to the game-server
    // login of the characters chosen there.
    virtual void startLogin(const QString& email, const QString& password);
    // Shows character selection again; does nothing unless authenticated.
    virtual void returnToCharacterSelection();
    virtual void clearAuthenticationSession();
    // The credentials and the session key; the character and the content version are left to the caller.
    virtual TGameserverLoginRequestData getLoginCredentials() const;
    virtual void stopLoginProcess();
    // While a session is set, an abort keeps the credentials.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> session);

    bool isAuthenticated() const { return m_authenticated; }
    // The characters the game-server login is to log in, filled when it starts.
    const std::vector<TCharacterLoginData>& getPendingCharacterLogins() const { return m_pendingCharacterLogins; }
    const std::shared_ptr<gamewindow::TTwoFactorEMailCodeEnterTextDialogController>& getEMailCodeDialog() const
    {
        return m_emailCodeDialog;
    }
    const std::shared_ptr<gamewindow::TGenericEnterTextDialogController>& getTokenDialog() const
    {
        return m_tokenDialog;
    }
    gamewindow::TMessageDialogController* getMessageDialog() const { return m_messageDialog; }
    gamewindow::TReturnerRewardDialogController* getReturnerRewardDialog() const { return m_returnerRewardDialog; }
    gamewindow::TEmergencyDialogController* getBalancingMessageDialog() const { return m_balancingMessageDialog; }
    gamewindow::TSurveyInvitationDialogController* getSurveyInvitationDialog() const
    {
        return m_surveyInvitationDialog;
    }
    gamewindow::TCharacterTradeDuePaymentDialogController* getDuePaymentDialog() const { return m_duePaymentDialog; }

signals:
    void advanceStateMachine();
    void advanceStateMachineToLoginUpload();
    void advanceStateMachineDirectlyToCharacterSelection();
    void advanceStateMachineToWaitForAssetCompletion();
    void abort();
    void requestCharacterGameserverLogin();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void authenticatedChanged(bool IsAuthenticated);
    void fpsTrackingActiveChanged(bool FpsTrackingActive);
    void optionsTrackingActiveChanged(bool OptionsTrackingActive);

public slots:
    void onLoginStateMachineStartedShortcutToCharacterSelection();
    void onLoginStateMachineStarted();
    void onShowLoginWaitingDialogStateEntered();
    void onShowLoginWaitingDialogStateLeft();
    void onLoginFailedStateEntered();
    void onLoginFailedStateLeft();
    void onShowTwoFactorTokenInputStateEntered();
    void onShowTwoFactorTokenInputStateLeft();
    void onShowTwoFactorEMailInputStateEntered();
    void onShowTwoFactorEMailInputStateLeft();
    void onShowCharacterSelectionStateEntered();
    void onShowCharacterSelectionStateLeft();
    void onStartGameServerLoginStateEntered();
    void onWaitForAssetsCompletionEntered();
    void onWaitForAssetsCompletionLeft();
    void onLoginFinishedSuccessfullyEntered();
    void onLoginAbortedStateEntered();
    void onShowReturnerRewardStateEntered();
    void onShowEmergencyDialogEntered();
    void onShowCharacterTradeDuePaymentEntered();
    void onShowSurveyInvitationStateEntered();
    void onRequestNewEMailCode();
    void onTooManyEMailCodeRequests();
    void onAlreadyRequestedEmailCodeRecently();
    void onEMailCodeRequestSuccessful(bool Value);
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void buildStates();
    void closeLoginDialogs();
    void showEMailCodeRequestAnswer(const char* textId);
    // Starts the machine and, once it runs, calls `onStarted`.
    void startMachineThen(void (TAuthenticationProcessController::*onStarted)());

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    std::shared_ptr<news::TNewsStorage> m_newsStorage;
    std::shared_ptr<gamewindow::TCharacterSelectionController> m_characterSelection;
    std::shared_ptr<TLoginRequestUploader> m_uploader;
    std::shared_ptr<assets::TAssetManager> m_assetManager;
    std::shared_ptr<gamewindow::TGenericEnterTextDialogController> m_tokenDialog;
    std::shared_ptr<gamewindow::TTwoFactorEMailCodeEnterTextDialogController> m_emailCodeDialog;
    gamewindow::TMessageDialogController* m_messageDialog;
    gamewindow::TReturnerRewardDialogController* m_returnerRewardDialog;
    gamewindow::TEmergencyDialogController* m_balancingMessageDialog;
    gamewindow::TSurveyInvitationDialogController* m_surveyInvitationDialog;
    gamewindow::TCharacterTradeDuePaymentDialogController* m_duePaymentDialog;
    TLoginCredentials m_credentials;
    QString m_sessionKey;
    std::vector<TCharacterLoginData> m_pendingCharacterLogins;
    bool m_authenticated = false;
    std::shared_ptr<game::IGameSession> m_gameSession;
    QMetaObject::Connection m_startedConnection;
};

} // namespace quarn::authentication
