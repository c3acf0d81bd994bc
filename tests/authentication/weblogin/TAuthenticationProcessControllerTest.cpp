// The login flow against the local login web service over real HTTP: from typed credentials
// through second factors and character selection to the start of the game-server login, with
// the real dialogs and their QML on the offscreen platform.
#include "LoginWebServiceTestSupport.h"

#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TAssetManager.h"
#include "authentication/weblogin/TAuthenticationProcessController.h"
#include "game/IGameSession.h"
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
#include "input/TGameActionTournamentTicketPurchaseStateChanged.h"
#include "news/TNewsStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"
#include "support/peers/TLocalGameServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::authentication;
using namespace quarn::authentication::test;
using namespace quarn::testsupport;

namespace {

// The account on the peer and the checks on credentials, requests and log text all use these three
// constants, so they cannot drift apart.
const QString flowEmail = "marrow@example.org";
const QString flowPassword = "quiet-Heron-93";
const QString flowSessionKey = "sk-0b5e-91ac";

// A game session that only needs to exist.
class TLoginFlowTestSession : public game::IGameSession {};

// The login flow with every collaborator real: the login service, character selection, the
// premium-time storage and an asset manager over a tiny installation.
class LoginFlowTest : public ::testing::Test {
protected:
    // The controller is created in the body, after the member initializers have built everything
    // it is given. Its signals are connected before any test can start a login, so events holds
    // them from the first one on.
    LoginFlowTest()
    {
        // In milliseconds. Replies held back on purpose must stay below it, as the 600 ms of the
        // late-reply test do; the time-out case lowers it to 300.
        test.sender->setTransferTimeout(5000);
        controller = std::make_unique<TAuthenticationProcessController>(test.options, premium, news, selection,
            test.uploader, assetManager, &engine, window.contentItem(), nullptr);
        QObject::connect(controller.get(), &TAuthenticationProcessController::abort, [this] { events << "abort"; });
        QObject::connect(controller.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin,
            [this] { events << "gameserverLogin"; });
        QObject::connect(controller.get(), &TAuthenticationProcessController::authenticatedChanged,
            [this](bool authenticated) { events << QString("authenticated:%1").arg(authenticated); });
        // 21 is the world that every character in these tests names. Its two ports come from the
        // running game server and are found again in the pending login's protected and unprotected
        // port.
        test.peer.addWorld({ 21, "Thornvale", quint16(gameServer.url(true).port()),
            quint16(gameServer.url(false).port()), "EUR", 0, 1, false, false });
    }

    // Runs before any member is destroyed, so whatever the stop still emits finds the events list
    // and the other collaborators alive.
    ~LoginFlowTest() override { controller->stopLoginProcess(); }

    // Returns a fresh account each time, so a test can change its own copy before adding it to the
    // peer. As it stands the account needs no second factor and causes no notice.
    TLoginPeerAccount account() const
    {
        TLoginPeerAccount account;
        account.email = flowEmail;
        account.password = flowPassword;
        account.sessionKey = flowSessionKey;
        account.premium = true;
        // 20 * 86400 = 1728000 seconds after the fixed clock, which is what makes the selection
        // speak of exactly 20 days.
        account.premiumUntil = loginTestNow + 20 * 86400;
        // The order matters: Marrow Quint is index 0 and Sella Quint index 1, and a test checks
        // the last selected index.
        account.characters = { { "Marrow Quint", 21, 41, "Warden", true, false, 1, 130 },
            { "Sella Quint", 21, 12, "Seer", false, false, 0, 136 } };
        return account;
    }

    // Loads the tiny installation's assets: the manager is then complete.
    void loadAssets()
    {
        // The catalogs are written only here, not in the constructor, so that a test can reach the
        // character selection while the assets are still incomplete.
        files.writeFile("assets/catalog-content.json",
            QJsonDocument(QJsonArray { QJsonObject { { "type", "map" }, { "file", "map.dat" } } }).toJson());
        files.writeFile("assets/map.dat", "m");
        files.writeFile("sounds/catalog-sound.json",
            QJsonDocument(QJsonArray { QJsonObject { { "type", "sounds" }, { "file", "sounds.dat" } } }).toJson());
        files.writeFile("sounds/sounds.dat", "s");
        bool complete = false;
        // Connected before loading starts, so that the signal cannot be missed. A failed ASSERT
        // below leaves only this helper; the calling test carries on.
        QObject::connect(assetManager.get(), &assets::TAssetManager::assetsComplete, [&complete] { complete = true; });
        assetManager->startLoadingAssets();
        ASSERT_TRUE(waitUntil([&complete] { return complete; }, 10000));
    }

    // The selection has a QML item just while it is open, so a non-null item is the sign that the
    // flow has arrived there.
    bool waitForSelection() { return waitUntil([this] { return selection->getQmlItem() != nullptr; }, 10000); }
    // Gives an empty string while no message dialog is open, so it can be polled from the start of
    // a flow without a null check.
    QString messageShown() const
    {
        QQuickItem* item = controller->getMessageDialog()->getQmlItem();
        return item ? item->property("message").toString() : QString();
    }

