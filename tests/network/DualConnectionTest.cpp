/*
 * Checks the retry schedule of the two addresses on its own with times passed in, then the whole
 * dual connection against the local server as addresses refuse, drop, send a bad frame or are
 * closed on purpose. Retries, errors and the disconnected signal are looked for after a tick, so
 * the tests first wait for the sockets and then tick. Where no further attempt may follow, the
 * clock moves at least as far as the longest retry delay of 16000 and the request count must stay
 * the same.
 */
#include "DualConnectionFixture.h"

#include "network/TDualConnectionUrlInfo.h"
#include "support/EventLoopWait.h"
#include "support/peers/PeerWire.h"

#include <gtest/gtest.h>

using namespace quarn::network;
using namespace quarn::network::test;
using quarn::config::EClientOption;
using quarn::testsupport::waitUntil;

namespace {

TEST(DualConnectionUrlInfo, BackOffDoublesUpToSixteenSecondsAndAnEncryptedPacketResetsIt)
{
    const QUrl primary("tcp://127.0.0.1:7001"), secondary("tcp://127.0.0.1:7002");
    TDualConnectionUrlInfo info(primary, secondary);
    info.resetAttemptTimes(100);
    EXPECT_EQ(info.nextDueUrl(100), primary);
    info.setConnected(primary);
    EXPECT_EQ(info.nextDueUrl(100), QUrl()) << "the secondary address is due a millisecond later";
    EXPECT_EQ(info.nextDueUrl(101), secondary);
    EXPECT_EQ(info.connectionsUsed(), EConnectionsUsed::Primary);

    int64_t now = 1000;
    // The delay doubles from 1000 with each failure and is held at 16000, so the sixth is not
    // 32000. now moves on by each delay, so every failure falls on the moment the primary was due:
    // 1000, 2000, 4000, 8000, 16000 and 32000.
    for (const int64_t delay : { 1000, 2000, 4000, 8000, 16000, 16000 }) {
        info.setDisconnected(primary, now, true);
        EXPECT_EQ(info.nextDueUrl(now + delay - 1), secondary) << "delay " << delay;
        // The secondary is due all along and would be returned first, so it is marked connected to
        // make the primary's own due time visible.
        info.setConnected(secondary);
        EXPECT_EQ(info.nextDueUrl(now + delay - 1), QUrl()) << "delay " << delay;
        EXPECT_EQ(info.nextDueUrl(now + delay), primary) << "delay " << delay;
        // This frees the secondary again and makes it due for the next round. Its reset also keeps
        // it out of the total, which counts the six failures of the primary.
        info.setDisconnected(secondary, now, false);
        info.resetBackoff(secondary, 0);
        now += delay;
    }
    EXPECT_EQ(info.totalFailedAttempts(), 6u);
    info.resetBackoff(primary, now);
    info.setConnected(secondary);
    info.setDisconnected(primary, now, true);
    EXPECT_EQ(info.nextDueUrl(now + 999), QUrl());
    EXPECT_EQ(info.nextDueUrl(now + 1000), primary);
    // The reset cleared the earlier six failures, so this one counts as the first and waits 1000
    // again.
    EXPECT_EQ(info.totalFailedAttempts(), 1u);
    EXPECT_TRUE(info.isPrimary(primary));
    EXPECT_FALSE(info.isPrimary(secondary));
    EXPECT_FALSE(info.isPrimary(QUrl("tcp://127.0.0.1:1")));
}

class DualConnection : public DualConnectionFixture { };

TEST_F(DualConnection, ARefusedPrimaryIsFollowedByTheSecondaryAndASecondRefusalGivesUpOnce)
{
    server.refuse(true);
    server.refuse(false);
    start();
    EXPECT_EQ(requestsTo(true), 1);
    ASSERT_TRUE(waitUntil([&] { return first.errors.size() == 1; }));
    tick();
    EXPECT_EQ(requestsTo(false), 1) << "the secondary address has been due since connect";
    // The errors of both client connections are added up, so it does not matter which of them
    // carried the second attempt.
    ASSERT_TRUE(waitUntil([&] { return first.errors.size() + second.errors.size() == 2; }));
    EXPECT_TRUE(errors.isEmpty());
    tick();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.value(0), first.errors.value(0));
    EXPECT_EQ(disconnects, 1);
    // Each step is as long as the longest retry delay, so a retry still scheduled would show up
    // within the ten.
    for (int i = 0; i < 10; ++i)
        tick(16000);
    EXPECT_EQ(requestsTo(true) + requestsTo(false), 2);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(disconnects, 1);
    EXPECT_TRUE(connectedUrls.isEmpty());
}

