// The tutorial session played for real: a dump written by the replay tests' writer, its hint
// document and progress service on the local HTTP server, the session's own bus and replay step.

#include "SessiondumpReplayFixtures.h"
#include "SessiondumpTestBytes.h"
#include "TGameSessionTestEnvironment.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/TGameActionRouter.h"
#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamesession/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionTutorialProgress.h"
#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_envelope.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_session.pb.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"
#include "support/TLogMessageCollector.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHints.h"
#include "tutorial/TSessiondumpHintsProcessor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quarn::game::tests {
namespace {

using namespace quarn::protobuf::protocol;
using testsupport::THttpResponse;

// The dump's start message names this id as the player's creature and the creature update carries
// the same id. The two must agree for the look test, which fetches the player's creature and
// expects it to be the recorded character.
constexpr uint32_t recordedPlayerId = 4711;
const QByteArray hintsPath = "/hints/ferngate.json";
const QByteArray progressPath = "/progress";
const QString clientSessionId = QStringLiteral("amber-ferry-5521");
const QString tutorialCharacter = QStringLiteral("Wenna Dusktide");
// The same field as the AUTOWALK condition in the hint document of the playback test (x 32100, y
// 31900, z 7). Change both together, or the walk action no longer answers the waiting hint.
const worldmap::TWorldMapCoordinate walkHintField(32100, 31900, 7);

// The synthetic appearances, so that the hint document's outfits exist.
std::shared_ptr<appearances::TAppearancesManager> syntheticAppearances()
{
    constexpr uint32_t spritesPerSheet = 144;
    auto metadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    // Sprite ids start at 1 and the sheets follow each other without gaps: sheet 0 covers 1 to
    // 144, sheet 1 covers 145 to 288, and sheet 99 ends at 14400.
    for (uint32_t sheet = 0; sheet < 100; ++sheet)
        metadata->addSpritesheet(QStringLiteral("tutorial-%1.bmp").arg(sheet), sheet * spritesPerSheet + 1,
            (sheet + 1) * spritesPerSheet, 0);
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    const std::string bytes = syntheticassets::TSyntheticAssetSet::appearances().SerializeAsString();
    manager->loadAppearances(QByteArray(bytes.data(), static_cast<int>(bytes.size())), metadata);
    manager->postprocessAppearances(*metadata);
    return manager;
}

// Outfit 128 for male characters, 35 for female ones (both in the synthetic set) around `actions`.
QByteArray hintDocument(const QByteArray& actions)
{
    // The actions are pasted in as raw JSON text, so the argument must be a complete object whose
    // keys are times in milliseconds; "{}" gives a document with outfits and no hints.
    return R"({"outfit": {"male": {"id": 128, "head": 78, "torso": 69, "legs": 58, "detail": 76, "addons": 0},
                          "female": {"id": 35, "head": 10, "torso": 20, "legs": 30, "detail": 40, "addons": 0}},
               "actions": )"
        + actions + "}";
}