    // The order of the members below is an order of construction: the later initializers use
    // test.clock, test.options, the engine, the window and the installation's path, so each of
    // these has to be declared above its users.
    TIdTranslator translator;
    peers::TLocalGameServer gameServer;
    TUploaderUnderTest test;
    QQmlEngine engine;
    QQuickWindow window;
    TTemporaryInstallation files;
    std::shared_ptr<assets::TAssetManager> assetManager = std::make_shared<assets::TAssetManager>(
        std::make_shared<assets::TAssetAsyncLoader>(std::make_shared<assets::TAssetFileSystemHelper>(
                                                        std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
                                                            QDir(files.basePath()),
                                                            std::make_shared<::shared::TFileSystemHelper>())),
            1));
    // Premium storage, news, selection and uploader hold the same clock. Time stands still for all
    // of them, and a test that sets the clock moves it for all at once.
    std::shared_ptr<game::TPremiumTimeStorage> premium = std::make_shared<game::TPremiumTimeStorage>(test.clock);
    std::shared_ptr<news::TNewsStorage> news = std::make_shared<news::TNewsStorage>(test.clock);
    std::shared_ptr<gamewindow::TCharacterSelectionController> selection
        = std::make_shared<gamewindow::TCharacterSelectionController>(
            &engine, window.contentItem(), nullptr, test.options, test.clock);
    std::unique_ptr<TAuthenticationProcessController> controller;
    QStringList events;
};

TEST_F(LoginFlowTest, GoodLoginReachesTheGameServerLoginWithoutLeakingCredentials)
{
    // Collects from before the login starts, debug output included, because the check at the end
    // is only worth something if no level is left out.
    const TLogMessageCollector log({ QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg });
    // Has to be set before the login starts: the address is expected in the options as soon as
    // startLogin returns.
    test.options->setBoolOption(config::EClientOption::RememberLoginEmail, true);
    test.peer.addAccount(account());
    // With the assets complete beforehand, confirming a character goes on to the game server at
    // once; otherwise the flow would stop at the message about waiting for game files.
    loadAssets();

    controller->startLogin(flowEmail, flowPassword);
    EXPECT_EQ(test.options->getStringOption(config::EClientOption::LoginEmailAddress), flowEmail);
    // Ends on either outcome, a message or the selection, so it does not assume that no message
    // comes up on the way.
    ASSERT_TRUE(waitUntil([this] { return !messageShown().isEmpty() || selection->getQmlItem(); }));
    ASSERT_TRUE(waitForSelection());
    // No notice is due: the flow went through the notices straight to the selection.
    EXPECT_EQ(controller->getMessageDialog()->getQmlItem(), nullptr);
    EXPECT_EQ(controller->getReturnerRewardDialog()->getShieldItem(), nullptr);
    EXPECT_EQ(controller->getBalancingMessageDialog()->getShieldItem(), nullptr);
    EXPECT_EQ(controller->getSurveyInvitationDialog()->getShieldItem(), nullptr);
    EXPECT_EQ(events, QStringList { "authenticated:1" });
    EXPECT_TRUE(controller->isAuthenticated());
    EXPECT_EQ(selection->getCharacterList().size(), 2);
    EXPECT_EQ(premium->getPremiumState(), 1);
    // The number of days is worked out from the fixed clock: (premiumUntil - now) / 86400 =
    // 1728000 / 86400 = 20.
    EXPECT_EQ(selection->getAccountPremiumStatus(),
        qtTrId("characterselection_status_premium") + " ("
            + qtTrId("characterselection_status_premiumtime_plural").arg(20) + ")");
    ASSERT_EQ(test.peer.requests().size(), 1);
    // The key must be missing altogether, not present with an empty value, as long as no token was
    // asked for.
    EXPECT_FALSE(test.peer.requestDocument(0).contains("token"));

    selection->selectAndConfirmCharacter("Sella Quint");
    ASSERT_TRUE(waitUntil([this] { return events.contains("gameserverLogin"); }));
    // Waited for separately, because the request signal does not promise that the flow has already
    // ended.
    ASSERT_TRUE(waitUntil([this] { return !controller->isRunning(); }));
    ASSERT_EQ(controller->getPendingCharacterLogins().size(), 1u);
    // The second character was chosen, so a flow that simply took the first entry of the list
    // would fail here.
    const TCharacterLoginData& login = controller->getPendingCharacterLogins().front();
    EXPECT_EQ(login.m_CharacterName, "Sella Quint");
    EXPECT_EQ(login.m_ProtectedPort, gameServer.url(true).port());
    EXPECT_EQ(login.m_UnprotectedPort, gameServer.url(false).port());
    EXPECT_EQ(login.m_ProtectedAddress, "127.0.0.1");
    EXPECT_EQ(selection->getQmlItem(), nullptr);
    // Although the flow has ended, the credentials remain: the game-server login still has to use
    // them.
    const TGameserverLoginRequestData credentials = controller->getLoginCredentials();
    EXPECT_EQ(credentials.m_AccountEmail, flowEmail);
    EXPECT_EQ(credentials.m_AccountPassword, flowPassword);
    EXPECT_EQ(credentials.m_SessionKey, flowSessionKey);

    const QString logText = log.text();
    EXPECT_FALSE(logText.contains(flowPassword));
    EXPECT_FALSE(logText.contains(flowSessionKey));

    // Back to the selection once logged in: no second web request.
    controller->returnToCharacterSelection();
    ASSERT_TRUE(waitForSelection());
    // The selection reopens from the data already held, so the peer's count stays at the one
    // request of the first login.
    EXPECT_EQ(test.peer.requests().size(), 1);
    // Logging in from the selection starts the game-server login with its choice at once.
    controller->startLogin(flowEmail, flowPassword);
    // The first run's entry is still in events, so this waits for the count to reach 2; a mere
    // contains() would be true at once.
    ASSERT_TRUE(waitUntil([this] { return events.count("gameserverLogin") == 2; }));
    EXPECT_EQ(test.peer.requests().size(), 1);
    EXPECT_EQ(controller->getPendingCharacterLogins().front().m_CharacterName, "Sella Quint");
}

