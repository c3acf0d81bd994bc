#include "SessiondumpTestBytes.h"

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "sessiondump/TLightweightSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondump/TSessiondumpReader.h"
#include "shared/TIODeviceReader.h"
#include "support/TLogMessageCollector.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace quarn::sessiondumptest;
using namespace quarn::protobuf::protocol;
using quarn::sessiondump::TLightweightSessiondumpMessageProcessor;
using quarn::sessiondump::TSessiondumpFactory;
using quarn::sessiondump::TSessiondumpMessageInfo;
using quarn::sessiondump::TSessiondumpPacketInfo;
using quarn::sessiondump::TSessiondumpProcessor;
using quarn::sessiondump::TSessiondumpReader;

namespace {

const QByteArray PingBody = QByteArray::fromHex("1d");
// Login challenge: value 0x04030201, number 5.
const QByteArray ChallengeBody = QByteArray::fromHex("1f0102030405");
// Tutorial hint 9.
const QByteArray HintBody = QByteArray::fromHex("dc09");
// Talk, mode "say", text "hey".
const QByteArray TalkBody = QByteArray::fromHex("960103006865 79");

QByteArray serialisedPing(uint32_t sequenceNumber)
{
    GameserverMessage message;
    message.set_message_type(GAMESERVER_MESSAGE_TYPE_PING);
    message.mutable_metadata()->set_packet_sequence_number(sequenceNumber);
    return QByteArray::fromStdString(message.SerializeAsString());
}

TTestDumpHeader headerOfEncoding(uint16_t version, uint8_t encoding)
{
    TTestDumpHeader header;
    header.version = version;
    header.messageEncoding = encoding;
    return header;
}

std::string processorErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

// A dump in a buffer played into a real protocol message queue through the protocol's own translator.
class SessiondumpPlayback : public ::testing::Test {
protected:
    void open(const QByteArray& bytes)
    {
        queue = std::make_shared<quarn::protocol::TProtocolMessageQueue>(nullptr);
        stream = std::make_unique<TTestDumpStream>(bytes);
        auto translator = std::make_shared<quarn::protocol::TProtobufServerMessageTranslator>(
            std::make_shared<quarn::protocol::TProtocolReader>(stream->reader),
            quarn::appearances::TSpecialAppearancesForProtocolParsing());
        handler = std::make_shared<quarn::protocol::TProtocolServerMessageProcessor>(translator, queue, false);
        processor = factory->createProcessor(stream->reader, handler);
        QObject::connect(queue.get(), &quarn::protocol::TProtocolMessageQueue::receivedMessage,
            [this](const std::shared_ptr<GameserverMessage>& message) { received.push_back(message); });
        QObject::connect(queue.get(), &quarn::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const std::shared_ptr<GameclientMessage>& message) { sent.push_back(message); });
        processor->initialize();
    }

    std::shared_ptr<TSessiondumpFactory> factory = std::make_shared<TSessiondumpFactory>();
    std::shared_ptr<quarn::protocol::TProtocolMessageQueue> queue
        = std::make_shared<quarn::protocol::TProtocolMessageQueue>(nullptr);
    std::unique_ptr<TTestDumpStream> stream;
    std::shared_ptr<quarn::protocol::TProtocolServerMessageProcessor> handler;
    std::shared_ptr<TSessiondumpProcessor> processor;
    std::vector<std::shared_ptr<GameserverMessage>> received;
    std::vector<std::shared_ptr<GameclientMessage>> sent;
};

