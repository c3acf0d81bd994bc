/*
 * Checks when the network quality handler sends pings, declares a time-out, reports a recovery and
 * gives a round-trip time. The fixture records the elapsed time of each of these signals while
 * runUntil() steps a fake clock and calls checkPingTimeout(), so minutes of a session pass without
 * waiting. Time moves only when a test advances the clock, so the order of ticks, messages and
 * clock steps decides the recorded numbers.
 */
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

using namespace quarn::network;
using namespace quarn::protobuf::protocol;
using quarn::testsupport::TFakeClockService;

namespace {

// The two tests that wait out a full silence after a message build their deadlines from the
// handler's own constant, so these move with it; the literal 15000 in other tests does not.
constexpr int64_t PingTimeoutWithoutAnAnswer = TNetworkQualityProtocolMessageHandler::PingTimeoutMilliseconds;

// The handler on the fake clock, logged in at t = 0; the session's 50 ms tick driven by hand.
class NetworkQuality : public ::testing::Test {
protected:
    NetworkQuality()
    {
        // Connected without a receiver object, these lambdas run directly inside the emit, so
        // elapsed() is the moment of the signal itself.
        QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::sendPingMessage,
            [this](const GameclientMessagePing&) { pings.push_back(elapsed()); });
        QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred,
            [this] { timeouts.push_back(elapsed()); });
        QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered,
            [this] { recoveries.push_back(elapsed()); });
        // Comes after the connections, so a signal emitted by the reset would be recorded too.
        handler.resetPingState(GameserverMessageLoginSuccess());
    }

    int64_t elapsed() const { return clock->milliseconds() - start; }

    // Ticks every 50 ms until `until` ms after the login.
    void runUntil(int64_t until)
    {
        // The loop ends at `until` and one more tick runs there without moving the clock:
        // runUntil(100) from 0 ticks at 0, 50 and 100. A following call ticks at 100 again before
        // it advances.
        while (elapsed() < until) {
            handler.checkPingTimeout();
            clock->advanceMilliseconds(50);
        }
        handler.checkPingTimeout();
    }

    static std::shared_ptr<GameserverMessage> serverMessage()
    {
        auto message = std::make_shared<GameserverMessage>();
        // MutableExtension() creates the payload even though no field is set. It is neither a Ping
        // nor a PingBack, so the handler gets it as plain traffic.
        message->MutableExtension(GameserverMessageWorldEntered::payload);
        return message;
    }

    std::shared_ptr<TFakeClockService> clock = std::make_shared<TFakeClockService>(int64_t(900) * 1000000000);
    // Members are initialised in declaration order, and both this line and the handler need the
    // clock declared above them.
    const int64_t start = clock->milliseconds();
    TNetworkQualityProtocolMessageHandler handler { clock };
    std::vector<int64_t> pings, timeouts, recoveries;
};

TEST_F(NetworkQuality, ASilentServerGetsThreePingsThenATimeOutAndRecovers)
{
    runUntil(19950);
    // The first tick pings at once and an unanswered ping is followed by another after 5 s. Five
    // seconds after the third comes the time-out, and up to 19950 there is no fourth ping.
    EXPECT_EQ(pings, (std::vector<int64_t> { 0, 5000, 10000 }));
    EXPECT_EQ(timeouts, (std::vector<int64_t> { 15000 }));
    EXPECT_TRUE(recoveries.empty());
    clock->advanceMilliseconds(50);
    handler.handleAnyMessage(serverMessage());
    EXPECT_EQ(recoveries, (std::vector<int64_t> { 20000 }));
    // A recovery is reported once per time-out: this second message finds none left to end.
    handler.handleAnyMessage(serverMessage());
    EXPECT_EQ(recoveries.size(), 1u);
}

TEST_F(NetworkQuality, EstimatesAnUnansweredPingAndMeasuresTheAnswer)
{
    handler.checkPingTimeout();
    ASSERT_EQ(pings.size(), 1u);
    // At 1000 ms an open ping still gives no estimate. Beyond that the waiting time is rounded
    // down to steps of 500 ms: 1001 and 1499 give 1000, 1500 gives 1500. The flag is false for an
    // estimate.
    const std::vector<std::pair<int64_t, TRoundTripTime>> readings { { 1000, { 0, false } }, { 1001, { 1000, false } },
        { 1499, { 1000, false } }, { 1500, { 1500, false } } };
    for (const auto& [at, expected] : readings) {
        // The readings hold absolute times, so only the difference is advanced: from 1000 to 1001
        // the clock moves 1 ms.
        clock->advanceMilliseconds(at - elapsed());
        handler.checkPingTimeout();
        EXPECT_EQ(handler.roundTripTime(), expected) << "at " << at << " ms";
    }
    clock->advanceMilliseconds(200);
    handler.handlePingBackMessage(GameserverMessagePingBack());
    // The answer comes at 1500 + 200 = 1700 ms and is taken as it is, without rounding; the flag
    // turns true.
    EXPECT_EQ(handler.roundTripTime(), (TRoundTripTime { 1700, true }));
}