TEST_F(LoginFlowTest, WrongPasswordShowsTheServiceTextAndOkAborts)
{
    test.peer.addAccount(account());
    controller->startLogin(flowEmail, "not-the-password");
    ASSERT_TRUE(waitUntil([this] { return messageShown() == "E-mail address or password is not correct."; }));
    EXPECT_EQ(controller->getMessageDialog()->getQmlItem()->property("caption").toString(),
        qtTrId("loginerror_caption"));
    // The Return key stands for the OK button. The flow reports its end only after the message has
    // been confirmed.
    controller->getMessageDialog()->onDialogReturnKeyPressed();
    ASSERT_TRUE(waitUntil([this] { return events.contains("abort"); }));
    EXPECT_FALSE(controller->isRunning());
    // Without a game session an abort wipes the credentials. AbortWithASessionKeepsTheCredentials
    // covers the opposite case.
    EXPECT_TRUE(controller->getLoginCredentials().m_AccountEmail.isEmpty());
    EXPECT_TRUE(controller->getLoginCredentials().m_AccountPassword.isEmpty());
    EXPECT_EQ(controller->getMessageDialog()->getQmlItem(), nullptr);
    EXPECT_FALSE(events.contains("authenticated:1"));

    // Not authenticated: nothing to return to.
    controller->returnToCharacterSelection();
    // Gives anything the call may have queued a chance to run, so that the negative check below
    // means something.
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->isRunning());
}

TEST_F(LoginFlowTest, FailuresWithoutAServiceTextEndInTheErrorDialog)
{
    // One way for the service to fail: arrange prepares the peer or the sender, expected is the
    // text the user must then see.
    struct TFailureCase {
        const char* name;
        std::function<void()> arrange;
        // Empty: the transport's own text, whatever it is.
        QString expected;
    };
    const std::vector<TFailureCase> cases {
        { "not JSON", [this] { test.peer.answerWithoutJson(); }, qtTrId("login_failed_error_message") },
        { "time-out",
            [this] {
                // The peer stays silent, so only the sender's own limit ends the request. The 300
                // ms keep the test short and are not set back, so the case after this one runs
                // with them too.
                test.peer.neverAnswer();
                test.sender->setTransferTimeout(300);
            },
            QString() },
        { "other service error", [this] { test.peer.failWith(7, "The service is resting."); },
            "The service is resting." },
    };
    test.peer.addAccount(account());
    for (const TFailureCase& testCase : cases) {
        // Drops the "abort" of the previous case, which would otherwise satisfy the wait at the
        // end of the loop before this case has aborted.
        events.clear();
        // Takes back the failure of the previous case, so that each case meets just the one it
        // arranges.
        test.peer.answerNormally();
        testCase.arrange();
        controller->startLogin(flowEmail, flowPassword);
        ASSERT_TRUE(waitUntil(
            [this] {
                // The same dialog also shows the message about waiting for the login. Checking the
                // caption makes sure that the error has replaced it.
                QQuickItem* item = controller->getMessageDialog()->getQmlItem();
                return item && item->property("caption").toString() == qtTrId("loginerror_caption");
            },
            10000))
            << testCase.name;
        // The transport words its own error, so the dialog is compared with what the uploader
        // recorded instead of a fixed text.
        if (testCase.expected.isEmpty())
            EXPECT_EQ(messageShown(), test.uploader->getLastErrorMessage()) << testCase.name;
        else
            EXPECT_EQ(messageShown(), testCase.expected) << testCase.name;
        // Needed beside the comparison above: two empty strings would also be equal.
        EXPECT_FALSE(messageShown().isEmpty()) << testCase.name;
        controller->getMessageDialog()->onDialogReturnKeyPressed();
        ASSERT_TRUE(waitUntil([this] { return events.contains("abort"); })) << testCase.name;
    }
}