QByteArray serialised(const GameserverMessage& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

QByteArray sessionDumpStartBody()
{
    GameserverMessage message;
    message.set_message_type(GAMESERVER_MESSAGE_TYPE_SESSIONDUMPSTART);
    auto* start = message.MutableExtension(GameserverMessageSessionDumpStart::payload);
    start->set_player_creature_id(recordedPlayerId);
    start->set_beat_duration(50);
    start->set_speed_factor_a(857.36);
    start->set_speed_factor_b(261.29);
    start->set_speed_factor_c(-4795.01);
    return serialised(message);
}

// The name and outfit 21 differ on purpose from the tutorial character's name and from outfits 128
// and 35 of the hint document; otherwise the look test could not tell the recorded look from the
// replaced one.
QByteArray recordedPlayerBody()
{
    GameserverMessage message;
    message.set_message_type(GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE);
    CreatureData* creature = message.MutableExtension(GameserverMessageCreatureUpdate::payload)->mutable_creature();
    creature->set_creature_id(recordedPlayerId);
    creature->set_name("Osric Thalwen");
    creature->mutable_outfit()->set_outfit_id(21);
    return serialised(message);
}

// The look test needs the arrival of this message, which is the moment the player's creature is
// renamed and dressed; it checks nothing about the premium value.
QByteArray playerDataBasicBody()
{
    GameserverMessage message;
    message.set_message_type(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
    message.MutableExtension(GameserverMessagePlayerDataBasic::payload)->set_is_premium(false);
    return serialised(message);
}

// A dump of one message per packet: {time, serialised server message}.
QByteArray tutorialDump(const std::vector<std::pair<uint32_t, QByteArray>>& packets)
{
    // Packets are written in the order given, without sorting, so callers list them by rising
    // time. Two entries with the same time stay two packets, as with the start message and the
    // creature update at 0 in the look test.
    QByteArray bytes = sessiondumptest::dumpHeader(sessiondumptest::TTestDumpHeader());
    for (const auto& [time, body] : packets)
        bytes += sessiondumptest::packetRecord(time, { sessiondumptest::messageRecord('m', body) });
    return bytes;
}

// A dump of named marker messages, whose delivery the tests follow.
QByteArray markerDump(const std::vector<std::pair<uint32_t, QString>>& packets)
{
    std::vector<std::pair<uint32_t, QByteArray>> bodies;
    for (const auto& [time, name] : packets)
        bodies.emplace_back(time, sessiondumptest::replayMarkerMessageBody(name));
    return tutorialDump(bodies);
}

// The tutorial as the game client makes it, with what it does written down in order.
class TutorialSessionFixture : public ::testing::Test {
protected:
    // A default answer for the progress service, so that tests whose hints report progress need no
    // set-up of their own. A test that wants another reply sets it again for the same path.
    void SetUp() override { server.setReply(progressPath, { 200, "application/json", "{}" }); }

    void TearDown() override
    {
        // Null when a test never made a session or has dropped it. Otherwise shutdown runs here
        // even if the test has already called it, or if initialize threw, so it has to bear both.
        if (tutorial)
            tutorial->shutdown();
    }

    std::shared_ptr<TTutorialSessiondumpGameSessionMetaInfo> tutorialMetaInfo(bool male = true)
    {
        auto metaInfo = std::make_shared<TTutorialSessiondumpGameSessionMetaInfo>();
        metaInfo->maximumNumberOfEffects = env.metaInfo->maximumNumberOfEffects;
        metaInfo->millisecondsForAmbientLightChange = env.metaInfo->millisecondsForAmbientLightChange;
        metaInfo->maxChatBacklogLength = env.metaInfo->maxChatBacklogLength;
        // The dump file must be made before this call; without one the URL is empty. Likewise the
        // server has to have its hint reply by the time initialize uses the hints address.
        metaInfo->url = dumpFile ? dumpFile->url() : QUrl();
        metaInfo->hintsUrl = server.url(hintsPath);
        metaInfo->hasHints = 1;
        // Longer than every dump in these tests; the last marker of the longest one is at 4900.
        metaInfo->durationMilliseconds = 5000;
        metaInfo->characterName = tutorialCharacter;
        metaInfo->isMale = male;
        metaInfo->tutorialProgressUrl = server.url(progressPath);
        metaInfo->clientSessionId = clientSessionId;
        return metaInfo;
    }

    // Serves `hints`, makes the tutorial of `dump` and initialises it.
    void makeTutorial(const QByteArray& dump, const QByteArray& hints, bool male = true)
    {
        // The reply has to be in place first, because initialize itself fetches the hint document
        // and throws if it cannot be used.
        server.setReply(hintsPath, { 200, "application/json", hints });
        dumpFile = std::make_unique<sessiondumptest::TReplayDumpFile>(dump);
        tutorial = env.makeTutorialSession();
        tutorial->initialize(tutorialMetaInfo(male));
        // The recorders are connected after initialize because the player exists only from then
        // on. What is emitted during initialize is therefore not in the lists; what start and the
        // replay emit is.
        QObject::connect(tutorial.get(), &IGameSession::connected, [this] { events << "connected"; });
        QObject::connect(tutorial.get(), &IGameSession::disconnected, [this] { events << "disconnected"; });
        QObject::connect(tutorial->getGameActionRouter()->getInternalRouter(),
            &TInternalGameActionRouter::publishGameActionInternal,
            [this](const std::shared_ptr<input::IGameAction>& action) { record(action); });
        const auto player = tutorial->getSessiondumpPlayer();
        QObject::connect(player.get(), &sessiondump::TSessiondumpPlayer::paused, [this] { events << "paused"; });
        QObject::connect(player.get(), &sessiondump::TSessiondumpPlayer::gameserverMessageAvailable,
            [this](const sessiondump::TGameserverMessagePointer& message) {
                // Only messages with a marker name are listed. The look test's other messages are
                // replayed too, but leave no entry here.
                if (const QString name = sessiondumptest::replayedName(message); !name.isEmpty())
                    replayed << name;
            });
    }

    // Progress, channel switches, pauses and connection changes share one list, so that tests can
    // check their order against each other. Mode changes go to a list of their own, which keeps
    // both their values and their number, and other actions are ignored. A channel switch is known
    // by its type number alone.
    void record(const std::shared_ptr<input::IGameAction>& action)
    {
        if (const auto mode = std::dynamic_pointer_cast<input::TGameActionChangeTutorialModeEnabled>(action))
            tutorialModes.push_back(mode->getEnabled());
        else if (const auto progress = std::dynamic_pointer_cast<input::TGameActionTutorialProgress>(action))
            events << "progress:" + progress->getProgressText();
        else if (action->getType() == switchChannelActionType)
            events << "switchChannel";
    }

    bool startAndLoad()
    {
        tutorial->start();
        // The metadata is not yet there when start returns; it arrives while the event loop turns.
        // The result is false if the wait gives up, so callers assert it before they play.
        return testsupport::waitUntil([&] { return tutorial->getSessiondumpPlayer()->isMetadataLoaded(); });
    }

    // Moves the fake clock on and lets the replay step and frame run until `condition` holds.
    bool playUntil(const std::function<bool()>& condition)
    {
        // Each poll moves the clock by 100 ms before the condition is looked at, so at least one
        // step is played even if the condition already holds. How far the replay gets depends on
        // the number of polls; a test that needs an exact span uses playFor.
        return testsupport::waitUntil([&] {
            env.clock->advanceMilliseconds(100);
            tutorial->onTick();
            tutorial->onPrepareNextFrameToRender(::shared::TMilliseconds { 0 });
            return condition();
        });
    }

    // Plays `milliseconds` of replay time in 100 ms steps.
    void playFor(int64_t milliseconds)
    {
        // A span that is no multiple of 100 is rounded up: 250 takes three steps, at 0, 100 and
        // 200. Zero or less plays nothing.
        for (int64_t passed = 0; passed < milliseconds; passed += 100) {
            env.clock->advanceMilliseconds(100);
            tutorial->onTick();
            // The step may finish only in the event loop. Waiting for it here keeps the next clock
            // advance from running ahead of a step that is still pending.
            testsupport::waitUntil([&] { return !tutorial->isReplayStepPending(); });
        }
    }

    QList<testsupport::THttpRequest> requestsTo(const QByteArray& path) const
    {
        QList<testsupport::THttpRequest> matching;
        // The whole path has to match, so hint downloads and progress reports are counted apart
        // although one server takes both.
        for (const testsupport::THttpRequest& request : server.requests())
            if (request.path == path)
                matching << request;
        return matching;
    }

    static constexpr int32_t switchChannelActionType = 43;

    // Declared before the session on purpose: members are destroyed in reverse order, so the
    // session goes first, then its dump file, the server and last the environment it was made
    // from.
    TGameSessionTestEnvironment env { syntheticAppearances() };
    testsupport::TLocalHttpServer server;
    std::unique_ptr<sessiondumptest::TReplayDumpFile> dumpFile;
    std::shared_ptr<TTutorialSessiondumpGameSession> tutorial;
    QStringList events;
    QStringList replayed;
    std::vector<bool> tutorialModes;
};

TEST_F(TutorialSessionFixture, FetchesItsHintsAndStartsAtTheFirstHintInTutorialMode)
{
    // The later hint is written first, and as text "1500" would also sort before "700". The first
    // hint is at 700 only if the times are compared as numbers.
    ASSERT_NO_THROW(makeTutorial(markerDump({ { 0, "cellar" } }),
        hintDocument(R"({"1500": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Stairs"}],
                         "700": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Waking"}]})")));
    ASSERT_EQ(requestsTo(hintsPath).size(), 1);
    EXPECT_EQ(requestsTo(hintsPath).first().method, "GET");
    ASSERT_NE(tutorial->getSessiondumpHints(), nullptr);
    EXPECT_EQ(tutorial->getSessiondumpHints()->getHints().size(), 2u);
    ASSERT_NE(tutorial->getSessiondumpHintsProcessor()->getCurrentHint(), nullptr);
    EXPECT_EQ(tutorial->getSessiondumpHintsProcessor()->getCurrentHint()->getTimestamp(), 700);
    EXPECT_TRUE(tutorialModes.empty()) << "tutorial mode waits for the start";

    // Only after the start may the mode be switched on, and exactly once; "connected" has to come
    // ahead of any other recorded event.
    ASSERT_TRUE(startAndLoad());
    EXPECT_EQ(tutorialModes, std::vector<bool> { true });
    EXPECT_EQ(events.first(), "connected");
}