TEST_F(DualConnection, ASecondaryAddressFailingRepeatedlyBacksOffAndAnEncryptedPacketResetsIt)
{
    server.refuse(false);
    start();
    ASSERT_NO_FATAL_FAILURE(logIn(true, first));
    ASSERT_EQ(connectedUrls, QList<QUrl> { server.url(true) });
    dual->enableSecondaryConnection();
    tick();
    int attempts = 1;
    EXPECT_EQ(requestsTo(false), attempts);
    const std::vector<int64_t> delays { 1000, 2000, 4000, 8000, 16000, 16000 };
    for (size_t i = 0; i < delays.size(); ++i) {
        ASSERT_TRUE(waitUntil([&] { return second.errors.size() == attempts; }));
        // The loss is taken in during a tick, so a tick of 0 starts the delay at the present time.
        // The next two then probe one millisecond before the due time and the due time itself.
        tick(0);
        tick(delays[i] - 1);
        EXPECT_EQ(requestsTo(false), attempts) << "delay " << delays[i];
        // The last attempt finds the address accepting again.
        if (i + 1 == delays.size())
            server.accept(false);
        tick(1);
        EXPECT_EQ(requestsTo(false), ++attempts) << "delay " << delays[i];
    }
    ASSERT_TRUE(waitUntil([&] { return second.packets->isConnected() && secondaryUrls.size() == 1; }));
    EXPECT_EQ(secondaryUrls, QList<QUrl> { server.url(false) });
    // The login answer received here ends the run of six refusals. Without it the drop below would
    // be followed by another wait of 16000 instead of 1000.
    ASSERT_NO_FATAL_FAILURE(logIn(false, second));
    peerOn(false)->drop();
    ASSERT_TRUE(waitUntil([&] { return second.packets->isUnconnected(); }));
    tick(0);
    EXPECT_EQ(usedChanges.back(), EConnectionsUsed::Primary);
    tick(999);
    EXPECT_EQ(requestsTo(false), attempts);
    tick(1);
    EXPECT_EQ(requestsTo(false), attempts + 1) << "one second after an encrypted packet, not sixteen";
    EXPECT_EQ(disconnects, 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DualConnection, TheStabilityOptionKeepsOrDropsTheSecondConnection)
{
    ASSERT_TRUE(options->getBoolOption(EClientOption::ConnectionStabilityOptimizationEnabled));
    ASSERT_NO_FATAL_FAILURE(connectBoth());
    EXPECT_EQ(connectedUrls, QList<QUrl> { server.url(true) });
    EXPECT_EQ(secondaryUrls, QList<QUrl> { server.url(false) });
    EXPECT_EQ(dual->connectionsUsed(), EConnectionsUsed::Both);
    EXPECT_EQ(usedChanges.back(), EConnectionsUsed::Both);

    options->setBoolOption(EClientOption::ConnectionStabilityOptimizationEnabled, false);
    // No tick runs before this wait, so switching the option off has to close the secondary socket
    // by itself.
    ASSERT_TRUE(waitUntil([&] { return !peerOn(false)->isOpen() && second.packets->isUnconnected(); }));
    EXPECT_TRUE(first.packets->isConnected());
    tick();
    EXPECT_EQ(dual->connectionsUsed(), EConnectionsUsed::Primary);
    EXPECT_EQ(usedChanges.back(), EConnectionsUsed::Primary);
    tick(20000);
    EXPECT_EQ(requestsTo(false), 1) << "without the option one connection is all that is wanted";

    options->setBoolOption(EClientOption::ConnectionStabilityOptimizationEnabled, true);
    tick();
    EXPECT_EQ(requestsTo(false), 2);
    ASSERT_TRUE(waitUntil([&] { return secondaryUrls.size() == 2; }));
    EXPECT_EQ(disconnects, 0);
}

TEST_F(DualConnection, WithoutTheOptionLosingTheConnectionClosesAtOnce)
{
    options->setBoolOption(EClientOption::ConnectionStabilityOptimizationEnabled, false);
    start();
    ASSERT_NO_FATAL_FAILURE(logIn(true, first));
    dual->enableSecondaryConnection();
    tick();
    // With the option off, enabling the secondary connection starts no attempt, although its
    // address is due.
    EXPECT_EQ(requestsTo(false), 0);
    peerOn(true)->drop();
    ASSERT_TRUE(waitUntil([&] { return first.packets->isUnconnected(); }));
    tick();
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(errors.size(), 1) << "the socket's own text";
    tick(20000);
    EXPECT_EQ(requestsTo(true) + requestsTo(false), 1);
    EXPECT_EQ(disconnects, 1);
}

TEST_F(DualConnection, LoginPacketsGoToTheConnectionInLoginAndOthersAreNumberedForEveryReadyConnection)
{
    ASSERT_NO_FATAL_FAILURE(connectBoth());
    EXPECT_EQ(peerOn(true)->receivedFrames().size(), 1u) << "the secondary login went to the secondary only";
    // packet() takes the number once and send() puts that same packet on both connections, so the
    // two copies share it. The logins used no number, so counting starts at 1.
    for (const quint32 expected : { 1u, 2u, 3u }) {
        const auto numbered = packet(EPacketEncryptionState::Xtea, EConnectionsUsed::Both, "game");
        EXPECT_EQ(numbered.m_SequenceNumber, expected);
        dual->send(numbered);
    }
    // A packet meant for one connection alone gets 0 instead of the next number, 4.
    const auto pingBack = packet(EPacketEncryptionState::Xtea, EConnectionsUsed::Secondary, "pingback");
    EXPECT_EQ(pingBack.m_SequenceNumber, 0u);
    dual->send(pingBack);
    // The primary gets its login and three game packets, the secondary the pingback as well. Both
    // counts must be reached before the frames are read by index.
    ASSERT_TRUE(waitUntil([&] { return peerOn(true)->receivedFrames().size() == 4 && peerOn(false)->receivedFrames().size() == 5; }));
    for (bool protectedPort : { true, false }) {
        const auto frames = peerOn(protectedPort)->receivedFrames();
        EXPECT_EQ(frames[0].headerWord, 0u) << "login";
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(frames[i].headerWord, quint32(i));
            EXPECT_EQ(frames[i].payload, QByteArray("game"));
        }
    }
    EXPECT_EQ(peerOn(false)->receivedFrames()[4].payload, QByteArray("pingback"));
}