TEST_F(LoginFlowTest, TokenIsAskedForAndSentAsTyped)
{
    // The peer now wants a token, so the first request, which has none, is answered by asking for
    // it and the token dialog opens.
    TLoginPeerAccount tokenAccount = account();
    tokenAccount.token = "482913";
    test.peer.addAccount(tokenAccount);
    loadAssets();
    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitUntil([this] { return controller->getTokenDialog()->getQmlItem() != nullptr; }));
    EXPECT_EQ(controller->getTokenDialog()->getQmlItem()->property("maxInputLength").toInt(), 8);

    // A wrong token: the service's own text.
    test.peer.failWith(13, "The two-factor token is not valid.");
    controller->getTokenDialog()->onOkClicked("111111");
    ASSERT_TRUE(waitUntil([this] { return messageShown() == "The two-factor token is not valid."; }));
    // The peer counts requests from 0 over the whole test: 0 is the login without a token, 1 this
    // wrong token, 2 the new attempt without one, and 3 the right token.
    EXPECT_EQ(test.peer.requestDocument(1).value("token").toString(), "111111");
    controller->getMessageDialog()->onDialogReturnKeyPressed();
    ASSERT_TRUE(waitUntil([this] { return events.contains("abort"); }));

    // Again with the right token.
    test.peer.answerNormally();
    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitUntil([this] { return controller->getTokenDialog()->getQmlItem() != nullptr; }));
    // The token typed in the aborted attempt must not be carried over: the new attempt asks again
    // from the beginning.
    EXPECT_FALSE(test.peer.requestDocument(2).contains("token"));
    controller->getTokenDialog()->onOkClicked("482913");
    ASSERT_TRUE(waitForSelection());
    EXPECT_EQ(test.peer.requestDocument(3).value("token").toString(), "482913");
    // The accepted token is kept with the credentials, so the game-server login can send it as
    // well.
    EXPECT_EQ(controller->getLoginCredentials().m_TwoFactorToken, "482913");
}

TEST_F(LoginFlowTest, EMailCodeDialogAsksForNewCodesAndPassesTheCode)
{
    TLoginPeerAccount codeAccount = account();
    codeAccount.emailCode = "Q7RT2K";
    // Makes the button for requesting a new code visible, which the loop below relies on.
    codeAccount.showResendButton = true;
    test.peer.addAccount(codeAccount);
    controller->startLogin(flowEmail, flowPassword);
    const auto& dialog = controller->getEMailCodeDialog();
    ASSERT_TRUE(waitUntil([&dialog] { return dialog->getQmlItem() != nullptr; }));
    // Kept to compare with later: the same pointer after all four requests shows that the dialog
    // stayed open and was not built anew.
    QQuickItem* item = dialog->getQmlItem();
    EXPECT_TRUE(item->property("buttonVisible").toBool());
    EXPECT_FALSE(item->property("additionalInfoTextVisible").toBool());
    EXPECT_EQ(item->property("maxInputLength").toInt(), 6);
    EXPECT_EQ(item->property("caption").toString(), qtTrId("request_two_factor_email_code_caption"));

    // What the peer answers to the request for a new code, the text the dialog must show for it,
    // and whether the button may be used again afterwards.
    struct TAnswerCase {
        TLoginWebServicePeer::EEMailCodeAnswer answer;
        const char* textId;
        bool buttonVisibleAfter;
    };
    // The answer that hides the button stands last, as the others expect to find it visible after
    // theirs.
    const std::vector<TAnswerCase> cases {
        { TLoginWebServicePeer::EEMailCodeAnswer::Sent, "request_two_factor_email_code_new_request_reply_success",
            true },
        { TLoginWebServicePeer::EEMailCodeAnswer::NotSent, "request_two_factor_email_code_new_request_reply_fail",
            true },
        { TLoginWebServicePeer::EEMailCodeAnswer::RequestedRecently,
            "request_two_factor_email_code_new_request_reply_already_requested_recently", true },
        { TLoginWebServicePeer::EEMailCodeAnswer::TooManyRequests,
            "request_two_factor_email_code_new_request_reply_too_many_requests", false },
    };
    for (const TAnswerCase& testCase : cases) {
        test.peer.setEMailCodeAnswer(testCase.answer);
        // Also the index of the request that the click is about to cause: after the login alone it
        // is 1, and the first click fills entry 1.
        const int requestsBefore = test.peer.requests().size();
        // The text of the previous answer is still visible. Hiding it first means that the wait
        // below can be ended only by the answer to this click.
        dialog->setAdditionalInfoTextVisible(false);
        dialog->onButtonClicked();
        ASSERT_TRUE(waitUntil([&] { return item->property("additionalInfoTextVisible").toBool(); })) << testCase.textId;
        EXPECT_EQ(item->property("additionalInfo").toString(), qtTrId(testCase.textId));
        EXPECT_EQ(item->property("buttonVisible").toBool(), testCase.buttonVisibleAfter) << testCase.textId;
        ASSERT_EQ(test.peer.requests().size(), requestsBefore + 1);
        const QJsonObject request = test.peer.requestDocument(requestsBefore);
        // Asking for a code happens before the login is complete, so the request has to bring the
        // typed credentials along.
        EXPECT_EQ(request.value("email").toString(), flowEmail);
        EXPECT_EQ(request.value("password").toString(), flowPassword);
    }
    EXPECT_EQ(dialog->getQmlItem(), item); // still open

    // A wrong code: the service's own text ends the attempt.
    test.peer.failWith(14, "The e-mail code is not valid.");
    dialog->onOkClicked("ZZZZZZ");
    ASSERT_TRUE(waitUntil([this] { return messageShown() == "The e-mail code is not valid."; }));
    // The latest request is the one with the code: one login, four requests for a new code, then
    // this one, hence six in all and index 5.
    EXPECT_EQ(test.peer.requestDocument(test.peer.requests().size() - 1).value("emailcode").toString(), "ZZZZZZ");
    controller->getMessageDialog()->onDialogReturnKeyPressed();
    ASSERT_TRUE(waitUntil([this] { return events.contains("abort"); }));

    // The right code logs in; the dialog opens again with the button, and without the old answer.
    test.peer.answerNormally();
    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitUntil([&dialog] { return dialog->getQmlItem() != nullptr; }));
    EXPECT_TRUE(dialog->getQmlItem()->property("buttonVisible").toBool());
    EXPECT_FALSE(dialog->getQmlItem()->property("additionalInfoTextVisible").toBool());
    dialog->onOkClicked("Q7RT2K");
    // The assets were not loaded in this test; the selection does not wait for them, only the
    // game-server login does.
    ASSERT_TRUE(waitForSelection());
    EXPECT_EQ(controller->getLoginCredentials().m_EmailLoginCode, "Q7RT2K");
}