TEST_F(TutorialSessionFixture, RefusesStartParametersOfAnotherKindWithoutDownloadingAnything)
{
    server.setReply(hintsPath, { 200, "application/json", hintDocument("{}") });
    auto replayOnly = std::make_shared<TSessiondumpGameSessionMetaInfo>();
    // The refused parameters carry a working hints address. A session that downloaded first and
    // checked the kind afterwards would leave a request on the server and fail the last
    // expectation.
    replayOnly->hintsUrl = server.url(hintsPath);
    for (const std::shared_ptr<TGameSessionMetaInfo>& metaInfo : { std::shared_ptr<TGameSessionMetaInfo>(replayOnly),
             std::shared_ptr<TGameSessionMetaInfo>(std::make_shared<TGameserverGameSessionMetaInfo>()) }) {
        // A local session, not the fixture's member, so TearDown has nothing to shut down in this
        // test.
        const auto session = env.makeTutorialSession();
        try {
            session->initialize(metaInfo);
            ADD_FAILURE() << "start parameters of kind " << metaInfo->getSessionKind() << " were accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
        }
        // The refusal must come before the session builds its player.
        EXPECT_EQ(session->getSessiondumpPlayer(), nullptr);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TutorialSessionFixture, APublishedProgressReachesTheServiceAndTheSessionIdNoLogLine)
{
    // Collecting starts before the session is made, so the messages of its set-up are searched for
    // the session id as well.
    const testsupport::TLogMessageCollector logs({ QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg });
    ASSERT_NO_THROW(makeTutorial(markerDump({ { 0, "cellar" }, { 900, "stairs" } }),
        hintDocument(R"({"300": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Waking"}]})")));
    ASSERT_TRUE(startAndLoad());
    ASSERT_TRUE(playUntil([&] { return !requestsTo(progressPath).isEmpty(); }));

    const testsupport::THttpRequest request = requestsTo(progressPath).first();
    EXPECT_EQ(request.method, "POST");
    // The whole object is compared, so a missing, additional or renamed field fails as surely as a
    // wrong value.
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(),
        (QJsonObject { { "clientsessionid", clientSessionId }, { "charactername", tutorialCharacter },
            { "progress", "Waking" } }));
    // Playing on to the end brings the log lines of the answered report and of the session's end
    // into the search below.
    ASSERT_TRUE(playUntil([&] { return events.contains("disconnected"); }));
    EXPECT_FALSE(logs.text().contains(clientSessionId)) << logs.text().toStdString();
}