TEST_F(DualConnection, EncryptedPacketsWaitForTheLoginAnswerOfTheirConnection)
{
    start();
    ASSERT_TRUE(waitUntil([&] { return peerOn(true) && peerOn(true)->hasFirstLine(); }));
    dual->send(packet(EPacketEncryptionState::Xtea, EConnectionsUsed::Both, "early"));
    dual->send(packet(EPacketEncryptionState::None, EConnectionsUsed::Primary, "plain"));
    ASSERT_TRUE(waitUntil([&] { return peerOn(true)->receivedFrames().size() == 1; }));
    // TCP keeps the order of what is written, so the encrypted packet would have arrived first had
    // it been sent. The plain one being the only frame shows that it was not.
    EXPECT_EQ(peerOn(true)->receivedFrames()[0].payload, QByteArray("plain"));
}

TEST_F(DualConnection, AFrameThatCannotBeReadEndsBothConnectionsWithOneReason)
{
    ASSERT_NO_FATAL_FAILURE(connectBoth());
    // The frame announces a length of 2, too short for its own header word. It arrives on the
    // secondary only, yet the primary has to close too instead of carrying on alone.
    peerOn(false)->write(peers::frameWithLength(2, 0, {}));
    ASSERT_TRUE(waitUntil([&] { return !peerOn(true)->isOpen() && !peerOn(false)->isOpen(); }));
    const QString reason = "frame length 2 is below the 4 bytes of its header word";
    EXPECT_EQ(log.lines(QtCriticalMsg), QStringList { "Connection to gameserver closed: " + reason });
    tick();
    // The second pass must not announce the same end again.
    tick();
    EXPECT_EQ(errors, QStringList { reason });
    EXPECT_EQ(disconnects, 1);
    tick(20000);
    EXPECT_EQ(requestsTo(true) + requestsTo(false), 2);
}

TEST_F(DualConnection, AReasonGivenToDisconnectIsTheErrorOfTheNextPass)
{
    ASSERT_NO_FATAL_FAILURE(connectBoth());
    dual->disconnectFromHost("the continuous stream did not inflate");
    // The first reason is kept: a later one neither replaces it nor adds a line to the critical
    // log.
    dual->disconnectFromHost("a second fault");
    EXPECT_TRUE(errors.isEmpty()) << "announced by the next pass only";
    ASSERT_TRUE(waitUntil([&] { return first.packets->isUnconnected() && second.packets->isUnconnected(); }));
    tick();
    tick();
    EXPECT_EQ(errors, QStringList { "the continuous stream did not inflate" });
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(log.lines(QtCriticalMsg).size(), 1);
}

TEST_F(DualConnection, LoggingOutAnnouncesDisconnectedWithoutAnError)
{
    start();
    ASSERT_NO_FATAL_FAILURE(logIn(true, first));
    // Without a reason the end counts as wanted, so the next pass announces disconnected but no
    // error, and nothing critical is logged.
    dual->disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return first.packets->isUnconnected(); }));
    tick();
    EXPECT_EQ(disconnects, 1);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(log.lines(QtCriticalMsg).isEmpty());
}

} // namespace