TEST_F(LoginFlowTest, StoppingTheFlowClosesTheCodeDialogs)
{
    TLoginPeerAccount codeAccount = account();
    codeAccount.emailCode = "Q7RT2K";
    test.peer.addAccount(codeAccount);
    controller->startLogin(flowEmail, flowPassword);
    const auto& dialog = controller->getEMailCodeDialog();
    ASSERT_TRUE(waitUntil([&dialog] { return dialog->getQmlItem() != nullptr; }));
    // Stops the flow from outside while the dialog waits for input. The closing is not expected to
    // be done when the call returns, hence the waits.
    controller->stopLoginProcess();
    ASSERT_TRUE(waitUntil([this] { return !controller->isRunning(); }));
    ASSERT_TRUE(waitUntil([&dialog] { return dialog->getQmlItem() == nullptr; }));
    // The shield is an item of its own beside the dialog, so it has to be checked separately.
    EXPECT_EQ(dialog->getShieldItem(), nullptr);
}

TEST_F(LoginFlowTest, AssetWaitStartsTheLoginWhenTheAssetsAreComplete)
{
    test.peer.addAccount(account());
    controller->startLogin(flowEmail, flowPassword);
    // loadAssets() was left out on purpose, so the flow has to halt between the choice of
    // character and the game-server login.
    ASSERT_TRUE(waitForSelection());
    selection->selectAndConfirmCharacter("Marrow Quint");
    ASSERT_TRUE(waitUntil([this] { return messageShown() == qtTrId("gamefiles_wait_text"); }));

    // Cancelling the wait goes back to the selection.
    controller->getMessageDialog()->onDialogEscapeKeyPressed();
    ASSERT_TRUE(waitForSelection());
    EXPECT_EQ(controller->getMessageDialog()->getQmlItem(), nullptr);
    // The first confirmation must leave nothing behind that would start the login later on.
    EXPECT_FALSE(events.contains("gameserverLogin"));

    selection->selectAndConfirmCharacter("Marrow Quint");
    ASSERT_TRUE(waitUntil([this] { return messageShown() == qtTrId("gamefiles_wait_text"); }));
    // Finishes loading while the flow is waiting. No further input follows, so it is the
    // completion of the assets that moves the login forward.
    loadAssets();
    ASSERT_TRUE(waitUntil([this] { return events.contains("gameserverLogin"); }));
    ASSERT_TRUE(waitUntil([this] { return !controller->isRunning(); }));
    EXPECT_EQ(controller->getMessageDialog()->getQmlItem(), nullptr);
    EXPECT_EQ(controller->getPendingCharacterLogins().front().m_CharacterName, "Marrow Quint");
    // Marrow Quint is the first entry in account(), so index 0 shows that the choice outlived the
    // cancelled wait.
    EXPECT_EQ(selection->getLastSelectedIndex(), 0);
}

