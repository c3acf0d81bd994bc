// A real live session over its own sockets against the local game server on 127.0.0.1, on the
// fake clock, with the 50 ms network step called by the test; and the replay of what it recorded.

#include "TGameSessionTestEnvironment.h"
#include "UndeclaredValueRows.h"

#include "authentication/TLoginProtocolMessageHandler.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/session/TChatChannelStorage.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/TCharacterInfoStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "game/TGameActionRouter.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "gamesession/TClientSessiondumpRecorder.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamesession/TSessiondumpGameSession.h"
#include "input/TGameActionActionButtonTriggered.h"
#include "input/TGameActionChangeCharacter.h"
#include "input/TGameActionGatherAll.h"
#include "input/TGameActionLook.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionSessiondumpSkipTo.h"
#include "input/TGameActionSetCurrentChatChannelInputText.h"
#include "input/TGameActionSimple.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TMovementIntentDirection.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/gameplay/TPlayerMovementIntentHandler.h"
#include "minimap/TMinimapTileStorage.h"
#include "protobuf/client_envelope.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sessiondump/TClientPartialSessiondump.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondump/TSessiondumpProgressClockService.h"
#include "sessiondump/TSessiondumpReader.h"
#include "shared/TCrashHandler.h"
#include "shared/TIODeviceReader.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"
#include "support/peers/PeerServerMessages.h"
#include "support/peers/PeerWire.h"
#include "support/peers/TLocalGameServer.h"
#include "support/peers/TPeerGameWorld.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace quarn::game::tests {
namespace {

namespace peers = quarn::testsupport::peers;
using namespace quarn::protobuf::protocol;

// Has to be the same in the login success and on the creature the map brings, because the session
// finds its own player by it. The recording's header and the replayed creature are looked up by it
// as well.
constexpr uint32_t liveSessionPlayerId = 0x10203040;

// The reply the server accepts a login with. World type 2 is the one the session later reports as
// HardcorePvp; the tests of refused replies start from this reply and replace its world and
// tournament types.
peers::TPeerLoginSuccess liveSessionLoginSuccess()
{
    peers::TPeerLoginSuccess success;
    success.playerId = liveSessionPlayerId;
    success.beatDuration = 50;
    success.speedA = 857.36;
    success.speedB = 261.29;
    success.speedC = -4795.01;
    success.worldType = 2;
    return success;
}

// The session's signals as the game client sees them, in order.
class LiveSessionFixture : public ::testing::Test {
protected:
    // Initialises the session but does not connect it, so a test can look at the state before the
    // login or join further signals first. The recorders are attached before any connection
    // exists, so no event of the login is missed.
    void SetUp() override
    {
        auto metaInfo = std::make_shared<TGameserverGameSessionMetaInfo>();
        metaInfo->maximumNumberOfEffects = 400;
        metaInfo->millisecondsForAmbientLightChange = 10200;
        authentication::TGameserverLoginRequestData& request = metaInfo->loginRequestData;
        // These values come back in later checks: the password in the chat text test, the session
        // key, character name and content version in the login the server decodes, and the world
        // name as the first line on the connection.
        request.m_AccountEmail = "odile.fenwright@example.invalid";
        request.m_AccountPassword = "salt-marsh-9";
        request.m_SessionKey = "Harrowgate-session-51e0";
        request.m_ContentVersion = 3120;
        request.m_CharacterLoginData.m_CharacterName = "Odile Fenwright";
        request.m_CharacterLoginData.m_WorldName = "Caldermoor";
        // Both addresses lead to the same local server. The true and false of url are the same
        // distinction that connectionOn makes, so connectionOn(true) is the protected link that
        // logs in first.
        request.m_CharacterLoginData.m_ProtectedAddress = server.url(true).host();
        request.m_CharacterLoginData.m_ProtectedPort = server.url(true).port();
        request.m_CharacterLoginData.m_UnprotectedAddress = server.url(false).host();
        request.m_CharacterLoginData.m_UnprotectedPort = server.url(false).port();

        session = env.makeLiveSession();
        session->initialize(metaInfo);
        record(&IGameSession::connected, "connected");
        record(&IGameSession::disconnected, "disconnected");
        record(&IGameSession::gameLoginChallengeMessage, "challenge");
        record(&IGameSession::loginRampUpFinished, "rampUpFinished");
        record(&IGameSession::worldEntered, "worldEntered");
        record(&IGameSession::pingTimeout, "pingTimeout");
        record(&IGameSession::pingTimeoutRecovered, "pingTimeoutRecovered");
        QObject::connect(session.get(), &IGameSession::connectionError,
            [this](const QString& text) { events.append("connectionError:" + text); });
        // The signal of another object goes into the same list, so its place between the session's
        // own signals can be checked.
        QObject::connect(session->getCharacterConfigurationManager().get(),
            &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
            [this] { events.append("configurationLoaded"); });
    }

    // Some tests release the session themselves, hence the check. One test has already called
    // shutdown on it when this runs, so a second shutdown has to be harmless.
    void TearDown() override
    {
        if (session)
            session->shutdown();
    }

    template <class Signal> void record(Signal signal, const char* name)
    {
        // The lambda takes no arguments, which Qt allows for signals that carry some, so one
        // helper serves signals of different signatures. The name is kept as a pointer and has to
        // outlive the connection, as a string literal does.
        QObject::connect(session.get(), signal, [this, name] { events.append(name); });
    }

    // Runs the session's network step on the fake clock, `step` ms apart, until `condition` holds.
    bool tickUntil(const std::function<bool()>& condition, int64_t step = 0)
    {
        // With the default step of 0 the fake clock stands still while real sockets do their work,
        // so waiting for a packet does not bring a ping or time-out nearer. Tests that wait for a
        // back-off or a closing link pass 50. The clock moves before the network step and the
        // condition is asked after it.
        return testsupport::waitUntil([&] {
            env.clock->advanceMilliseconds(step);
            session->onTick();
            return condition();
        });
    }

    // Runs the session's network step for a while of real time with the fake clock standing,
    // so that whatever was on its way has arrived.
    void settle()
    {
        // Real time has to be measured here, since the fake clock does not move. Tests call this
        // before they check that something did not happen, or happened just once, because there is
        // no condition to wait for in those cases.
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 200) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            session->onTick();
        }
    }

    // Counts from the start of the session and is not reset, so tests compare with 1 and later
    // with 2. It looks at the first byte of each packet's message, which is the opcode.
    int clientMessages(uint8_t opcode) const
    {
        int count = 0;
        // The empty check keeps at(0) within the message. The cast matters where char is signed:
        // an opcode of 200 would otherwise read as -56 and not match.
        for (const peers::TPeerClientPacket& packet : world.clientPackets())
            if (!packet.message.isEmpty() && uint8_t(packet.message.at(0)) == opcode)
                ++count;
        return count;
    }

    // Connects, lets the server accept the login and waits for the login success to be handled.
    void logIn()
    {
        // A failed ASSERT in this helper leaves the helper alone and not the test, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE. The reply is sent once the server has read
        // the login, so it cannot overtake it.
        session->connectToGameserver();
        ASSERT_TRUE(tickUntil([&] { return world.logins().size() == 1; }));
        world.send(peers::loginSuccess(liveSessionLoginSuccess()));
        ASSERT_TRUE(tickUntil([&] { return session->getLoginProtocolMessageHandler()->isGameLoginSuccessful(); }));
    }

    // Records the clock time of every ping the session queues.
    void recordPings()
    {
        // Call this before the login: the first ping is queued in the very step that handles the
        // login success. The time noted is that of queueing, not of arrival at the server.
        QObject::connect(session->getProtocolMessageQueue().get(),
            &protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const std::shared_ptr<GameclientMessage>& message) {
                if (message->HasExtension(GameclientMessagePing::payload))
                    pingTimes.push_back(env.clock->milliseconds());
            });
        QObject::connect(session.get(), &IGameSession::pingTimeout,
            [this] { pingTimeoutTimes.push_back(env.clock->milliseconds()); });
    }

    // Runs `milliseconds` of the 50 ms step on the fake clock.
    void tickFor(int64_t milliseconds)
    {
        // The time is rounded up to whole steps, so 120 would run three of them, 150 ms. Unlike
        // settle, this does not run the Qt event loop itself.
        for (int64_t passed = 0; passed < milliseconds; passed += 50) {
            env.clock->advanceMilliseconds(50);
            session->onTick();
        }
    }

    // The order of these members matters. The world is built from the server, and the session,
    // made from the environment, is destroyed before the environment and the server are.
    TGameSessionTestEnvironment env;
    peers::TLocalGameServer server;
    peers::TPeerGameWorld world { server, peers::EPeerCompression::ContinuousStream };
    std::shared_ptr<TTestGameserverGameSession> session;
    // One list for all recorded signals, so a single comparison checks their order and that
    // nothing extra came in between.
    QStringList events;
    std::vector<int64_t> pingTimes;
    std::vector<int64_t> pingTimeoutTimes;
};

