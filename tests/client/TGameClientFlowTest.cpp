// The game client's frame tick, its session queue and relays, and its closing sequence, with a stand-in session on a
// fake clock.
#include "TGameClientTestSupport.h"

#include "config/ControlSchemes.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "gamesession/TGameserverGameSession.h"
#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamesession/TSessiondumpGameSession.h"
#include "gamesession/TSessiondumpGameSessionMetaInfo.h"
#include "gamesession/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionQuitGame.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "screenshot/TScreenshotManager.h"
#include "shared/TCrashHandler.h"
#include "shared/TCrashReportData.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;
using Button = quarn::gamewindow::TMessageDialogButton;

// Gives each test an initialised client with its main window set up and no session. The three
// pointers are borrowed: the client belongs to the bench and the timers are children of the
// client, so none of them may be used after the bench is gone. A fatal failure in the set-up keeps
// the test body from running.
class GameClientFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loading assets that are there: a failed load would hand over to the launcher on its own.
        syntheticassets::TSyntheticInstallation::writeTo(bench.installation.basePath());
        client = &bench.makeClient();
        client->initialize(0);
        // The main window is set up on its own turn of the event loop; the flows start from a finished set-up.
        ASSERT_TRUE(
            waitUntil([this] { return client->controller<screenshot::TScreenshotManager>() != nullptr; }, 20000));
        // Both timers are looked up by object name, so a renamed timer shows up as a null pointer
        // in the checks below.
        watchdog = client->findChild<QTimer*>("watchdogTimer");
        pacing = client->findChild<QTimer*>("pacingTimer");
        ASSERT_NE(watchdog, nullptr);
        ASSERT_NE(pacing, nullptr);
    }

    std::shared_ptr<TRecordingGameSession> startSession(int32_t kind)
    {
        TGameClient::TGameSessionQueue queue;
        if (kind == 2)
            queue.push_back(std::make_shared<game::TTutorialSessiondumpGameSessionMetaInfo>());
        else
            queue.push_back(std::make_shared<game::TGameserverGameSessionMetaInfo>());
        client->queueGameSessions(queue);
        client->autoconnectNextGameSessionInQueue();
        return client->madeSessions.back();
    }

    // The clock counts nanoseconds: 5500 µs become 5,500,000 ns.
    void advanceMicroseconds(int64_t microseconds) { bench.clock->advanceNanoseconds(microseconds * 1000); }

    TGameClientTestBench bench;
    TTestGameClient* client = nullptr;
    QTimer* watchdog = nullptr;
    QTimer* pacing = nullptr;
};

// The watchdog's interval depends on whether there is a session: 100 ms without one and 500 ms
// with one. The same tick function is called in both states to show the switch.
TEST_F(GameClientFlow, WithoutASessionTheTickOnlyAdvancesTheClientAndWatchesEvery100Ms)
{
    // With the limit off, the tick has no reason to start the pacing timer, so an active one would
    // be an error in either state.
    bench.clientOptions->setBoolOption(config::EClientOption::FrameRateLimitEnabled, false);
    client->onBeforeRenderFrameMainThread();
    EXPECT_TRUE(watchdog->isActive());
    EXPECT_EQ(watchdog->interval(), 100);
    EXPECT_FALSE(pacing->isActive());

    // The event loop does not run between starting the session and the next tick, so exactly one
    // frame can have been prepared.
    auto session = startSession(0);
    client->onBeforeRenderFrameMainThread();
    EXPECT_EQ(watchdog->interval(), 500);
    ASSERT_EQ(session->preparedFrames.size(), 1u);
    // The predicted time stamp is the clock's reading while no frame was swapped yet.
    EXPECT_EQ(session->preparedFrames[0], bench.clock->milliseconds());
    // The movement intent handler is woken after the session's frame and again after the controllers.
    EXPECT_EQ(session->frameEvents, 2);
    // The swap adds a single wake-up to the two of the tick, 2 + 1 = 3.
    client->onRenderThreadFrameSwapped();
    EXPECT_EQ(session->frameEvents, 3);
}