TEST_F(LoginFlowTest, SingleTutorialCharacterIsLoggedInWithoutTheSelection)
{
    TLoginPeerAccount tutorialAccount = account();
    // The list is cut down to one character, and its sixth value, false for both characters in
    // account(), is true. The two together let the flow skip the selection.
    tutorialAccount.characters = { { "Wick Anselm", 21, 1, "None", true, true, 2, 128 } };
    tutorialAccount.returner = true;
    test.peer.addAccount(tutorialAccount);
    std::vector<int32_t> published;
    // Only the type of each published action is kept, which is enough to check which actions came
    // and how many.
    QObject::connect(controller.get(), &TAuthenticationProcessController::publishGameAction,
        [&published](std::shared_ptr<input::IGameAction> action) { published.push_back(action->getType()); });
    loadAssets();
    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitUntil([this] { return events.contains("gameserverLogin"); }));
    // Not even the shield exists, so the selection is not open behind the login.
    EXPECT_EQ(selection->getShieldItem(), nullptr);
    ASSERT_EQ(controller->getPendingCharacterLogins().size(), 1u);
    EXPECT_TRUE(controller->getPendingCharacterLogins().front().m_Tutorial);
    // A returner's news are reloaded.
    EXPECT_EQ(published, std::vector<int32_t> { 228 });

    // The tutorial is finished: the pending login and the uploader's list forget the flag.
    controller->handleGameAction(std::make_shared<input::TGameActionFinishedTutorialForCharacter>("Wick Anselm"));
    // The pending login and the uploader's list each hold the flag. If only one were cleared, the
    // next login from the other would still count as a tutorial.
    EXPECT_FALSE(controller->getPendingCharacterLogins().front().m_Tutorial);
    EXPECT_FALSE(test.uploader->getCharacterList().front().tutorial);
    controller->handleGameAction(std::make_shared<input::TGameActionTournamentTicketPurchaseStateChanged>(3));
    EXPECT_EQ(test.uploader->getPlaySessionData().tournamentTicketPurchaseState, 3);
}

TEST_F(LoginFlowTest, SurveyIsOfferedUntilAnsweredAndPostponedOnlyOnce)
{
    TLoginPeerAccount surveyAccount = account();
    // 31 is the survey's id. The options store it together with a state, which is how an answer
    // stays tied to this one survey.
    surveyAccount.survey = TLoginPeerSurvey { 31, "Tell us about the marshes", "tok-9", 1772625600 };
    test.peer.addAccount(surveyAccount);
    gamewindow::TSurveyInvitationDialogController* survey = controller->getSurveyInvitationDialog();
    // Runs a login up to the invitation and gives false if it does not become visible in time. The
    // item may exist before it is shown, so both are asked for.
    auto loginUntilSurvey = [&] {
        controller->startLogin(flowEmail, flowPassword);
        return waitUntil([survey] { return survey->getQmlItem() && survey->getQmlItem()->isVisible(); });
    };
    // Reads the options afresh on each call, so the checks see what is stored at that moment.
    auto record = [this] { return test.options->getSurveyInvitationOptions(); };

    ASSERT_TRUE(loginUntilSurvey());
    EXPECT_TRUE(survey->getShowAskLater());
    EXPECT_EQ(survey->getInvitationText(), "Tell us about the marshes");
    // The state is 1 as soon as the invitation is shown, before any answer. That is why the second
    // offer comes without the ask-later choice, even though nothing else was stored.
    EXPECT_EQ(record(), (config::TSurveyInvitationOptions { 31, 1 }));
    EXPECT_EQ(selection->getQmlItem(), nullptr);
    survey->onAskLaterClicked();
    ASSERT_TRUE(waitForSelection());
    selection->onCancelClicked();
    // The next login may start only when this one has wound down, so the cancel is followed by a
    // wait.
    ASSERT_TRUE(waitUntil([this] { return !controller->isRunning(); }));

    // Offered again, without the ask-later choice; "no" ends the offers of this survey.
    ASSERT_TRUE(loginUntilSurvey());
    EXPECT_FALSE(survey->getShowAskLater());
    survey->onNoClicked();
    ASSERT_TRUE(waitForSelection());
    // State 2 ends the offers: the login below passes straight on to the selection.
    EXPECT_EQ(record(), (config::TSurveyInvitationOptions { 31, 2 }));
    selection->onCancelClicked();
    ASSERT_TRUE(waitUntil([this] { return !controller->isRunning(); }));

    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitForSelection());
    EXPECT_EQ(survey->getQmlItem(), nullptr);
}