TEST_F(TutorialSessionFixture, AProgressReportStillInFlightWhenTheSessionIsDroppedReachesTheService)
{
    server.setReply(progressPath, { 200, "application/json", "{}", false, 300 });
    ASSERT_NO_THROW(makeTutorial(markerDump({ { 0, "cellar" }, { 900, "stairs" } }),
        hintDocument(R"({"300": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Waking"}]})")));
    ASSERT_TRUE(startAndLoad());
    // The report leaves in the step that publishes it; the session goes before any event is handled. The wait for
    // that step turns the event loop, though, and on a loaded machine the report can reach the service within it:
    // then nothing is in flight when the session goes, and the step has nothing to show.
    ASSERT_TRUE(playUntil([&] { return events.contains("progress:Waking"); }));
    if (!requestsTo(progressPath).isEmpty())
        GTEST_SKIP() << "the report reached the service before the session could go";
    // Shutdown alone would leave the object alive; the reset gives up the fixture's pointer too,
    // and leaves it null for TearDown.
    tutorial->shutdown();
    tutorial.reset();

    ASSERT_TRUE(testsupport::waitUntil([&] { return !requestsTo(progressPath).isEmpty(); }));
    EXPECT_EQ(QJsonDocument::fromJson(requestsTo(progressPath).first().body).object().value("progress").toString(),
        "Waking");
    // The late answer reaches nobody and harms nothing.
    QElapsedTimer elapsed;
    // Nothing is asserted after this loop. The test passes if handling events for half a second,
    // with the session gone, does not bring the program down.
    elapsed.start();
    while (elapsed.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(TutorialSessionFixture, DueHintsRunInOrderInOneStepAndAWaitingHintHoldsThePlayback)
{
    // The hints are due at 1000, 2000 and 2500, between the markers. The markers at 0 and 900 can
    // thus be replayed before the playback holds at 2000, while those at 2900 and 4900, and the
    // progress "Yard", have to wait for the player.
    ASSERT_NO_THROW(makeTutorial(markerDump({ { 0, "cellar" }, { 900, "stairs" }, { 2900, "yard" }, { 4900, "gate" } }),
        hintDocument(R"({"1000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Stairs"},
                                      {"type": "SWITCH_CHANNEL", "channelid": 7}],
                             "2000": [{"type": "CONDITION", "conditiontype": "AUTOWALK",
                                       "conditiondata": {"coordinate": {"x": 32100, "y": 31900, "z": 7},
                                                         "texthint": {"text": "tutorial_walk_here"}}}],
                             "2500": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Yard"}]})")));
    ASSERT_TRUE(startAndLoad());
    ASSERT_TRUE(playUntil([&] { return events.contains("switchChannel"); }));
    const int stairs = int(events.indexOf("progress:Stairs"));
    // indexOf gives -1 for a missing entry and 0 for one with nothing before it; both must stop
    // the test, because the next line reads from the entry before it.
    ASSERT_GT(stairs, 0);
    EXPECT_EQ(events.mid(stairs - 1, 3), QStringList({ "paused", "progress:Stairs", "switchChannel" }))
        << "both hints of one time in one step, in document order: " << events.join(",").toStdString();

    // The waiting hint: the recording stops at its time however long the player takes.
    playFor(4000);
    // The channel switch belongs to time 1000, so another 4000 ms would carry an unheld replay to
    // 5000 or later, past the last marker at 4900. Two markers and a progress of exactly 2000 show
    // that it was held.
    EXPECT_EQ(replayed, QStringList({ "cellar", "stairs" }));
    EXPECT_FALSE(events.contains("progress:Yard"));
    EXPECT_EQ(tutorial->getSessiondumpPlayer()->progress(), 2000);

    // This goes through the session's router, the same way a player's own action would, and ends
    // the wait of the AUTOWALK hint.
    tutorial->getGameActionRouter()->handleGameAction(input::makeWalkToCoordinateAction(walkHintField, true));
    ASSERT_TRUE(playUntil([&] { return replayed.contains("gate"); }));
    EXPECT_EQ(replayed, QStringList({ "cellar", "stairs", "yard", "gate" }));
    // Each report appears once: resuming after the wait does not run the earlier hint again.
    EXPECT_EQ(events.filter("progress:"), QStringList({ "progress:Stairs", "progress:Yard" }));
}