// Walks one frame period by hand on the fake clock. At 60 frames a second a period is 1,000,000 /
// 60 = 16,666 µs, and each call shows whether the tick arms the timer or prepares the frame.
TEST_F(GameClientFlow, TheFrameRateLimitPacesTicksOnItsGrid)
{
    bench.clientOptions->setBoolOption(config::EClientOption::FrameRateLimitEnabled, true);
    bench.clientOptions->setIntOption(config::EClientOption::FrameRateLimit, 60);
    auto session = startSession(0);

    // The first paced tick anchors the grid and waits one whole period (16,666 µs) through the timer.
    client->onBeforeRenderFrameMainThread();
    EXPECT_TRUE(pacing->isActive());
    // With 16,666 µs left the timer gets 15 ms, one less than the whole milliseconds remaining, so
    // it fires ahead of the frame and not after it.
    EXPECT_EQ(pacing->interval(), 15);
    EXPECT_TRUE(session->preparedFrames.empty());

    // After 10,000 µs there are 6,666 µs left, and by the same reckoning the timer gets 5 ms. The
    // grid is still the one set by the first tick; a tick that started a new period would ask for
    // 15 again.
    advanceMicroseconds(10000);
    client->onBeforeRenderFrameMainThread();
    EXPECT_EQ(pacing->interval(), 5);
    EXPECT_TRUE(session->preparedFrames.empty());

    // Less than 2 ms before the frame: slept, then prepared.
    pacing->stop();
    // Now 15,500 µs of the period are gone and 1,166 µs remain, which is under the 2 ms limit.
    advanceMicroseconds(5500);
    client->onBeforeRenderFrameMainThread();
    // The timer was stopped by hand before this tick, as if it had fired, so it could only be
    // active here if the tick had started it again.
    EXPECT_FALSE(pacing->isActive());
    EXPECT_EQ(session->preparedFrames.size(), 1u);

    // Without the limit every tick prepares a frame at once.
    bench.clientOptions->setBoolOption(config::EClientOption::FrameRateLimitEnabled, false);
    client->onBeforeRenderFrameMainThread();
    client->onBeforeRenderFrameMainThread();
    EXPECT_FALSE(pacing->isActive());
    // One paced frame and two unlimited ones make three. The clock did not move between the last
    // two ticks, so nothing but the option lets them through.
    EXPECT_EQ(session->preparedFrames.size(), 3u);

    // A limit of 0 counts as none: nothing divides by it and no tick waits.
    bench.clientOptions->setBoolOption(config::EClientOption::FrameRateLimitEnabled, true);
    // The switch stays on while the number is 0, so this covers the value itself and not the
    // disabled option. Two more ticks bring the total from 3 to 5.
    bench.clientOptions->setIntOption(config::EClientOption::FrameRateLimit, 0);
    client->onBeforeRenderFrameMainThread();
    client->onBeforeRenderFrameMainThread();
    EXPECT_FALSE(pacing->isActive());
    EXPECT_EQ(session->preparedFrames.size(), 5u);
}

// Follows the queue through two entries. The first call takes only the tutorial; the live entry
// stays queued until the tutorial's disconnection moves the client on.
TEST_F(GameClientFlow, TheTutorialIsFollowedByTheLiveSessionFromTheQueue)
{
    client->queueGameSessions({ std::make_shared<game::TTutorialSessiondumpGameSessionMetaInfo>(),
        std::make_shared<game::TGameserverGameSessionMetaInfo>() });
    client->autoconnectNextGameSessionInQueue();
    ASSERT_EQ(client->madeSessions.size(), 1u);
    auto tutorial = client->madeSessions[0];
    EXPECT_EQ(tutorial->kind, 2);
    EXPECT_EQ(client->getCurrentGameSession(), tutorial);
    // The exact list fixes the order and rules out repeats: a session is initialised and told of
    // the premium state before it starts.
    EXPECT_EQ(tutorial->calls, QStringList({ "initialize", "premium", "start" }));

    // The reaction comes on a later turn of the event loop, so the second session has to be waited
    // for.
    tutorial->emitDisconnected();
    ASSERT_TRUE(waitUntil([&] { return client->madeSessions.size() == 2; }));
    auto live = client->madeSessions[1];
    EXPECT_EQ(live->kind, 0);
    EXPECT_EQ(client->getCurrentGameSession(), live);
    // The old session is shut down first and loses its premium state afterwards. Both steps are
    // complete by the time its successor exists.
    EXPECT_EQ(tutorial->calls, QStringList({ "initialize", "premium", "start", "shutdown", "no premium" }));
    EXPECT_EQ(live->calls, QStringList({ "initialize", "premium", "start" }));
}

