/*
 * Checks the processors between packets and protocol messages in both directions. For receiving, a
 * packet's payload goes through a shared raw stream to the translator, and the messages read from
 * it come out of the queue's signals; for sending, a message is translated into such a stream and
 * its bytes become the payload of a packet. The stream is shared state, so it must be empty after
 * each packet or message, also after a failure, or the next one would start with leftover bytes.
 * Failures while receiving are collected and thrown as one exception per packet, and TLogCapture
 * checks what was logged.
 */
#include "NetworkTestSupport.h"

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "network/TClientMessageSender.h"
#include "network/TDualConnectionInfo.h"
#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TProtocolClientMessageProcessor.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "network/TProtocolServerPacketProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "network/TUnknownGameserverException.h"
#include "protocol/TGameserverPacketException.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolWriter.h"
#include "shared/TCompressionHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TRsaHelper.h"
#include "shared/TXteaHelper.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

using namespace quarn::network;
using namespace quarn::network::test;
using namespace quarn::protocol;
using namespace quarn::protobuf::protocol;

namespace {

// Ping, PingBack, PendingStateEntered: three one-byte messages.
const QByteArray ThreeMessages = QByteArray::fromHex("1d1e0a");

// The receiving processors on one stream and a queue, as a live session or a replay makes them.
class ServerProcessors : public ::testing::Test {
protected:
    // Each test calls this once, first: the processors are null until then, and how unknown
    // opcodes are treated is fixed when they are built. A second call would connect the recorder
    // to the same queue again and store every message twice.
    void build(bool throwOnUnknown)
    {
        auto reader = std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, stream);
        translator = std::make_shared<TProtobufServerMessageTranslator>(
            std::make_shared<TProtocolReader>(reader), quarn::appearances::TSpecialAppearancesForProtocolParsing());
        messageProcessor = std::make_shared<TProtocolServerMessageProcessor>(translator, queue, throwOnUnknown);
        // The packet processor and the translator's reader must work on the same stream object, or
        // the payload would never reach the reader.
        packetProcessor = std::make_shared<TProtocolServerPacketProcessor>(stream, messageProcessor);
        // The queue emits during processPacket(), so the tests can check `received` right after
        // the call without running an event loop.
        QObject::connect(queue.get(), &TProtocolMessageQueue::receivedMessage,
            [this](const std::shared_ptr<GameserverMessage>& message) { received.push_back(message); });
    }

    // The default number 77 happens to equal the unknown opcode 0x4d = 77 used further down; the
    // two have nothing to do with each other.
    static TGameserverNetworkPacket packet(const QByteArray& payload, TPacketSequenceNumber number = 77,
        EConnectionType connection = EConnectionType::Secondary)
    {
        TGameserverNetworkPacket result(TGameserverNetworkPacket::Received, payload);
        result.m_SequenceNumber = number;
        result.m_ConnectionType = connection;
        result.m_TimeStamp = 1234567;
        return result;
    }

    std::shared_ptr<TUnencryptedRawMessageStream> stream = std::make_shared<TUnencryptedRawMessageStream>();
    std::shared_ptr<TProtocolMessageQueue> queue = std::make_shared<TProtocolMessageQueue>(nullptr);
    std::shared_ptr<TProtobufServerMessageTranslator> translator;
    std::shared_ptr<TProtocolServerMessageProcessor> messageProcessor;
    std::shared_ptr<TProtocolServerPacketProcessor> packetProcessor;
    std::vector<std::shared_ptr<GameserverMessage>> received;
};

