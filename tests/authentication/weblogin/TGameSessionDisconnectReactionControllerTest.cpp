// What the player sees when a session ends or its connection fails, driven by a stand-in session's signals:
// which ends are silent, which go back to the character list, the countdowns before new connection attempts, and
// the messages for a lost or failed connection and a refused login.
#include "LoginWebServiceTestSupport.h"

#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TAssetManager.h"
#include "authentication/weblogin/TAuthenticationProcessController.h"
#include "authentication/weblogin/TGameSessionDisconnectReactionController.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/login/TWaitDialogController.h"
#include "input/TGameActionQuitGame.h"
#include "news/TNewsStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"
#include "support/TTemporaryInstallation.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace quarn;
using namespace quarn::authentication::test;
using quarn::gamewindow::TGameSessionDisconnectReactionController;
using quarn::gamewindow::TMessageDialogController;
using quarn::testsupport::waitUntil;

namespace {

// Test sessions reach the reaction only through the signals that the tests emit. abortSession
// merely counts and emits nothing, so a test that expects a disconnect after an abort has to emit
// disconnected itself.
class TDisconnectTestSession : public game::IGameSession {
public:
    void abortSession() override { ++aborts; }
    int aborts = 0;
};

// The login flow as far as the reaction uses it: how often it was sent back to the character list or logged off.
class TDisconnectTestAuthentication : public authentication::TAuthenticationProcessController {
public:
    using TAuthenticationProcessController::TAuthenticationProcessController;
    // Both overrides count without calling the base class, so a test sees the request but not the
    // effects of a real return or log-off.
    void returnToCharacterSelection() override { ++returns; }
    void clearAuthenticationSession() override { ++clears; }
    int returns = 0;
    int clears = 0;
};

// Members are built in declaration order and destroyed in reverse. The authentication object needs
// the uploader, the engine, the window and the asset manager, and the reaction needs the
// authentication object, so the order of the fields below matters.
class DisconnectReactionTest : public ::testing::Test {
protected:
    DisconnectReactionTest()
    {
        // The body runs once all the members exist, so the session can be handed over here
        // although it is declared after the reaction.
        reaction.setGameSession(session);
    }

    // The session is declared last and therefore destroyed first. Handing the reaction an empty
    // session before that detaches it while everything it uses is still alive.
    ~DisconnectReactionTest() override { reaction.setGameSession({}); }

    // Returns an empty string for a dialog that has no item, which lets the tests compare a hidden
    // dialog with an empty expected caption.
    QString captionOf(TMessageDialogController* dialog) const
    {
        QQuickItem* item = dialog->getQmlItem();
        return item ? item->property("caption").toString() : QString();
    }

    testsupport::TIdTranslator translator;
    TUploaderUnderTest test;
    QQmlEngine engine;
    QQuickWindow window;
    testsupport::TTemporaryInstallation files;
    // The loader reads through a file system helper rooted in the temporary installation, so asset
    // lookups go to that directory.
    std::shared_ptr<assets::TAssetManager> assetManager = std::make_shared<assets::TAssetManager>(
        std::make_shared<assets::TAssetAsyncLoader>(std::make_shared<assets::TAssetFileSystemHelper>(
                                                        std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
                                                            QDir(files.basePath()),
                                                            std::make_shared<::shared::TFileSystemHelper>())),
            1));
    std::shared_ptr<TDisconnectTestAuthentication> authentication = std::make_shared<TDisconnectTestAuthentication>(
        test.options, std::make_shared<game::TPremiumTimeStorage>(test.clock),
        std::make_shared<news::TNewsStorage>(test.clock),
        std::make_shared<gamewindow::TCharacterSelectionController>(
            &engine, window.contentItem(), nullptr, test.options, test.clock),
        test.uploader, assetManager, &engine, window.contentItem(), nullptr);
    // Declared after the authentication object, the engine and the window because it is built from
    // them and has to be destroyed before them.
    TGameSessionDisconnectReactionController reaction { authentication, nullptr, &engine, window.contentItem() };
    std::shared_ptr<TDisconnectTestSession> session = std::make_shared<TDisconnectTestSession>();
};