TEST_F(TutorialSessionFixture, PlaysToItsEndAndLeavesTutorialModeOnce)
{
    ASSERT_NO_THROW(makeTutorial(markerDump({ { 0, "cellar" }, { 600, "stairs" }, { 1200, "gate" } }),
        hintDocument(R"({"100": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Waking"}]})")));
    ASSERT_TRUE(startAndLoad());
    ASSERT_TRUE(playUntil([&] { return events.contains("disconnected"); }));
    EXPECT_EQ(replayed, QStringList({ "cellar", "stairs", "gate" }));
    EXPECT_EQ(tutorialModes, (std::vector<bool> { true, false }));

    // The game client shutting the ended session down may end it a second time.
    emit tutorial->disconnected();
    tutorial->shutdown();
    EXPECT_EQ(events.count("connected"), 1);
    EXPECT_EQ(events.count("disconnected"), 2);
    EXPECT_EQ(tutorialModes, (std::vector<bool> { true, false }));
}

// The recorded character is the tutorial's character, in the hint document's outfit of its sex.
class TutorialPlayerLook : public TutorialSessionFixture, public ::testing::WithParamInterface<bool> { };

TEST_P(TutorialPlayerLook, PlayerDataBasicRenamesAndDressesThePlayersCreature)
{
    const bool male = GetParam();
    // The marker at 2500 comes after PlayerDataBasic at 1500, so once "gate" is replayed the
    // renaming message has been delivered. The empty actions keep hints from holding the replay.
    ASSERT_NO_THROW(
        makeTutorial(tutorialDump({ { 0, sessionDumpStartBody() }, { 0, recordedPlayerBody() },
                         { 1500, playerDataBasicBody() }, { 2500, sessiondumptest::replayMarkerMessageBody("gate") } }),
            hintDocument("{}"), male));
    ASSERT_TRUE(startAndLoad());
    std::shared_ptr<creatures::TCreature> player;
    // The assignment inside the condition keeps the creature found by the last poll. The later
    // checks use this same object, so they also require that the creature is changed in place and
    // not replaced by a new one.
    ASSERT_TRUE(playUntil([&] { return (player = tutorial->getCreatureStorage()->getPlayerCreature()) != nullptr; }));
    EXPECT_EQ(player->getName(), "Osric Thalwen") << "the recording's own name until PlayerDataBasic";
    ASSERT_NE(player->getOutfitInstance(), nullptr);
    EXPECT_EQ(player->getOutfitInstance()->getAppearanceType().id, 21u);

    ASSERT_TRUE(playUntil([&] { return replayed.contains("gate"); }));
    EXPECT_EQ(player->getName(), tutorialCharacter);
    ASSERT_NE(player->getOutfitInstance(), nullptr);
    EXPECT_EQ(player->getOutfitInstance()->getAppearanceType().id, male ? 128u : 35u);
}