TEST_F(ServerProcessors, StampEveryMessageOfAPacketAndLeaveTheStreamEmpty)
{
    build(true);
    packetProcessor->processPacket(packet(ThreeMessages));
    ASSERT_EQ(received.size(), 3u);
    const std::vector<EGameserverMessageType> types { GAMESERVER_MESSAGE_TYPE_PING, GAMESERVER_MESSAGE_TYPE_PINGBACK,
        GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED };
    for (size_t i = 0; i < received.size(); ++i) {
        EXPECT_EQ(received[i]->message_type(), types[i]);
        // Time stamp, number and connection belong to the packet, so the three messages cut from
        // it carry the same values.
        EXPECT_EQ(received[i]->metadata().timestamp(), 1234567u);
        EXPECT_EQ(received[i]->metadata().packet_sequence_number(), 77u);
        EXPECT_EQ(received[i]->metadata().connection_type(), CONNECTION_TYPE_UNPROTECTED);
    }
    EXPECT_EQ(stream->size(), 0);
    // Secondary was stamped as unprotected above; a packet from Primary must be stamped as
    // protected.
    packetProcessor->processPacket(packet(QByteArray::fromHex("1d"), 78, EConnectionType::Primary));
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[3]->metadata().connection_type(), CONNECTION_TYPE_PROTECTED);
}

TEST_F(ServerProcessors, AnUnknownOpcodeDropsTheRestOfItsPacketOnly)
{
    build(true);
    TLogCapture log;
    // Ping, the unknown 0x4d = 77, then PendingStateEntered. The length of an unknown message is
    // not known either, so the 0a behind it cannot be told from its content and is lost with it.
    const QByteArray payload = QByteArray::fromHex("1d4d0a");
    try {
        packetProcessor->processPacket(packet(payload));
        FAIL() << "an unknown opcode in a live session";
    } catch (const TGameserverPacketException& lost) {
        // No handler failed, so the list of refusals is empty and the loss is found in
        // unreadable() alone.
        EXPECT_TRUE(lost.refusals().empty());
        EXPECT_STREQ(lost.what(), "Unknown Gameserver Message: 77");
        try {
            // rethrow_exception() always throws, so the checks in the inner catch cannot be
            // skipped silently. An exception of another type would leave the test and fail it.
            std::rethrow_exception(lost.unreadable());
        } catch (const TUnknownGameserverException& error) {
            EXPECT_EQ(error.opcode(), 77);
            EXPECT_STREQ(error.what(), "Unknown Gameserver Message: 77");
        }
    }
    ASSERT_EQ(received.size(), 1u) << "the message before it is delivered, the one after it is not";
    const QStringList critical = log.lines(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 1);
    // The log holds the whole payload in Base64, including the Ping already delivered: 1d4d0a
    // becomes HU0K.
    EXPECT_EQ(critical.front(),
        "Error while processing network packet Unknown Gameserver Message: 77 payload " + QString::fromLatin1(payload.toBase64()));
    EXPECT_EQ(stream->size(), 0) << "nothing of the failed packet is left for the next one";
    // A fresh packet is read from its first byte, so a failure costs one packet and not the
    // session.
    packetProcessor->processPacket(packet(QByteArray::fromHex("1e")));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1]->message_type(), GAMESERVER_MESSAGE_TYPE_PINGBACK);
}

TEST_F(ServerProcessors, AReplayQueuesAnUnknownOpcode)
{
    build(false);
    packetProcessor->processPacket(packet(QByteArray::fromHex("4d")));
    ASSERT_EQ(received.size(), 1u);
    // With throwOnUnknown off the opcode is kept in a GameserverMessageUnknown, and
    // processPacket() does not throw.
    EXPECT_EQ(received[0]->GetExtension(GameserverMessageUnknown::payload).unhandled_type(), 77u);
}

TEST_F(ServerProcessors, StoppingFromAHandlerSkipsTheRestAndEveryLaterPacket)
{
    build(true);
    // stop() is called while processPacket() is still in its loop, so the loop has to check for it
    // between messages and not just at the start of a packet.
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedPingMessage,
        [this](const GameserverMessagePing&) { packetProcessor->stop(); });
    packetProcessor->processPacket(packet(ThreeMessages));
    // Only the Ping that caused the stop got through; PingBack and PendingStateEntered of the same
    // packet are skipped without an exception.
    EXPECT_EQ(received.size(), 1u);
    packetProcessor->processPacket(packet(QByteArray::fromHex("1e")));
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(packetProcessor->isStopped());
}