TEST_F(SessiondumpPlayback, PlaysBinaryMessagesPacketByPacketUpToATime)
{
    for (const uint16_t version : { 4, 5, 6 }) {
        SCOPED_TRACE(version);
        received.clear();
        sent.clear();
        open(dumpHeader(headerOfEncoding(version, 0))
            + packetRecord(0, { messageRecord('m', PingBody), messageRecord('m', ChallengeBody) })
            + packetRecord(500, { messageRecord('c', TalkBody) }) + packetRecord(1000, { messageRecord('m', HintBody) }));
        EXPECT_EQ(processor->reader()->state(), TSessiondumpReader::HeaderRead);

        processor->processUntil(499);
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0]->message_type(), GAMESERVER_MESSAGE_TYPE_PING);
        const auto& challenge = received[1]->GetExtension(GameserverMessageLoginChallenge::payload);
        EXPECT_EQ(challenge.challenge_value(), 0x04030201u);
        EXPECT_EQ(challenge.challenge_number(), 5u);
        for (const auto& message : received) {
            EXPECT_EQ(message->metadata().timestamp(), 0u);
            EXPECT_EQ(message->metadata().packet_sequence_number(), 0u);
            EXPECT_EQ(message->metadata().connection_type(), CONNECTION_TYPE_UNPROTECTED);
        }
        EXPECT_EQ(processor->nextPacketInfo().time, 500);

        // A packet due exactly at the time is played; the one after it waits.
        processor->processUntil(500);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->GetExtension(GameclientMessageTalk::payload).text(), "hey");
        EXPECT_EQ(sent[0]->metadata().timestamp(), 500u);
        EXPECT_EQ(received.size(), 2u);

        processor->processUntil(100000);
        ASSERT_EQ(received.size(), 3u);
        EXPECT_EQ(received[2]->GetExtension(GameserverMessageTutorialHint::payload).hint_id(), 9u);
        EXPECT_EQ(received[2]->metadata().timestamp(), 1000u);
        EXPECT_EQ(processor->lastPacketInfo().time, 1000);
        EXPECT_FALSE(processor->hasNextPacket());
        EXPECT_TRUE(processor->isAtEnd());
    }
}

TEST_F(SessiondumpPlayback, PlaysSerialisedMessagesAndSkipsClientMessages)
{
    open(dumpHeader(headerOfEncoding(6, 1))
        + packetRecord(250, { messageRecord('c', TalkBody), messageRecord('m', serialisedPing(41)) }, 2));
    processor->processUntil(250);
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->message_type(), GAMESERVER_MESSAGE_TYPE_PING);
    EXPECT_EQ(received[0]->metadata().timestamp(), 250u);
    EXPECT_EQ(received[0]->metadata().packet_sequence_number(), 0u) << "replays carry no sequence of their own";
    EXPECT_FALSE(processor->hasNextPacket());
}

TEST_F(SessiondumpPlayback, AHeaderOnlyDumpDeliversNothing)
{
    open(dumpHeader(TTestDumpHeader()));
    EXPECT_FALSE(processor->hasNextPacket());
    processor->processUntil(1000000);
    EXPECT_TRUE(received.empty());
}

TEST_F(SessiondumpPlayback, RefusesMessagesThatDoNotFitTheirBodyOrPacket)
{
    QByteArray beyondPacket = packetRecord(0, { messageRecord('m', PingBody) });
    // The message claims four more bytes than its packet holds; a well-formed packet follows.
    beyondPacket.replace(11, 2, littleEndian16(5));
    struct Case {
        const char* name;
        uint8_t encoding;
        QByteArray packets;
        std::string error;
    };
    for (const Case& c : {
             Case { "decoded short", 0, packetRecord(0, { messageRecord('m', HintBody + "xx") }),
                 "Sessiondump message was not consumed completely" },
             Case { "beyond its packet", 0, beyondPacket + packetRecord(1, { messageRecord('m', PingBody) }),
                 "Sessiondump message 'm' of kind 29 at position 13 (5 bytes) reaches beyond the end of its packet at "
                 "position 14" },
             Case { "empty server message", 1, packetRecord(0, { messageRecord('m', {}) }),
                 "Sessiondump message 'm' of kind 0 at position 13 (0 bytes) holds no message" },
             Case { "unknown encoding", 7, packetRecord(0, { messageRecord('m', PingBody) }),
                 "Sessiondump message encoding 7 is not supported" },
         }) {
        SCOPED_TRACE(c.name);
        const QByteArray header = dumpHeader(headerOfEncoding(6, c.encoding));
        QByteArray packets = c.packets;
        open(QByteArray(header).append(packets));
        // Positions in the expected texts count from the first packet.
        const std::string error = processorErrorOf([&] { processor->processUntil(10); });
        const QString shifted = QString::fromStdString(c.error)
                                    .replace("position 13", QString("position %1").arg(header.size() + 13))
                                    .replace("position 14", QString("position %1").arg(header.size() + 14));
        EXPECT_EQ(error, shifted.toStdString());
    }
}