// Signals may repeat or come in pairs, but the client must react to one connection and one
// disconnection per session.
TEST_F(GameClientFlow, EachConnectionEventOfASessionIsReactedToOnce)
{
    std::vector<std::shared_ptr<game::IGameSession>> disconnectedSignal;
    // The handler keeps a shared pointer, so the session stays alive for the comparison at the end
    // even after the client has dropped it.
    QObject::connect(client, &TGameClient::currentGamesessionDisconnected,
        [&](std::shared_ptr<game::IGameSession> disconnected) { disconnectedSignal.push_back(disconnected); });
    auto session = startSession(0);
    session->emitConnected();
    session->emitConnected();
    EXPECT_EQ(client->connectedReactions, 0) << "the reaction waits for the next event-loop turn";
    ASSERT_TRUE(waitUntil([&] { return client->connectedReactions == 1; }));

    // An error and a disconnection raised together count as one end of the session, not two.
    session->emitConnectionError();
    session->emitDisconnected();
    ASSERT_TRUE(waitUntil([&] { return client->disconnectedReactions == 1; }));
    // Two further passes give a surplus reaction the chance to run. Without them the counts below
    // could be read too early and hide it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(client->connectedReactions, 1);
    EXPECT_EQ(client->disconnectedReactions, 1);
    // The signal names the session that disconnected, before the client lets go of it.
    ASSERT_EQ(disconnectedSignal.size(), 1u);
    EXPECT_EQ(disconnectedSignal[0], session);
    EXPECT_EQ(client->getCurrentGameSession(), nullptr);
}

TEST_F(GameClientFlow, WithAnEmptyQueueADisconnectionLeavesNoSessionAndNoTitleExtension)
{
    auto session = startSession(0);
    // The title is set by hand, so the empty string afterwards shows that the client cleared it.
    bench.placeholder->setProperty("windowTitleExtension", QStringLiteral("Orvel Thane"));
    session->emitDisconnected();
    ASSERT_TRUE(waitUntil([&] { return client->getCurrentGameSession() == nullptr; }));
    EXPECT_EQ(bench.placeholder->property("windowTitleExtension").toString(), QString());
    EXPECT_TRUE(session->calls.contains("shutdown"));

    // The session poll and the tick leave a dropped session alone (the window's ticks may have reached it while
    // it was current).
    const size_t framesWhileCurrent = session->preparedFrames.size();
    const int ticksWhileCurrent = session->ticks;
    client->onBeforeRenderFrameMainThread();
    // Long enough for two session polls.
    EXPECT_FALSE(waitUntil([] { return false; }, 120));
    // The wait before this line can never succeed, so it runs the event loop for its full 120 ms.
    // A poll still reaching the dropped session would have raised its tick count by now.
    EXPECT_EQ(session->preparedFrames.size(), framesWhileCurrent);
    EXPECT_EQ(session->ticks, ticksWhileCurrent);
}

