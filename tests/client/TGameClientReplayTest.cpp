// How the game client starts recorded sessions: a session-dump start action replaces the session queue by one
// replay, a character that still has to play the tutorial plays it before entering the world, and a session that
// cannot be set up is shown to the player while the queue goes on.
#include "TGameClientTestSupport.h"

#include "SessiondumpReplayFixtures.h"
#include "SessiondumpTestBytes.h"
#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"
#include "TutorialHintsDocuments.h"
#include "authentication/weblogin/TGameSessionDisconnectReactionController.h"
#include "game/TGameActionRouter.h"
#include "gamesession/TGameserverGameSession.h"
#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamesession/TSessiondumpGameSessionMetaInfo.h"
#include "gamesession/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/login/TWaitDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseFilterController.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionSessiondumpSkipTo.h"
#include "input/TGameActionSessiondumpStart.h"
#include "protobuf/server_envelope.pb.h"
#include "protobuf/server_session.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "screenshot/TScreenshotManager.h"
#include "shared/TIODeviceReader.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"
#include "support/peers/PeerServerMessages.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include "QuarnBuildPaths.h"

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;

// Settings that differ from every default, so that a meta info that took them cannot have got them by chance.
const QByteArray sessionSettings = R"([GRAPHICS]
maximumNumberOfEffects=321
millisecondsForAmbientLightChange=7300
[CHAT]
maxChatBacklogLength=77
[DEBUG]
simulatedGameserverLag=12
simulatedGameclientLag=34
[MOVEMENT]
minPercentageOfCurrentMovementBeforeSendNext=0.5
maxMillisecondsToFinishCurrentMovementBeforeSendNext=90
)";

// Checks the settings that replays and live sessions both take from the configuration file.
// Movement settings are left out because the two differ there, so the tests check those
// themselves. The pointer is asserted before it is followed. A failed ASSERT leaves this helper
// only, and the calling test goes on.
void expectSettingsOfTheConfiguration(const game::TGameSessionMetaInfo& info)
{
    EXPECT_EQ(info.maximumNumberOfEffects, 321u);
    EXPECT_EQ(info.millisecondsForAmbientLightChange, 7300);
    EXPECT_EQ(info.maxChatBacklogLength, 77u);
    ASSERT_NE(info.protocolMessageQueueConfiguration, nullptr);
    EXPECT_EQ(info.protocolMessageQueueConfiguration->gameserverMessageLag.count(), 12);
    EXPECT_EQ(info.protocolMessageQueueConfiguration->gameclientMessageLag.count(), 34);
}

// An empty result can mean that the dialog has no item, so is not on screen, or that its item has
// no caption. The tests read it as "not shown".
QString captionOf(const gamewindow::TDialogControllerBase* dialog)
{
    QQuickItem* item = dialog->getQmlItem();
    return item ? item->property("caption").toString() : QString();
}

// Runs a client whose sessions note the calls they receive instead of playing, so that a test can
// read from `madeSessions` what was made, in which order, and with which meta info. Sessions
// report failures and endings only when a test emits them.
class GameClientReplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        syntheticassets::TSyntheticInstallation::writeTo(bench.installation.basePath());
        // Written before the client exists, so the values are on disk whenever start-up reads
        // them.
        bench.installation.writeFile("conf/config.ini", sessionSettings);
        client = &bench.makeClient();
        client->initialize(0);
        // initialize() returns before the controllers are there, so the tests may use them only
        // after this wait. A fatal failure in SetUp() makes googletest skip the test body, which
        // would otherwise work with missing controllers.
        ASSERT_TRUE(
            waitUntil([this] { return client->controller<screenshot::TScreenshotManager>() != nullptr; }, 20000));
    }

    // The router takes the action at once, but its effect on the session queue comes on a later
    // pass of the event loop. Tests therefore wait for the result after calling this.
    void publish(std::shared_ptr<input::IGameAction> action)
    {
        client->getGameActionRouter()->handleGameAction(std::move(action));
    }

    // The fixed values come back in the replay's meta info: 48213 as the file size and 91500 as
    // the duration. Only `kind` varies, and it decides which sort of replay is made.
    std::shared_ptr<input::TGameActionSessiondumpStart> startAction(int32_t kind) const
    {
        return std::make_shared<input::TGameActionSessiondumpStart>(
            QUrl("http://127.0.0.1:1/replays/saltmarsh-ferry.dmp"),
            QUrl("http://127.0.0.1:1/replays/saltmarsh-ferry-hints.json"), 48213, 91500, 3, kind);
    }

    TGameClientTestBench bench;
    // Points to the client that makeClient() returned. The fixture does not delete it.
    TTestGameClient* client = nullptr;
};