TEST_F(LiveSessionFixture, LogsInEntersTheWorldFinishesTheRampUpAndShutsDown)
{
    EXPECT_EQ(session->getConnectionState(), network::EConnectionsUsed::None);
    ASSERT_NO_FATAL_FAILURE(logIn());

    const peers::TPeerLogin& login = world.logins().front();
    EXPECT_EQ(world.connectionOn(true)->firstLine(), "Caldermoor");
    EXPECT_TRUE(login.blockWellFormed) << "the built-in public key matches the server's private one";
    EXPECT_EQ(login.characterName, "Odile Fenwright");
    EXPECT_EQ(login.sessionKey, "Harrowgate-session-51e0");
    EXPECT_EQ(login.contentVersion, 3120);
    EXPECT_NE(session->getConnectionState(), network::EConnectionsUsed::None);
    // The login success leaves no entry, because its signal is not among the recorded ones. The
    // world has not been entered yet either.
    EXPECT_EQ(events, QStringList({ "connected", "challenge" }));

    // The option "inspection by all" is off: the server is told to refuse it (command 7).
    world.send(peers::worldEntered());
    ASSERT_TRUE(tickUntil([&] { return clientMessages(GAMECLIENT_MESSAGE_TYPE_INSPECTPLAYER) == 1; }));
    for (const peers::TPeerClientPacket& packet : world.clientPackets()) {
        if (uint8_t(packet.message.at(0)) == GAMECLIENT_MESSAGE_TYPE_INSPECTPLAYER) {
            // What follows the opcode is compared as a whole, so an additional byte would fail
            // here as well as a wrong command.
            EXPECT_EQ(packet.message.mid(1), QByteArray(1, char(7)));
        }
    }

    world.send(
        peers::playerDataBasic(true, 1893456000, 3, { 11, 23 }) + peers::playerDataCurrent(185, 190, 40000, 4200, 8));
    world.send(peers::playerDataCurrent(180, 190, 40000, 4300, 8));
    ASSERT_TRUE(tickUntil([&] { return events.contains("rampUpFinished"); }));
    // The wait above ends at the first rampUpFinished. Running on for a while lets a second one,
    // or a late disconnect, show up in the exact comparison.
    settle();
    EXPECT_EQ(events, QStringList({ "connected", "challenge", "worldEntered", "rampUpFinished" }));

    session->shutdown();
    int decoded = 0;
    // Joined after the shutdown, so it counts just what the queue still hands on from then on. The
    // queue object itself is still there after a shutdown.
    QObject::connect(session->getProtocolMessageQueue().get(), &protocol::TProtocolMessageQueue::receivedMessage,
        [&decoded] { ++decoded; });
    const int packetsBefore = world.clientPackets().size();
    // One message in each direction. On a running session the ping would be decoded and answered,
    // and the walk request would reach the server, as other tests here show.
    world.send(peers::ping());
    session->getPlayerProtocolMessageHandler()->goNorth();
    settle();
    EXPECT_EQ(decoded, 0) << "nothing is decoded after shutdown";
    EXPECT_EQ(world.clientPackets().size(), packetsBefore) << "nothing is sent after shutdown";
}

TEST_F(LiveSessionFixture, TellsWhetherAChatTextHoldsTheLoginsPassword)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    // The password may stand anywhere in the text, but it has to be there whole and in the same
    // case. "salt-marsh" is refused because the closing "-9" is missing, and an empty text holds
    // no password.
    EXPECT_TRUE(session->textContainsLoginSecret("my password is salt-marsh-9, see?"));
    EXPECT_TRUE(session->textContainsLoginSecret("salt-marsh-9"));
    EXPECT_FALSE(session->textContainsLoginSecret("SALT-MARSH-9"));
    EXPECT_FALSE(session->textContainsLoginSecret("salt-marsh"));
    EXPECT_FALSE(session->textContainsLoginSecret(QString()));
    // A session that is not live holds no password.
    EXPECT_FALSE(env.makeReplaySession()->textContainsLoginSecret("salt-marsh-9"));
}

TEST_F(LiveSessionFixture, EntersTheWorldFromThePendingStateButAfterADeathOnlyThroughTheDialog)
{
    int gameLogins = 0;
    QObject::connect(session.get(), &IGameSession::gameLoginSuccessful, [&gameLogins] { ++gameLogins; });
    std::vector<int> deathTypes;
    // Type and factor are packed into one number so that a single vector compares both: type 1
    // with factor 75 gives 1 * 1000 + 75 = 1075. This stays unambiguous while the factor is below
    // 1000.
    QObject::connect(session->getGameProtocolMessageHandler().get(),
        &TGameProtocolMessageHandler::requestOpenDeathDialog,
        [&deathTypes](
            EDeathType type, TFairFightFactor factor, bool) { deathTypes.push_back(int(type) * 1000 + factor); });
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_EQ(gameLogins, 1);
    EXPECT_EQ(session->getWorldType(), EWorldType::HardcorePvp);

    // Nobody asks for the world here: the session answers the pending state with the enter request
    // by itself.
    world.send(peers::pendingStateEntered());
    ASSERT_TRUE(tickUntil([&] { return clientMessages(GAMECLIENT_MESSAGE_TYPE_ENTERWORLD) == 1; }));
    for (const peers::TPeerClientPacket& packet : world.clientPackets()) {
        if (uint8_t(packet.message.at(0)) == GAMECLIENT_MESSAGE_TYPE_ENTERWORLD) {
            EXPECT_EQ(packet.message.size(), 1) << "the request carries nothing but its opcode";
        }
    }

    world.send(peers::dead(0, 75, false));
    ASSERT_TRUE(tickUntil([&] { return !deathTypes.empty(); }));
    EXPECT_EQ(deathTypes, std::vector<int> { 1075 }) << "an unfair death with factor 75";
    // The same message that brought a request before must bring none now. The session has to
    // remember the death, since nothing in this message tells the two cases apart.
    world.send(peers::pendingStateEntered());
    settle();
    EXPECT_EQ(clientMessages(GAMECLIENT_MESSAGE_TYPE_ENTERWORLD), 1) << "the death dialog was not accepted yet";

    // Stands in for the player accepting the death dialog. Only now does the count go from 1 to 2.
    session->getGameProtocolMessageHandler()->emitSendEnterWorldMessage();
    EXPECT_TRUE(tickUntil([&] { return clientMessages(GAMECLIENT_MESSAGE_TYPE_ENTERWORLD) == 2; }));
    // Coming back after a death enters the world again but is not a new login.
    EXPECT_EQ(gameLogins, 1);
}

TEST_F(LiveSessionFixture, AfterAnUnknownOpcodeTheNextPacketIsDecodedNormally)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    // Made after the login, so that messages logged while connecting are not counted below.
    testsupport::TLogMessageCollector critical;
    // Both messages travel in one packet, the unknown one first. If the rest of the packet were
    // still read, worldEntered would appear among the events.
    world.send(QByteArray(1, char(77)) + peers::worldEntered());
    world.send(peers::ping());
    // The answer to the second packet also marks the moment at which the first one has been dealt
    // with, so the log can be read now.
    ASSERT_TRUE(tickUntil([&] { return clientMessages(GAMECLIENT_MESSAGE_TYPE_PINGBACK) == 1; }));

    ASSERT_EQ(critical.messages().size(), 1) << critical.text().toStdString();
    EXPECT_TRUE(critical.messages().front().startsWith("Error while processing network packet"));
    EXPECT_TRUE(critical.messages().front().contains("Unknown Gameserver Message: 77"));
    EXPECT_EQ(events, QStringList({ "connected", "challenge" })) << "the rest of the packet is dropped, the link stays";
}

TEST_F(LiveSessionFixture, PingsOnlyAfterTheGameLoginAndReportsOneTimeOut)
{
    // Joined before connecting, so that a ping sent too early would be noticed.
    recordPings();
    // The steps of logIn are taken one by one here, because the time between the login request and
    // its success is what this part is about.
    session->connectToGameserver();
    ASSERT_TRUE(tickUntil([&] { return world.logins().size() == 1; }));
    // Longer than the 15000 ms after which a time-out is reported further down, so a ping state
    // that ran before the login would have shown both a ping and a time-out.
    tickFor(20000);
    EXPECT_TRUE(pingTimes.empty()) << "no ping before the login succeeded";
    EXPECT_TRUE(pingTimeoutTimes.empty());

    world.send(peers::loginSuccess(liveSessionLoginSuccess()));
    ASSERT_TRUE(tickUntil([&] { return session->getLoginProtocolMessageHandler()->isGameLoginSuccessful(); }));
    // The wait above does not move the clock, so this is also the time at which the success was
    // handled, and the first ping lies at 0.
    const int64_t login = env.clock->milliseconds();
    tickFor(30000);

    std::vector<int64_t> sinceLogin;
    for (int64_t time : pingTimes)
        sinceLogin.push_back(time - login);
    // One ping every 5000 ms until the time-out. At 15000 the time-out comes instead of a fourth
    // ping, and the remaining 15000 ms of the run bring neither another ping nor another time-out.
    EXPECT_EQ(sinceLogin, (std::vector<int64_t> { 0, 5000, 10000 }));
    ASSERT_EQ(pingTimeoutTimes.size(), 1u);
    EXPECT_EQ(pingTimeoutTimes.front() - login, 15000);
    // The pings above were noted when they were queued; this waits until the same three have
    // arrived at the server.
    EXPECT_TRUE(tickUntil([&] { return clientMessages(GAMECLIENT_MESSAGE_TYPE_PING) == 3; }));

    // A late answer to the first ping ends the time-out; the two later pings are still
    // unanswered, so the latency shown is the estimate of the older one.
    world.send(peers::pingBack());
    ASSERT_TRUE(tickUntil([&] { return events.contains("pingTimeoutRecovered"); }));
    EXPECT_EQ(events.count("pingTimeout"), 1);
    EXPECT_EQ(events.count("pingTimeoutRecovered"), 1);
    // The clock stands at login + 30000. The answer settles the ping sent at 0, so the oldest open
    // one is that of 5000: 30000 - 5000 = 25000. It is an estimate and not a measured round trip,
    // hence not valid.
    EXPECT_EQ(session->getNetworkLatency().latency.count(), 25000);
    EXPECT_FALSE(session->getNetworkLatency().valid);
}