TEST_F(DisconnectReactionTest, HowASessionEndsDecidesBetweenSilenceTheCharacterListAndAMessage)
{
    // One way for a session to end, together with its visible result. The end function receives
    // the reaction as well, because a logout starts with a game action and not with a session
    // signal.
    struct TEndCase {
        const char* name;
        std::function<void(TDisconnectTestSession&, TGameSessionDisconnectReactionController&)> end;
        // Counted before any button is pressed. Where a message shows, the button adds one more
        // return, which is checked separately.
        int returnsToTheList;
        // A translation id, or an empty text when no dialog may show.
        const char* message;
    };
    using game::ESessionEndInformation;
    const std::vector<TEndCase> cases {
        { "logout",
            [](TDisconnectTestSession& s, TGameSessionDisconnectReactionController& r) {
                // The quit action has to come before the server's confirmation. Its argument
                // decides where the player ends up: true gives one return to the character list
                // here, false gives none in the next case.
                r.handleGameAction(std::make_shared<input::TGameActionQuitGame>(true));
                emit s.sessionEndInformation(ESessionEndInformation::ConfirmQuitGame);
                emit s.disconnected();
            },
            1, "" },
        { "quit without going back",
            [](TDisconnectTestSession& s, TGameSessionDisconnectReactionController& r) {
                r.handleGameAction(std::make_shared<input::TGameActionQuitGame>(false));
                emit s.sessionEndInformation(ESessionEndInformation::ConfirmQuitGame);
                // An error after a confirmed quit belongs to the expected end, so it must not
                // bring up the message for a lost connection.
                emit s.connectionError("closed");
                emit s.disconnected();
            },
            0, "" },
        { "taken over, then the connection fails",
            [](TDisconnectTestSession& s, TGameSessionDisconnectReactionController&) {
                // A takeover is announced by the server but still ends in the message for a lost
                // connection, unlike offline training, which goes back to the list silently.
                emit s.sessionEndInformation(ESessionEndInformation::Takeover);
                emit s.connectionError("closed");
                emit s.disconnected();
            },
            0, "connection_lost_caption" },
        { "offline training, then the connection fails",
            [](TDisconnectTestSession& s, TGameSessionDisconnectReactionController&) {
                emit s.sessionEndInformation(ESessionEndInformation::OfflineTraining);
                emit s.connectionError("closed");
                emit s.disconnected();
            },
            1, "" },
        { "death",
            [](TDisconnectTestSession& s, TGameSessionDisconnectReactionController&) {
                // Death has its own signal instead of an end information. It makes the following
                // error and disconnect expected, so there is one return and no message.
                emit s.deadMessage();
                emit s.connectionError("closed");
                emit s.disconnected();
            },
            1, "" },
        { "the connection is lost while playing",
            [](TDisconnectTestSession& s, TGameSessionDisconnectReactionController&) {
                // Nothing announced this end, so the player is told, and the return to the list
                // waits for the button.
                emit s.connectionError("The remote host closed the connection");
                emit s.disconnected();
            },
            0, "connection_lost_caption" },
    };
    // The cases share one reaction, so they also show that what was noted about one session's end
    // does not leak into the next session.
    for (const TEndCase& testCase : cases) {
        session = std::make_shared<TDisconnectTestSession>();
        reaction.setGameSession(session);
        authentication->returns = 0;
        // These three signals bring the session into the world. An error before the challenge
        // would start a reconnect countdown instead, as the next test shows.
        emit session->gameLoginChallengeMessage();
        emit session->gameLoginSuccessful();
        emit session->worldEntered();
        testCase.end(*session, reaction);
        EXPECT_EQ(authentication->returns, testCase.returnsToTheList) << testCase.name;
        EXPECT_EQ(captionOf(reaction.getConnectionDialog()), *testCase.message ? qtTrId(testCase.message) : QString())
            << testCase.name;
        // Both cases with a message pass the check for "closed": the takeover sends exactly that
        // text, and the lost connection sends "The remote host closed the connection".
        if (reaction.getConnectionDialog()->getQmlItem()) {
            // The message names the connection's reason; its button leads to the character list.
            EXPECT_TRUE(reaction.getConnectionDialog()->getQmlItem()->property("message").toString().contains(
                "closed"))
                << testCase.name;
            // Both cases with a message start from 0 returns, so pressing the button has to bring
            // the count to 1.
            reaction.getConnectionDialog()->onDialogReturnKeyPressed();
            EXPECT_EQ(authentication->returns, testCase.returnsToTheList + 1) << testCase.name;
            // The item may go away only after events have run. Waiting for it keeps this dialog
            // from being taken for one of the next case.
            EXPECT_TRUE(waitUntil([&] { return reaction.getConnectionDialog()->getQmlItem() == nullptr; }))
                << testCase.name;
        }
        // Once a session has got past its challenge, none of these ends may start a countdown for
        // a new connection attempt.
        EXPECT_EQ(reaction.getReconnectWaitDialog()->getQmlItem(), nullptr) << testCase.name;
    }
}