// The question is built by a static function from a single flag, so its text, buttons and keys can
// be checked without opening a dialog or starting a session.
TEST_F(GameClientFlow, ExitQuestionsOfferLogoutOnlyInAGame)
{
    // Returns the keys of the first button with this identifier. Without such a button the list is
    // empty and the searches below fail as ordinary expectations.
    const auto keysOf = [](const std::vector<Button>& buttons, Button::EMessageDialogButtonIdentifier identifier) {
        for (const Button& button : buttons)
            if (button.getIdentifier() == identifier)
                return button.getKeySequences();
        return std::vector<QKeySequence> {};
    };
    // Comparing identifiers as a list checks the order of the buttons too, not just that they are
    // present.
    const auto identifiers = [](const std::vector<Button>& buttons) {
        std::vector<int> result;
        for (const Button& button : buttons)
            result.push_back(button.getIdentifier());
        return result;
    };
    const TGameClient::TExitQuestion tutorial = TGameClient::exitQuestion(true);
    EXPECT_EQ(tutorial.textId, "quit_game_end_tutorial_warning");
    EXPECT_EQ(identifiers(tutorial.buttons), std::vector<int>({ Button::OK, Button::CANCEL }));

    const TGameClient::TExitQuestion game = TGameClient::exitQuestion(false);
    EXPECT_EQ(game.textId, "quit_game_logout_warning");
    EXPECT_EQ(identifiers(game.buttons), std::vector<int>({ Button::OK, Button::USER_DEFINED, Button::CANCEL }));
    const auto logoutKeys = keysOf(game.buttons, Button::USER_DEFINED);
    // Return belongs to the logout button here. The search accepts further keys beside it, and the
    // same holds for Escape on the cancel button.
    EXPECT_NE(std::find(logoutKeys.begin(), logoutKeys.end(), QKeySequence(Qt::Key_Return)), logoutKeys.end());
    const auto cancelKeys = keysOf(game.buttons, Button::CANCEL);
    EXPECT_NE(std::find(cancelKeys.begin(), cancelKeys.end(), QKeySequence(Qt::Key_Escape)), cancelKeys.end());
}

// Gives the three answers to one running session in turn. The counts add up over the test, so an
// answer that does nothing is seen by a number that stays the same.
TEST_F(GameClientFlow, TheExitAnswersLogOutCancelOrClose)
{
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(client, &TGameClient::publishGameAction,
        [&](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });
    QSignalSpy readyToClose(client, &TGameClient::clientReadyToClose);
    auto session = startSession(0);

    client->onConfirmOrCancelExitGame(Button::USER_DEFINED);
    ASSERT_EQ(published.size(), 1u);
    auto* quit = dynamic_cast<input::TGameActionQuitGame*>(published[0].get());
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->getLogout());
    // Choosing logout only publishes the action. The session stays current, because dropping it is
    // left to the disconnection that follows a logout.
    EXPECT_EQ(client->getCurrentGameSession(), session);

    client->onConfirmOrCancelExitGame(Button::CANCEL);
    // Still the one action from the logout: cancelling publishes nothing and does not announce
    // that the client may close.
    EXPECT_EQ(published.size(), 1u);
    EXPECT_EQ(readyToClose.count(), 0);

    client->onConfirmOrCancelExitGame(Button::OK);
    // Confirming ends the session and announces readiness within the call, so no wait is needed
    // before the checks.
    EXPECT_EQ(readyToClose.count(), 1);
    EXPECT_EQ(client->getCurrentGameSession(), nullptr);
    EXPECT_TRUE(session->calls.contains("shutdown"));
}

// Without a session there is nothing to lose, so the request goes straight to the closing signal,
// within the call.
TEST_F(GameClientFlow, WithoutASessionClosingNeedsNoQuestion)
{
    QSignalSpy readyToClose(client, &TGameClient::clientReadyToClose);
    client->onExitClientRequested();
    EXPECT_EQ(readyToClose.count(), 1);
}