TEST_F(NetworkQuality, APingBackCountsOnePingLessButNeverBelowOne)
{
    runUntil(10000);
    ASSERT_EQ(pings.size(), 3u);
    handler.handlePingBackMessage(GameserverMessagePingBack());
    // Two still counted: the next ping waits 15 s plus 2 x 5 s.
    runUntil(10000 + 24950);
    EXPECT_EQ(pings.size(), 3u);
    runUntil(10000 + 25000);
    EXPECT_EQ(pings.size(), 4u);

    // The reset starts over: the tick right after it pings at once, although the fourth ping went
    // out at this same moment, 35000.
    handler.resetPingState(GameserverMessageLoginSuccess());
    handler.checkPingTimeout();
    ASSERT_EQ(pings.size(), 5u);
    handler.handlePingBackMessage(GameserverMessagePingBack());
    // One counted stays one: the next ping after 15 s plus 1 x 5 s.
    const int64_t answered = elapsed();
    runUntil(answered + 19950);
    EXPECT_EQ(pings.size(), 5u);
    runUntil(answered + 20000);
    EXPECT_EQ(pings.size(), 6u);
}

TEST_F(NetworkQuality, TrafficKeepsTheNextPingWithinFiveSeconds)
{
    handler.checkPingTimeout();
    handler.handlePingBackMessage(GameserverMessagePingBack());
    clock->advanceMilliseconds(1000);
    // Without this message the next ping would wait 15 s plus 1 x 5 s, until 20000. Traffic at
    // 1000 brings it forward to 1000 + 5000 = 6000.
    handler.handleAnyMessage(serverMessage());
    runUntil(5950);
    EXPECT_EQ(pings.size(), 1u);
    runUntil(6000);
    EXPECT_EQ(pings.size(), 2u);
}

TEST_F(NetworkQuality, AServerThatTalksButNeverAnswersAPingNeverTimesOut)
{
    // A message every second for five minutes, not one PingBack.
    for (int64_t at = 1000; at <= 300000; at += 1000) {
        // The tick at `at` runs before the message of that moment, so the handler has seen a full
        // second of silence each time.
        runUntil(at);
        handler.handleAnyMessage(serverMessage());
    }
    EXPECT_TRUE(timeouts.empty());
    EXPECT_TRUE(recoveries.empty());
    EXPECT_EQ(pings, (std::vector<int64_t> { 0, 5000, 10000 })) << "three unanswered pings, then none";

    // Then silence: the time-out comes only after a full time-out in which nothing arrived, and only once.
    runUntil(300000 + PingTimeoutWithoutAnAnswer - 50);
    // The silence counts from the last message at 300000, not from the last ping at 10000.
    EXPECT_TRUE(timeouts.empty());
    runUntil(300000 + 60000);
    ASSERT_EQ(timeouts.size(), 1u);
    EXPECT_GE(timeouts.front(), 300000 + PingTimeoutWithoutAnAnswer);
}

TEST_F(NetworkQuality, AMessageAfterATimeOutRestartsTheTimeOutsClock)
{
    runUntil(15000);
    ASSERT_EQ(timeouts, (std::vector<int64_t> { 15000 }));
    clock->advanceMilliseconds(50);
    handler.handleAnyMessage(serverMessage());
    ASSERT_EQ(recoveries, (std::vector<int64_t> { 15050 }));
    // Nothing more arrives: the next time-out waits a full time-out from that message, not the next tick.
    runUntil(15050 + PingTimeoutWithoutAnAnswer - 50);
    EXPECT_EQ(timeouts.size(), 1u);
    runUntil(15050 + 60000);
    // Exactly one more within the 60 s: a lasting silence does not repeat the time-out.
    EXPECT_EQ(timeouts.size(), 2u);
}

TEST_F(NetworkQuality, ResetWhileTimedOutIsSilent)
{
    runUntil(15000);
    ASSERT_EQ(timeouts.size(), 1u);
    // The reset also drops the timed-out state, so the message after it has nothing to recover
    // from.
    handler.resetPingState(GameserverMessageLoginSuccess());
    handler.handleAnyMessage(serverMessage());
    EXPECT_TRUE(recoveries.empty());
}

TEST_F(NetworkQuality, AnswersPingsAndConnectionPings)
{
    int pingBacks = 0;
    std::vector<EProtocolConnectionType> connectionPingBacks;
    std::vector<std::pair<TPacketSequenceNumber, EConnectionType>> pingsReceived;
    QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage,
        [&](const GameclientMessagePingBack&) { ++pingBacks; });
    QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage,
        [&](const GameclientMessageConnectionPingBack& message) { connectionPingBacks.push_back(message.connection_type()); });
    QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::pingMessageReceived,
        [&](TPacketSequenceNumber number, EConnectionType type) { pingsReceived.emplace_back(number, type); });

    auto ping = std::make_shared<GameserverMessage>();
    ping->MutableExtension(GameserverMessagePing::payload);
    ping->mutable_metadata()->set_packet_sequence_number(41);
    ping->mutable_metadata()->set_connection_type(CONNECTION_TYPE_UNPROTECTED);
    handler.handleAnyMessage(ping);
    // This call passes no metadata, so the number 41 and the connection checked below can only
    // come from the whole message given to handleAnyMessage().
    handler.handlePingMessage(GameserverMessagePing());
    handler.sendConnectionPingBack(EConnectionType::Secondary);
    handler.sendConnectionPingBack(EConnectionType::Primary);

    EXPECT_EQ(pingBacks, 1);
    EXPECT_EQ(pingsReceived, (std::vector<std::pair<TPacketSequenceNumber, EConnectionType>> { { 41, EConnectionType::Secondary } }));
    EXPECT_EQ(connectionPingBacks, (std::vector<EProtocolConnectionType> { CONNECTION_TYPE_UNPROTECTED, CONNECTION_TYPE_PROTECTED }));
    // The value 2 has no protocol connection type to map to, and the call throws instead of
    // choosing one.
    EXPECT_THROW(handler.sendConnectionPingBack(static_cast<EConnectionType>(2)), std::runtime_error);
}

} // namespace