TEST_F(LiveSessionFixture, EstimatesTheLatencyOfAnUnansweredPingInSteps)
{
    EXPECT_EQ(session->getNetworkLatency().latency.count(), 0);
    EXPECT_FALSE(session->getNetworkLatency().valid);
    // Has to come before logIn, as the ages below are counted from the ping that the login step
    // sends.
    recordPings();
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_EQ(pingTimes.size(), 1u) << "the first ping goes out in the step that handled the login";

    // Up to and including an age of 1000 ms the latency stays at 0. Above that the age is shown
    // rounded down to a multiple of 500: 1001 and 1499 give 1000, 1500 gives 1500.
    const struct {
        int64_t age;
        int64_t latency;
    } rows[] = { { 1000, 0 }, { 1001, 1000 }, { 1499, 1000 }, { 1500, 1500 } };
    for (const auto& row : rows) {
        // Sets the clock to an absolute time instead of moving it on, so each row is independent
        // of the one before. The clock takes nanoseconds, hence the factor of a million.
        env.clock->setNanoseconds((pingTimes.front() + row.age) * 1000000);
        session->onTick();
        EXPECT_EQ(session->getNetworkLatency().latency.count(), row.latency) << "age " << row.age;
        EXPECT_FALSE(session->getNetworkLatency().valid) << "age " << row.age;
    }
}

TEST_F(LiveSessionFixture, DropsRequestsWhileNoConnectionIsUp)
{
    // Asked before connectToGameserver, when there is no link to send on.
    session->getPlayerProtocolMessageHandler()->goNorth();
    ASSERT_NO_FATAL_FAILURE(logIn());
    settle();
    EXPECT_EQ(clientMessages(GAMECLIENT_MESSAGE_TYPE_GONORTH), 0) << "a dropped request is not sent later";
    // The same call once the link is up. Its single arrival shows that the earlier request was
    // lost for want of a connection and was not kept back to go out with this one.
    session->getPlayerProtocolMessageHandler()->goNorth();
    EXPECT_TRUE(tickUntil([&] { return clientMessages(GAMECLIENT_MESSAGE_TYPE_GONORTH) == 1; }));
    EXPECT_FALSE(events.join(' ').contains("connectionError"));
}

TEST_F(LiveSessionFixture, ActionsOnTheSessionsBusLeaveAsOneRequestOfTheirHandler)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    // Recorded by this test alone; the other tests compare the event list without it.
    record(&IGameSession::showCharacterSelectionDialog, "characterSelection");
    const auto field = std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        worldmap::TWorldMapCoordinate { 1204, 877, 7 }, 1);
    const std::shared_ptr<TGameActionRouter> bus = session->getGameActionRouter();

    bus->handleGameAction(std::make_shared<input::TGameActionLook>(
        field, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031)));
    bus->handleGameAction(std::make_shared<input::TGameActionGatherAll>(
        field, std::make_shared<input::TObjectApperanceTypeGameActionContext>(19250)));
    // Unlike the two actions before it, this one is checked by a signal of the session instead of
    // a request at the server.
    bus->handleGameAction(std::make_shared<input::TGameActionChangeCharacter>());

    EXPECT_TRUE(tickUntil([&] {
        return clientMessages(GAMECLIENT_MESSAGE_TYPE_LOOK) == 1
            && clientMessages(GAMECLIENT_MESSAGE_TYPE_GATHER_ALL) == 1;
    }));
    // The wait above ends as soon as each count is 1. After the settling time a handler joined to
    // the bus twice would show up as a count of 2.
    settle();
    EXPECT_EQ(clientMessages(GAMECLIENT_MESSAGE_TYPE_LOOK), 1);
    EXPECT_EQ(clientMessages(GAMECLIENT_MESSAGE_TYPE_GATHER_ALL), 1);
    EXPECT_EQ(events.count("characterSelection"), 1) << "the session passes the generic handler's request on";
}

TEST_F(LiveSessionFixture, DialogAnswersEditedTextsBlessingRequestsAndDropsOnTheMapReachTheServerOnce)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    const auto field = std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        worldmap::TWorldMapCoordinate { 1204, 877, 7 }, 1);
    const auto object = std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031);
    // Onto the next field, then onto its own one, which moves nothing.
    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionMoveObject>(field, object, 5,
        std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate { 1205, 877, 7 })));
    // Source and target are the same field, so no request may leave. That is why two move actions
    // are expected to give one MOVEOBJECT at the server.
    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionMoveObject>(field, object, 5,
        std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate { 1204, 877, 7 })));
    session->getServerModalDialogProtocolMessageHandler()->answerModalDialog(31, 2, 255);
    TEditTextProtocolMessageHandler* editText = session->getEditTextProtocolMessageHandler().get();
    editText->submitEditList(88, "Bram", EEditListType::HouseGuests);
    // Window texts and guild messages are tested from the handler's signals on: the test emits
    // them itself, so no dialog is needed.
    GameclientMessageEditText letter;
    letter.set_window_id(77);
    letter.set_text("Fair winds");
    emit editText->sendEditText(letter);
    GameclientMessageEditGuildMessage guildMessage;
    guildMessage.set_text("Muster at dusk");
    emit editText->sendEditGuildMessage(guildMessage);
    session->getBlessingsProtocolMessageHandler()->requestBlessingsDialogFromServer();

    // One list serves both the wait and the count, so a request added here is checked in both.
    const std::vector<EGameclientMessageType> requests { GAMECLIENT_MESSAGE_TYPE_MOVEOBJECT,
        GAMECLIENT_MESSAGE_TYPE_ANSWERMODALDIALOG, GAMECLIENT_MESSAGE_TYPE_EDITLIST, GAMECLIENT_MESSAGE_TYPE_EDITTEXT,
        GAMECLIENT_MESSAGE_TYPE_EDITGUILDMESSAGE, GAMECLIENT_MESSAGE_TYPE_BLESSINGSDIALOG };
    // Waits for at least one of each kind and leaves the exact count to the loop below. A doubled
    // request then fails there under its own name instead of as a wait that ran out.
    EXPECT_TRUE(tickUntil([&] {
        return std::all_of(requests.begin(), requests.end(),
            [&](EGameclientMessageType type) { return clientMessages(uint8_t(type)) >= 1; });
    }));
    settle();
    for (const EGameclientMessageType type : requests)
        EXPECT_EQ(clientMessages(uint8_t(type)), 1) << EGameclientMessageType_Name(type);
}

// The player stands on a map the server sent, with the explored map's costs around it.
class LiveSessionMovementFixture : public LiveSessionFixture {
protected:
    // Logs in, brings the player onto the map and then starts to write down the journey, which is
    // therefore empty when the test makes its first move. It uses fatal assertions, so callers
    // need ASSERT_NO_FATAL_FAILURE.
    void enterTheMap()
    {
        ASSERT_NO_FATAL_FAILURE(logIn());
        peers::TPeerPlayerCreature player;
        player.id = liveSessionPlayerId;
        player.name = "Odile Fenwright";
        player.lookType = 131;
        player.speed = 220;
        // As the client does: the explored map reaches the session before the map arrives.
        session->setMapStorages(tileStorage, {}, {});
        world.send(peers::fullMapWithPlayer(1204, 877, 7, 4521, player));
        ASSERT_TRUE(tickUntil([&] { return !session->getPlayerCreature().expired(); }));
        // The session's map handler told the explored map what the server described.
        ASSERT_EQ(tileStorage->getCurrentFloor(), 7);
        // Tiles are found by their corner: 1204 and 877 rounded down to multiples of 256 give 1024
        // and 768. The cost map has to agree with the tile that covers the player's field.
        EXPECT_EQ(tileStorage->getWaypointCostMap().getWaypointCost({ 1204, 877, 7 }),
            tileStorage->getTiles().at({ 1024, 768, 7 })->getWaypointCost({ 1204, 877, 7 }));
        EXPECT_EQ(tileStorage->getWaypointCostMap().getWaypointCost({ 1205, 877, 7 }), 255) << "no ground there";

        // What the bus carries and when the walk leaves, in one order.
        QObject::connect(session->getGameActionRouter()->getInternalRouter(),
            &TInternalGameActionRouter::publishGameActionInternal,
            [this](const std::shared_ptr<input::IGameAction>& action) { journey.push_back(action->getType()); });
        input::TPlayerMovementIntentHandler* movement = session->movementIntentHandler().get();
        // The walk may leave as a single step or as a path. Both write the same 0, so the order
        // can be checked without fixing which of them is used.
        QObject::connect(movement, &input::TPlayerMovementIntentHandler::sendGoEast, [this] { journey.push_back(0); });
        QObject::connect(movement, &input::TPlayerMovementIntentHandler::sendGoPath, [this] { journey.push_back(0); });
    }

    int steps() const
    {
        // Adds both forms of the request, for the same reason that both signals write a 0: a walk
        // sent once as a step and again as a path would count as 2.
        return clientMessages(GAMECLIENT_MESSAGE_TYPE_GOEAST) + clientMessages(GAMECLIENT_MESSAGE_TYPE_GOPATH);
    }

    // Action types on the bus; 0 marks the step request.
    std::vector<int32_t> journey;
    // Shared between the test and the session, which fills it; the test reads the costs from here.
    std::shared_ptr<minimap::TMinimapTileStorage> tileStorage = std::make_shared<minimap::TMinimapTileStorage>();
};

TEST_F(LiveSessionMovementFixture, AWalkIntentOnTheBusIsAnnouncedThenStepsOnTheServer)
{
    ASSERT_NO_FATAL_FAILURE(enterTheMap());
    session->getGameActionRouter()->handleGameAction(
        std::make_shared<input::TGameActionPlayerMovementIntent>(std::make_shared<input::TMovementIntentDirection>(2)));

    ASSERT_TRUE(tickUntil([&] { return steps() == 1; }));
    // Finds the point at which the walk left. The searches that follow stop there, so what the bus
    // carries afterwards cannot satisfy them.
    const auto walkAt = std::find(journey.begin(), journey.end(), 0);
    ASSERT_NE(walkAt, journey.end());
    // std::find returns the end of its range when nothing matches, so comparing with walkAt means
    // "not found before the walk". The second search starts at the first one's hit, which demands
    // the order 146, then 36, then the step.
    const auto walkStartedAt = std::find(journey.begin(), walkAt, 146);
    EXPECT_NE(walkStartedAt, walkAt) << "the walk is announced before it leaves";
    EXPECT_NE(std::find(walkStartedAt, walkAt, 36), walkAt) << "following ends before the walk leaves";
    settle();
    EXPECT_EQ(steps(), 1);
}