TEST_F(SessiondumpPlayback, TrailingBytesAfterABareTypeCodeAreSkipped)
{
    open(dumpHeader(headerOfEncoding(6, 0))
        + packetRecord(0, { messageRecord('m', PingBody + "zz"), messageRecord('m', HintBody) }));
    processor->processUntil(0);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1]->message_type(), GAMESERVER_MESSAGE_TYPE_TUTORIALHINT);
}

TEST_F(SessiondumpPlayback, AMessageTheDecoderRefusesIsLoggedAndPlaybackGoesOn)
{
    quarn::testsupport::TLogMessageCollector log;
    // A full map below the deepest floor, which the decoder refuses.
    open(dumpHeader(headerOfEncoding(6, 0))
        + packetRecord(0, { messageRecord('m', QByteArray::fromHex("646400640010")), messageRecord('m', PingBody) })
        + packetRecord(7, { messageRecord('m', HintBody) }));
    processor->processUntil(7);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0]->message_type(), GAMESERVER_MESSAGE_TYPE_PING);
    EXPECT_EQ(received[1]->message_type(), GAMESERVER_MESSAGE_TYPE_TUTORIALHINT);
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().front().startsWith("Sessiondump message 'm' of kind 100")) << log.text().toStdString();
    EXPECT_TRUE(log.messages().front().contains("dropped:"));
}

TEST_F(SessiondumpPlayback, WaitsForAPacketToArriveWhole)
{
    const QByteArray header = dumpHeader(headerOfEncoding(6, 1));
    const QByteArray first = packetRecord(3, { messageRecord('m', serialisedPing(0)) });
    // More message bytes than a 16-bit length can say: the whole payload is tested for availability.
    const QByteArray second = packetRecord(4,
        { messageRecord('c', QByteArray(60000, 'a')), messageRecord('c', QByteArray(20000, 'b')),
            messageRecord('m', serialisedPing(0)) });
    const QByteArray third = packetRecord(5, { messageRecord('m', serialisedPing(0)) });
    open(header + first.left(6));
    EXPECT_FALSE(processor->hasNextPacket());
    stream->append(first.mid(6, first.size() - 7));
    EXPECT_FALSE(processor->hasNextPacket()) << "one message byte is missing";
    stream->append(first.right(1));
    ASSERT_TRUE(processor->hasNextPacket());
    processor->processNextPacket();
    EXPECT_EQ(received.size(), 1u);

    stream->append(second.left(70000));
    EXPECT_FALSE(processor->hasNextPacket());
    EXPECT_EQ(processor->nextPacketInfo().time, 4) << "the header is read once and kept";
    stream->append(second.mid(70000) + third);
    ASSERT_TRUE(processor->hasNextPacket());
    processor->processUntil(4);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(processor->nextPacketInfo().time, 5);
}

TEST(SessiondumpProcessor, OneByteLeftIsTheEndWhateverItIs)
{
    for (const char last : { 'p', 'x' }) {
        auto factory = std::make_shared<TSessiondumpFactory>();
        TTestDumpStream stream(dumpHeader(TTestDumpHeader()) + QByteArray(1, last));
        const auto processor = factory->createProcessor(stream.reader, nullptr);
        processor->initialize();
        EXPECT_FALSE(processor->hasNextPacket());
    }
}

TEST(SessiondumpProcessor, PacketInfoBeforeAnyHeaderIsAnError)
{
    auto factory = std::make_shared<TSessiondumpFactory>();
    TTestDumpStream stream(dumpHeader(TTestDumpHeader()));
    const auto processor = factory->createProcessor(stream.reader, nullptr);
    processor->initialize();
    EXPECT_EQ(processorErrorOf([&] { processor->nextPacketInfo(); }), "Next packet header has not been read");
    EXPECT_EQ(processorErrorOf([&] { processor->processNextPacket(); }), "Packet header has not been read yet");
    EXPECT_EQ(processor->lastPacketInfo().type, 255);
}