TEST_F(LoginFlowTest, BalancingMessageIsShownUntilAcknowledged)
{
    // A day after the test message's changes (version 7).
    test.clock->setNanoseconds((1750000000LL + 86400) * 1000000000);
    test.peer.addAccount(account());
    gamewindow::TEmergencyDialogController* message = controller->getBalancingMessageDialog();
    EXPECT_EQ(message->getId(), 7);
    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitUntil([message] { return message->getQmlItem() && message->getQmlItem()->isVisible(); }));
    EXPECT_EQ(selection->getQmlItem(), nullptr);
    // Has to come before OK: together they store the message's id 7 in the options, and that
    // stored number keeps the message away from the next login.
    message->setShowAgain(false);
    message->onOKClicked();
    ASSERT_TRUE(waitForSelection());
    EXPECT_EQ(test.options->getIntOption(config::EClientOption::EmergencyDialogVersion), 7);
    selection->onCancelClicked();
    ASSERT_TRUE(waitUntil([this] { return !controller->isRunning(); }));

    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitForSelection());
    EXPECT_EQ(message->getQmlItem(), nullptr);
}

TEST_F(LoginFlowTest, DuePaymentsAreRemindedUnlessPostponed)
{
    TLoginPeerAccount owing = account();
    // Sella Quint comes first both in this list and by due time, so the check of row 0 holds for
    // either order.
    owing.payments = { { "Sella Quint", 1234567, 1761000000 }, { "Marrow Quint", 250, 1762000000 } };
    test.peer.addAccount(owing);
    gamewindow::TCharacterTradeDuePaymentDialogController* reminder = controller->getDuePaymentDialog();
    // The reminder time against the login's time: shown only once that time has passed.
    struct TReminderCase {
        int64_t remindAgain;
        bool shown;
    };
    // The cases lie on both sides of the limit 1760000000: 0 and 1759999999 have passed and show
    // the reminder, while 1760000000 itself and 1760086399 do not. An equal time therefore still
    // counts as postponed.
    for (const TReminderCase& row : { TReminderCase { 0, true }, TReminderCase { loginTestNow - 1, true },
             TReminderCase { loginTestNow, false }, TReminderCase { loginTestNow + 86399, false } }) {
        // The option is an int. The largest value used, 1760086399, stays below 2147483647, so the
        // cast loses nothing.
        test.options->setIntOption(config::EClientOption::CharTradePaymentRemindAgain, int(row.remindAgain));
        controller->startLogin(flowEmail, flowPassword);
        // Accepts either window, so a case without a reminder does not run into the time-out; the
        // next check decides which of the two had to come.
        ASSERT_TRUE(waitUntil([&] { return selection->getQmlItem() || reminder->getQmlItem(); }))
            << "remind again at " << row.remindAgain;
        EXPECT_EQ(reminder->getQmlItem() != nullptr, row.shown) << "remind again at " << row.remindAgain;
        if (row.shown) {
            EXPECT_EQ(selection->getQmlItem(), nullptr) << "the selection waits for the reminder";
            EXPECT_EQ(reminder->getQmlItem()->property("caption").toString(), qtTrId("chartrade_duepayment_caption"));
            const gamewindow::TDuePaymentModel& payments = reminder->getDuePayments();
            ASSERT_EQ(payments.rowCount(), 2);
            EXPECT_EQ(
                payments.index(0).data(gamewindow::TDuePaymentModel::CharacterNameRole).toString(), "Sella Quint");
            EXPECT_EQ(
                payments.index(0).data(gamewindow::TDuePaymentModel::DueAmountStringRole).toString(), "1,234,567");
            // Closing with false does not postpone: the option goes to 0, even in the second case,
            // where it held 1759999999.
            reminder->onClosePressed(false);
            ASSERT_TRUE(waitForSelection());
            EXPECT_EQ(test.options->getIntOption(config::EClientOption::CharTradePaymentRemindAgain), 0);
        }
        // Ends the run without a game-server login, so the next case can start from a stopped
        // controller.
        selection->onCancelClicked();
        ASSERT_TRUE(waitUntil([this] { return !controller->isRunning(); }));
    }

    // Without payments the reminder never shows, whatever the option says.
    TLoginPeerAccount settled = account();
    // The peer already holds the account with payments under the usual address, so the one without
    // needs another.
    settled.email = "settled@example.org";
    test.peer.addAccount(settled);
    // The last case left a time in the future, which would hide the reminder on its own. With 0
    // only the missing payments can keep it away.
    test.options->setIntOption(config::EClientOption::CharTradePaymentRemindAgain, 0);
    controller->startLogin(settled.email, flowPassword);
    ASSERT_TRUE(waitForSelection());
    EXPECT_EQ(reminder->getQmlItem(), nullptr);
}