TEST_F(LiveSessionMovementFixture, TheMovementTimerWaitsUntilTheRequestedTimeOrNotAtAll)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    const QTimer& timer = session->movementTimer();
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);
    struct TRow {
        int64_t dueFromNow;
        int interval;
    };
    // A time that lies ahead becomes the interval, and one that has passed becomes 0: due 120 ms
    // from now waits 120, due 500 ms ago fires as soon as the event loop runs. A negative interval
    // must not reach the timer.
    for (const TRow& row : { TRow { 120, 120 }, TRow { 0, 0 }, TRow { -500, 0 }, TRow { 1, 1 } }) {
        // The handler asks with an absolute time. As the fake clock stands still, the session's
        // subtraction gives back exactly dueFromNow.
        emit session->movementIntentHandler()->requestTimedCallback(
            ::shared::TMilliseconds(env.clock->milliseconds() + row.dueFromNow));
        // The timer is still active here because no event loop runs between the request and the
        // check, not even for an interval of 0. Each row starts it anew.
        EXPECT_TRUE(timer.isActive()) << "due " << row.dueFromNow;
        EXPECT_EQ(timer.interval(), row.interval) << "due " << row.dueFromNow;
    }
}

TEST_F(LiveSessionMovementFixture, TheStopActionSendsOneCancel)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    // The action carries just its type number. The handler that picks 192 off the bus has to turn
    // it into a cancel, and the settling time below would show a second one.
    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionSimple>(192));
    ASSERT_TRUE(tickUntil([&] { return clientMessages(GAMECLIENT_MESSAGE_TYPE_CANCEL) == 1; }));
    settle();
    EXPECT_EQ(clientMessages(GAMECLIENT_MESSAGE_TYPE_CANCEL), 1);
}

TEST_F(LiveSessionFixture, APressedActionButtonPublishesItsSettingsActionOnTheBus)
{
    // A working copy of the options. The changes made through the reference below take effect with
    // setHotkeyOptions and not before.
    config::THotkeyOptions hotkeys = env.clientOptions->getHotkeyOptions();
    // The pair 2, 9 names the button and has to be the same as in the press further down.
    config::TQuarnHotkeyActionSetting& setting
        = hotkeys.hotkeySets[hotkeys.currentHotkeySetName].actionBarMappings.buttonSetting(2, 9);
    setting.chatText = QStringLiteral("exura infir");
    setting.sendAutomatically = true;
    env.clientOptions->setHotkeyOptions(hotkeys);
    std::vector<std::shared_ptr<input::IGameAction>> onTheBus;
    QObject::connect(session->getGameActionRouter()->getInternalRouter(),
        &TInternalGameActionRouter::publishGameActionInternal,
        [&](const std::shared_ptr<input::IGameAction>& action) { onTheBus.push_back(action); });

    // No login is needed, since the press is turned into another action within the session. Both
    // actions are on the bus by the time this call returns.
    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionActionButtonTriggered>(2, 9));
    // The button's action is published while the press is handed round, so this recorder, the
    // bus's last receiver, sees it first.
    ASSERT_EQ(onTheBus.size(), 2u) << "the press and the button's action";
    EXPECT_EQ(onTheBus.back()->getType(), 234);
    const auto chat = std::dynamic_pointer_cast<input::TGameActionSetCurrentChatChannelInputText>(onTheBus.front());
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->getText(), QStringLiteral("exura infir"));
    // The setting holds plain text; that it is a spell is found out when the action is made from
    // it.
    EXPECT_TRUE(chat->getIsSpell());
}

TEST_F(LiveSessionFixture, ASecondLoginSuccessRestartsOnlyThePingState)
{
    recordPings();
    ASSERT_NO_FATAL_FAILURE(logIn());
    peers::TPeerPlayerCreature odile;
    odile.id = liveSessionPlayerId;
    odile.name = "Odile Fenwright";
    odile.lookType = 131;
    odile.speed = 220;
    world.send(
        peers::fullMapWithPlayer(1204, 877, 7, 4521, odile) + peers::playerDataCurrent(185, 190, 40000, 4200, 8));
    ASSERT_TRUE(tickUntil([&] { return events.contains("rampUpFinished"); }));
    EXPECT_EQ(events.count("configurationLoaded"), 1) << "the entering character's configuration is loaded";
    // Past the time-out, so the ping state has run its course: three pings at 0, 5000 and 10000 ms
    // and then no more, although the time goes on.
    tickFor(20000);
    ASSERT_EQ(pingTimes.size(), 3u);

    // What the server sends when a connection of the session comes back.
    world.send(peers::loginSuccess(liveSessionLoginSuccess()) + peers::fullMapWithPlayer(1204, 877, 7, 4521, odile)
        + peers::playerDataCurrent(185, 190, 40000, 4200, 8));
    // The clock does not move during this wait, so the fourth ping cannot come from the interval.
    // It is the first ping of a ping state that the second login success started afresh.
    ASSERT_TRUE(tickUntil([&] { return pingTimes.size() == 4; }));
    settle();
    // The same ramp-up messages arrived a second time, yet both counts stay at 1 and the player's
    // creature is still held.
    EXPECT_EQ(events.count("rampUpFinished"), 1);
    EXPECT_EQ(events.count("configurationLoaded"), 1) << "the same character keeps its loaded configuration";
    EXPECT_FALSE(session->getPlayerCreature().expired());
}

TEST_F(LiveSessionFixture, ASecondConnectionThatDropsComesBackWithinTheSession)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    peers::TPeerPlayerCreature odile;
    odile.id = liveSessionPlayerId;
    odile.name = "Odile Fenwright";
    odile.lookType = 131;
    world.send(
        peers::fullMapWithPlayer(1204, 877, 7, 4521, odile) + peers::playerDataCurrent(185, 190, 40000, 4200, 8));
    ASSERT_TRUE(tickUntil([&] { return events.contains("rampUpFinished"); }));

    // The server offers the second link with a text of its own, which the client has to present
    // when it logs in there. That ties the second link to this session.
    world.send(peers::readyForSecondaryConnection("tide-lantern-3"));
    ASSERT_TRUE(tickUntil([&] { return world.secondaryLogins().size() == 1; }, 50));
    ASSERT_TRUE(tickUntil([&] { return session->getConnectionState() == network::EConnectionsUsed::Both; }));
    EXPECT_EQ(world.secondaryLogins().front().serverText, "tide-lantern-3");

    // Closes the second link from the server's side. The state has to fall back to Primary and not
    // to None, since the first link is untouched.
    world.connectionOn(false)->drop();
    ASSERT_TRUE(tickUntil([&] { return session->getConnectionState() == network::EConnectionsUsed::Primary; }, 50));
    // Reconnecting waits on the fake clock, so this wait moves it on by 50 ms a round; with a step
    // of 0 the pause would not pass.
    ASSERT_TRUE(tickUntil([&] { return world.secondaryLogins().size() == 2; }, 50)) << "reconnected after back-off";
    ASSERT_TRUE(tickUntil([&] { return session->getConnectionState() == network::EConnectionsUsed::Both; }));

    // The answer goes out on every connection that is logged in.
    world.send(peers::ping(), peers::TPeerGameWorld::ESendTo::Unprotected);
    EXPECT_TRUE(tickUntil([&] { return clientMessages(GAMECLIENT_MESSAGE_TYPE_PINGBACK) >= 1; }));
    EXPECT_EQ(events, QStringList({ "connected", "challenge", "configurationLoaded", "rampUpFinished" }))
        << "no disconnect, no second challenge, ramp-up or configuration load";
    EXPECT_FALSE(session->getPlayerCreature().expired());
    // The first link was not logged in a second time.
    EXPECT_EQ(world.logins().size(), 1);
}

TEST_F(LiveSessionFixture, ASessionDroppedWhileConnectedClosesItsSockets)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    // These two messages may still be under way when the session is released on the next line.
    // They must neither keep it alive nor reach the recorded events.
    world.send(peers::ping() + peers::worldEntered());
    // No shutdown comes first: giving up the test's reference alone has to end the session and its
    // sockets. TearDown finds the pointer empty and leaves it alone.
    session.reset();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !world.connectionOn(true)->isOpen(); }));
    // A session that is released goes silently, without a disconnected signal.
    EXPECT_EQ(events, QStringList({ "connected", "challenge" }));
}

// How the link to the server can end without the session asking for it, and the text the
// game client is given.
struct TLinkEnd {
    // Becomes the end of the test's name, for which googletest accepts letters, digits and
    // underscores.
    const char* name;
    // Runs after the login, on the server's side of the link.
    std::function<void(peers::TPeerGameWorld&)> end;
    // The text after "connectionError:", compared in full.
    const char* error;
};

class LiveSessionLinkEnds : public LiveSessionFixture, public ::testing::WithParamInterface<TLinkEnd> { };

TEST_P(LiveSessionLinkEnds, ReachTheClientAsOneErrorAndOneDisconnect)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    GetParam().end(world);
    ASSERT_TRUE(tickUntil([&] { return events.contains("disconnected"); }, 50));
    // Another 10 seconds of steps after the end, enough to show a repeated error or a new attempt
    // to connect in the checks below.
    tickFor(10000);
    EXPECT_EQ(events,
        QStringList({ "connected", "challenge", QString("connectionError:") + GetParam().error, "disconnected" }));
    EXPECT_EQ(session->getConnectionState(), network::EConnectionsUsed::None);
    EXPECT_EQ(server.connections().size(), 1) << "the session does not connect again by itself";
}