// Each round queues a live session without starting it, publishes a start action, checks the one
// replay that results and then ends it. The queued live session serves to show whether the queue
// was really replaced.
TEST_F(GameClientReplay, ASessiondumpStartReplacesTheQueueByOneReplayOfItsKind)
{
    // The two numberings are shifted by one: action kind 0 gives session kind 1, a plain replay,
    // and action kind 1 gives session kind 2, the tutorial. Session kind 0 is the live session.
    struct TCase {
        int32_t actionKind;
        int32_t sessionKind;
    };
    for (const TCase& testCase : { TCase { 0, 1 }, TCase { 1, 2 } }) {
        SCOPED_TRACE(testCase.actionKind);
        // Both rounds share one client. Without this, front() and the count at the end of the
        // second round would still see the first round's replay.
        client->madeSessions.clear();
        client->queueGameSessions({ std::make_shared<game::TGameserverGameSessionMetaInfo>() });
        publish(startAction(testCase.actionKind));
        // No events have been processed since publish(), so a session here would mean that the
        // queue was changed while the action was still being handed out.
        EXPECT_TRUE(client->madeSessions.empty()) << "the replay starts once the action's delivery is over";
        ASSERT_TRUE(waitUntil([&] { return !client->madeSessions.empty(); }));

        const auto replay = client->madeSessions.front();
        EXPECT_EQ(replay->kind, testCase.sessionKind);
        EXPECT_EQ(client->getCurrentGameSession(), replay);
        // The list is compared whole, so a missing, repeated or reordered call fails. initialize
        // has to come first, since a session that fails there must get no further.
        EXPECT_EQ(replay->calls, QStringList({ "initialize", "premium", "start" }));
        const auto* info = dynamic_cast<const game::TSessiondumpGameSessionMetaInfo*>(replay->metaInfo.get());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getSessionKind(), testCase.sessionKind);
        EXPECT_EQ(info->url, QUrl("http://127.0.0.1:1/replays/saltmarsh-ferry.dmp"));
        EXPECT_EQ(info->hintsUrl, QUrl("http://127.0.0.1:1/replays/saltmarsh-ferry-hints.json"));
        EXPECT_EQ(info->fileSize, 48213);
        EXPECT_EQ(info->durationMilliseconds, 91500);
        // The action carries a hints address in both rounds, yet only kind 1 may report hints. The
        // flag thus follows the kind and not the presence of an address.
        EXPECT_EQ(info->hasHints, testCase.actionKind);
        EXPECT_EQ(info->characterId, 0);
        EXPECT_TRUE(info->startedByGameAction);
        expectSettingsOfTheConfiguration(*info);
        // Only a live session moves by the configuration's movement settings.
        ASSERT_NE(info->playerMovementIntentHandlerConfiguration, nullptr);
        // The file says 90 and 0.5, so finding 0 and 1.0 here shows that the replay kept values of
        // its own.
        EXPECT_EQ(
            info->playerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext, 0u);
        EXPECT_EQ(info->playerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext, 1.0);
        if (const auto* tutorial = dynamic_cast<const game::TTutorialSessiondumpGameSessionMetaInfo*>(info)) {
            // A tutorial started by an action plays for no character.
            EXPECT_TRUE(tutorial->characterName.isEmpty());
            EXPECT_TRUE(tutorial->tutorialProgressUrl.isEmpty());
            EXPECT_TRUE(tutorial->clientSessionId.isEmpty());
        }

        // The live session queued before is gone: the replay's end leaves the client without a session.
        replay->emitDisconnected();
        // If the live session were still queued, it would be made now and the count below would be
        // 2. Waiting for the null session also lets the next round start from an idle client.
        ASSERT_TRUE(waitUntil([&] { return client->getCurrentGameSession() == nullptr; }));
        EXPECT_EQ(client->madeSessions.size(), 1u);
    }
}

// Makes sure that neither the number 211 alone nor another replay action triggers a start. The
// queued live session must survive both.
TEST_F(GameClientReplay, OtherActionsLeaveTheQueueAlone)
{
    client->queueGameSessions({ std::make_shared<game::TGameserverGameSessionMetaInfo>() });
    // The start's code on an action of another class, and the replay's skip.
    publish(std::make_shared<input::TGameActionSimple>(211));
    publish(std::make_shared<input::TGameActionSessiondumpSkipTo>(5000));
    // This wait is meant to run out. It gives a start put off to a later pass 100 ms to show
    // itself, as a check straight after publish() would pass too early.
    EXPECT_FALSE(waitUntil([&] { return !client->madeSessions.empty(); }, 100));
    EXPECT_EQ(client->getCurrentGameSession(), nullptr);

    // Starts the queue by hand. The session is made within the call, so no wait is needed before
    // counting.
    client->autoconnectNextGameSessionInQueue();
    ASSERT_EQ(client->madeSessions.size(), 1u);
    EXPECT_EQ(client->madeSessions[0]->kind, 0) << "the queued live session is still there";
}