// The explored map belongs to the client and is lent to one session after another. The test hands
// it over twice, colours one field and then closes the client to see that field on the disk.
TEST_F(GameClientFlow, EachSessionLearnsTheOneExploredMapAndItReachesTheDiskBeforeTheClientMayClose)
{
    const auto tiles = client->getMinimapTileStorage();
    const auto first = startSession(1);
    EXPECT_EQ(first->tileStorage, tiles);
    client->setPrimaryGameSession(nullptr);
    EXPECT_EQ(first->tileStorage, nullptr) << "a dropped session lets go of it";
    EXPECT_EQ(startSession(1)->tileStorage, tiles) << "the next session gets the same explored map";

    // Field 1000, 1000 on floor 7 lies in the tile that starts at 768, 768. Its place inside the
    // tile is 1000 - 768 = 232 on both axes, the pixel read from the saved image at the end.
    tiles->setFieldData({ 1000, 1000, 7 }, QColor(255, 0, 0), 100, false, false);
    // The tile is read from the disk first; the sidebar's minimap, whose view lies elsewhere without a player, may
    // have saved and dropped it since.
    ASSERT_TRUE(waitUntil([&] {
        const auto& held = tiles->getTiles();
        const auto tile = held.find({ 768, 768, 7 });
        // A tile no longer held counts as done, and that case has to be tested first because the
        // end of the map must not be dereferenced.
        return tile == held.end() || tile->second->isLoaded();
    }));
    QSignalSpy readyToClose(client, &TGameClient::clientReadyToClose);
    // Confirming the exit is the step that has to write the tile. The signal is counted and the
    // file read directly afterwards, with no event loop in between to finish a late write.
    client->onConfirmOrCancelExitGame(Button::OK);
    ASSERT_EQ(readyToClose.count(), 1);
    const QImage saved = QImage::fromData(bench.installation.readFile("minimap/Minimap_Color_768_768_7.png"), "PNG");
    ASSERT_FALSE(saved.isNull()) << "written before the client said it may close";
    EXPECT_EQ(saved.pixelIndex(232, 232), 180);
}

// Two requests need the launcher: opening it and patching. When it cannot be started, each must
// report the error and leave the client running, since closing would leave the player with neither
// program.
TEST_F(GameClientFlow, AMissingLauncherKeepsTheClientRunning)
{
    QSignalSpy readyToClose(client, &TGameClient::clientReadyToClose);
    QSignalSpy errors(client, &TGameClient::showErrorAsPopupAndCriticalLog);
    client->onOpenLauncherRequested();
    client->onTryToPatchClient();
    EXPECT_EQ(readyToClose.count(), 0);
    ASSERT_EQ(errors.count(), 2);
    // The first index picks the emission and the second its argument, so both requests must name
    // the same text.
    EXPECT_EQ(errors[0][0].toString(), "launcher_start_failed");
    EXPECT_EQ(errors[1][0].toString(), "launcher_start_failed");

    bench.installLauncher();
    client->onOpenLauncherRequested();
    EXPECT_EQ(readyToClose.count(), 1);
    // The launcher runs by itself and records its arguments in a file. That file can exist before
    // it has content, so existence and content are waited for separately.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(bench.installation.path("launcher.args")); }));
    ASSERT_TRUE(waitUntil([&] { return !bench.launcherArguments().isEmpty(); }));
    EXPECT_EQ(bench.launcherArguments(), QStringList({ "--show-ui" }));
}

TEST_F(GameClientFlow, AnOlderClientsConfigurationIsImportedAndAnEmptyPathChangesNothing)
{
    // Switched on first, so that an import from the empty path that reset or cleared options would
    // be noticed.
    bench.clientOptions->setBoolOption(config::EClientOption::FrameRateLimitEnabled, true);
    client->convertStandaloneClientConfig(QString());
    EXPECT_TRUE(bench.clientOptions->getBoolOption(config::EClientOption::FrameRateLimitEnabled));

    // The old value 255 is not taken over as a number: afterwards the limit is switched off and
    // its value reads 200.
    client->convertStandaloneClientConfig(bench.installation.writeFile("older/client.cfg", "ConfineFramerate = 255\n"));
    EXPECT_FALSE(bench.clientOptions->getBoolOption(config::EClientOption::FrameRateLimitEnabled));
    EXPECT_EQ(bench.clientOptions->getIntOption(config::EClientOption::FrameRateLimit), 200);
}