// In the first case the server hangs up. In the second the link itself is sound, but a frame
// announces 3 bytes where its header word alone takes 4, so the client has to give up the link
// from its own side.
INSTANTIATE_TEST_SUITE_P(LiveSession, LiveSessionLinkEnds,
    ::testing::Values(TLinkEnd { "ServerCloses", [](peers::TPeerGameWorld& world) { world.connectionOn(true)->drop(); },
                          "The remote host closed the connection" },
        TLinkEnd { "BrokenFrame",
            [](peers::TPeerGameWorld& world) { world.sendRaw(peers::frameWithLength(3, 9, "abc")); },
            "frame length 3 is below the 4 bytes of its header word" }),
    [](const ::testing::TestParamInfo<TLinkEnd>& info) { return std::string(info.param.name); });

struct TBadLoginReply {
    const char* name;
    // In each row one of the two types is out of range and the other acceptable, so the error can
    // be put down to one value: 9 beside 0, or 2 beside 3.
    uint8_t worldType;
    uint8_t tournamentType;
    // A piece of the error text that has to name what was refused. The fixed beginning of the
    // error is checked separately.
    const char* refusedValue;
    // What the packet holds before and after the reply: whatever else of it is lost, the reply's loss ends the login.
    QByteArray before = {};
    // Defaults to nothing, like the part before, so the plain rows can leave both out.
    QByteArray after = {};
};

class LiveSessionBadLoginReplies : public LiveSessionFixture, public ::testing::WithParamInterface<TBadLoginReply> { };

TEST_P(LiveSessionBadLoginReplies, EndTheConnectionInsteadOfStallingTheLogin)
{
    // logIn cannot be used here, because it waits for a success that must not come.
    session->connectToGameserver();
    ASSERT_TRUE(tickUntil([&] { return world.logins().size() == 1; }));
    peers::TPeerLoginSuccess reply = liveSessionLoginSuccess();
    reply.worldType = GetParam().worldType;
    reply.tournamentType = GetParam().tournamentType;
    // Joined into one packet on purpose: a failure elsewhere in the packet must not hide that the
    // reply was refused.
    world.send(GetParam().before + peers::loginSuccess(reply) + GetParam().after);
    ASSERT_TRUE(tickUntil([&] { return events.contains("disconnected"); }, 50));

    // Fatal, because the entries are read by index below. Four events mean that one error and one
    // disconnect followed the connection.
    ASSERT_EQ(events.size(), 4) << events.join(" | ").toStdString();
    EXPECT_EQ(events.mid(0, 2), QStringList({ "connected", "challenge" }));
    const QString error = events.at(2);
    EXPECT_TRUE(error.startsWith("connectionError:The game server's login reply cannot be used:"))
        << error.toStdString();
    EXPECT_TRUE(error.contains(GetParam().refusedValue)) << error.toStdString();
    EXPECT_EQ(events.at(3), "disconnected");
    EXPECT_FALSE(session->getLoginProtocolMessageHandler()->isGameLoginSuccessful());
    // Gives an enter request that a following pending state might have caused the time to reach
    // the server.
    settle();
    EXPECT_EQ(clientMessages(GAMECLIENT_MESSAGE_TYPE_ENTERWORLD), 0) << "the session entered a world it had refused";
}

INSTANTIATE_TEST_SUITE_P(LiveSession, LiveSessionBadLoginReplies,
    ::testing::Values(TBadLoginReply { "WorldType", 9, 0, "invalid protocol world type enum value" },
        TBadLoginReply { "TournamentType", 2, 3, "EWorldTournamentType 3 couldn't be converted" },
        // A text of a mode the protocol does not declare cannot be read.
        TBadLoginReply { "WorldTypeBeforeAMessageThatCannotBeRead", 9, 0, "invalid protocol world type enum value", {},
            peers::textMessage(55, "The tide turns.") },
        // The container handler refuses to empty an inventory position 14, which is no slot.
        TBadLoginReply { "WorldTypeAfterARefusedMessage", 9, 0, "invalid protocol world type enum value",
            QByteArray::fromHex("790e") },
        TBadLoginReply { "WorldTypeBetweenARefusedMessageAndOneThatCannotBeRead", 9, 0,
            "invalid protocol world type enum value", QByteArray::fromHex("790e"),
            peers::textMessage(55, "The tide turns.") },
        // What follows a refused reply in its packet is not acted on: the pending state does not enter the world.
        TBadLoginReply { "WorldTypeBeforeThePendingState", 9, 0, "invalid protocol world type enum value", {},
            peers::pendingStateEntered() + peers::worldEntered() }),
    [](const ::testing::TestParamInfo<TBadLoginReply>& info) { return std::string(info.param.name); });