TEST_F(DisconnectReactionTest, AttemptsBeforeTheChallengeCountDownLongerAndTheTenthFailureIsReported)
{
    // One entry for each of the first nine failures. The fourth failure (index 3) waits 2000 ms,
    // the fifth 4000 ms, and from the sixth on it stays at 5000 ms.
    const std::vector<int64_t> countdownsMs { 1000, 1000, 1000, 2000, 4000, 5000, 5000, 5000, 5000 };
    for (size_t attempt = 0; attempt < countdownsMs.size(); ++attempt) {
        // Each attempt gets a new session, as a real reconnect would. The count therefore has to
        // live in the reaction and survive setGameSession.
        session = std::make_shared<TDisconnectTestSession>();
        reaction.setGameSession(session);
        // No challenge was emitted before this error, which is what makes the failure count as a
        // connection attempt.
        emit session->connectionError("refused");
        EXPECT_EQ(reaction.getReconnectAttempts(), int(attempt + 1));
        EXPECT_EQ(reaction.getReconnectWaitDialog()->getRemainingMilliseconds(), countdownsMs[attempt]) << attempt;
        EXPECT_NE(reaction.getReconnectWaitDialog()->getQmlItem(), nullptr) << attempt;
        EXPECT_EQ(reaction.getConnectionDialog()->getQmlItem(), nullptr) << attempt;
    }
    // The tenth failure comes from the session of the ninth. It brings up the message instead of
    // another countdown and sets the count back to 0.
    emit session->connectionError("refused");
    EXPECT_EQ(captionOf(reaction.getConnectionDialog()), qtTrId("connection_failed_caption"));
    EXPECT_EQ(reaction.getReconnectAttempts(), 0);

    // A challenge resets the count; aborting a countdown logs the account off.
    session = std::make_shared<TDisconnectTestSession>();
    reaction.setGameSession(session);
    emit session->connectionError("refused");
    // Counting starts again at 1, because the reported tenth failure had reset it.
    EXPECT_EQ(reaction.getReconnectAttempts(), 1);
    reaction.getReconnectWaitDialog()->abortWait();
    EXPECT_EQ(reaction.getReconnectAttempts(), 0);
    // The counter was never reset in this test, so a total of 1 also shows that the tenth failure
    // did not log the account off.
    EXPECT_EQ(authentication->clears, 1);
}

