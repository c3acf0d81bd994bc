/*
 * Drives a message queue through its calls and checks which signals come out, in which order and
 * when. Several tests connect a TAnnouncements, whose slots append a line per signal to one log,
 * and compare that log with a literal list. A null configuration gives a queue without lag, which
 * announces inside the enqueue call; with a lag, the event loop must run before the held messages
 * appear. Further tests cover nested enqueues, a throwing slot, early destruction, the stamped
 * request type and meta type names.
 */
#include "protocol/TProtocolMessageQueue.h"

#include "support/EventLoopWait.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;
using testsupport::waitUntil;

std::shared_ptr<GameserverMessage> pingMessage(uint32_t sequenceNumber)
{
    auto message = std::make_shared<GameserverMessage>();
    message->set_message_type(GAMESERVER_MESSAGE_TYPE_PING);
    // Called for its side effect: it makes the payload present although no field of it is filled.
    message->MutableExtension(GameserverMessagePing::payload);
    message->mutable_metadata()->set_packet_sequence_number(sequenceNumber);
    return message;
}

std::shared_ptr<GameclientMessage> clientMessage(uint64_t timestamp)
{
    auto message = std::make_shared<GameclientMessage>();
    message->set_message_type(GAMECLIENT_MESSAGE_TYPE_PING);
    message->mutable_metadata()->set_timestamp(timestamp);
    return message;
}

// The server lag comes first: lags(50, 0) holds back what the server sent, lags(0, 20) what the
// client sends.
std::shared_ptr<TProtocolMessageQueueConfiguration> lags(int serverMilliseconds, int clientMilliseconds)
{
    auto configuration = std::make_shared<TProtocolMessageQueueConfiguration>();
    configuration->gameserverMessageLag = std::chrono::milliseconds(serverMilliseconds);
    configuration->gameclientMessageLag = std::chrono::milliseconds(clientMilliseconds);
    return configuration;
}

// Lets the event loop run for a while; nothing is expected to happen meanwhile.
void runEventLoopFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // The clock is meant to end the wait; the limit lies a second later, so 40 ms gets a limit of
    // 1040.
    waitUntil([&] { return clock.elapsed() >= milliseconds; }, milliseconds + 1000);
}

// Writes down what the queue announces, in order.
struct TAnnouncements {
    // The slots capture this and are connected without a context object, so destroying the log
    // does not disconnect them. The queue must therefore announce nothing after the log is gone,
    // and a copy of the struct would not receive the entries.
    explicit TAnnouncements(TProtocolMessageQueue& queue)
    {
        QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
            [this](const std::shared_ptr<GameserverMessage>& message) {
                log.push_back("received " + std::to_string(message->metadata().packet_sequence_number()));
            });
        QObject::connect(&queue, &TProtocolMessageQueue::receivedPingMessage,
            [this](const GameserverMessagePing&) { log.push_back("ping"); });
        QObject::connect(&queue, &TProtocolMessageQueue::sendMessage,
            [this](std::shared_ptr<GameclientMessage> message) {
                log.push_back("send " + std::to_string(message->metadata().timestamp()));
            });
        QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const std::shared_ptr<GameclientMessage>& message) {
                log.push_back("ready " + std::to_string(message->metadata().timestamp()));
            });
    }

    std::vector<std::string> log;
};

using TLog = std::vector<std::string>;

TEST(TProtocolMessageQueue, WithoutLagAnnouncesEachMessageBeforeTheEnqueueReturns)
{
    TProtocolMessageQueue queue(nullptr);
    TAnnouncements announced(queue);
    queue.enqueueGameserverMessage(pingMessage(1));
    // No event loop has run yet, so these entries come from slots called within the enqueue.
    EXPECT_EQ(announced.log, (TLog { "received 1", "ping" }));
    queue.enqueueGameclientMessage(clientMessage(2));
    EXPECT_EQ(announced.log, (TLog { "received 1", "ping", "send 2", "ready 2" }));
}

TEST(TProtocolMessageQueue, AMessageQueuedWhileAnnouncingFollowsRightAfterTheCurrentOne)
{
    TProtocolMessageQueue queue(nullptr);
    TAnnouncements announced(queue);
    // Qt calls slots in the order they were connected, so the log notes "received 1" before this
    // slot adds "queued 2". The nested enqueue returns without announcing; otherwise "received 2"
    // would stand before "queued 2". Testing for number 1 ends the recursion when message 2
    // reaches the same slot.
    QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
        [&](const std::shared_ptr<GameserverMessage>& message) {
            if (message->metadata().packet_sequence_number() == 1) {
                queue.enqueueGameserverMessage(pingMessage(2));
                announced.log.push_back("queued 2");
            }
        });
    queue.enqueueGameserverMessage(pingMessage(1));
    EXPECT_EQ(announced.log, (TLog { "received 1", "queued 2", "ping", "received 2", "ping" }));
    // The timer that the nested call started finds nothing left to announce.
    runEventLoopFor(20);
    EXPECT_EQ(announced.log.size(), 5u);
}

