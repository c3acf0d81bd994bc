/*
 * Runs the login as a Qt state machine: entering a state shows a dialog or starts a request, and a
 * signal from the uploader, a dialog or the controller itself picks the next state. A web login
 * goes through the waiting state, comes back to it after a second factor, and then passes the
 * chain of notices to reach character selection and the game-server login. The notices and
 * character selection read the reply from the uploader, so selection can be shown again without
 * another web login. A signal has an effect only in a state that has a transition for it.
 */
#include "authentication/weblogin/TAuthenticationProcessController.h"

#include "assets/TAssetManager.h"
#include "authentication/weblogin/TLoginRequestUploader.h"
#include "config/TClientOptions.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/charactertrade/TCharacterTradeDuePaymentDialogController.h"
#include "gamewindow/login/TEmergencyDialogController.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/login/TReturnerRewardDialogController.h"
#include "gamewindow/login/TSurveyInvitationDialogController.h"
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "input/TGameActionFinishedTutorialForCharacter.h"
#include "input/TGameActionRefreshCompendiumNews.h"
#include "input/TGameActionTournamentTicketPurchaseStateChanged.h"
#include "news/TNewsStorage.h"

#include <QFinalState>
#include <algorithm>

namespace quarn::authentication {

using config::EClientOption;
using gamewindow::TMessageDialogButton;
using gamewindow::TMessageDialogController;

namespace {
constexpr int twoFactorTokenMaxLength = 8;
constexpr int emailCodeMaxLength = 6;
// Compared with getType() in handleGameAction, where a dynamic_cast still has to confirm the class
// before the action is used.
constexpr int32_t finishedTutorialActionType = 219;
constexpr int32_t ticketPurchaseStateChangedActionType = 250;
} // namespace

// The two text dialogs get a null parent because their shared_ptr owns them; a QObject parent
// would delete them a second time. The other dialogs are raw pointers and belong to this object as
// their parent. Their initialisers read the member m_clientOptions, since the parameter has been
// moved from by then, so that member must stay declared before the dialogs.
TAuthenticationProcessController::TAuthenticationProcessController(
    std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage, std::shared_ptr<news::TNewsStorage> newsStorage,
    std::shared_ptr<gamewindow::TCharacterSelectionController> characterSelection,
    std::shared_ptr<TLoginRequestUploader> uploader, std::shared_ptr<assets::TAssetManager> assetManager,
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : QStateMachine(parent)
    , m_clientOptions(std::move(clientOptions))
    , m_premiumTimeStorage(std::move(premiumTimeStorage))
    , m_newsStorage(std::move(newsStorage))
    , m_characterSelection(std::move(characterSelection))
    , m_uploader(std::move(uploader))
    , m_assetManager(std::move(assetManager))
    , m_tokenDialog(
          std::make_shared<gamewindow::TGenericEnterTextDialogController>(qtTrId("request_two_factor_token_caption"),
              qtTrId("request_two_factor_token_text"), twoFactorTokenMaxLength, engine, parentItem, nullptr))
    , m_emailCodeDialog(std::make_shared<gamewindow::TTwoFactorEMailCodeEnterTextDialogController>(
          qtTrId("request_two_factor_email_code_caption"), qtTrId("request_two_factor_email_code_text"),
          qtTrId("request_two_factor_email_code_request_new_code_button_text"), false, emailCodeMaxLength, engine,
          parentItem, nullptr))
    , m_messageDialog(new TMessageDialogController(engine, parentItem, this))
    , m_returnerRewardDialog(new gamewindow::TReturnerRewardDialogController(engine, parentItem, this))
    , m_balancingMessageDialog(new gamewindow::TEmergencyDialogController(engine, parentItem, this, m_clientOptions))
    , m_surveyInvitationDialog(
          new gamewindow::TSurveyInvitationDialogController(engine, parentItem, this, m_clientOptions))
    , m_duePaymentDialog(
          new gamewindow::TCharacterTradeDuePaymentDialogController(engine, parentItem, this, m_clientOptions))
{
    // Comes after the initialiser list because the transitions connect to the dialogs, the
    // uploader and the asset manager.
    buildStates();
    connect(m_emailCodeDialog.get(), &gamewindow::TTwoFactorEMailCodeEnterTextDialogController::buttonClicked, this,
        &TAuthenticationProcessController::onRequestNewEMailCode);
    connect(m_uploader.get(), &TLoginRequestUploader::emailCodeRequestSuccessful, this,
        &TAuthenticationProcessController::onEMailCodeRequestSuccessful);
    connect(m_uploader.get(), &TLoginRequestUploader::tooManyEmailCodeRequests, this,
        &TAuthenticationProcessController::onTooManyEMailCodeRequests);
    connect(m_uploader.get(), &TLoginRequestUploader::alreadyRequestedEMailCodeRecently, this,
        &TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently);
    // Signal connected to signal: actions from character selection and the survey dialog are
    // passed on, so a listener needs to connect to this controller only.
    connect(m_characterSelection.get(), &gamewindow::TCharacterSelectionController::publishGameAction, this,
        &TAuthenticationProcessController::publishGameAction);
    connect(m_surveyInvitationDialog, &gamewindow::TSurveyInvitationDialogController::publishGameAction, this,
        &TAuthenticationProcessController::publishGameAction);
}

TAuthenticationProcessController::~TAuthenticationProcessController() = default;

// Creates the states, binds their entry and exit slots, then adds the transitions. The states are
// children of the machine, which deletes them with itself. Qt runs the exit slots of the old state
// before the entry slots of the new one, and several handlers below rely on that order.
void TAuthenticationProcessController::buildStates()
{
    using Self = TAuthenticationProcessController;
    using Selection = gamewindow::TCharacterSelectionController;
    // Has no entry slot: the machine rests here until one of two signals chooses between a web
    // login and the direct way to character selection.
    auto* started = new QState(this);
    auto* waiting = new QState(this);
    auto* failed = new QState(this);
    auto* tokenInput = new QState(this);
    auto* emailInput = new QState(this);
    // Groups the four notices so that they run one after another as children and the group is left
    // as a whole once its own final state is reached.
    auto* notices = new QState(this);
    auto* returnerReward = new QState(notices);
    auto* emergency = new QState(notices);
    auto* duePayment = new QState(notices);
    auto* survey = new QState(notices);
    auto* noticesDone = new QFinalState(notices);
    auto* selection = new QState(this);
    auto* gameServerLogin = new QState(this);
    auto* assetWait = new QState(this);
    auto* finished = new QFinalState(this);
    auto* aborted = new QFinalState(this);
    setInitialState(started);
    notices->setInitialState(returnerReward);

    connect(waiting, &QState::entered, this, &Self::onShowLoginWaitingDialogStateEntered);
    connect(waiting, &QState::exited, this, &Self::onShowLoginWaitingDialogStateLeft);
    connect(failed, &QState::entered, this, &Self::onLoginFailedStateEntered);
    connect(failed, &QState::exited, this, &Self::onLoginFailedStateLeft);
    connect(tokenInput, &QState::entered, this, &Self::onShowTwoFactorTokenInputStateEntered);
    connect(tokenInput, &QState::exited, this, &Self::onShowTwoFactorTokenInputStateLeft);
    connect(emailInput, &QState::entered, this, &Self::onShowTwoFactorEMailInputStateEntered);
    connect(emailInput, &QState::exited, this, &Self::onShowTwoFactorEMailInputStateLeft);
    connect(returnerReward, &QState::entered, this, &Self::onShowReturnerRewardStateEntered);
    connect(emergency, &QState::entered, this, &Self::onShowEmergencyDialogEntered);
    connect(duePayment, &QState::entered, this, &Self::onShowCharacterTradeDuePaymentEntered);
    connect(survey, &QState::entered, this, &Self::onShowSurveyInvitationStateEntered);
    connect(selection, &QState::entered, this, &Self::onShowCharacterSelectionStateEntered);
    connect(selection, &QState::exited, this, &Self::onShowCharacterSelectionStateLeft);
    connect(gameServerLogin, &QState::entered, this, &Self::onStartGameServerLoginStateEntered);
    connect(assetWait, &QState::entered, this, &Self::onWaitForAssetsCompletionEntered);
    connect(assetWait, &QState::exited, this, &Self::onWaitForAssetsCompletionLeft);
    connect(finished, &QState::entered, this, &Self::onLoginFinishedSuccessfullyEntered);
    connect(aborted, &QState::entered, this, &Self::onLoginAbortedStateEntered);

    started->addTransition(this, &Self::advanceStateMachineDirectlyToCharacterSelection, selection);
    started->addTransition(this, &Self::advanceStateMachineToLoginUpload, waiting);
    TLoginRequestUploader* uploader = m_uploader.get();
    waiting->addTransition(uploader, &TLoginRequestUploader::loginSuccessful, notices);
    waiting->addTransition(uploader, &TLoginRequestUploader::loginFailed, failed);
    waiting->addTransition(uploader, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse, failed);
    waiting->addTransition(uploader, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken, tokenInput);
    waiting->addTransition(uploader, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode, emailInput);
    waiting->addTransition(m_messageDialog, &TMessageDialogController::discardClicked, aborted);
    failed->addTransition(m_messageDialog, &TMessageDialogController::acceptClicked, aborted);
    using TokenDialog = gamewindow::TGenericEnterTextDialogController;
    // Both second factors lead back to waiting, whose entry sends the login again, now with the
    // code that was typed.
    tokenInput->addTransition(m_tokenDialog.get(), &TokenDialog::textEntered, waiting);
    tokenInput->addTransition(m_tokenDialog.get(), &TokenDialog::abort, aborted);
    using EMailDialog = gamewindow::TTwoFactorEMailCodeEnterTextDialogController;
    emailInput->addTransition(m_emailCodeDialog.get(), &EMailDialog::textEntered, waiting);
    emailInput->addTransition(m_emailCodeDialog.get(), &EMailDialog::abort, aborted);
    // A notice is left either by closing its dialog or by advanceStateMachine, which its entry
    // slot emits when there is nothing to show. The machine handles a signal emitted during entry
    // after that entry is complete, so one emit moves exactly one step: with no notices due, four
    // emits lead from returnerReward through emergency, duePayment and survey to noticesDone.
    returnerReward->addTransition(this, &Self::advanceStateMachine, emergency);
    returnerReward->addTransition(
        m_returnerRewardDialog, &gamewindow::TReturnerRewardDialogController::dialogClosed, emergency);
    emergency->addTransition(this, &Self::advanceStateMachine, duePayment);
    emergency->addTransition(
        m_balancingMessageDialog, &gamewindow::TEmergencyDialogController::dialogClosed, duePayment);
    duePayment->addTransition(this, &Self::advanceStateMachine, survey);
    duePayment->addTransition(
        m_duePaymentDialog, &gamewindow::TCharacterTradeDuePaymentDialogController::dialogClosed, survey);
    survey->addTransition(this, &Self::advanceStateMachine, noticesDone);
    survey->addTransition(
        m_surveyInvitationDialog, &gamewindow::TSurveyInvitationDialogController::dialogClosed, noticesDone);
    // Qt emits finished on the group when its final child, noticesDone, is entered.
    notices->addTransition(notices, &QState::finished, selection);
    selection->addTransition(m_characterSelection.get(), &Selection::requestCharacterLogin, gameServerLogin);
    selection->addTransition(m_characterSelection.get(), &Selection::abort, aborted);
    // The same signal that starts the upload from the started state skips it here, because a web
    // login has already succeeded.
    selection->addTransition(this, &Self::advanceStateMachineToLoginUpload, gameServerLogin);
    gameServerLogin->addTransition(this, &Self::advanceStateMachineToWaitForAssetCompletion, assetWait);
    gameServerLogin->addTransition(this, &Self::advanceStateMachine, finished);
    // Goes back to gameServerLogin rather than on to finished, so the asset check there runs again
    // and the login request is emitted from a single place.
    assetWait->addTransition(m_assetManager.get(), &assets::TAssetManager::assetsComplete, gameServerLogin);
    // The message dialog is shared by waiting, failed and assetWait. Its discard button means
    // whatever the current state's transition says: abort while waiting for the web login, back to
    // character selection here.
    assetWait->addTransition(m_messageDialog, &TMessageDialogController::discardClicked, selection);
}

void TAuthenticationProcessController::startLogin(const QString& email, const QString& password)
{
    m_credentials.email = email;
    m_credentials.password = password;
    m_credentials.stayLoggedIn = m_clientOptions->getBoolOption(EClientOption::SessionRemainLoggedIn);
    // Codes typed for an earlier attempt must not go out with the new one; the second-factor
    // states fill these again if the service asks for them.
    m_credentials.token.clear();
    m_credentials.emailCode.clear();
    // With the remember option off this writes an empty string, which also erases an address
    // stored earlier.
    m_clientOptions->setStringOption(EClientOption::LoginEmailAddress,
        m_clientOptions->getBoolOption(EClientOption::RememberLoginEmail) ? email : QString());
    // A machine that has finished, aborted or been stopped is no longer running and has to be
    // started again from its initial state.
    if (isRunning())
        emit advanceStateMachineToLoginUpload();
    else
        startMachineThen(&TAuthenticationProcessController::onLoginStateMachineStarted);
}

void TAuthenticationProcessController::returnToCharacterSelection()
{
    if (!m_authenticated)
        return;
    // Only the started state has a transition for this signal, so a call while the machine is in
    // any other state changes nothing.
    if (isRunning())
        emit advanceStateMachineDirectlyToCharacterSelection();
    else
        startMachineThen(&TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection);
}

// start() returns before the initial state is entered, so a signal emitted right after it would
// find no transition and be lost. Qt emits started once the initial state is active, and that is
// when the callback runs.
void TAuthenticationProcessController::startMachineThen(void (TAuthenticationProcessController::*onStarted)())
{
    // Leaves one callback connected even if a second call comes before the machine reports that it
    // has started; the later call then decides where the flow goes.
    disconnect(m_startedConnection);
    m_startedConnection = connect(this, &QStateMachine::started, this, onStarted);
    start();
}

void TAuthenticationProcessController::onLoginStateMachineStarted()
{
    // Makes the callback one-shot. Left connected, it would fire again at the next start, next to
    // the callback chosen for that start.
    disconnect(m_startedConnection);
    emit advanceStateMachineToLoginUpload();
}

void TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection()
{
    disconnect(m_startedConnection);
    emit advanceStateMachineDirectlyToCharacterSelection();
}

// Empties the credentials, the session key and the lists in character selection before announcing
// the change, so a listener that calls getLoginCredentials() no longer gets the old e-mail,
// password or key.
void TAuthenticationProcessController::clearAuthenticationSession()
{
    m_credentials.email.clear();
    m_credentials.password.clear();
    m_sessionKey.clear();
    m_characterSelection->setPlayData({}, {}, TPlaySessionData());
    m_characterSelection->setLastSelectedCharacterName(QString());
    // The signal reports changes only: clearing twice emits it once.
    if (m_authenticated) {
        m_authenticated = false;
        emit authenticatedChanged(false);
    }
    m_premiumTimeStorage->clearPremiumData();
}

// The session key is written on entering character selection, so it is empty before the first
// successful web login and after clearAuthenticationSession().
TGameserverLoginRequestData TAuthenticationProcessController::getLoginCredentials() const
{
    TGameserverLoginRequestData data;
    data.m_AccountEmail = m_credentials.email;
    data.m_AccountPassword = m_credentials.password;
    data.m_TwoFactorToken = m_credentials.token;
    data.m_EmailLoginCode = m_credentials.emailCode;
    data.m_StayLoggedIn = m_credentials.stayLoggedIn;
    data.m_SessionKey = m_sessionKey;
    return data;
}

// Stopping the machine does not leave the current state, so no exit slot closes its dialog; that
// has to be done here. The credentials and the authenticated flag are kept.
void TAuthenticationProcessController::stopLoginProcess()
{
    stop();
    closeLoginDialogs();
}

void TAuthenticationProcessController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_gameSession = std::move(session);
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateEntered()
{
    m_messageDialog->showMessage(
        qtTrId("loginwait_caption"), qtTrId("loginwait_text"), TMessageDialogButton::createCancelButtons());
    // Entered once for the first attempt and again after each second factor. The whole of
    // m_credentials is sent each time, so a token given in one round is still there if an e-mail
    // code is asked for in the next.
    m_uploader->requestLogin(m_credentials);
}

// Runs before the next state is entered. When the login fails, the waiting message is therefore
// closed before the failed state shows its own text in the same dialog.
void TAuthenticationProcessController::onShowLoginWaitingDialogStateLeft() { m_messageDialog->close(); }

void TAuthenticationProcessController::onLoginFailedStateEntered()
{
    // An unreadable reply has no text worth showing to the player, so a fixed one is used; for
    // other errors the uploader's own message is shown. Accepting it leads to the aborted state.
    const QString message = m_uploader->getLastErrorCode() == ::shared::TJsonDocumentUploaderBase::invalidReplyErrorCode
        ? qtTrId("login_failed_error_message")
        : m_uploader->getLastErrorMessage();
    m_messageDialog->showMessage(qtTrId("loginerror_caption"), message, TMessageDialogButton::createOkButtons());
}

void TAuthenticationProcessController::onLoginFailedStateLeft() { m_messageDialog->close(); }

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateEntered() { m_tokenDialog->showWithText(QString()); }

// Stored on exit because exit comes before the entry of waiting, which sends the credentials at
// once.
void TAuthenticationProcessController::onShowTwoFactorTokenInputStateLeft()
{
    m_credentials.token = m_tokenDialog->enteredText;
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateEntered()
{
    // An answer to an earlier request for a new code may still be in the dialog, and
    // onTooManyEMailCodeRequests() may have hidden the button, so both are set anew on each entry.
    m_emailCodeDialog->setAdditionalInfoTextVisible(false);
    m_emailCodeDialog->setButtonVisible(m_uploader->shouldShowResendButton());
    m_emailCodeDialog->showWithText(QString());
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateLeft()
{
    m_credentials.emailCode = m_emailCodeDialog->getEnteredText();
}

// The pattern of the notices: either emit advanceStateMachine and return, or show the dialog and
// let its dialogClosed signal move the machine. Doing neither would leave the login stuck in this
// state.
void TAuthenticationProcessController::onShowReturnerRewardStateEntered()
{
    if (!m_uploader->hasReturnerNotification()) {
        emit advanceStateMachine();
        return;
    }
    m_returnerRewardDialog->createQmlItem();
    m_returnerRewardDialog->show();
}

void TAuthenticationProcessController::onShowEmergencyDialogEntered()
{
    if (!m_uploader->shouldShowImportantBalancingMessage()) {
        emit advanceStateMachine();
        return;
    }
    m_balancingMessageDialog->createQmlItem();
    m_balancingMessageDialog->show();
}

// Shows the due payments unless the player's reminder time is still ahead. It advances when the
// list is empty or the reminder is not yet due.
void TAuthenticationProcessController::onShowCharacterTradeDuePaymentEntered()
{
    const std::vector<trade::TDuePaymentInformation>& payments = m_uploader->getDuePayments();
    if (!payments.empty()) {
        m_duePaymentDialog->getDuePayments().setElements(payments);
        // The reply has just arrived: its time is the clock's current time.
        const auto now = static_cast<uint32_t>(m_uploader->getLastReplyTime());
        const auto remindAgain
            = static_cast<uint32_t>(m_clientOptions->getIntOption(EClientOption::CharTradePaymentRemindAgain));
        // Strictly later: with a reminder time of 1000, a reply at 1000 skips the dialog and one
        // at 1001 shows it.
        if (now > remindAgain) {
            m_duePaymentDialog->createQmlItem();
            m_duePaymentDialog->show();
            // Without this return the signal below would move on to the survey while this dialog
            // is still open.
            return;
        }
    }
    emit advanceStateMachine();
}

// Offers the survey and records the offer in the options. Suppose survey 7 arrives while the
// record holds survey 3: the record becomes 7 with status 0, the dialog allows postponing, and
// status 1 is stored. At the next login with survey 7 the status is 1, so the dialog is shown
// without that choice. Status 2 skips it.
void TAuthenticationProcessController::onShowSurveyInvitationStateEntered()
{
    const std::optional<TSurveyInvitation>& invitation = m_uploader->getSurveyInvitation();
    if (!invitation) {
        emit advanceStateMachine();
        return;
    }
    m_surveyInvitationDialog->setSurvey(invitation->surveyId, invitation->invitationText,
        invitation->invitationToken, invitation->endTimestamp);
    config::TSurveyInvitationOptions record = m_clientOptions->getSurveyInvitationOptions();
    // A record of another survey says nothing about this one, so it is replaced and the status
    // starts again at 0.
    if (record.surveyId != invitation->surveyId) {
        record = { invitation->surveyId, 0 };
        m_clientOptions->setSurveyInvitationOptions(record);
    }
    // Only the first offer of a survey may be postponed.
    m_surveyInvitationDialog->setShowAskLater(record.status == 0);
    if (record.status == 2) {
        emit advanceStateMachine();
        return;
    }
    // Set only after the check for postponing has read the old status; stored before the dialog
    // opens, so the offer counts however the dialog ends.
    record.status = 1;
    m_clientOptions->setSurveyInvitationOptions(record);
    m_surveyInvitationDialog->showDialog();
}

// Entered after the notices, on returning from a game, and when waiting for the assets is
// cancelled. It therefore takes everything from the uploader again each time, and changes made
// there in between show up.
void TAuthenticationProcessController::onShowCharacterSelectionStateEntered()
{
    const TCharacterList characters = m_uploader->getCharacterList();
    const TPlaySessionData& session = m_uploader->getPlaySessionData();
    m_sessionKey = session.sessionKey;
    // Must come before setAccountPremiumStatus() below, which reads the premium state and the
    // remaining days back from this storage.
    m_premiumTimeStorage->setPremiumData(session.isPremium, static_cast<uint32_t>(session.premiumUntil));
    m_newsStorage->setAccountNewsFlags(session.isReturner, session.showRewardNews);
    if (session.isReturner)
        emit publishGameAction(std::make_shared<input::TGameActionRefreshCompendiumNews>());
    // Later entries with the same login do not announce it again.
    if (!m_authenticated) {
        m_authenticated = true;
        emit authenticatedChanged(true);
    }
    // The clamp keeps the cast to 16 bits from wrapping: 70000 days become 65535 instead of 4464,
    // and a negative count becomes 0.
    m_characterSelection->setAccountPremiumStatus(m_premiumTimeStorage->getPremiumState(),
        static_cast<uint16_t>(std::clamp(m_premiumTimeStorage->getRemainingPremiumDays(), 0, 0xffff)));
    m_characterSelection->setAccountStatus(session.status);
    m_characterSelection->setPlayData(characters, m_uploader->getWorldList(), session);
    emit fpsTrackingActiveChanged(session.fpsTracking);
    emit optionsTrackingActiveChanged(session.optionTracking);
    // An account whose only character is still in the tutorial has nothing to choose, so that
    // character is confirmed without showing the dialog.
    if (characters.size() == 1 && characters.front().tutorial) {
        m_characterSelection->selectAndConfirmCharacter(characters.front().name);
        // A tutorial character hidden from the list confirms nothing: let the player choose.
        if (!m_characterSelection->getSelectedCharacterLogins().empty())
            return;
    }
    m_characterSelection->showDialog();
}

void TAuthenticationProcessController::onShowCharacterSelectionStateLeft() { m_characterSelection->closeDialog(); }

// Decides whether the assets allow the game-server login yet. It runs again after assetWait, so
// the selected characters are read anew each time.
void TAuthenticationProcessController::onStartGameServerLoginStateEntered()
{
    m_pendingCharacterLogins = m_characterSelection->getSelectedCharacterLogins();
    // front() on an empty vector is undefined, and with nothing selected the remembered name stays
    // as it was.
    if (!m_pendingCharacterLogins.empty())
        m_characterSelection->setLastSelectedCharacterName(m_pendingCharacterLogins.front().m_CharacterName);
    const auto assetState = m_assetManager->getState();
    // Quick login accepts loaded appearances; without that option only complete assets will do.
    // Any other state goes to assetWait.
    if ((m_clientOptions->getBoolOption(EClientOption::QuickLogin)
            && assetState == assets::TAssetManager::APPEARANCES_LOADED)
        || assetState == assets::TAssetManager::COMPLETE) {
        // The pending logins are filled by now, so a directly connected listener can read them
        // through getPendingCharacterLogins(). The machine moves to finished only after this
        // request.
        emit requestCharacterGameserverLogin();
        emit advanceStateMachine();
    } else {
        emit advanceStateMachineToWaitForAssetCompletion();
    }
}

void TAuthenticationProcessController::onWaitForAssetsCompletionEntered()
{
    m_messageDialog->showMessage(
        qtTrId("login_wait_please_wait"), qtTrId("gamefiles_wait_text"), TMessageDialogButton::createCancelButtons());
}

void TAuthenticationProcessController::onWaitForAssetsCompletionLeft() { m_messageDialog->close(); }

void TAuthenticationProcessController::onLoginFinishedSuccessfullyEntered() { closeLoginDialogs(); }

// abort() is emitted last, so its listeners find the login dialogs closed and, with no game
// session, the credentials already cleared.
void TAuthenticationProcessController::onLoginAbortedStateEntered()
{
    closeLoginDialogs();
    if (!m_gameSession)
        clearAuthenticationSession();
    stop();
    emit abort();
}

void TAuthenticationProcessController::closeLoginDialogs()
{
    m_characterSelection->closeDialog();
    m_tokenDialog->finish();
    // An e-mail code dialog left open would answer a flow that no longer runs.
    m_emailCodeDialog->destroyQmlItem();
    m_messageDialog->close();
}

// Posts a separate request with the stored e-mail and password and does not touch the machine,
// which stays in the e-mail code state. The answer comes back through the uploader's signals to
// the three slots below, and they change only the dialog.
void TAuthenticationProcessController::onRequestNewEMailCode()
{
    m_uploader->post(m_uploader->getServiceUrl(),
        m_uploader->getJsonDocumentHelper()->makeEMailCodeRequest(m_credentials.email, m_credentials.password));
}

void TAuthenticationProcessController::onTooManyEMailCodeRequests()
{
    // Stays hidden until the e-mail code state is entered again and asks the uploader whether to
    // show it.
    m_emailCodeDialog->setButtonVisible(false);
    showEMailCodeRequestAnswer(QT_TRID_NOOP("request_two_factor_email_code_new_request_reply_too_many_requests"));
}

void TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently()
{
    showEMailCodeRequestAnswer(
        QT_TRID_NOOP("request_two_factor_email_code_new_request_reply_already_requested_recently"));
}

void TAuthenticationProcessController::onEMailCodeRequestSuccessful(bool Value)
{
    // QT_TRID_NOOP only marks the id for the translation tools and yields the plain id; the text
    // is looked up in showEMailCodeRequestAnswer().
    showEMailCodeRequestAnswer(Value ? QT_TRID_NOOP("request_two_factor_email_code_new_request_reply_success")
                                     : QT_TRID_NOOP("request_two_factor_email_code_new_request_reply_fail"));
}

void TAuthenticationProcessController::showEMailCodeRequestAnswer(const char* textId)
{
    m_emailCodeDialog->setAdditionalInfo(qtTrId(textId));
    m_emailCodeDialog->setAdditionalInfoTextVisible(true);
}

// Keeps the login data in step with what happens in the running game. A null action, an unknown
// type or an object of an unexpected class is ignored.
void TAuthenticationProcessController::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case finishedTutorialActionType: {
        const auto* action = dynamic_cast<const input::TGameActionFinishedTutorialForCharacter*>(pGameAction.get());
        if (!action)
            return;
        m_characterSelection->clearTutorialFlag(action->getCharacterName());
        // The uploader's list needs the change too, because character selection is filled from it
        // on each entry; a flag left there would confirm a lone character automatically again.
        m_uploader->clearTutorialFlag(action->getCharacterName());
        // The pending logins are a copy taken when the game-server login started, so they are read
        // again after the flag is cleared.
        m_pendingCharacterLogins = m_characterSelection->getSelectedCharacterLogins();
        break;
    }
    case ticketPurchaseStateChangedActionType: {
        const auto* action
            = dynamic_cast<const input::TGameActionTournamentTicketPurchaseStateChanged*>(pGameAction.get());
        // Kept in the uploader, from which character selection takes the play session on its next
        // entry.
        if (action)
            m_uploader->setTournamentTicketPurchaseState(action->getPurchaseState());
        break;
    }
    default:
        break;
    }
}

} // namespace quarn::authentication