// Puts the two reactions to a connection error side by side: a live session opens the countdown
// dialog, a replay opens the connection dialog with a caption. The live case comes first so that
// its late failure can also be tried against the running replay.
TEST_F(GameClientReplay, AReplayThatCannotLoadIsReportedAtOnceWhileALiveSessionRetries)
{
    const auto reaction = client->controller<gamewindow::TGameSessionDisconnectReactionController>();
    // A live session whose connection fails counts down to another attempt.
    client->queueGameSessions({ std::make_shared<game::TGameserverGameSessionMetaInfo>() });
    client->autoconnectNextGameSessionInQueue();
    client->madeSessions.back()->emitConnectionError();
    EXPECT_NE(reaction->getReconnectWaitDialog()->getQmlItem(), nullptr);
    EXPECT_TRUE(captionOf(reaction->getConnectionDialog()).isEmpty());
    // Closed here so that a wait dialog found open later can only come from the replay's failure.
    reaction->getReconnectWaitDialog()->close();

    // A replay has nothing to retry: its failure is shown, and no countdown ends in a login.
    publish(startAction(0));
    // The live session was the first one made, so the replay is the second.
    ASSERT_TRUE(waitUntil([&] { return client->madeSessions.size() == 2; }));
    // Lets what the live session's failure left in the event queue arrive while the replay is
    // current. Were it taken for the replay's own failure, the replay would be dropped here.
    QCoreApplication::processEvents();
    EXPECT_EQ(client->getCurrentGameSession(), client->madeSessions.back())
        << "the live session's failure, still on its way when the replay started, does not end the replay";
    client->madeSessions.back()->emitConnectionError();

    // Checked directly after the signal, without a wait, because the failure has to be shown at
    // once.
    EXPECT_EQ(reaction->getReconnectWaitDialog()->getQmlItem(), nullptr);
    EXPECT_EQ(captionOf(reaction->getConnectionDialog()), qtTrId("connection_failed_caption"));
}

// Tries a failed set-up in two situations: from the queue, where the next session must take over,
// and during a running game, where the current session must stay.
TEST_F(GameClientReplay, ASessionThatCannotBeSetUpIsShownAndTheQueueGoesOn)
{
    QSignalSpy errors(client, &TGameClient::showErrorAsPopupAndCriticalLog);
    // The key is the session kind, so 2 makes the tutorial's initialize fail with this text while
    // the live session, kind 0, still succeeds.
    client->initializeErrors[2] = QStringLiteral("no hint document at the given address");
    client->queueGameSessions({ std::make_shared<game::TTutorialSessiondumpGameSessionMetaInfo>(),
        std::make_shared<game::TGameserverGameSessionMetaInfo>() });
    // One call has to deal with both entries: the tutorial fails, and the live session is made and
    // started before the call returns.
    client->autoconnectNextGameSessionInQueue();

    ASSERT_EQ(client->madeSessions.size(), 2u);
    const auto tutorial = client->madeSessions[0];
    const auto live = client->madeSessions[1];
    EXPECT_EQ(tutorial->calls, QStringList { "initialize" }) << "never made current, never started";
    EXPECT_EQ(live->kind, 0);
    EXPECT_EQ(live->calls, QStringList({ "initialize", "premium", "start" }));
    EXPECT_EQ(client->getCurrentGameSession(), live);
    // Asserted because the next check reads the first entry, which would not exist if nothing had
    // been reported.
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors[0][0].toString().contains("no hint document at the given address"))
        << errors[0][0].toString().toStdString();

    // A replay asked for during the game that cannot be set up leaves the game running.
    client->initializeErrors[1] = QStringLiteral("recording withdrawn");
    publish(startAction(0));
    // The replay's set-up happens on a later pass, so the second error marks the moment when the
    // attempt is over and the live session can be checked.
    ASSERT_TRUE(waitUntil([&] { return errors.count() == 2; }));
    EXPECT_TRUE(errors[1][0].toString().contains("recording withdrawn")) << errors[1][0].toString().toStdString();
    EXPECT_EQ(client->getCurrentGameSession(), live);
    // The same three calls as before: the live session was neither stopped nor started a second
    // time.
    EXPECT_EQ(live->calls, QStringList({ "initialize", "premium", "start" }));
}