TEST_F(LoginFlowTest, ReturnerIsWelcomedBeforeTheSelection)
{
    TLoginPeerAccount returner = account();
    // This flag alone brings up the welcome. It is separate from returner, which other tests set
    // without meeting the dialog.
    returner.returnerNotification = true;
    test.peer.addAccount(returner);
    gamewindow::TReturnerRewardDialogController* welcome = controller->getReturnerRewardDialog();
    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitUntil([welcome] { return welcome->getQmlItem() && welcome->getQmlItem()->isVisible(); }));
    EXPECT_EQ(welcome->getQmlItem()->property("caption").toString(), qtTrId("returner_reward_notification_caption"));
    // Shows the order: the selection must stay closed until the welcome is dismissed.
    EXPECT_EQ(selection->getQmlItem(), nullptr);
    welcome->onContinueClicked();
    ASSERT_TRUE(waitForSelection());
    EXPECT_EQ(welcome->getQmlItem(), nullptr);
}

TEST_F(LoginFlowTest, TheAccountsNewsFlagsReachTheNewsStorage)
{
    auto held = std::make_shared<news::TNewsData>();
    held->maxEditDate = 3;
    held->gameNews.push_back(std::make_shared<news::TNewsEntry>(
        11, 0, news::GameContents, news::Regular, "Harbour reopens", "<p>Boats again.</p>", QDateTime(), 0, false));
    // Set before the entry is merged, because a change of these flags empties the storage, as the
    // second half of the test shows.
    news->setAccountNewsFlags(false, false);
    news->mergeReceivedNewsData(held);
    int newsChanges = 0;
    // Connected only after the entry has been merged, so the count starts at 0 and covers nothing
    // but what the logins cause.
    QObject::connect(news.get(), &news::TNewsStorage::contentsChanged, [&newsChanges] { ++newsChanges; });
    QList<int> published;
    QObject::connect(controller.get(), &TAuthenticationProcessController::publishGameAction,
        [&published](const std::shared_ptr<input::IGameAction>& action) { published << action->getType(); });

    // The same flags again: the news stay.
    test.peer.addAccount(account());
    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitForSelection());
    EXPECT_EQ(newsChanges, 0);
    EXPECT_TRUE(news->hasEntries());
    EXPECT_TRUE(published.isEmpty());
    selection->onCancelClicked();
    ASSERT_TRUE(waitUntil([this] { return !controller->isRunning(); }));

    // A returner with reward news: the news held were for someone else, and the compendium is refreshed.
    TLoginPeerAccount returner = account();
    // The first account stays on the peer under the usual address, so the returner needs one of
    // its own.
    returner.email = "returning@example.org";
    returner.returner = true;
    returner.showRewardNews = true;
    test.peer.addAccount(returner);
    controller->startLogin(returner.email, flowPassword);
    ASSERT_TRUE(waitForSelection());
    // Both flags change with this login, yet the storage reports it as a single change.
    EXPECT_EQ(newsChanges, 1);
    EXPECT_FALSE(news->hasEntries());
    EXPECT_TRUE(news->isReturner());
    EXPECT_TRUE(news->getShowRewardNews());
    EXPECT_EQ(published, QList<int> { 228 });
}

TEST_F(LoginFlowTest, LateReplyAfterCancelChangesNothing)
{
    test.peer.addAccount(account());
    // In milliseconds: long enough to cancel while the wait message is showing, and well below the
    // sender's limit of 5000, so the reply does arrive.
    test.peer.delayReplies(600);
    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitUntil([this] { return messageShown() == qtTrId("loginwait_text"); }));
    controller->getMessageDialog()->onDialogEscapeKeyPressed();
    ASSERT_TRUE(waitUntil([this] { return events.contains("abort"); }));
    // The uploader still takes in the reply after the cancel. Its filled list proves that the
    // reply has come, without which the checks below would pass for no reason.
    ASSERT_TRUE(waitUntil([this] { return !test.uploader->getCharacterList().empty(); }, 5000));
    // Lets queued signals reach the controller before it is checked that nothing has changed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->isRunning());
    EXPECT_EQ(selection->getQmlItem(), nullptr);
    EXPECT_FALSE(controller->isAuthenticated());
}

TEST_F(LoginFlowTest, AbortWithASessionKeepsTheCredentials)
{
    test.peer.addAccount(account());
    controller->startLogin(flowEmail, flowPassword);
    ASSERT_TRUE(waitForSelection());
    // A game is running while the user goes back to the selection. Cancelling must then leave it
    // with the login it was started with, so the session is set before the cancel.
    controller->setGameSession(std::make_shared<TLoginFlowTestSession>());
    selection->onCancelClicked();
    ASSERT_TRUE(waitUntil([this] { return events.contains("abort"); }));
    // Without a session the same abort would have emptied these fields.
    EXPECT_EQ(controller->getLoginCredentials().m_AccountPassword, flowPassword);
    EXPECT_EQ(controller->getLoginCredentials().m_SessionKey, flowSessionKey);
    EXPECT_TRUE(controller->isAuthenticated());
    // Takes the session away again before the fixture's destructor stops the flow.
    controller->setGameSession(nullptr);
}

} // namespace