TEST_F(ServerProcessors, AThrowingHandlerCostsItsMessageOnlyAndIsNamedInTheLogLine)
{
    build(true);
    // The exception comes from a slot, not from reading. The stream still stands at the start of
    // the next message, so reading can go on, unlike after an unknown opcode.
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedPingBackMessage,
        [](const GameserverMessagePingBack&) { throw std::runtime_error("tide table is empty"); });
    std::vector<EGameserverMessageType> handled;
    // Records from the message's own signal, which shows that the third message reaches its
    // handlers and not just the general receivedMessage signal.
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedPendingStateEnteredMessage,
        [&handled](const GameserverMessagePendingStateEntered&) {
            handled.push_back(GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED);
        });
    TLogCapture log;
    try {
        packetProcessor->processPacket(packet(ThreeMessages));
        FAIL() << "the refusal is passed on after the packet";
    } catch (const TGameserverPacketException& lost) {
        ASSERT_EQ(lost.refusals().size(), 1u);
        EXPECT_EQ(lost.refusals().front().messageType(), GAMESERVER_MESSAGE_TYPE_PINGBACK);
        EXPECT_FALSE(lost.unreadable()) << "the packet was read to its end";
    }
    // The refused PingBack is among the three, because receivedMessage was emitted for it as well.
    EXPECT_EQ(received.size(), 3u) << "the message after the refused one is delivered";
    EXPECT_EQ(handled, std::vector { GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED });
    ASSERT_EQ(log.lines(QtCriticalMsg).size(), 1);
    // 0x1e = 30 is the opcode of PingBack. The line names type and opcode, as the exception text
    // alone would not tell which message was lost.
    EXPECT_TRUE(log.lines(QtCriticalMsg)
                    .front()
                    .contains("a handler of GAMESERVER_MESSAGE_TYPE_PINGBACK (opcode 30) failed: tide table is empty"));
    EXPECT_EQ(stream->size(), 0);
    packetProcessor->processPacket(packet(QByteArray::fromHex("1d")));
    // Three messages from the first packet and this Ping make four, so the processor still works
    // after the refusal.
    EXPECT_EQ(received.size(), 4u);
}

// Two refusals and then a message that cannot be read: all three reach the caller, whichever came first.
TEST_F(ServerProcessors, EveryLossOfAPacketIsPassedOnTogether)
{
    build(true);
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedPingMessage,
        [](const GameserverMessagePing&) { throw std::runtime_error("the bell is cracked"); });
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedPingBackMessage,
        [](const GameserverMessagePingBack&) { throw std::runtime_error("tide table is empty"); });
    TLogCapture log;
    try {
        // Ping and PingBack are refused, PendingStateEntered is handled, 4d cannot be read, and
        // the last 1d is never reached.
        packetProcessor->processPacket(packet(QByteArray::fromHex("1d1e0a4d1d")));
        FAIL() << "the packet lost three messages";
    } catch (const TGameserverPacketException& lost) {
        ASSERT_EQ(lost.refusals().size(), 2u);
        EXPECT_EQ(lost.refusals()[0].messageType(), GAMESERVER_MESSAGE_TYPE_PING);
        EXPECT_EQ(lost.refusals()[1].messageType(), GAMESERVER_MESSAGE_TYPE_PINGBACK);
        // Must be checked before the rethrow below, as rethrowing a null exception_ptr is
        // undefined behaviour.
        ASSERT_TRUE(lost.unreadable());
        EXPECT_THROW(std::rethrow_exception(lost.unreadable()), TUnknownGameserverException);
        ASSERT_NE(lost.lossOf(GAMESERVER_MESSAGE_TYPE_PINGBACK), nullptr);
        // Compares addresses: lossOf() points into the exception's own list, so the result must
        // not be used after the exception is gone.
        EXPECT_EQ(lost.lossOf(GAMESERVER_MESSAGE_TYPE_PINGBACK), &lost.refusals()[1]);
        EXPECT_EQ(lost.lossOf(GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED), nullptr) << "it was handled";
        const std::string what = lost.what();
        EXPECT_NE(what.find("the bell is cracked"), std::string::npos) << what;
        EXPECT_NE(what.find("tide table is empty"), std::string::npos) << what;
        EXPECT_NE(what.find("Unknown Gameserver Message: 77"), std::string::npos) << what;
    }
    EXPECT_EQ(received.size(), 3u) << "the three messages before the unknown opcode";
    // One line for each of the two refusals and one for the unknown opcode; the unread Ping at the
    // end gets none.
    EXPECT_EQ(log.lines(QtCriticalMsg).size(), 3);
    EXPECT_EQ(stream->size(), 0);
}