// The built-in test world, where "Corvin Ashgrove" still has to play the tutorial.
QByteArray testWorldWithATutorialCharacter()
{
    QFile file(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
    // The function returns a value, and the ASSERT macros work only in functions returning void. A
    // failure is therefore recorded and the function runs on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray world = file.readAll();
    // Has to match the text of the world file to the letter, spaces included. The comma at the end
    // keeps the JSON valid once the extra field is put in behind the name.
    const QByteArray corvin = R"({ "name": "Corvin Ashgrove",)";
    // replace() does nothing when the text is not found. Without this check a reformatted world
    // file would quietly give a character without a tutorial, and the tests would fail much later
    // for no visible reason.
    EXPECT_TRUE(world.contains(corvin));
    return world.replace(corvin, R"({ "name": "Corvin Ashgrove", "tutorial": true,)");
}

// Goes through the real login against a local test world and a local web server. A test sets the
// catalogue first, then calls startClient() and chooseCharacter(), and finally looks at the
// sessions made or at `events`. That one list takes the entries of both servers, so that their
// order can be compared.
class GameClientTutorialLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        syntheticassets::TSyntheticInstallation::writeTo(bench.installation.basePath());
        // The servers' addresses are known only at run time and are filled in here, %1 for the
        // login and %2 for the progress reports. The shared settings are appended so that
        // expectSettingsOfTheConfiguration() holds for this fixture too.
        bench.installation.writeFile("conf/config.ini",
            QStringLiteral("[URLS]\nloginWebService=%1\ntutorialProgressWebService=%2\n")
                    .arg(world.loginUrl().toString(), webServer.url(progressPath).toString())
                    .toUtf8()
                + sessionSettings);
        webServer.setReply(progressPath, { 200, "application/json", "{}" });
        QObject::connect(&world, &testworld::TTestWorldServer::logged, [this](const QString& line) { events << line; });
        QObject::connect(&webServer, &testsupport::TLocalHttpServer::requestReceived,
            [this](const testsupport::THttpRequest& request) { events << "web: " + QString::fromUtf8(request.path); });
    }

    // The tutorial of the catalogue is the recording and hint document on the local web server.
    void serveTutorial(const QByteArray& dump, const testsupport::THttpResponse& hints, int durationMilliseconds)
    {
        // Call this before the client starts. The hints come as a complete response and not just a
        // body, so that a test can serve an error status. The catalogue's file size is taken from
        // the recording itself, while the duration is whatever the caller states.
        webServer.setReply(dumpPath, { 200, "application/octet-stream", dump });
        webServer.setReply(hintsPath, hints);
        bench.fileSystemHelper->tutorialCatalog = QJsonDocument(QJsonObject { { "sessiondumps",
            QJsonArray { QJsonObject { { "url", webServer.url(dumpPath).toString() },
                { "hints", webServer.url(hintsPath).toString() }, { "filesize", dump.size() },
                { "durationMilliseconds", durationMilliseconds } } } } });
    }

    // Lets the replay clock run on in steps of `stepMilliseconds` until `condition` holds.
    bool playUntil(const std::function<bool()>& condition, int64_t stepMilliseconds)
    {
        // The clock moves inside the polled condition, so each poll first advances it and then
        // looks; even a condition that already holds costs one step. The step sets the precision:
        // 60000 ms take 60 polls at 1000 but 3000 polls at 20, and a large step can jump over
        // several hints at once.
        return waitUntil(
            [&] {
                bench.clock->advanceMilliseconds(stepMilliseconds);
                return condition();
            },
            // Generous: between the recording's steps the client also logs in for real, slow on a loaded machine.
            60000);
    }

    // The progress reports the tutorial sent, in order.
    QList<QJsonObject> progressReports() const
    {
        // Built anew from the server's request log at each call. A report whose body is not a JSON
        // object still counts, as an empty object.
        QList<QJsonObject> reports;
        for (const testsupport::THttpRequest& request : webServer.requests())
            if (request.path == progressPath)
                reports << QJsonDocument::fromJson(request.body).object();
        return reports;
    }

    // With `realSessions` false, sessions only note their calls in `madeSessions`; with true, they
    // load, play and log in. The choice is made before initialize(), ahead of any session. Callers
    // wrap this in ASSERT_NO_FATAL_FAILURE, since a failed ASSERT in here would not stop them.
    void startClient(bool realSessions)
    {
        client = &bench.makeClient();
        client->makeRealSessions = realSessions;
        client->initialize(0);
        ASSERT_TRUE(
            waitUntil([this] { return client->controller<screenshot::TScreenshotManager>() != nullptr; }, 20000));
    }

    // Logs in through the mask and chooses `name`.
    void chooseCharacter(const QString& name)
    {
        // The login runs over the network, so the list is awaited: the dialog must be open and
        // hold both of the account's characters before one is picked. If that fails, the ASSERT
        // returns before anything is selected.
        const auto selection = client->controller<gamewindow::TCharacterSelectionController>();
        client->controller<gamewindow::TGameWindowController>()->loginPressed(
            QStringLiteral("quarn@example.org"), QStringLiteral("quarn"));
        ASSERT_TRUE(
            waitUntil([&] { return selection->getQmlItem() && selection->getCharacterList().size() == 2; }, 20000));
        selection->selectAndConfirmCharacter(name);
    }

    // The paths serve three purposes that must agree: setting the replies, building the addresses
    // given to the client, and recognising requests in the logs.
    const QByteArray progressPath = "/tutorialprogress";
    const QByteArray dumpPath = "/tutorial/first-lantern.dmp";
    const QByteArray hintsPath = "/tutorial/first-lantern.json";
    // Member initialisers run before SetUp(), so the world already has its login address when the
    // configuration is written.
    testworld::TTestWorldServer world { testworld::TTestWorldDescription::fromJson(testWorldWithATutorialCharacter()) };
    testsupport::TLocalHttpServer webServer;
    // The test world's log lines and the paths asked of the web server, as they came.
    QStringList events;
    // Declared after the two servers and therefore destroyed before them.
    TGameClientTestBench bench;
    TTestGameClient* client = nullptr;
};