TEST(SessiondumpProcessor, AHeaderCompletedAfterInitializeStillSetsTheEncoding)
{
    auto factory = std::make_shared<TSessiondumpFactory>();
    auto queue = std::make_shared<quarn::protocol::TProtocolMessageQueue>(nullptr);
    const QByteArray bytes = dumpHeader(headerOfEncoding(6, 1)) + packetRecord(0, { messageRecord('m', serialisedPing(0)) });
    TTestDumpStream stream(bytes.left(8));
    auto translator = std::make_shared<quarn::protocol::TProtobufServerMessageTranslator>(
        std::make_shared<quarn::protocol::TProtocolReader>(stream.reader),
        quarn::appearances::TSpecialAppearancesForProtocolParsing());
    const auto processor = factory->createProcessor(
        stream.reader, std::make_shared<quarn::protocol::TProtocolServerMessageProcessor>(translator, queue, false));
    int count = 0;
    QObject::connect(queue.get(), &quarn::protocol::TProtocolMessageQueue::receivedMessage, [&] { ++count; });
    processor->initialize();
    stream.append(bytes.mid(8));
    EXPECT_TRUE(processor->readMetadata().isValid);
    processor->processUntil(0);
    EXPECT_EQ(count, 1);
}

TEST(SessiondumpFactory, MakesReadersOnlyWhenHeldBySharedPointer)
{
    TSessiondumpFactory unshared;
    TTestDumpStream stream(QByteArray {});
    EXPECT_THROW(unshared.createReader(stream.reader), std::bad_weak_ptr);
}

TEST(LightweightSessiondumpMessageProcessor, HandsOnHeadersAndRawBytesWithoutDecoding)
{
    auto factory = std::make_shared<TSessiondumpFactory>();
    const QByteArray header = dumpHeader(headerOfEncoding(6, 1));
    TTestDumpStream stream(header + packetRecord(40, { messageRecord('m', "\x01\x02"), messageRecord('c', "zz") })
        + packetRecord(41, {}));
    const auto reader = factory->createReader(stream.reader);
    struct Seen {
        int64_t packetTime;
        TSessiondumpMessageInfo message;
        QByteArray body;
    };
    std::vector<Seen> seen;
    const auto messages = std::make_shared<TLightweightSessiondumpMessageProcessor>(reader->messageReader(),
        [&](const TSessiondumpPacketInfo& packet, const TSessiondumpMessageInfo& message,
            const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& rawBytes) {
            seen.push_back({ packet.time, message, rawBytes() });
        });
    const auto packets = factory->createPacketProcessor(reader->packetReader(), messages);
    TSessiondumpProcessor processor(reader, packets);
    processor.initialize();
    processor.processUntil(41);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].packetTime, 40);
    EXPECT_EQ(seen[0].message.magic, 'm');
    EXPECT_EQ(seen[0].message.time, 0) << "the raw path leaves the message time unset";
    EXPECT_EQ(seen[0].message.kind, 1);
    EXPECT_EQ(seen[0].body, QByteArray("\x01\x02"));
    EXPECT_EQ(seen[1].message.magic, 'c');
    EXPECT_EQ(seen[1].body, QByteArray("zz"));
    EXPECT_EQ(processor.lastPacketInfo().time, 41);
    EXPECT_TRUE(messages->rawBytes().isEmpty());

    TTestDumpStream again(header + packetRecord(40, { messageRecord('m', "\x01") }));
    const auto secondReader = factory->createReader(again.reader);
    TSessiondumpProcessor withoutCallback(secondReader,
        factory->createPacketProcessor(secondReader->packetReader(),
            std::make_shared<TLightweightSessiondumpMessageProcessor>(secondReader->messageReader(), nullptr)));
    withoutCallback.initialize();
    EXPECT_THROW(withoutCallback.processUntil(40), std::bad_function_call);
}

} // namespace