TEST(LiveSession, RefusesStartParametersOfAnotherKind)
{
    TGameSessionTestEnvironment env;
    const std::shared_ptr<TGameserverGameSession> session = env.makeLiveSession();
    try {
        // The environment's own parameters are those of a replay, which is the wrong kind for a
        // live session.
        session->initialize(env.metaInfo);
        FAIL() << "a replay's start parameters were accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    // A session whose initialize threw has nothing set up yet, but its owner may still shut it
    // down or tick it.
    EXPECT_NO_THROW(session->shutdown());
    EXPECT_NO_THROW(session->onTick());
}

// The header of a recorded dump, after every packet of it was walked through.
sessiondump::TSessiondumpMetadata walkedSessionRecording(const QByteArray& bytes, int& packetCount)
{
    // Reads the bytes from memory through the same factory and processor that a recording from
    // disk would use, so a recording passes here if it can be played. The processor has to be
    // initialised before its packets are asked for.
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(bytes);
    auto device = std::make_shared<shared::TIODeviceReader>(QDataStream::LittleEndian, buffer);
    const auto processor = std::make_shared<sessiondump::TSessiondumpFactory>()->createProcessor(device, nullptr);
    processor->initialize();
    // Reset here, so a caller can pass the same variable for a second recording.
    packetCount = 0;
    while (processor->hasNextPacket()) {
        processor->processNextPacket();
        ++packetCount;
    }
    // No bytes may be left over after the last packet; a recording cut off or padded at its end
    // would fail here.
    EXPECT_TRUE(processor->isAtEnd());
    return processor->readMetadata();
}

// Crashes a child process with the process-wide crash handler installed; the ".session" file
// the handler wrote beside the dump, or nothing.
std::optional<QByteArray> sessionFileOfACrash()
{
    // Goes away with its contents when the function returns, which is why the bytes and not the
    // path are handed back.
    QTemporaryDir directory;
    // The statement runs in a child process, so the abort does not end the test run, and the
    // handler is installed in the child alone. The child has the test's sessions too, so its
    // handler can write what they recorded. The empty pattern accepts any output.
    EXPECT_EXIT(
        {
            ::shared::getCrashHandler().install("13.11", directory.path());
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    const QStringList sessions = QDir(directory.path()).entryList({ "*.session" }, QDir::Files);
    // No file means that the handler had no session to write, which one of the tests below
    // expects.
    if (sessions.isEmpty())
        return std::nullopt;
    QFile file(QDir(directory.path()).filePath(sessions.first()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(LiveSessionFixture, RecordsWhatTheServerSentForACrashReport)
{
    logIn();
    // First way to the recording: asked directly from the session while it is running.
    const QByteArray bytes = session->getSessiondumpRecorder()->getPartialSessiondump()->toByteArray();
    int packetCount = 0;
    const sessiondump::TSessiondumpMetadata header = walkedSessionRecording(bytes, packetCount);
    EXPECT_EQ(header.characterName, "Odile Fenwright");
    EXPECT_EQ(header.worldName, "Caldermoor");
    // The content version of the start parameters comes back as the asset version of the header,
    // and the player id of the login success as its success value.
    EXPECT_EQ(header.assetVersion, 3120u);
    EXPECT_EQ(header.loginSuccessValue, liveSessionPlayerId);
    EXPECT_GE(packetCount, 2) << "the login challenge and the login success came in packets of their own";

    // Second way to the same recording: written by the crash handler of a child process, without
    // any help from the session's owner.
    const std::optional<QByteArray> crashed = sessionFileOfACrash();
    ASSERT_TRUE(crashed.has_value());
    EXPECT_EQ(walkedSessionRecording(*crashed, packetCount).loginSuccessValue, liveSessionPlayerId);
}

TEST_F(LiveSessionFixture, ACrashAfterTheSessionIsGoneLeavesItAlone)
{
    // The crash handler belongs to the whole process and outlives the session. Once the session is
    // gone it must not reach for its recording, so no session file may appear.
    session->shutdown();
    session.reset();
    EXPECT_FALSE(sessionFileOfACrash().has_value());
}

TEST_F(LiveSessionFixture, AnEarlierSessionGoingAwayKeepsTheLaterOnesRecording)
{
    // Started while the fixture's session still exists, so the later one takes over the place in
    // the process-wide crash handler.
    auto later = env.makeLiveSession();
    auto laterMetaInfo = std::make_shared<TGameserverGameSessionMetaInfo>();
    // The name is all the test needs: this session does not connect, and the name is in its
    // recording's header all the same.
    laterMetaInfo->loginRequestData.m_CharacterLoginData.m_CharacterName = "Bryn Ashcombe";
    later->initialize(laterMetaInfo);
    // The earlier session leaves last. It may give up its own recording but must not clear the
    // entry that by now belongs to the later one.
    session->shutdown();
    session.reset();
    const std::optional<QByteArray> crashed = sessionFileOfACrash();
    ASSERT_TRUE(crashed.has_value());
    int packetCount = 0;
    EXPECT_EQ(walkedSessionRecording(*crashed, packetCount).characterName, "Bryn Ashcombe");
    // TearDown knows the fixture's session alone, so this one is ended here.
    later->shutdown();
}

TEST(LiveSession, WithoutASharedOwnerIsNotStarted)
{
    TGameSessionTestEnvironment env;
    const std::unique_ptr<TTestGameserverGameSession> unowned = env.makeUnownedLiveSession();
    // std::bad_weak_ptr is what shared_from_this throws for an object that no shared_ptr owns. The
    // session therefore has to be held by a shared_ptr before initialize is called.
    EXPECT_THROW(unowned->initialize(std::make_shared<TGameserverGameSessionMetaInfo>()), std::bad_weak_ptr);
}

// The live session's own recording of a stay in the world, played back by a replay session on
// the same fake clock: the world is rebuilt by the same handlers, on playback time.
class ReplayOfALiveRecording : public LiveSessionFixture {
protected:
    // Records a whole stay in the world with the live session and then ends that session, so each
    // test starts with just the bytes. Derived fixtures with another story fill the same member
    // and skip this one.
    void SetUp() override
    {
        LiveSessionFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(logIn());
        // The surface floors around the player, with ground under the player and east of it.
        peers::TPeerPlayerCreature odile;
        odile.id = liveSessionPlayerId;
        odile.name = "Odile Fenwright";
        odile.lookType = 131;
        odile.speed = 220;
        QList<QByteArray> fields;
        // 18 columns, 14 rows and 8 floors make 2016 fields, empty to begin with.
        for (int i = 0; i < 18 * 14 * 8; ++i)
            fields.append(QByteArray());
        const QByteArray ground = peers::TPeerMessageBytes().u16(4521).bytes();
        // Fields run down a column before going on to the next, with the player's floor first.
        // Index 8 * 14 + 6 = 118 is column 8, row 6, the player's field 1204, 877. The next
        // column, 9 * 14 + 6 = 132, is the field east of it, 1205, 877.
        fields[8 * 14 + 6] = ground + peers::creatureThing(odile, false);
        fields[9 * 14 + 6] = ground;
        world.send(peers::fullMap(1204, 877, 7, fields));
        world.send(peers::playerDataBasic(true, 1893456000, 3, { 11, 23 })
            + peers::playerDataCurrent(185, 190, 40000, 4200, 8));
        ASSERT_TRUE(tickUntil([&] { return events.contains("rampUpFinished"); }));
        // A step onto a field the client does not know fails in its handler (in the live session and in the
        // replay alike); the playback goes on past it. The player then steps east: the last packet.
        world.send(peers::moveCreature(1204, 877, 7, 1, 1203, 877, 7));
        world.send(peers::moveCreature(1204, 877, 7, 1, 1205, 877, 7));
        // Waiting for the last step to be carried out makes sure that its packet is in the
        // recording taken below.
        ASSERT_TRUE(tickUntil([&] {
            const auto player = session->getPlayerCreature().lock();
            return player && player->getPosition() == worldmap::TWorldMapCoordinate(1205, 877, 7);
        }));
        // Has to be taken before the session is shut down and released, since the recorder belongs
        // to it.
        recording = session->getSessiondumpRecorder()->getPartialSessiondump()->toByteArray();
        session->shutdown();
        session.reset();
    }

    // Ends the replay first and then leaves the live session to the base class, which finds it
    // already gone unless SetUp stopped early.
    void TearDown() override
    {
        if (replay)
            replay->shutdown();
        LiveSessionFixture::TearDown();
    }

    // A replay session of `bytes`, initialised, with its errors and bus traffic written down.
    void makeReplay(const QByteArray& bytes)
    {
        // The replay opens its dump by URL, so the bytes have to become a file. It is closed
        // before the replay is made, so that everything written is on disk.
        const QString path = dumpDirectory.filePath("recording.dmp");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        env.metaInfo->url = QUrl::fromLocalFile(path);
        // The playback's length is given from outside. It leaves room for the test that skips to
        // 60000.
        env.metaInfo->durationMilliseconds = 90000;
        replay = env.makeReplaySession();
        replay->initialize(env.metaInfo);
        // Joined between initialize and start, so the connected signal and the first action on the
        // bus are not missed.
        QObject::connect(replay.get(), &IGameSession::connected, [this] { replayEvents.append("connected"); });
        QObject::connect(replay.get(), &IGameSession::connectionError,
            [this](const QString& text) { replayEvents.append("connectionError:" + text); });
        QObject::connect(replay->getGameActionRouter()->getInternalRouter(),
            &TInternalGameActionRouter::publishGameActionInternal,
            [this](const std::shared_ptr<input::IGameAction>& action) {
                replayEvents.append(QString("action:%1").arg(action->getType()));
            });
    }

    bool startAndLoadMetadata()
    {
        // The header is loaded while the event loop runs, not inside start. The fake clock is not
        // moved during the wait.
        replay->start();
        return testsupport::waitUntil([&] { return replay->getSessiondumpPlayer()->isMetadataLoaded(); });
    }

    // Moves the fake clock on and lets the replay step and frame run until `condition` holds.
    bool playUntil(const std::function<bool()>& condition)
    {
        // Each round gives the playback 100 ms, one network step and one frame. The frame time
        // handed in is 0, since a replay goes by its playback clock and not by the predicted time.
        return testsupport::waitUntil([&] {
            env.clock->advanceMilliseconds(100);
            replay->onTick();
            replay->onPrepareNextFrameToRender(::shared::TMilliseconds { 0 });
            return condition();
        });
    }

    // Gives null until the packet that brings the player has been played, so callers check the
    // pointer before they use it.
    std::shared_ptr<creatures::TCreature> replayedPlayer() const
    {
        return replay->getCreatureStorage()->getCreature(liveSessionPlayerId);
    }

    QByteArray recording;
    // Declared before the replay, so that the replay is destroyed before the directory with its
    // dump is removed.
    QTemporaryDir dumpDirectory;
    std::shared_ptr<TSessiondumpGameSession> replay;
    QStringList replayEvents;
};

TEST_F(ReplayOfALiveRecording, DrawsNothingBeforeTheHeaderThenRebuildsTheWorldOnPlaybackTime)
{
    ASSERT_NO_FATAL_FAILURE(makeReplay(recording));
    // Whoever asks the session for its clock gets playback time, so pausing or skipping affects
    // the handlers too.
    EXPECT_EQ(replay->getClockService(), replay->getSessiondumpProgressClockService());

    // An odd, large time, so that it would stand out if it were taken for the session's time
    // further down.
    replay->onPrepareNextFrameToRender(::shared::TMilliseconds { 123456789 });
    EXPECT_EQ(replay->getFrameCount(), 0u) << "no frame update before the dump's header is in";
    EXPECT_FALSE(replay->isReplayStepPending());

    ASSERT_TRUE(startAndLoadMetadata());
    EXPECT_EQ(replayEvents.mid(0, 2), QStringList({ "action:281", "connected" }));
    replay->onPrepareNextFrameToRender(::shared::TMilliseconds { 123456789 });
    EXPECT_EQ(replay->getFrameCount(), 1u);
    EXPECT_TRUE(replay->isReplayStepPending()) << "a frame starts the idle replay step";
    EXPECT_EQ(replay->getCurrentTimestamp().count(), replay->getSessiondumpProgressClockService()->milliseconds())
        << "the session's time is playback time, not the predicted frame time";

    // This step is the recording's last packet, so once it shows, everything before it has been
    // played and can be checked.
    ASSERT_TRUE(playUntil([&] {
        const auto player = replayedPlayer();
        return player && player->getPosition() == worldmap::TWorldMapCoordinate(1205, 877, 7);
    }));
    // Level and experience are the last two values of the recorded player data, 8 and 4200. They
    // have to arrive although a later packet fails.
    EXPECT_EQ(replay->getPlayerData()->getLevel(), 8);
    EXPECT_EQ(replay->getPlayerData()->getExperience(), 4200u);
    EXPECT_NE(replay->getWorldMapStorage()->getField({ 1205, 877, 7 }), nullptr);
    EXPECT_FALSE(replay->getPlayerCreature().expired());
    EXPECT_FALSE(replayEvents.join(",").contains("connectionError")) << "the failing step costs only itself";
}

TEST_F(ReplayOfALiveRecording, AResetEndsTheStepUnderWayAndAStoppedClockFreezesIt)
{
    ASSERT_NO_FATAL_FAILURE(makeReplay(recording));
    ASSERT_TRUE(startAndLoadMetadata());
    // Advancing in one-millisecond steps catches the step while it is under way.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        env.clock->advanceMilliseconds(1);
        replay->onTick();
        QCoreApplication::processEvents();
        const auto player = replayedPlayer();
        return player && player->isMoving();
    }));
    // Held by the test, so the creature can still be asked after the reset below, whatever the
    // storage does with it.
    const std::shared_ptr<creatures::TCreature> player = replayedPlayer();

    // Shutting the replay down stops its clock: the step stays where it is, however many frames come.
    replay->shutdown();
    // One more frame after the shutdown, so that the position noted next already belongs to the
    // stopped clock.
    replay->onPrepareNextFrameToRender(::shared::TMilliseconds { 0 });
    const auto frozenAt = player->getSubfieldPosition();
    const auto frozen = [&] {
        const auto now = player->getSubfieldPosition();
        return now.x == frozenAt.x && now.y == frozenAt.y && now.z == frozenAt.z;
    };
    // Five frames over one second of the fake clock. With a running playback clock the step would
    // have moved on or ended.
    for (int frame = 0; frame < 5; ++frame) {
        env.clock->advanceMilliseconds(200);
        replay->onPrepareNextFrameToRender(::shared::TMilliseconds { 0 });
    }
    // Both checks are needed: a step that had simply finished would also stand still.
    EXPECT_TRUE(player->isMoving());
    EXPECT_TRUE(frozen());

    replay->onRequestResetOfStorages();
    EXPECT_FALSE(player->isMoving()) << "a jump in the playback ends every step under way";
    // Ending the step leaves the player on the field it was walking to, not on the one it came
    // from.
    EXPECT_EQ(player->getPosition(), worldmap::TWorldMapCoordinate(1205, 877, 7));
}

TEST_F(ReplayOfALiveRecording, AResetEmptiesEveryChatChannelAndKeepsTheChannels)
{
    ASSERT_NO_FATAL_FAILURE(makeReplay(recording));
    ASSERT_TRUE(startAndLoadMetadata());
    const std::shared_ptr<chat::TChatChannelStorage> chat = replay->getChatChannelStorage();
    // The loot channel has to be opened before entries are added, and the channels are counted
    // after that, so that the comparison includes it.
    chat->openChatChannel(chat::makeSharedLootChannelIdentifier(), false);
    chat->addLootEntry(QDateTime(), Qt::green, "Loot of a bog imp: nothing.");
    chat->addEntryToServerLog(QDateTime(), Qt::white, "Server save in five minutes.");
    const int channels = chat->getNumberOfChatChannels();

    replay->onRequestResetOfStorages();

    EXPECT_EQ(chat->getNumberOfChatChannels(), channels);
    // Goes through every channel and not just the two filled here, and names the one that kept an
    // entry.
    for (const auto& identifier : chat->getAllChatChannelIdentifiers())
        EXPECT_EQ(chat->findChatChannel(identifier)->getNumberOfEntries(), 0)
            << identifier->getChannelName().toStdString();
    // One loot entry was added and then removed, so the next id is 1. A reset that made the
    // channel anew would start at 0 again.
    EXPECT_EQ(chat->getLootChannel()->getFirstEntryID(), 1u) << "ids go on after the reset";
}

TEST_F(ReplayOfALiveRecording, PauseResumeAndSkipTravelOnTheSessionsBus)
{
    ASSERT_NO_FATAL_FAILURE(makeReplay(recording));
    ASSERT_TRUE(startAndLoadMetadata());
    const std::shared_ptr<sessiondump::TSessiondumpPlayer> player = replay->getSessiondumpPlayer();
    const std::shared_ptr<sessiondump::TSessiondumpProgressClockService> clock
        = replay->getSessiondumpProgressClockService();

    replay->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionSimple>(212));
    // Read right after the action, without a tick in between, so the pause has to take effect
    // inside the call.
    const int64_t pausedAt = clock->progress();
    env.clock->advanceMilliseconds(3000);
    EXPECT_EQ(clock->progress(), pausedAt) << "212 pauses the playback";

    replay->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionSimple>(213));
    env.clock->advanceMilliseconds(3000);
    // Exactly 3000 more than at the pause: the 3000 ms that passed while it was paused are not
    // made up for.
    EXPECT_EQ(clock->progress(), pausedAt + 3000) << "213 resumes it";

    // The target lies within the 90000 ms that makeReplay sets as the length. The skip is under
    // way when the call returns and is finished by the steps that follow.
    replay->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionSessiondumpSkipTo>(60000));
    EXPECT_TRUE(player->isSkipping()) << "214 skips to the time it carries";
    ASSERT_TRUE(playUntil([&] { return clock->progress() >= 60000; }));
}