// A recording of named marker messages that starts as a recorded session does: the recorded player, then the map
// around him at (1002, 999, 7) as the server's full-map message gives it, so that the tutorial's hints can mark fields.
QByteArray dumpWithMap(const std::vector<std::pair<uint32_t, QString>>& packets)
{
    testsupport::peers::TPeerPlayerCreature player;
    // The same id goes into the start message and into the map, which ties the recorded player to
    // the creature standing there.
    player.id = 0x10000001;
    player.name = QStringLiteral("Corvin Ashgrove");
    player.lookType = 128;

    protobuf::protocol::GameserverMessage start;
    start.set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_SESSIONDUMPSTART);
    // The payload belongs to `start`, so the pointer is only for filling it in and must not be
    // deleted.
    auto* startPayload = start.MutableExtension(protobuf::protocol::GameserverMessageSessionDumpStart::payload);
    startPayload->set_player_creature_id(player.id);
    startPayload->set_beat_duration(50);

    auto wire = std::make_shared<QBuffer>();
    // The data has to be set before open(), because QBuffer ignores setData() on an open buffer.
    wire->setData(testsupport::peers::fullMapWithPlayer(1002, 999, 7, 100, player));
    wire->open(QIODevice::ReadOnly);
    protocol::TProtobufServerMessageTranslator translator(
        std::make_shared<protocol::TProtocolReader>(
            std::make_shared<shared::TIODeviceReader>(QDataStream::LittleEndian, wire)),
        appearances::TSpecialAppearancesForProtocolParsing());
    // The helper yields the map in the game server's wire format, while the recording stores
    // protobuf messages. Reading it through the translator gives the message that is serialised
    // below.
    const auto map = translator.readServerMessage();

    QByteArray bytes = sessiondumptest::dumpHeader(sessiondumptest::TTestDumpHeader());
    // Both messages share one packet at time 0, the start before the map, so the map is in place
    // before the first marker packet.
    bytes += sessiondumptest::packetRecord(0,
        { sessiondumptest::messageRecord('m', QByteArray::fromStdString(start.SerializeAsString())),
            sessiondumptest::messageRecord('m', QByteArray::fromStdString(map->SerializeAsString())) });
    // Packets are written in the order given, without sorting, so callers list them by rising
    // time, such as 0, 400, 60000.
    for (const auto& [time, name] : packets)
        bytes += sessiondumptest::packetRecord(
            time, { sessiondumptest::messageRecord('m', sessiondumptest::replayMarkerMessageBody(name)) });
    return bytes;
}

