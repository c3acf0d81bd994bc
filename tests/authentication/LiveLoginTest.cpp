/*
 * Runs whole logins against the local game server and checks both ends: what the server decoded
 * from the client's packets and which typed signals the client raised. Each test builds its own
 * fixture, logs in with a chosen first answer, then sends further messages and ticks until their
 * effect shows. The waits are needed because received data is processed during a tick. After a
 * wait the tests mostly compare whole lists or exact counts, so that a repeated message fails as
 * well as a missing one.
 */
#include "LiveStackFixture.h"

#include "support/EventLoopWait.h"
#include "support/peers/PeerServerMessages.h"

#include "support/TLogMessageCollector.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace quarn::authentication;
using namespace quarn::authentication::test;
using quarn::testsupport::waitUntil;
using namespace quarn::protobuf::protocol;

namespace {

// These are compared with the first byte of a decrypted client message, which is the message's
// opcode.
constexpr uint8_t ClientEnterWorld = 0x0F;
constexpr uint8_t ClientConnectionPingBack = 0x1C;
constexpr uint8_t ClientPing = 0x1D;
constexpr uint8_t ClientPingBack = 0x1E;
constexpr uint8_t ClientApplySkillGrid = 98;

peers::TPeerLoginSuccess brisasLoginSuccess(uint8_t tournamentType = 0)
{
    peers::TPeerLoginSuccess success;
    // The four bytes all differ, so a wrong byte order cannot go unnoticed. In decimal this is
    // 270544960, the number expected in the LoginSuccess event.
    success.playerId = 0x10203040;
    success.beatDuration = 50;
    success.speedA = 857.36;
    success.speedB = 261.29;
    success.speedC = -4795.01;
    success.canReportBugs = true;
    success.storeImageUrl = "https://store.example.invalid/images/";
    success.worldType = 1;
    success.tournamentType = tournamentType;
    success.tournamentValue = -25;
    success.tournamentByte = 3;
    return success;
}

class LiveLogin : public ::testing::TestWithParam<peers::EPeerCompression> { };

TEST_P(LiveLogin, ReachesTheFirstMapAndPlayerDataAsTypedSignals)
{
    LiveLoginFixture f(GetParam());
    // An ASSERT inside logIn only returns from logIn. The wrapper is what ends the test as well,
    // so that front() below is not called on an empty list of logins. Both answers go out in one
    // send, which also checks that the second message is read after the first.
    ASSERT_NO_FATAL_FAILURE(f.logIn(peers::loginSuccess(brisasLoginSuccess()) + peers::pendingStateEntered()));

    ASSERT_EQ(f.world.connectionOn(true)->firstLine(), "Ostvarra");
    const peers::TPeerLogin& login = f.world.logins().front();
    EXPECT_TRUE(login.protectedPort);
    EXPECT_EQ(login.headerWord, 0u);
    EXPECT_EQ(login.clientType, 7) << "a Linux client";
    EXPECT_EQ(login.protocolVersion, 1311);
    EXPECT_EQ(login.clientVersion, 1311u);
    EXPECT_EQ(login.versionText, "13.11.12985");
    EXPECT_EQ(login.contentVersion, 4711);
    EXPECT_EQ(login.connectionType, 0);
    EXPECT_TRUE(login.blockWellFormed);
    EXPECT_EQ(login.sessionKey, "Vessenholt-session-7c31");
    EXPECT_EQ(login.characterName, "Brisa Mallowmere");
    // The login has to return the value and number of the challenge the server issued, which ties
    // it to this connection attempt.
    EXPECT_EQ(login.challengeValue, f.world.challenges().front().value);
    EXPECT_EQ(login.challengeNumber, f.world.challenges().front().number);
    // The server took this key out of the login itself. If the two sides differed here, neither
    // could read the other's later packets.
    EXPECT_EQ(login.xteaKey, f.info->getXteaKey());
    EXPECT_EQ(f.stack->challengesAnswered, 1);

    ASSERT_TRUE(f.tickUntil([&] { return f.hasEvent("PendingStateEntered"); }));
    // Entering the world is sent by the test and not by the stack, so it has to wait until the
    // server's pending state has been seen.
    f.stack->queue->sendEnterWorld(GameclientMessageEnterWorld());
    ASSERT_TRUE(f.tickUntil([&] { return f.world.clientOpcodes(true).contains(ClientEnterWorld); }));

    peers::TPeerPlayerCreature brisa;
    // The same id as playerId in the login success, so the creature on the map is the player who
    // logged in.
    brisa.id = 0x10203040;
    brisa.name = "Brisa Mallowmere";
    brisa.lookType = 136;
    brisa.speed = 220;
    f.world.send(peers::worldEntered() + peers::fullMapWithPlayer(1031, 987, 7, 4521, brisa));
    f.world.send(peers::playerDataBasic(true, 1893456000, 2, { 11, 23, 42 })
        + peers::playerDataCurrent(185, 190, 40000, 4200, 8));
    ASSERT_TRUE(f.tickUntil([&] { return f.hasEvent("PlayerDataCurrent"); }));

    // The comparison covers the order and the full list. The FullMap entry holds the map position
    // first and then the creature with the coordinate of the field it stands on; both are
    // 1031,987,7 here because the player stands at the map's position.
    const QStringList expected { "LoginSuccess:270544960", "PendingStateEntered", "WorldEntered",
        "FullMap:1031,987,7:Brisa Mallowmere@1031,987,7", "PlayerDataBasic:1,1893456000,2",
        "PlayerDataCurrent:185/190,8" };
    EXPECT_EQ(f.stack->events, expected);
    EXPECT_TRUE(f.stack->errors.isEmpty());
    EXPECT_EQ(f.stack->disconnects, 0);
    EXPECT_EQ(f.world.unreadableFrames(), 0);
    // Every packet after the login is encrypted under the new key and numbered from 1 on.
    uint32_t expectedNumber = 1;
    for (const auto& packet : f.world.clientPackets())
        EXPECT_EQ(packet.headerWord, expectedNumber++);
}

INSTANTIATE_TEST_SUITE_P(CompressionModes, LiveLogin,
    ::testing::Values(
        peers::EPeerCompression::None, peers::EPeerCompression::PerPacket, peers::EPeerCompression::ContinuousStream),
    [](const ::testing::TestParamInfo<peers::EPeerCompression>& info) {
        switch (info.param) {
        case peers::EPeerCompression::None:
            return std::string("Uncompressed");
        case peers::EPeerCompression::PerPacket:
            return std::string("PerPacket");
        case peers::EPeerCompression::ContinuousStream:
            return std::string("ContinuousStream");
        }
        // Reached only by a value without a case above; it gives the lambda a result on every
        // path.
        return std::string();
    });

TEST(LiveLoginSecondary, LogsInWithItsBlockAndTakesEveryMessageOnce)
{
    LiveLoginFixture f(peers::EPeerCompression::ContinuousStream);
    ASSERT_NO_FATAL_FAILURE(f.logIn(peers::loginSuccess(brisasLoginSuccess(2))));
    ASSERT_TRUE(f.tickUntil([&] { return f.hasEvent("LoginSuccess"); }));
    // Kept from before the secondary login, to show further down that opening the second
    // connection does not replace the key.
    const QByteArray key = f.info->getXteaKey();

    // The server picks this text, and the client has to hand it back unchanged in its secondary
    // login.
    f.world.send(peers::readyForSecondaryConnection("harbour-bell-44"));
    ASSERT_TRUE(f.tickUntil([&] { return f.world.secondaryLogins().size() == 1; }));
    const peers::TPeerSecondaryLogin& secondary = f.world.secondaryLogins().front();
    EXPECT_FALSE(secondary.protectedPort);
    EXPECT_EQ(secondary.headerWord, 0u);
    EXPECT_EQ(secondary.connectionType, 1);
    EXPECT_TRUE(secondary.blockWellFormed);
    // The secondary login carries the digest of the session key that loginRequest sets, not the
    // key itself.
    EXPECT_EQ(secondary.sessionKeyDigest,
        QString::fromLatin1(
            QCryptographicHash::hash("Vessenholt-session-7c31", QCryptographicHash::Sha1).toHex().toUpper()));
    EXPECT_EQ(secondary.serverText, "harbour-bell-44");
    EXPECT_EQ(f.world.connectionOn(false)->firstLine(), "Ostvarra");
    EXPECT_EQ(f.world.logins().size(), 1);
    EXPECT_EQ(f.stack->challengesAnswered, 1) << "the secondary challenge is no new primary login";
    EXPECT_EQ(f.info->getXteaKey(), key);

    // From here on the server sends everything on both connections. The client answers on a connection
    // only once that connection has had a packet after its login, so the ping waits for that.
    f.world.send(peers::pendingStateEntered(), peers::TPeerGameWorld::ESendTo::Both);
    ASSERT_TRUE(f.tickUntil([&] {
        return std::all_of(
            f.stack->packetConnections.begin(), f.stack->packetConnections.end(), [](const auto& connection) {
                return connection->getState() == quarn::network::EPacketConnectionState::LoginAnswered;
            });
    }));
    // Both copies stand for one ping of the game. Each connection answers its own copy with a
    // connection ping answer, while the Ping signal is raised once and its single PingBack is
    // written to both connections.
    f.world.send(peers::ping(), peers::TPeerGameWorld::ESendTo::Both);
    f.world.send(peers::worldEntered(), peers::TPeerGameWorld::ESendTo::Both);
    // The answers reach the server some time after the client has sent them, so the wait is for
    // what the server has read and not just for the client's event.
    ASSERT_TRUE(f.tickUntil([&] {
        return f.hasEvent("WorldEntered") && f.world.clientOpcodes(false).count(ClientConnectionPingBack) == 1
            && f.world.clientOpcodes(true).count(ClientConnectionPingBack) == 1
            && f.world.clientOpcodes(false).contains(ClientPingBack);
    })) << "world entered "
        << f.hasEvent("WorldEntered")
        << "; unprotected port: " << f.world.clientOpcodes(false).count(ClientConnectionPingBack)
        << " connection ping answers, " << f.world.clientOpcodes(false).count(ClientPingBack)
        << " ping answers; protected port: " << f.world.clientOpcodes(true).count(ClientConnectionPingBack)
        << " connection ping answers, " << f.world.clientOpcodes(true).count(ClientPingBack) << " ping answers";
    // One more tick gives a duplicate that is still pending the chance to show up before the exact
    // counts.
    f.stack->tick();
    EXPECT_EQ(f.stack->events.filter("PendingStateEntered").size(), 1);
    EXPECT_EQ(f.stack->events.filter("WorldEntered").size(), 1);
    // Anchored, because a plain text filter for Ping would also count PingBack events.
    EXPECT_EQ(f.stack->events.filter(QRegularExpression("^Ping$")).size(), 1);
    // One PingBack to every connection, under one sequence number.
    QList<uint32_t> pingBackNumbers;
    for (const auto& packet : f.world.clientPackets())
        if (static_cast<uint8_t>(packet.message[0]) == ClientPingBack)
            pingBackNumbers.append(packet.headerWord);
    // Stops before the two indexed reads when an answer is missing.
    ASSERT_EQ(pingBackNumbers.size(), 2);
    EXPECT_EQ(pingBackNumbers[0], pingBackNumbers[1]);
    EXPECT_NE(pingBackNumbers[0], 0u);
    // The connection pings answer only the connection that carried each copy.
    for (const auto& packet : f.world.clientPackets())
        if (static_cast<uint8_t>(packet.message[0]) == ClientConnectionPingBack) {
            EXPECT_EQ(packet.message.size(), 1) << "the connection type is not written";
        }
    EXPECT_TRUE(f.stack->errors.isEmpty());
    EXPECT_EQ(f.world.unreadableFrames(), 0);
}

// One reply of the server to a login and the texts expected from each of the three signals. The
// lists that stay empty matter too: they show that the reply raised no other signal.
struct TLoginReply {
    const char* name;
    QByteArray message;
    QStringList errors, advices, waits;
};

class LoginReplies : public ::testing::TestWithParam<TLoginReply> { };

TEST_P(LoginReplies, ReachTheHandlersSignals)
{
    LiveLoginFixture f(peers::EPeerCompression::None);
    ASSERT_NO_FATAL_FAILURE(f.logIn(GetParam().message));
    // Waits for any of the three lists, not just the expected one. A reply that raises the wrong
    // signal then ends the wait at once and fails in the comparison, instead of running into the
    // timeout.
    ASSERT_TRUE(f.tickUntil([&] {
        return !f.stack->loginErrors.isEmpty() || !f.stack->loginAdvices.isEmpty() || !f.stack->loginWaits.isEmpty();
    }));
    EXPECT_EQ(f.stack->loginErrors, GetParam().errors);
    EXPECT_EQ(f.stack->loginAdvices, GetParam().advices);
    EXPECT_EQ(f.stack->loginWaits, GetParam().waits);
    EXPECT_FALSE(f.stack->loginHandler->isGameLoginSuccessful());
}

// The stack records a wait as its text, a slash and the seconds, so a wait of 5 seconds ends in
// /5.
INSTANTIATE_TEST_SUITE_P(LiveLogin, LoginReplies,
    ::testing::Values(TLoginReply { "Error", peers::loginError("Your character is banished from Ostvarra."),
                          { "Your character is banished from Ostvarra." }, {}, {} },
        TLoginReply { "Advice", peers::loginAdvice("Mind the tides near Ironwake."), {},
            { "Mind the tides near Ironwake." }, {} },
        TLoginReply { "Wait", peers::loginWait("Too many players are logging in.", 5), {}, {},
            { "Too many players are logging in./5" } }),
    [](const ::testing::TestParamInfo<TLoginReply>& info) { return std::string(info.param.name); });

TEST(LiveLoginSending, DropsARefusedMessageWithOneLogLineAndKeepsTheConnection)
{
    LiveLoginFixture f(peers::EPeerCompression::None);
    ASSERT_NO_FATAL_FAILURE(f.logIn(peers::loginSuccess(brisasLoginSuccess())));
    // The client's first ping at the server proves that the login was accepted and that sending
    // works, before anything is refused.
    ASSERT_TRUE(f.tickUntil([&] { return f.world.clientOpcodes(true).contains(ClientPing); }));

    // Created only now, so that lines logged during the login do not count towards the single line
    // expected below.
    quarn::testsupport::TLogMessageCollector critical;
    GameclientMessageApplySkillGrid tooFewTiles;
    tooFewTiles.add_tile_points(1);
    f.stack->queue->sendApplySkillGrid(tooFewTiles);
    // Sent directly after the refused message, because bytes left behind by that one would turn up
    // in front of the next message written.
    f.stack->queue->sendEnterWorld(GameclientMessageEnterWorld());
    ASSERT_TRUE(f.tickUntil([&] { return f.world.clientOpcodes(true).contains(ClientEnterWorld); }));
    f.stack->tick();

    ASSERT_EQ(critical.messages().size(), 1);
    EXPECT_TRUE(
        critical.messages().front().startsWith("Client message GAMECLIENT_MESSAGE_TYPE_APPLYSKILLGRID not sent:"))
        << critical.text().toStdString();
    // Had the refused message used up a number, the packet after it would be one too high and the
    // comparison would fail from there on.
    uint32_t expectedNumber = 1;
    for (const auto& packet : f.world.clientPackets()) {
        EXPECT_EQ(packet.headerWord, expectedNumber++) << "the refused message took no sequence number";
        EXPECT_NE(static_cast<uint8_t>(packet.message[0]), ClientApplySkillGrid);
    }
    for (const auto& packet : f.world.clientPackets())
        if (static_cast<uint8_t>(packet.message[0]) == ClientEnterWorld) {
            EXPECT_EQ(packet.message, QByteArray(1, ClientEnterWorld)) << "nothing of the refused message is left over";
        }
    // Refusing a message is handled on the client alone: it neither raises a connection error nor
    // closes the connection.
    EXPECT_TRUE(f.stack->errors.isEmpty());
    EXPECT_EQ(f.stack->disconnects, 0);
}

} // namespace