TEST_F(ReplayOfALiveRecording, ADamagedDumpEndsInAReadableErrorAndNothingElse)
{
    // The recording with its packets' messages overwritten: the header still reads.
    QByteArray damaged = recording;
    // Makes sure that the 120 bytes overwritten at the end lie well behind the beginning: with
    // more than 200 bytes at least the first 80 stay as they were.
    ASSERT_GT(damaged.size(), 200);
    for (int at = damaged.size() - 120; at < damaged.size(); ++at)
        damaged[at] = char(0xee);
    ASSERT_NO_FATAL_FAILURE(makeReplay(damaged));
    // Started without waiting for the header, because it is the error that has to arrive here, at
    // whatever point of the loading or playing it comes up.
    replay->start();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        env.clock->advanceMilliseconds(100);
        replay->onTick();
        replay->onPrepareNextFrameToRender(::shared::TMilliseconds { 0 });
        return replayEvents.join(",").contains("connectionError:");
    }));
    const QString error = replayEvents.filter("connectionError:").first();
    // Asks for more than ten characters after the prefix, so an empty or one-word error does not
    // pass.
    EXPECT_GT(error.size(), QString("connectionError:").size() + 10) << error.toStdString();
    // Further frames and steps stay harmless.
    for (int step = 0; step < 5; ++step) {
        env.clock->advanceMilliseconds(1000);
        replay->onTick();
        QCoreApplication::processEvents();
    }
}

// A walk of several steps east, a moment apart, recorded by the live session: played straight through, and
// with a skip back into the walk and forward again to its end.
class ReplayOfALiveWalk : public ReplayOfALiveRecording {
protected:
    // The walk goes from x = 1204 to 1204 + 4 = 1208. The map, the walk and the checks take their
    // numbers from here.
    static constexpr int walkSteps = 4;

    void SetUp() override
    {
        // Calls the first fixture's SetUp and passes over the direct base, which would record its
        // own story into the same member.
        LiveSessionFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(logIn());
        peers::TPeerPlayerCreature odile;
        odile.id = liveSessionPlayerId;
        odile.name = "Odile Fenwright";
        odile.lookType = 131;
        odile.speed = 220;
        QList<QByteArray> fields;
        for (int i = 0; i < 18 * 14 * 8; ++i)
            fields.append(QByteArray());
        const QByteArray ground = peers::TPeerMessageBytes().u16(4521).bytes();
        // Ground under the start and each field of the walk: columns 8 to 12 of row 6, so indices
        // 118, 132, 146, 160 and 174.
        for (int east = 0; east <= walkSteps; ++east)
            fields[(8 + east) * 14 + 6] = ground;
        // Adds the player after the ground. It has to come after the loop, which assigns the
        // fields and would otherwise wipe the player out.
        fields[8 * 14 + 6] += peers::creatureThing(odile, false);
        world.send(peers::fullMap(1204, 877, 7, fields));
        world.send(peers::playerDataBasic(true, 1893456000, 3, { 11, 23 })
            + peers::playerDataCurrent(185, 190, 40000, 4200, 8));
        ASSERT_TRUE(tickUntil([&] { return events.contains("rampUpFinished"); }));
        for (int step = 1; step <= walkSteps; ++step) {
            // The recording keeps real time: the steps come a good moment apart.
            QThread::msleep(300);
            // The sleep above does not touch the fake clock, so it is moved on here separately.
            tickFor(1000);
            // The player's place in its field's stack, as the client orders it.
            const auto field = session->getWorldMapStorage()->getField({ 1203 + step, 877, 7 });
            ASSERT_NE(field, nullptr);
            const auto& stack = field->getAppearanceInstances();
            // The move message names the creature by its place in the stack. The place is looked
            // up instead of assumed, and its distance from the bottom is the number sent.
            const auto placeholder = std::find_if(stack.begin(), stack.end(), [](const auto& instance) {
                return dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(instance.get())
                    != nullptr;
            });
            ASSERT_NE(placeholder, stack.end());
            world.send(
                peers::moveCreature(1203 + step, 877, 7, uint8_t(placeholder - stack.begin()), 1204 + step, 877, 7));
            // Each step has to be finished before the next is sent, because the next one looks for
            // the player on the field this one leads to.
            ASSERT_TRUE(tickUntil([&] {
                const auto player = session->getPlayerCreature().lock();
                return player && player->getPosition() == worldmap::TWorldMapCoordinate(1204 + step, 877, 7);
            }));
        }
        recording = session->getSessiondumpRecorder()->getPartialSessiondump()->toByteArray();
        session->shutdown();
        session.reset();
    }

    // The time of every packet of the recording, in order.
    std::vector<int64_t> packetTimes() const
    {
        // Walks through the recording apart from the replay, so the times can be set against the
        // playback from outside.
        auto buffer = std::make_shared<QBuffer>();
        buffer->setData(recording);
        auto device = std::make_shared<shared::TIODeviceReader>(QDataStream::LittleEndian, buffer);
        const auto processor = std::make_shared<sessiondump::TSessiondumpFactory>()->createProcessor(device, nullptr);
        processor->initialize();
        std::vector<int64_t> times;
        while (processor->hasNextPacket()) {
            // The info describes the packet that comes next, so it has to be read before that
            // packet is processed.
            times.push_back(processor->nextPacketInfo().time);
            processor->processNextPacket();
        }
        return times;
    }

    // Every stored field with the appearance types on it, bottom to top.
    std::map<worldmap::TWorldMapCoordinate, std::vector<uint32_t>> replayedMap() const
    {
        std::map<worldmap::TWorldMapCoordinate, std::vector<uint32_t>> map;
        for (const auto& [coordinate, field] : replay->getWorldMapStorage()->getFields()) {
            // Makes an entry for a field without appearances too, so a stored empty field and one
            // that is not stored compare as different.
            auto& types = map[coordinate];
            for (const auto& instance : field->getAppearanceInstances())
                types.push_back(instance->getAppearanceType().id);
        }
        return map;
    }

    bool playerStandsAt(int32_t x) const
    {
        const auto player = replayedPlayer();
        return player && player->getPosition() == worldmap::TWorldMapCoordinate(x, 877, 7);
    }

    // Plays until the whole recording is handed on and the player stands at the walk's end.
    bool playToTheEnd()
    {
        // Standing at the end is not enough, as packets may follow the last step. The progress has
        // to pass the last packet's time as well.
        return playUntil([&] {
            return playerStandsAt(1204 + walkSteps)
                && replay->getSessiondumpPlayer()->progress() > packetTimes().back();
        });
    }