// Follows the character from the selection through the tutorial into the world, using sessions
// that only note their calls. The catalogue has two entries, with different values throughout, so
// that taking the wrong one shows up in the checks.
TEST_F(GameClientTutorialLogin, ACharacterThatHasNotPlayedTheTutorialPlaysTheCataloguesFirstEntryFirst)
{
    bench.fileSystemHelper->tutorialCatalog = QJsonDocument::fromJson(R"({"sessiondumps": [
        {"url": "http://127.0.0.1:9/tutorial/rookery.dmp", "hints": "http://127.0.0.1:9/tutorial/rookery.json",
         "filesize": 2048, "durationMilliseconds": 64000},
        {"url": "http://127.0.0.1:9/tutorial/quarry.dmp", "filesize": 4096, "durationMilliseconds": 1000}]})");
    ASSERT_NO_FATAL_FAILURE(startClient(false));
    ASSERT_NO_FATAL_FAILURE(chooseCharacter(QStringLiteral("Corvin Ashgrove")));
    ASSERT_TRUE(waitUntil([&] { return !client->madeSessions.empty(); }, 20000));

    const auto tutorial = client->madeSessions[0];
    EXPECT_EQ(tutorial->kind, 2);
    EXPECT_EQ(client->getCurrentGameSession(), tutorial);
    const auto* info = dynamic_cast<const game::TTutorialSessiondumpGameSessionMetaInfo*>(tutorial->metaInfo.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->url, QUrl("http://127.0.0.1:9/tutorial/rookery.dmp"));
    EXPECT_EQ(info->hintsUrl, QUrl("http://127.0.0.1:9/tutorial/rookery.json"));
    EXPECT_EQ(info->fileSize, 2048);
    EXPECT_EQ(info->durationMilliseconds, 64000);
    // The first entry names a hint document, hence 1. The second entry has none.
    EXPECT_EQ(info->hasHints, 1);
    EXPECT_EQ(info->characterId, 0);
    EXPECT_FALSE(info->startedByGameAction);
    EXPECT_EQ(info->characterName, "Corvin Ashgrove");
    EXPECT_TRUE(info->isMale) << "the login service lists him as male";
    EXPECT_EQ(info->tutorialProgressUrl, webServer.url(progressPath));
    EXPECT_EQ(info->clientSessionId, "lanternfall-7f3a") << "the account's session key";
    expectSettingsOfTheConfiguration(*info);

    // The end of the tutorial leads into the world without another connecting dialog.
    tutorial->emitDisconnected();
    // Nobody calls autoconnectNextGameSessionInQueue() here: the end of the tutorial alone has to
    // bring up the live session.
    ASSERT_TRUE(waitUntil([&] { return client->madeSessions.size() == 2; }));
    const auto live = client->madeSessions[1];
    EXPECT_EQ(client->getCurrentGameSession(), live);
    const auto* liveInfo = dynamic_cast<const game::TGameserverGameSessionMetaInfo*>(live->metaInfo.get());
    ASSERT_NE(liveInfo, nullptr);
    EXPECT_EQ(liveInfo->loginRequestData.m_CharacterLoginData.m_CharacterName, "Corvin Ashgrove");
    // The login request still carries the tutorial flag after the tutorial has been played.
    EXPECT_TRUE(liveInfo->loginRequestData.m_CharacterLoginData.m_Tutorial);
    expectSettingsOfTheConfiguration(*liveInfo);
    // Here the file's 0.5 and 90 do apply, unlike in a replay, which shows 1.0 and 0.
    EXPECT_EQ(liveInfo->playerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext, 0.5);
    EXPECT_EQ(
        liveInfo->playerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext, 90u);
}

TEST_F(GameClientTutorialLogin, WithoutATutorialInTheCatalogueTheCharacterGoesStraightIntoTheWorld)
{
    bench.fileSystemHelper->tutorialCatalog = QJsonDocument::fromJson(R"({"sessiondumps": []})");
    ASSERT_NO_FATAL_FAILURE(startClient(false));
    ASSERT_NO_FATAL_FAILURE(chooseCharacter(QStringLiteral("Corvin Ashgrove")));
    ASSERT_TRUE(waitUntil([&] { return !client->madeSessions.empty(); }, 20000));
    // Kind 0 as the very first session shows that no tutorial was even tried.
    EXPECT_EQ(client->madeSessions[0]->kind, 0);
    EXPECT_EQ(client->getCurrentGameSession(), client->madeSessions[0]);
}