TEST_F(GameClientFlow, ALiveMetaInfoMakesAGameserverSessionThatConnectsToTheChosenWorld)
{
    // A port nobody listens on: the connection is refused and the client drops the session again.
    QTcpServer closed;
    // Listening for a moment makes the system choose a free port, and closing the server leaves
    // that port without a listener.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    // Has to be set before the queue is started, since that is when the session object is made.
    // From then on madeSessions stays empty and startSession cannot be used.
    client->makeRealSessions = true;
    auto live = std::make_shared<game::TGameserverGameSessionMetaInfo>();
    auto& character = live->loginRequestData.m_CharacterLoginData;
    character.m_CharacterName = QStringLiteral("Orla Brennick");
    character.m_WorldName = QStringLiteral("Vellmora");
    // The protected and unprotected addresses and ports are the same, so the connection is refused
    // whichever pair the session picks.
    character.m_ProtectedAddress = character.m_UnprotectedAddress = QStringLiteral("127.0.0.1");
    character.m_ProtectedPort = character.m_UnprotectedPort = port;
    std::vector<std::shared_ptr<game::IGameSession>> disconnected;
    QObject::connect(client, &TGameClient::currentGamesessionDisconnected,
        [&](std::shared_ptr<game::IGameSession> session) { disconnected.push_back(session); });
    client->queueGameSessions({ live });
    client->autoconnectNextGameSessionInQueue();

    EXPECT_TRUE(client->madeSessions.empty());
    auto session = std::dynamic_pointer_cast<game::TGameserverGameSession>(client->getCurrentGameSession());
    ASSERT_NE(session, nullptr);
    // The character and world are already in the crash metadata while the connection is still
    // being tried, so a crash at this early point would name them.
    auto metadata = ::shared::getCrashHandler().getMetadata();
    EXPECT_EQ(metadata[QStringLiteral("Character")], "Orla Brennick");
    EXPECT_EQ(metadata[QStringLiteral("Server")], "Vellmora");
    // The client's one item price storage values the session's loot in the prices of the chosen world.
    ASSERT_NE(client->getItemPriceStorage(), nullptr);
    EXPECT_EQ(session->getItemPriceStorage(), client->getItemPriceStorage());
    EXPECT_EQ(client->getItemPriceStorage()->currentWorld(), "Vellmora");

    // Two refused connections under the sanitizers on a busy machine can take longer than the usual wait.
    constexpr int loadedMachineTimeoutMs = 30000;
    // The refused connection is retried once its back-off has run out on the client clock; the second refusal ends
    // the session.
    ASSERT_TRUE(waitUntil(
        [&] {
            // Each check moves the client's clock on by one second. The back-off is measured on
            // that clock, so with a clock standing still the retry would never come.
            bench.clock->advanceNanoseconds(int64_t(1000) * 1000 * 1000);
            return disconnected.size() == 1;
        },
        loadedMachineTimeoutMs));
    EXPECT_EQ(disconnected[0], session);
    // The signal is sent while the session is still the current one, so its removal needs a wait
    // of its own.
    ASSERT_TRUE(waitUntil([&] { return client->getCurrentGameSession() == nullptr; }, loadedMachineTimeoutMs));
}

TEST_F(GameClientFlow, AQueuedReplayBecomesTheCurrentSessionAndADumpThatCannotLoadEndsIt)
{
    client->makeRealSessions = true;
    QTemporaryDir missingDirectory;
    auto replayInfo = std::make_shared<game::TSessiondumpGameSessionMetaInfo>();
    // The directory exists but the file in it does not, so loading fails for certain on every
    // machine.
    replayInfo->url = QUrl::fromLocalFile(missingDirectory.filePath("Thornwick-harbour.dmp"));
    std::vector<std::shared_ptr<game::IGameSession>> disconnected;
    QObject::connect(client, &TGameClient::currentGamesessionDisconnected,
        [&](std::shared_ptr<game::IGameSession> session) { disconnected.push_back(session); });
    client->queueGameSessions({ replayInfo });
    client->autoconnectNextGameSessionInQueue();

    // The replay is already current before its file has turned out to be unreadable. The failure
    // arrives later as a disconnection, the same way as for a live session.
    auto replay = std::dynamic_pointer_cast<game::TSessiondumpGameSession>(client->getCurrentGameSession());
    ASSERT_NE(replay, nullptr);
    EXPECT_NE(replay->getSessiondumpPlayer(), nullptr) << "the replay was initialised and started";
    ASSERT_TRUE(waitUntil([&] { return disconnected.size() == 1; }));
    EXPECT_EQ(disconnected[0], replay);
}