// The suffix becomes part of the test name, where the framework takes only letters, digits and
// underscores and wants each name once.
INSTANTIATE_TEST_SUITE_P(TutorialSession, TutorialPlayerLook, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Male" : "Female"; });

// A hint document that cannot be had ends the start with an error naming the address and why.
struct THintDocumentFailure {
    // Becomes the suffix of the test's name, so it must be unique and without spaces; reason is a
    // part of the error text, not all of it.
    const char* name;
    THttpResponse reply;
    const char* reason;
};

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failure would show the parameter as raw bytes.
void PrintTo(const THintDocumentFailure& failure, std::ostream* out)
{
    *out << failure.name;
}

class TutorialHintDocumentFailure : public TutorialSessionFixture,
                                    public ::testing::WithParamInterface<THintDocumentFailure> { };

TEST_P(TutorialHintDocumentFailure, MakesInitializeThrowWithinTheTimeOut)
{
    // Only the silent server waits for the time-out; the others get a longer one, so that a loaded machine
    // still delivers their replies (a 4 MB body among them) before it runs out.
    constexpr std::chrono::milliseconds silentTimeout { 400 };
    constexpr std::chrono::milliseconds answeredTimeout { 3000 };
    const std::chrono::milliseconds timeout = GetParam().reply.neverAnswer ? silentTimeout : answeredTimeout;
    server.setReply(hintsPath, GetParam().reply);
    // makeTutorial is not used here because the time-out has to be set between making the session
    // and initialising it, and because initialize is expected to throw.
    dumpFile = std::make_unique<sessiondumptest::TReplayDumpFile>(markerDump({ { 0, "cellar" } }));
    tutorial = env.makeTutorialSession();
    tutorial->setHintDocumentTimeout(timeout);
    QElapsedTimer elapsed;
    elapsed.start();
    try {
        tutorial->initialize(tutorialMetaInfo());
        FAIL() << "the tutorial started without a usable hint document";
    } catch (const std::runtime_error& error) {
        const QString text = QString::fromUtf8(error.what());
        EXPECT_TRUE(text.contains(server.url(hintsPath).toString())) << error.what();
        EXPECT_TRUE(text.contains(QLatin1String(GetParam().reason))) << error.what();
    }
    // Below the default time-out, with room for a loaded machine's slow start of the session.
    EXPECT_LT(elapsed.elapsed(), timeout.count() + 4000);
    // Bounds with numbers: 400 + 4000 = 4400 ms for the silent server and 3000 + 4000 = 7000 ms
    // for the others. Checking the larger one covers both. If the default were not above them, a
    // session that ignored the time-out set here could still pass.
    static_assert(answeredTimeout.count() + 4000 < TTutorialSessiondumpGameSession::defaultHintDocumentTimeout.count());
    if (GetParam().reply.neverAnswer) {
        // The silent server must also be given its full time: an error before 400 ms would mean
        // that the session gave up early.
        EXPECT_GE(elapsed.elapsed(), timeout.count());
    }
    // One request and no more, so a failed download is not tried again.
    EXPECT_EQ(requestsTo(hintsPath).size(), 1);
}

// Each case reaches a different check: the status, the wait, the JSON syntax, the kind of the top
// value, the document's content and its size. "400 ms" repeats silentTimeout and 4194304 is 4 *
// 1024 * 1024, so both texts have to follow if those limits change. The TooLarge text alone is as
// long as the limit and the JSON around it goes over; it is otherwise well formed, so only its
// size can be refused.
INSTANTIATE_TEST_SUITE_P(TutorialSession, TutorialHintDocumentFailure,
    ::testing::Values(THintDocumentFailure { "NotFound", { 404, "text/plain", "gone" }, "HTTP status 404" },
        THintDocumentFailure { "ServerError", { 503, "application/json", "{}" }, "HTTP status 503" },
        THintDocumentFailure { "NoReply", { 200, "application/json", "{}", true }, "no reply within 400 ms" },
        THintDocumentFailure { "BrokenJson", { 200, "application/json", R"({"outfit": {"male": )" }, "not JSON" },
        THintDocumentFailure { "JsonArray", { 200, "application/json", "[1, 2]" }, "not a JSON object" },
        THintDocumentFailure { "NoOutfits", { 200, "application/json", R"({"actions": {}})" },
            "Invalid sessiondump hints json document" },
        THintDocumentFailure { "TooLarge",
            { 200, "application/json",
                hintDocument(R"({"1": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": ")"
                    + QByteArray(int(tutorial::TSessiondumpHints::maximumDocumentBytes), 'a') + R"("}]})") },
            "larger than 4194304 bytes" }),
    [](const ::testing::TestParamInfo<THintDocumentFailure>& info) { return info.param.name; });

} // namespace
} // namespace quarn::game::tests