TEST(TProtocolMessageQueue, ALagHoldsMessagesBackAndReleasesThemTogetherAtTheFirstDeadline)
{
    constexpr int lag = 50;
    TProtocolMessageQueue queue(lags(lag, 0));
    TAnnouncements announced(queue);
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> announcedAt;
    bool eventLoopTurned = false;
    bool sameBatch = false;
    QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
        [&](const std::shared_ptr<GameserverMessage>& message) {
            announcedAt.push_back(clock.elapsed());
            // A zero timer fires on a later turn of the event loop. If message 2 arrives while the
            // flag is still false, it came out in the same batch as message 1.
            if (message->metadata().packet_sequence_number() == 1)
                // Tied to the queue: a turn still pending when the test ends goes with it, not into the next test.
                QTimer::singleShot(0, &queue, [&] { eventLoopTurned = true; });
            else
                sameBatch = !eventLoopTurned;
        });

    queue.enqueueGameserverMessage(pingMessage(1));
    EXPECT_TRUE(announced.log.empty());
    runEventLoopFor(40);
    ASSERT_TRUE(announced.log.empty()) << "announced before its lag";
    // Joins at about 40 ms. With a deadline of its own it would come out near 90 ms, but it leaves
    // with message 1 near 50 ms.
    queue.enqueueGameserverMessage(pingMessage(2));
    ASSERT_TRUE(waitUntil([&] { return announcedAt.size() == 2; }));

    EXPECT_EQ(announced.log, (TLog { "received 1", "ping", "received 2", "ping" }));
    EXPECT_TRUE(sameBatch);
    EXPECT_GE(announcedAt[0], lag);
    // A second message does not move the deadline of the batch it joins (that would be 40 + lag).
    EXPECT_LT(announcedAt[0], 40 + lag);
}

TEST(TProtocolMessageQueue, SendsAClientMessageAtOnceWhileItsLagHoldsItBack)
{
    constexpr int lag = 20;
    TProtocolMessageQueue queue(lags(0, lag));
    TAnnouncements announced(queue);
    QElapsedTimer clock;
    clock.start();
    queue.enqueueGameclientMessage(clientMessage(7));
    EXPECT_EQ(announced.log, (TLog { "send 7" }));
    ASSERT_TRUE(waitUntil([&] { return announced.log.size() == 2; }));
    EXPECT_GE(clock.elapsed(), lag);
    EXPECT_EQ(announced.log, (TLog { "send 7", "ready 7" }));
}

TEST(TProtocolMessageQueue, ADestroyedQueueAnnouncesNothingOfWhatWaited)
{
    auto queue = std::make_unique<TProtocolMessageQueue>(lags(20, 20));
    int announcements = 0;
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedMessage, [&] { ++announcements; });
    // sendMessage is not counted, because it is emitted at once and would say nothing about the
    // messages held back.
    QObject::connect(queue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, [&] { ++announcements; });
    queue->enqueueGameserverMessage(pingMessage(1));
    queue->enqueueGameclientMessage(clientMessage(1));
    queue.reset();
    // Three times the lag of 20 ms, long enough for a surviving timer to show itself.
    runEventLoopFor(60);
    EXPECT_EQ(announcements, 0);
}

TEST(TProtocolMessageQueue, AThrowingSlotLeavesTheRestForTheNextEnqueue)
{
    TProtocolMessageQueue queue(nullptr);
    TAnnouncements announced(queue);
    bool thrown = false;
    // The log's own entry for receivedMessage gives way to one that fails on the first message.
    QObject::disconnect(&queue, &TProtocolMessageQueue::receivedMessage, nullptr, nullptr);
    QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
        [&](const std::shared_ptr<GameserverMessage>& message) {
            if (!thrown) {
                thrown = true;
                queue.enqueueGameserverMessage(pingMessage(2));
                throw std::runtime_error("handler failed");
            }
            announced.log.push_back("received " + std::to_string(message->metadata().packet_sequence_number()));
        });
    // Message 2 is queued during the failing slot and stays behind when the exception passes
    // through the enqueue.
    EXPECT_THROW(queue.enqueueGameserverMessage(pingMessage(1)), std::runtime_error);
    // Neither the failed message's typed signal nor the one queued behind it came out.
    EXPECT_TRUE(announced.log.empty());
    // This enqueue brings out message 2 first and then its own; message 1 is not tried again. A
    // queue that still believed itself busy announcing after the throw would just append here and
    // leave the log empty.
    queue.enqueueGameserverMessage(pingMessage(3));
    EXPECT_EQ(announced.log, (TLog { "received 2", "ping", "received 3", "ping" }));
}

// The send slots hand their request to the queue through this.
class TQueueWithARequest : public TProtocolMessageQueue {
public:
    TQueueWithARequest()
        : TProtocolMessageQueue(nullptr)
    {
    }
    void request(std::shared_ptr<GameclientMessage> message, EGameclientMessageType type)
    {
        prepareAndEnqueueGameclientMessage(std::move(message), type);
    }
};

TEST(TProtocolMessageQueue, StampsTheTypeOfARequestBeforeQueuingIt)
{
    TQueueWithARequest queue;
    std::shared_ptr<GameclientMessage> ready;
    QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const std::shared_ptr<GameclientMessage>& message) { ready = message; });
    auto message = std::make_shared<GameclientMessage>();
    queue.request(message, GAMECLIENT_MESSAGE_TYPE_TALK);
    // Compares pointers: the queue hands on the same object, not a copy. ASSERT stops the test
    // when nothing was announced, since ready would then be null and the next lines dereference
    // it.
    ASSERT_EQ(ready, message);
    // An unset enum field reads as its default, so presence is checked apart from the value.
    EXPECT_TRUE(ready->has_message_type());
    EXPECT_EQ(ready->message_type(), GAMECLIENT_MESSAGE_TYPE_TALK);
}

TEST(TProtocolMessageQueue, RegistersItsMessagesAsMetaTypesUnderTheirFullNames)
{
    TProtocolMessageQueue queue(nullptr);
    // The lookup goes by the text of the name, so one without its namespaces would be a different
    // entry. An unregistered name yields UnknownType.
    for (const char* name : { "quarn::protobuf::protocol::GameserverMessagePing",
             "quarn::protobuf::protocol::GameclientMessage", "quarn::protobuf::protocol::GameserverMessageFullMap" })
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

} // namespace
} // namespace quarn::protocol::tests