TEST_F(DisconnectReactionTest, ACountdownThatRunsOutAsksForANewLogin)
{
    int newLogins = 0;
    QObject::connect(&reaction, &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed,
        [&newLogins] { ++newLogins; });
    // A wait of zero seconds still ends in a request for a new login, which the test awaits
    // through the event loop.
    emit session->gameLoginWaitMessage("The world is full.", ::shared::TSeconds(0));
    ASSERT_TRUE(waitUntil([&] { return newLogins == 1; }, 1000));
    EXPECT_EQ(reaction.getLoginWaitDialog()->getQmlItem(), nullptr);

    emit session->gameLoginWaitMessage("The world is full.", ::shared::TSeconds(1));
    // The bar starts empty and fills as time passes, so a one-second wait reaches 0.5 after about
    // half a second.
    EXPECT_DOUBLE_EQ(reaction.getLoginWaitDialog()->getFillPercentage(), 0.0);
    ASSERT_TRUE(waitUntil([&] { return reaction.getLoginWaitDialog()->getFillPercentage() >= 0.5; }, 2000));
    EXPECT_EQ(newLogins, 1) << "half way";
    ASSERT_TRUE(waitUntil([&] { return newLogins == 2; }, 2000));
    // Both waits ran out without a return to the list. That makes the single return below
    // attributable to the abort.
    EXPECT_EQ(authentication->returns, 0);

    // Aborting the wait goes back to the character list instead.
    emit session->gameLoginWaitMessage("The world is full.", ::shared::TSeconds(30));
    reaction.getLoginWaitDialog()->abortWait();
    EXPECT_EQ(authentication->returns, 1);
    // Still 2: an aborted wait must not ask for a login as well.
    EXPECT_EQ(newLogins, 2);
}

// A server's negative wait would otherwise never end and fill the bar backwards.
TEST_F(DisconnectReactionTest, ANegativeLoginWaitEndsAfterOneTick)
{
    int newLogins = 0;
    QObject::connect(&reaction, &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed,
        [&newLogins] { ++newLogins; });
    emit session->gameLoginWaitMessage("The world is full.", ::shared::TSeconds(-5));
    gamewindow::TWaitDialogController* wait = reaction.getLoginWaitDialog();
    // The -5 seconds show up as 0 remaining, and the fill stays at 0.0 although there is no
    // duration to divide by.
    EXPECT_EQ(wait->getRemainingMilliseconds(), 0);
    EXPECT_DOUBLE_EQ(wait->getFillPercentage(), 0.0);
    ASSERT_TRUE(waitUntil([&] { return newLogins == 1; }, 1000));
    EXPECT_EQ(wait->getQmlItem(), nullptr);
}

TEST_F(DisconnectReactionTest, ALoginErrorAboutTheClientVersionOffersTheRestart)
{
    struct TErrorCase {
        QString text;
        bool offersRestart;
    };
    // The third text differs from the first in its capitals and its missing "is". It ends in the
    // ordinary error dialog, so changing how the text is matched can move it to the other group.
    const std::vector<TErrorCase> cases { { "Your client version is too old.", true },
        { "This client version is outdated, please update.", true }, { "Client Version too old.", false },
        { "The world is closed.", false } };
    for (const TErrorCase& testCase : cases) {
        session = std::make_shared<TDisconnectTestSession>();
        reaction.setGameSession(session);
        emit session->gameLoginChallengeMessage();
        emit session->gameLoginErrorMessage(testCase.text);
        if (testCase.offersRestart) {
            EXPECT_EQ(captionOf(reaction.getClientTooOldDialog()), qtTrId("info")) << testCase.text.toStdString();
            EXPECT_EQ(reaction.getLoginErrorDialog()->getQmlItem(), nullptr) << testCase.text.toStdString();
            int patches = 0;
            // The lambda holds a reference to a counter local to this pass, while the reaction
            // lives on. The connection is kept so that it can be cut before the counter goes out
            // of scope.
            const auto connection = QObject::connect(&reaction,
                &TGameSessionDisconnectReactionController::quitAndPatchClient, [&patches] { ++patches; });
            reaction.getClientTooOldDialog()->onDialogReturnKeyPressed();
            QObject::disconnect(connection);
            EXPECT_EQ(patches, 1) << testCase.text.toStdString();
        } else {
            ASSERT_NE(reaction.getLoginErrorDialog()->getQmlItem(), nullptr) << testCase.text.toStdString();
            EXPECT_EQ(reaction.getLoginErrorDialog()->getQmlItem()->property("message").toString(), testCase.text);
            // Returns add up over the cases, so the test compares with the value just before the
            // button press.
            const int returns = authentication->returns;
            reaction.getLoginErrorDialog()->onDialogReturnKeyPressed();
            EXPECT_EQ(authentication->returns, returns + 1) << testCase.text.toStdString();
        }
        // The expected end that follows shows nothing more.
        emit session->connectionError("closed");
        EXPECT_TRUE(waitUntil([&] { return reaction.getConnectionDialog()->getQmlItem() == nullptr; }))
            << testCase.text.toStdString();
    }
}