TEST_F(GameClientTutorialLogin, ATutorialWhoseHintsCannotBeFetchedIsShownAndTheCharacterEntersTheWorld)
{
    // The recording itself is served properly. Only the hints answer with 404, so the error can
    // have no other cause.
    serveTutorial(sessiondumptest::replayDump({ { 0, "lantern" } }), { 404, "text/plain", "gone" }, 1000);
    ASSERT_NO_FATAL_FAILURE(startClient(true));
    // The spy needs the client and must be listening before the character is chosen, because that
    // is what sets off the failing download.
    QSignalSpy errors(client, &TGameClient::showErrorAsPopupAndCriticalLog);
    ASSERT_NO_FATAL_FAILURE(chooseCharacter(QStringLiteral("Corvin Ashgrove")));
    ASSERT_TRUE(waitUntil(
        [&] { return client->controller<gamewindow::TGameWindowController>()->getGameWindowState() == "INGAME"; },
        30000))
        << events.join('\n').toStdString();

    ASSERT_EQ(errors.count(), 1);
    const QString error = errors[0][0].toString();
    // The message has to name both the address and the status, so that the player's report tells
    // which document was missing and why.
    EXPECT_TRUE(error.contains(webServer.url(hintsPath).toString())) << error.toStdString();
    EXPECT_TRUE(error.contains("HTTP status 404")) << error.toStdString();
    EXPECT_NE(std::dynamic_pointer_cast<game::TGameserverGameSession>(client->getCurrentGameSession()), nullptr);
    EXPECT_TRUE(events.contains("login: Corvin Ashgrove")) << events.join('\n').toStdString();
    // The tutorial never ran, so it has no progress to report.
    EXPECT_TRUE(progressReports().isEmpty());
}

