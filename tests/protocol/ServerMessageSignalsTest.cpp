/*
 * Feeds envelopes to a real TProtocolMessageQueue and compares the signals it emits, in order,
 * with the generated list QUARN_SERVER_MESSAGE_SIGNALS. That macro is expanded once to build test
 * rows, once to connect a logger and once to check names, so a new row joins these tests without
 * being written out here. TSignalLog collects the names, and the tests compare them right after
 * each enqueueGameserverMessage call.
 */
#include "protocol/ServerMessageSignalChain.h"
#include "protocol/TProtocolMessageQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// One row of the signal table: its signal's name and how to put its payload into an envelope.
struct TSignalRow {
    std::string signal;
    // MutableExtension creates an empty payload; its presence in the envelope is enough to select
    // the signal, no field needs a value.
    std::function<void(GameserverMessage&)> addPayload;
};

// The rows in test order.
std::vector<TSignalRow> signalRows()
{
// The trailing comma lets the expanded rows stand side by side in one initializer list.
#define QUARN_TEST_ROW(Payload, signal)                                                                                \
    { #signal, [](GameserverMessage& message) { message.MutableExtension(Payload::payload); } },
    return { QUARN_SERVER_MESSAGE_SIGNALS(QUARN_TEST_ROW) };
#undef QUARN_TEST_ROW
}

// Writes down the name of every signal the queue emits for a received message.
struct TSignalLog {
    // The connected lambdas hold this, so the log must stay in place and outlive its connections
    // to the queue.
    explicit TSignalLog(TProtocolMessageQueue& queue)
    {
        QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
            [this](const std::shared_ptr<GameserverMessage>&) { names.push_back("receivedMessage"); });
#define QUARN_LOG_SIGNAL(Payload, signal)                                                                              \
    QObject::connect(&queue, &TProtocolMessageQueue::signal, [this](const Payload&) { names.push_back(#signal); });
        QUARN_SERVER_MESSAGE_SIGNALS(QUARN_LOG_SIGNAL)
#undef QUARN_LOG_SIGNAL
    }

    // Names in order of emission. The log never empties itself; a test that reuses it clears it
    // before the next message.
    std::vector<std::string> names;
};

using TNames = std::vector<std::string>;

std::shared_ptr<GameserverMessage> envelope(EGameserverMessageType type)
{
    auto message = std::make_shared<GameserverMessage>();
    message->set_message_type(type);
    return message;
}

TEST(ServerMessageSignals, EveryPayloadIsAnnouncedByItsOwnSignalAfterReceivedMessage)
{
    const auto rows = signalRows();
    // Pins the length of the list, so a row lost or added shows up here and the number has to be
    // changed along with the table.
    ASSERT_EQ(rows.size(), 181u);
    TProtocolMessageQueue queue(nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.signal);
        TSignalLog log(queue);
        // The type field plays no part in choosing the signal.
        auto message = envelope(GAMESERVER_MESSAGE_TYPE_UNKNOWN);
        row.addPayload(*message);
        queue.enqueueGameserverMessage(message);
        EXPECT_EQ(log.names, (TNames { "receivedMessage", row.signal }));
        // The log dies at the end of this iteration while the queue lives on. Without the
        // disconnect the next message would call lambdas whose log is gone.
        QObject::disconnect(&queue, nullptr, nullptr, nullptr);
    }
}

TEST(ServerMessageSignals, OfTwoPayloadsTheEarlierInTheTestOrderWins)
{
    const auto rows = signalRows();
    TProtocolMessageQueue queue(nullptr);
    TSignalLog log(queue);
    // Walks neighbouring pairs: 181 rows give 180 envelopes. Writing the bound as i + 1 also keeps
    // an empty list from wrapping around.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        auto message = envelope(GAMESERVER_MESSAGE_TYPE_UNKNOWN);
        // The later row's payload goes in first, so the earlier row can't win through the order of
        // insertion.
        rows[i + 1].addPayload(*message);
        rows[i].addPayload(*message);
        log.names.clear();
        queue.enqueueGameserverMessage(message);
        EXPECT_EQ(log.names, (TNames { "receivedMessage", rows[i].signal })) << "rows " << i + 1 << " and " << i + 2;
    }
}

TEST(ServerMessageSignals, PayloadsWithoutSignalAreAnnouncedByReceivedMessageAlone)
{
    TProtocolMessageQueue queue(nullptr);
    TSignalLog log(queue);
    // This envelope has a payload that is not in the list. The three beside it have a type and no
    // payload, so even PING, whose payload has a signal, stays at receivedMessage.
    auto unknown = envelope(GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    unknown->MutableExtension(GameserverMessageUnknown::payload)->set_unhandled_type(5);
    for (const auto& message : { unknown, envelope(GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN),
             envelope(GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND), envelope(GAMESERVER_MESSAGE_TYPE_PING) }) {
        log.names.clear();
        queue.enqueueGameserverMessage(message);
        EXPECT_EQ(log.names, (TNames { "receivedMessage" })) << message->message_type();
    }
}

TEST(ServerMessageSignals, NameEachSignalAfterItsPayload)
{
    // Stripping the prefix turns GameserverMessageStop into receivedStopMessage; the track
    // questflags payload is the one exception to the pattern.
    const std::string prefix = "GameserverMessage";
#define QUARN_CHECK_NAME(Payload, signal)                                                                              \
    {                                                                                                                  \
        const std::string payload = #Payload;                                                                          \
        const std::string expected = payload == "GameserverMessageTrackQuestflags"                                     \
            ? "receivedTrackedQuestflagsMessage"                                                                       \
            : "received" + payload.substr(prefix.size()) + "Message";                                                  \
        EXPECT_EQ(#signal, expected);                                                                                  \
    }
    QUARN_SERVER_MESSAGE_SIGNALS(QUARN_CHECK_NAME)
#undef QUARN_CHECK_NAME
}

} // namespace
} // namespace quarn::protocol::tests