TEST(UnknownGameserverException, CopiesKeepTheOpcodeAndText)
{
    const quarn::protocol::TUnknownGameserverException original(250);
    // Throwing may copy an exception, so opcode and text have to belong to the copy.
    const auto copy = original;
    EXPECT_EQ(copy.opcode(), 250);
    EXPECT_STREQ(copy.what(), "Unknown Gameserver Message: 250");
}

class ClientProcessor : public ::testing::Test {
protected:
    // The translator writes through the writer into the same stream from which the processor takes
    // the payload. The RSA helper needs its public key before a login can be encrypted.
    ClientProcessor()
    {
        // The leading :: picks the global namespace `shared`; the writer below comes from
        // quarn::shared.
        auto rsa = std::make_shared<::shared::TRsaHelper>();
        rsa->setPublicKey(::shared::RsaPublicKeyModulus);
        auto translator = std::make_shared<TProtobufClientMessageTranslator>(
            std::make_shared<TProtobufObjectPositionHelper>(), quarn::appearances::TSpecialAppearancesForProtocolParsing(),
            std::make_shared<TProtocolWriter>(
                std::make_shared<quarn::shared::TIODeviceWriter>(QDataStream::LittleEndian, stream)),
            rsa);
        processor = std::make_shared<TProtocolClientMessageProcessor>(translator, stream);
    }

    std::shared_ptr<TUnencryptedRawMessageStream> stream = std::make_shared<TUnencryptedRawMessageStream>();
    std::shared_ptr<TProtocolClientMessageProcessor> processor;
};

struct TClientPacketCase {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores, and must be unique in the list.
    const char* name;
    std::function<void(GameclientMessage&)> fill;
    EPacketEncryptionState encryption;
    EConnectionsUsed destination;
    // Bytes of the payload as it leaves the processor.
    int size;
};

// Adds the parameter to the plain fixture in a class of its own, so that ClientProcessor can still
// be used with TEST_F.
class ClientPackets : public ClientProcessor, public ::testing::WithParamInterface<TClientPacketCase> { };

TEST_P(ClientPackets, CarryTheirEncryptionAndDestination)
{
    auto message = std::make_shared<GameclientMessage>();
    GetParam().fill(*message);
    const TGameserverNetworkPacket result = processor->processClientMessage(message);
    EXPECT_EQ(result.m_Direction, TGameserverNetworkPacket::ToSend);
    // The encryption is only a mark at this stage: the message type is still readable as the first
    // byte of the payload.
    EXPECT_EQ(result.m_EncryptionState, GetParam().encryption);
    EXPECT_EQ(result.m_Destination, GetParam().destination);
    EXPECT_EQ(result.m_Payload.size(), GetParam().size);
    // Both sides are cast because char may be signed, and a type of 128 or more would then compare
    // as a negative number.
    EXPECT_EQ(static_cast<uint8_t>(result.m_Payload[0]), static_cast<uint8_t>(message->message_type()));
    EXPECT_EQ(stream->size(), 0);
}