    // Skips to `time` on the session's bus and plays until the skip is done; false when a frame was
    // prepared while the skip was under way.
    bool skipTo(int64_t time)
    {
        const auto player = replay->getSessiondumpPlayer();
        replay->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionSessiondumpSkipTo>(time));
        bool drewWhileSkipping = false;
        // The fake clock is not moved here, so the skip goes forward through ticks and events
        // alone and the playback does not run on past its target by itself.
        const bool done = testsupport::waitUntil([&] {
            replay->onTick();
            QCoreApplication::processEvents();
            // Both values are read before the frame is asked for. If the replay was skipping then
            // and the frame counter rose, a half-built world was drawn, and the flag keeps that
            // for the rest of the wait.
            const bool skipping = player->isSkipping();
            const uint32_t frames = replay->getFrameCount();
            replay->onPrepareNextFrameToRender(::shared::TMilliseconds { 0 });
            drewWhileSkipping = drewWhileSkipping || (skipping && replay->getFrameCount() != frames);
            return !player->isSkipping();
        });
        return done && !drewWhileSkipping;
    }
};

TEST_F(ReplayOfALiveWalk, ASkipBackRestartsFromTheStartAndASkipForwardEndsAsPlayingStraightThrough)
{
    const std::vector<int64_t> times = packetTimes();
    // The four steps are packets of their own, and the messages before them take up at least two
    // more.
    ASSERT_GE(times.size(), size_t(walkSteps + 2));
    // The last step's packet is the last one that came a good moment after the one before it.
    size_t lastStep = times.size() - 1;
    // Looks back from the end for the first gap of 250 ms or more. The steps were sent at least
    // 300 ms apart, so packets that follow each other more closely belong to the same moment.
    while (lastStep > 0 && times[lastStep] - times[lastStep - 1] < 250)
        --lastStep;
    ASSERT_GT(lastStep, 0u) << ::testing::PrintToString(times);
    // The gap before the last step is at least 250 ms, so a target 150 ms ahead of it still lies
    // at least 100 ms behind the packet before.
    const int64_t betweenSteps = times[lastStep] - 150;

    ASSERT_NO_FATAL_FAILURE(makeReplay(recording));
    ASSERT_TRUE(startAndLoadMetadata());
    ASSERT_TRUE(playToTheEnd());
    // The world after plain playing, kept as the measure for the world after the two skips.
    const auto straightThrough = replayedMap();
    ASSERT_EQ(straightThrough.at({ 1204 + walkSteps, 877, 7 }).size(), 2u) << "ground and the player";
    const std::shared_ptr<sessiondump::TSessiondumpPlayer> player = replay->getSessiondumpPlayer();
    EXPECT_DOUBLE_EQ(player->loadedFraction(), double(times.back()) / double(player->duration()));

    // The target lies before the current progress, and packets cannot be undone, so the world has
    // to be emptied and built again from the start.
    ASSERT_TRUE(skipTo(betweenSteps)) << "the skip ends without a frame drawn on its way";
    EXPECT_TRUE(playerStandsAt(1204 + walkSteps - 1)) << "the world as it was before the last step";
    EXPECT_EQ(replayedMap().at({ 1204 + walkSteps, 877, 7 }).size(), 1u) << "only ground where the player will go";
    // The packet that brings the player has been played twice by now. A second creature here would
    // mean that the restart did not clear the first one.
    EXPECT_EQ(replay->getCreatureStorage()->getCreatures().size(), 1u);
    EXPECT_LT(player->progress(), times[lastStep]);

    // One millisecond past the last packet, so that the skip takes in all of them.
    ASSERT_TRUE(skipTo(times.back() + 1));
    ASSERT_TRUE(playToTheEnd());
    // Compares every stored field and its stack, so a thing left behind or doubled by the skips
    // shows up anywhere on the map.
    EXPECT_EQ(replayedMap(), straightThrough);
    EXPECT_EQ(replay->getCreatureStorage()->getCreatures().size(), 1u);
    EXPECT_FALSE(replayEvents.join(",").contains("connectionError"));
}

// What a message queue hands its handlers, one line per message: its type and its bytes without the metadata, which
// the live link and the playback stamp each in their own way.
std::shared_ptr<QStringList> handedOnMessages(protocol::TProtocolMessageQueue& queue)
{
    // The list is shared because the connection lives on after this function returns: the lambda
    // holds one reference and the caller the other.
    auto messages = std::make_shared<QStringList>();
    QObject::connect(&queue, &protocol::TProtocolMessageQueue::receivedMessage,
        [messages](const std::shared_ptr<GameserverMessage>& message) {
            // Other receivers get the same message object, so the metadata is removed from a copy.
            GameserverMessage copy(*message);
            copy.clear_metadata();
            *messages << QString("%1: %2")
                             .arg(copy.message_type())
                             .arg(QString::fromLatin1(QByteArray::fromStdString(copy.SerializeAsString()).toHex(' ')));
        });
    return messages;
}

// The player's hit points that close the recording: the last message the live session and its replay handle.
constexpr uint32_t lastHitPoints = 321;

// A live session that the server sends every message of the undeclared-value table, each in a packet of its own, after
// the character's base information; its recording played back by a replay session.
class ReplayOfUndeclaredValues : public ReplayOfALiveRecording {
protected:
    void SetUp() override
    {
        LiveSessionFixture::SetUp();
        // Listens from before the login, so the login's own messages are in the list. The replay's
        // list is joined before its start, which makes the two comparable from the first message
        // on.
        live = handedOnMessages(*session->getProtocolMessageQueue());
        ASSERT_NO_FATAL_FAILURE(logIn());
        world.send(peers::TPeerMessageBytes(0xDA)
                       .u8(0)
                       .u8(0)
                       .string("Odile Fenwright")
                       .string("Knight")
                       .u16(8)
                       .u16(131)
                       .u8(1)
                       .u8(2)
                       .u8(3)
                       .u8(4)
                       .u8(0)
                       .boolean(false)
                       .boolean(true)
                       .string("Marsh Warden")
                       .bytes());
        // Rows marked as ending the session are left out, since nothing sent after them would be
        // recorded. The others go out one packet each, so a row that cannot be read does not take
        // its neighbours with it.
        for (const TUndeclaredValueRow& row : undeclaredValueRows())
            if (!row.endsTheSession)
                world.send(QByteArray::fromHex(QByteArray(row.hex).replace(' ', "")));
        // Closes the sequence with a value to wait for. Messages are handled in order, so once
        // these hit points show, the whole table has been through the handlers.
        world.send(peers::playerDataCurrent(lastHitPoints, 400, 1000, 5000, 12));
        ASSERT_TRUE(tickUntil([&] { return session->getPlayerData()->getHitPoints() == lastHitPoints; }));
        // Makes sure that the base information was really taken, as the replay is later asked
        // whether it is still there.
        ASSERT_EQ(session->getCharacterInfoStorage()->getCharacterBaseInfo().name, "Odile Fenwright");
        recording = session->getSessiondumpRecorder()->getPartialSessiondump()->toByteArray();
        session->shutdown();
        session.reset();
    }

    // Outlives the live session it was filled by, since the comparison is made when that session
    // is gone.
    std::shared_ptr<QStringList> live;
};

// The replay hands its handlers the messages the live session's handlers had, undeclared values and all, so it shows
// what the live session showed: an impact of a kind the client does not know is neither healing nor damage, character
// information of an unknown kind leaves the base information, and a market browse of an unknown kind adds nothing to
// the one offer of the history that the table keeps.
TEST_F(ReplayOfUndeclaredValues, ShowsWhatTheLiveSessionShowed)
{
    ASSERT_NO_FATAL_FAILURE(makeReplay(recording));
    // The queue exists after makeReplay, and nothing is played before the start, so this is the
    // place to join without missing a message.
    const std::shared_ptr<QStringList> replayed = handedOnMessages(*replay->getProtocolMessageQueue());
    ASSERT_TRUE(startAndLoadMetadata());
    ASSERT_TRUE(playUntil([&] { return replay->getPlayerData()->getHitPoints() == lastHitPoints; }));

    // Fatal, because the loop below reads both lists with the same index.
    ASSERT_EQ(replayed->size(), live->size());
    // Collects the differences instead of stopping at the first, so the failure can say how many
    // there are and show one pair in full.
    QStringList differing;
    for (int message = 0; message < live->size(); ++message)
        if (replayed->at(message) != live->at(message))
            differing << QString("live     %1\nreplayed %2").arg(live->at(message), replayed->at(message));
    EXPECT_TRUE(differing.isEmpty()) << differing.size() << " of " << live->size() << " messages differ; the first:\n"
                                     << differing.value(0).toStdString();
    // Not every row has an expectation of its own. Those that do are asked about the replay
    // session, and the trace names the row that failed.
    for (const TUndeclaredValueRow& row : undeclaredValueRows())
        if (row.expect) {
            SCOPED_TRACE(row.name);
            row.expect(*replay);
        }
    // The configuration manager hands out a more general type, so the cast is needed to reach the
    // records. The check after it catches a storage of another kind.
    const auto impact = std::dynamic_pointer_cast<cyclopedia::TImpactStorage>(
        replay->getCharacterConfigurationManager()->getImpactStorage());
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->getHealingRecord().session.total, 0);
    EXPECT_EQ(impact->getDamageRecord().session.total, 0);
    EXPECT_EQ(replay->getCharacterInfoStorage()->getCharacterBaseInfo().name, "Odile Fenwright");
}

TEST(ReplaySession, RefusesStartParametersOfAnotherKindBeforeMakingAnything)
{
    TGameSessionTestEnvironment env;
    const std::shared_ptr<TSessiondumpGameSession> replay = env.makeReplaySession();
    try {
        // The reverse of the live session's test: here a live session's parameters are handed to a
        // replay.
        replay->initialize(std::make_shared<TGameserverGameSessionMetaInfo>());
        FAIL() << "a live session's parameters were accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    // The kind is checked before anything is created, so a refused session still has neither a map
    // nor a player.
    EXPECT_EQ(replay->getWorldMapStorage(), nullptr);
    EXPECT_EQ(replay->getSessiondumpPlayer(), nullptr);
}

} // namespace
} // namespace quarn::game::tests