TEST_F(GameClientFlow, TheMouseMapperFollowsTheControlSchemeOptionAndFallsBackToTheClassicScheme)
{
    const auto mapper = client->getMouseInputToGameActionMapper();
    ASSERT_NE(mapper, nullptr);
    // The mapper starts with the scheme in the options; the waits below cover changes made
    // afterwards.
    EXPECT_EQ(mapper->getControlScheme(), static_cast<int32_t>(bench.clientOptions->getControlScheme()));

    // The options announce the scheme change on the next pass of the event loop.
    bench.clientOptions->setControlScheme(config::EControlScheme::Legacy);
    EXPECT_TRUE(waitUntil([&] { return mapper->getControlScheme() == 2; }));
    EXPECT_FALSE(mapper->getActiveTable().empty());
    // A row of the options list that names no scheme must not leave the slot with an exception.
    bench.clientOptions->setIntOption(config::EClientOption::ControlSchemeIndex, 7);
    // Index 7 names no scheme and ends as scheme 1. The option was on 2 just before, so a mapper
    // that ignored the bad value would stay on 2 and fail.
    EXPECT_TRUE(waitUntil([&] { return mapper->getControlScheme() == 1; }));
    EXPECT_FALSE(mapper->getActiveTable().empty());
}

// The same key tap is tried before, during and after a session; only the middle one may reach the
// action signal.
TEST_F(GameClientFlow, MovementKeysMoveThePlayerOnlyDuringALiveSession)
{
    std::vector<input::EMovementIntentKind> intents;
    // Other actions can pass through the same signal. The cast gives null for them, so only
    // movement intents are recorded.
    QObject::connect(client, &TGameClient::publishGameAction, [&](std::shared_ptr<input::IGameAction> action) {
        if (auto* movement = dynamic_cast<input::TGameActionPlayerMovementIntent*>(action.get()))
            intents.push_back(movement->getIntentKind());
    });
    const auto keyboard = client->getKeyboardStatusStorage();
    // One tap is worth two intents when it counts: a direction on the press and a stop on the
    // release.
    const auto tap = [&] {
        keyboard->keyPressed(Qt::Key_Up, false, Qt::NoModifier);
        keyboard->keyReleased(Qt::Key_Up, false, Qt::NoModifier);
    };
    tap();
    EXPECT_TRUE(intents.empty());

    auto session = startSession(0);
    tap();
    EXPECT_EQ(intents,
        std::vector<input::EMovementIntentKind>({ input::MovementIntentDirection, input::MovementIntentStop }));

    session->emitDisconnected();
    ASSERT_TRUE(waitUntil([&] { return client->getCurrentGameSession() == nullptr; }));
    tap();
    // Still the two intents of the middle tap. The wait before it matters, because keys are
    // ignored only once the session has really been dropped.
    EXPECT_EQ(intents.size(), 2u);
}

TEST_F(GameClientFlow, TheWindowsFramesDriveTheTickAndWakeTheSession)
{
    // Without a limit the tick prepares its frame at once, so the counts can be read right after
    // the signal.
    bench.clientOptions->setBoolOption(config::EClientOption::FrameRateLimitEnabled, false);
    auto session = startSession(0);
    // The window may already have ticked since the session started, so the test compares with
    // these counts and not with zero.
    const size_t prepared = session->preparedFrames.size();
    const int woken = session->frameEvents;

    // Before a frame is drawn the tick prepares the session's next frame and wakes it twice.
    emit bench.window->afterAnimating();
    EXPECT_EQ(session->preparedFrames.size(), prepared + 1);
    EXPECT_EQ(session->frameEvents, woken + 2);
    // A swapped frame wakes it once more.
    emit bench.window->frameSwapped();
    EXPECT_EQ(session->frameEvents, woken + 3);
}

} // namespace
} // namespace quarn::client::tests