// Both logins are marked Login and have no destination, while the other messages are marked Xtea.
// A Ping goes to both connections, a ConnectionPingBack to the one it names.
INSTANTIATE_TEST_SUITE_P(ClientProcessor, ClientPackets,
    ::testing::Values(
        TClientPacketCase { "Login",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_LOGIN);
                // The text has 11 characters, which is the 11 in the sum below; the whole login
                // comes to 153 bytes.
                m.MutableExtension(GameclientMessageLogin::payload)->set_client_version_text("13.11.12985");
            },
            EPacketEncryptionState::Login, EConnectionsUsed::None, 1 + 2 + 2 + 4 + 2 + 11 + 2 + 1 + 128 },
        TClientPacketCase { "SecondaryLogin",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN);
                m.MutableExtension(GameclientMessageSecondaryLogin::payload);
            },
            EPacketEncryptionState::Login, EConnectionsUsed::None, 1 + 1 + 128 },
        TClientPacketCase { "ConnectionPingBackUnprotected",
            [](GameclientMessage& m) {
                // The payload is one byte here and in the protected case, so the connection type
                // is not written. It only chooses the destination: unprotected gives Secondary,
                // protected gives Primary.
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK);
                m.MutableExtension(GameclientMessageConnectionPingBack::payload)
                    ->set_connection_type(CONNECTION_TYPE_UNPROTECTED);
            },
            EPacketEncryptionState::Xtea, EConnectionsUsed::Secondary, 1 },
        TClientPacketCase { "ConnectionPingBackProtected",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK);
                m.MutableExtension(GameclientMessageConnectionPingBack::payload)
                    ->set_connection_type(CONNECTION_TYPE_PROTECTED);
            },
            EPacketEncryptionState::Xtea, EConnectionsUsed::Primary, 1 },
        TClientPacketCase { "Ping",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_PING);
                m.MutableExtension(GameclientMessagePing::payload);
            },
            EPacketEncryptionState::Xtea, EConnectionsUsed::Both, 1 }),
    [](const ::testing::TestParamInfo<TClientPacketCase>& info) { return std::string(info.param.name); });

TEST_F(ClientProcessor, ARefusedMessageLeavesNothingForTheNextOne)
{
    auto refused = std::make_shared<GameclientMessage>();
    refused->set_message_type(GAMECLIENT_MESSAGE_TYPE_APPLYSKILLGRID);
    // With this single tile point the translator throws invalid_argument, and the processor passes
    // that on to its caller.
    refused->MutableExtension(GameclientMessageApplySkillGrid::payload)->add_tile_points(3);
    EXPECT_THROW(processor->processClientMessage(refused), std::invalid_argument);
    // Whatever was written before the refusal has to be removed, or it would stand in front of the
    // next message.
    EXPECT_EQ(stream->size(), 0);

    auto ping = std::make_shared<GameclientMessage>();
    ping->set_message_type(GAMECLIENT_MESSAGE_TYPE_PING);
    ping->MutableExtension(GameclientMessagePing::payload);
    // Compares the whole payload, so a single leftover byte before the 1d of the Ping would show.
    EXPECT_EQ(processor->processClientMessage(ping).m_Payload, QByteArray::fromHex("1d"));
}

TEST_F(ClientProcessor, WhileNoConnectionIsInUseAMessageIsDroppedUnread)
{
    TClientConnection first, second;
    // Neither connection was ever opened, so the dual connection reports None and the sender has
    // nowhere to send.
    auto dual = std::make_shared<TGameserverDualConnection>(
        std::make_shared<TDualConnectionInfo>(TDualConnectionInfo::TConnections { first.packets, second.packets }),
        std::make_shared<quarn::testsupport::TFakeClockService>(), nullptr);
    auto rawData = std::make_shared<TGameserverNetworkPacketRawDataProcessor>(
        std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian), std::make_shared<::shared::TCompressionHelper>());
    TClientMessageSender send(processor, rawData, dual);
    // A message the translator refuses: had it been translated, its refusal would be logged.
    auto refused = std::make_shared<GameclientMessage>();
    refused->set_message_type(GAMECLIENT_MESSAGE_TYPE_APPLYSKILLGRID);
    refused->MutableExtension(GameclientMessageApplySkillGrid::payload)->add_tile_points(3);
    // Starts right before the send, so that log lines from the setup do not count.
    TLogCapture log;
    send(refused);
    // An empty log shows that the sender looks at the connections before it translates.
    EXPECT_TRUE(log.lines(QtCriticalMsg).isEmpty());
    EXPECT_EQ(dual->connectionsUsed(), EConnectionsUsed::None);
}

} // namespace