// Plays a real recording with two hints: a progress report at 200 ms and a walk the player has to
// make at 300 ms. The packets at 0, 400 and 60000 ms lie around them, so the recording cannot be
// over while the hints are being checked.
TEST_F(GameClientTutorialLogin, AShortTutorialPlaysToItsEndBeforeTheCharacterEntersTheWorld)
{
    serveTutorial(dumpWithMap({ { 0, "lantern" }, { 400, "ferry" }, { 60000, "gate" } }),
        { 200, "application/json",
            tutorial::tests::hintsDocumentWithActions(
                R"({"200": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Lantern lit"}],)"
                R"( "300": [{"type": "CONDITION", "conditiontype": "AUTOWALK", "conditiondata": {)"
                R"("coordinate": {"x": 1002, "y": 1000, "z": 7}, "texthint": {"text": "Walk to the lantern"}}}]})") },
        60000);
    // Shown, so that frames place the map's markers in the window.
    bench.window->show();
    ASSERT_TRUE(waitUntil([&] { return bench.window->isExposed(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(startClient(true));
    QSignalSpy errors(client, &TGameClient::showErrorAsPopupAndCriticalLog);
    ASSERT_NO_FATAL_FAILURE(chooseCharacter(QStringLiteral("Corvin Ashgrove")));

    // The replay runs on the client's clock: slowly until the hint's progress is reported, then on to the end of the
    // recording, where the live session takes over.
    const auto liveSession
        = [&] { return std::dynamic_pointer_cast<game::TGameserverGameSession>(client->getCurrentGameSession()); };
    // Steps of 20 ms reach the hint at 200 long before the end at 60000. Steps of 1000 would pass
    // both hints and the packet at 400 in one go.
    ASSERT_TRUE(playUntil([&] { return !progressReports().isEmpty(); }, 20)) << events.join('\n').toStdString();
    EXPECT_EQ(liveSession(), nullptr) << "the recording has not ended yet";
    // Closing during the tutorial offers no logout, and cancelling lets it play on.
    client->onExitClientRequested();
    ASSERT_NE(client->getQuitDialog()->getQmlItem(), nullptr);
    EXPECT_EQ(client->getQuitDialog()->getQmlItem()->property("message").toString(),
        qtTrId("quit_game_end_tutorial_warning"));
    // Escape stands for cancelling: the dialog closes and the tutorial is still there for the
    // steps below.
    client->getQuitDialog()->onDialogEscapeKeyPressed();
    EXPECT_EQ(client->getQuitDialog()->getQmlItem(), nullptr);

    // The walk the tutorial waits for: a frame with its text lies over the field's marker, and mouse filters cover
    // the rest of the game window, so that only the marked field takes clicks.
    const auto overlay = client->controller<gamewindow::TTutorialOverlayController>();
    ASSERT_NE(overlay, nullptr);
    // The awaited field, (1002, 1000, 7), lies next to the recorded player at (1002, 999, 7), so
    // it is on the map that the recording shows.
    const bool shown = playUntil([&] { return overlay->getOverlayItems().size() == 1; }, 20);
    ASSERT_TRUE(shown) << events.join('\n').toStdString();
    EXPECT_TRUE(overlay->isActive());
    QQuickItem* gameWindow = client->controller<gamewindow::TGameWindowController>()->getGameWindowItem();
    QQuickItem* overlayParent = client->controller<gamewindow::TGameWindowController>()->tutorialOverlayItem();
    const auto markers = qmlcomponents::findTutorialMarkerItems(gameWindow);
    ASSERT_EQ(markers.size(), 1u);
    // Marker and frame have different parent items, so the marker's rectangle is first brought
    // into the coordinates of the overlay's parent.
    const QRectF marked = markers[0]->mapRectToItem(overlayParent, markers[0]->boundingRect());
    const auto& frame = *overlay->getOverlayItems().begin()->second;
    // Only the position is rounded down, the size stays as it is: a marker at x = 10.6 and 32 wide
    // gives a frame at x = 10, also 32 wide.
    EXPECT_EQ(frame.rect(), QRectF(std::floor(marked.x()), std::floor(marked.y()), marked.width(), marked.height()));
    EXPECT_EQ(frame.getItem()->property("htmlText").toString(), QStringLiteral("Walk to the lantern"));
    const QRectF window(gameWindow->position(), gameWindow->size());
    ASSERT_TRUE(window.contains(frame.rect())) << "the marked field lies inside the game window";
    ASSERT_EQ(overlay->getMouseFilters().size(), 4u) << "filters left, right, above and below the marker";
    // Adds up areas: the frame first, then each filter. In a window of 100 by 80 with a frame of
    // 10 by 10, the four filters would have to bring 7900.
    qreal covered = frame.rect().width() * frame.rect().height();
    for (const auto& filter : overlay->getMouseFilters()) {
        const QRectF area(filter->getItem()->position(), filter->getItem()->size());
        // Rectangles that merely share an edge do not intersect for QRectF, so the filters may lie
        // right against the frame.
        EXPECT_FALSE(area.intersects(frame.rect())) << "a filter over the marker";
        EXPECT_TRUE(window.contains(area));
        covered += area.width() * area.height();
    }
    // The areas can be fractions, so the sum is compared with the small tolerance of
    // EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(covered, window.width() * window.height()) << "the filters and the frame cover the window";

    // The walk fulfils the condition: the frame goes and the recording plays on.
    client->getGameActionRouter()->handleGameAction(
        input::makeWalkToCoordinateAction(worldmap::TWorldMapCoordinate(1002, 1000, 7), true));
    ASSERT_TRUE(playUntil([&] { return overlay->getOverlayItems().empty(); }, 20));
    // Nothing is left to catch on the way, so steps of 1000 ms run quickly to the end at 60000.
    ASSERT_TRUE(playUntil([&] { return liveSession() != nullptr; }, 1000)) << events.join('\n').toStdString();
    ASSERT_TRUE(waitUntil(
        [&] { return client->controller<gamewindow::TGameWindowController>()->getGameWindowState() == "INGAME"; },
        30000))
        << events.join('\n').toStdString();
    EXPECT_EQ(errors.count(), 0);
    EXPECT_FALSE(overlay->isActive());
    EXPECT_TRUE(overlay->getMouseFilters().empty()) << "the whole window takes clicks again";

    // The tutorial fetched its recording and hints, reported its progress as the character, and only then did the
    // character log in to the game server.
    const auto indexOf = [&](const QString& line) { return events.indexOf(line); };
    // indexOf() gives -1 for a line that is absent. Without these checks a missing progress
    // request would count as earlier than the login, and the comparison below would pass wrongly.
    ASSERT_GE(indexOf("web: " + QString::fromUtf8(hintsPath)), 0) << events.join('\n').toStdString();
    ASSERT_GE(indexOf("web: " + QString::fromUtf8(progressPath)), 0) << events.join('\n').toStdString();
    ASSERT_GE(indexOf("login: Corvin Ashgrove"), 0) << events.join('\n').toStdString();
    EXPECT_LT(indexOf("web: " + QString::fromUtf8(progressPath)), indexOf("login: Corvin Ashgrove"));
    ASSERT_EQ(progressReports().size(), 1);
    // The outer parentheses keep the macro from splitting its arguments at the commas between the
    // braces. The objects are compared whole, so an additional field in the report would fail as
    // well.
    EXPECT_EQ(progressReports().first(),
        (QJsonObject { { "clientsessionid", "lanternfall-7f3a" }, { "charactername", "Corvin Ashgrove" },
            { "progress", "Lantern lit" } }));
}

} // namespace
} // namespace quarn::client::tests