TEST_F(DisconnectReactionTest, ANotRespondingCountdownRunsOnThroughNewTimeOutsAndEndsTheSession)
{
    emit session->gameLoginChallengeMessage();
    emit session->gameLoginSuccessful();
    gamewindow::TWaitDialogController* countdown = reaction.getPingTimeoutWaitDialog();
    EXPECT_TRUE(countdown->isLeavingGameAllowed()) << "logout and quit work over it";
    // Calls the countdown's tick by name instead of waiting for real time. On the same thread the
    // call runs before invokeMethod returns, so the results can be checked at once.
    const auto tick = [countdown](int ticks) {
        for (int i = 0; i < ticks; ++i)
            QMetaObject::invokeMethod(countdown, "reduceRemainingWaitDurationByOneSecond");
    };
    emit session->pingTimeout();
    ASSERT_NE(countdown->getQmlItem(), nullptr);
    EXPECT_EQ(countdown->getRemainingMilliseconds(), 60000);
    tick(100);
    // One tick takes off 100 ms in spite of the method's name: 100 ticks bring 60000 down to
    // 50000.
    ASSERT_EQ(countdown->getRemainingMilliseconds(), 50000);

    // Another time-out while it shows leaves the countdown where it is.
    emit session->pingTimeout();
    EXPECT_EQ(countdown->getRemainingMilliseconds(), 50000);
    EXPECT_EQ(session->aborts, 0);

    // Run out, it ends the session; the disconnect that follows goes back to the list without a message.
    tick(500);
    // The 500 ticks use up the remaining 50000 ms exactly, which closes the dialog and aborts the
    // session.
    EXPECT_EQ(countdown->getQmlItem(), nullptr);
    EXPECT_EQ(session->aborts, 1);
    emit session->disconnected();
    EXPECT_EQ(reaction.getConnectionDialog()->getQmlItem(), nullptr);
    EXPECT_EQ(authentication->returns, 1);
}

TEST_F(DisconnectReactionTest, AServerThatStaysSilentIsLeftAfterItsCountdown)
{
    emit session->gameLoginChallengeMessage();
    emit session->pingTimeout();
    ASSERT_NE(reaction.getPingTimeoutWaitDialog()->getQmlItem(), nullptr);
    // A server that answers again removes the dialog. The abort count of 1 further down shows that
    // this recovery did not end the session.
    emit session->pingTimeoutRecovered();
    EXPECT_TRUE(waitUntil([&] { return reaction.getPingTimeoutWaitDialog()->getQmlItem() == nullptr; }));
    emit session->pingTimeout();
    // Aborting by hand ends the session just as running out does, so the end that follows is
    // equally expected.
    reaction.getPingTimeoutWaitDialog()->abortWait();
    EXPECT_EQ(session->aborts, 1);
    // The disconnect that follows is expected: back to the list without a message.
    emit session->connectionError("closed");
    emit session->disconnected();
    EXPECT_EQ(reaction.getConnectionDialog()->getQmlItem(), nullptr);
    EXPECT_EQ(authentication->returns, 1);
}

} // namespace
