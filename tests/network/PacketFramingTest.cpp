/*
 * Checks how bytes on a real socket become packets and packets become bytes. A frame is a length,
 * a header word and the payload; the length counts the word's 4 bytes and the payload, and the
 * word holds the sequence number with two compression flags on top. The fixture connects a client
 * to a local server, then the tests write raw frames through `peer` or send packets through
 * `client` and wait for the other side. Later cases break a connection and check that the next one
 * reads normally.
 */
#include "NetworkTestSupport.h"

#include "network/TGameserverNetworkPacketWriter.h"
#include "support/EventLoopWait.h"
#include "support/peers/PeerWire.h"
#include "support/peers/TLocalGameServer.h"

#include <gtest/gtest.h>

using namespace quarn::network;
using namespace quarn::network::test;
using quarn::testsupport::waitUntil;
namespace peers = quarn::testsupport::peers;

namespace {

class PacketFraming : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests may use `peer` without a
    // null check. Waiting for the first line as well means that it no longer mixes with what a
    // test writes.
    void SetUp() override
    {
        client.packets->connectToHost(server.url(true), "Vellmoor");
        ASSERT_TRUE(waitUntil([&] {
            peer = server.lastConnection();
            return peer && peer->hasFirstLine() && client.packets->isConnected();
        }));
    }

    // Writes the bytes and waits until the client's socket has taken every one of them.
    void deliverByteByByte(const QByteArray& data, const std::function<void(int)>& afterByte)
    {
        for (int i = 0; i < data.size(); ++i) {
            // Waiting for a new readyRead after each byte keeps the socket from joining several
            // bytes into one read, which would hide errors in resuming a partly read frame.
            const int readyReads = client.readyReads;
            peer->write(data.mid(i, 1));
            ASSERT_TRUE(waitUntil([&] { return client.readyReads > readyReads; }));
            afterByte(i);
        }
    }

    peers::TLocalGameServer server;
    TClientConnection client;
    // Points to the first connection only. After a reconnect the tests must ask the server for
    // lastConnection() instead.
    peers::TPeerConnection* peer = nullptr;
};

struct TExpectedPacket {
    TPacketSequenceNumber sequenceNumber;
    EPacketCompressionKind compression;
    QByteArray payload;
};

struct TFramingCase {
    const char* name;
    QByteArray written; // in one write
    std::vector<TExpectedPacket> packets;
};

TEST_F(PacketFraming, FramesOnARealSocketBecomeOnePacketEach)
{
    // The top two bits of the word choose the compression and the rest is the sequence number:
    // 0xC0000005 has both bits set and gives ContinuousStream with number 5. Payloads come through
    // as written, since this layer only marks the compression. The numbers 9, 5, 5, 6, 1, 2 on one
    // connection also show that their order is not checked here.
    const std::vector<TFramingCase> cases {
        { "empty payload, L = 4", peers::frame(9, {}), { { 9, EPacketCompressionKind::None, {} } } },
        { "bits 31 and 30: continuous stream wins", peers::frame(0xC0000005u, "ab"),
            { { 5, EPacketCompressionKind::ContinuousStream, "ab" } } },
        { "bit 31: per packet", peers::frame(0x80000005u, "cd"), { { 5, EPacketCompressionKind::PerPacket, "cd" } } },
        { "bit 30 alone", peers::frame(0x40000006u, "e"), { { 6, EPacketCompressionKind::ContinuousStream, "e" } } },
        { "two frames in one read", peers::frame(1, "one") + peers::frame(2, "two"),
            { { 1, EPacketCompressionKind::None, "one" }, { 2, EPacketCompressionKind::None, "two" } } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // All cases share one connection, so the packets of the case before must go first.
        client.received.clear();
        peer->write(testCase.written);
        // Waits for at least the expected count, so a surplus packet already there fails the exact
        // check below instead of running into the wait's limit.
        ASSERT_TRUE(waitUntil([&] { return client.received.size() >= testCase.packets.size(); }));
        ASSERT_EQ(client.received.size(), testCase.packets.size());
        for (size_t i = 0; i < testCase.packets.size(); ++i) {
            EXPECT_EQ(client.received[i].m_SequenceNumber, testCase.packets[i].sequenceNumber);
            EXPECT_EQ(client.received[i].m_CompressionKind, testCase.packets[i].compression);
            EXPECT_EQ(client.received[i].m_Payload, testCase.packets[i].payload);
            EXPECT_EQ(client.received[i].m_Direction, TGameserverNetworkPacket::Received);
            // The packet connection leaves the time stamp at 0.
            EXPECT_EQ(client.received[i].m_TimeStamp, 0);
        }
    }
    EXPECT_TRUE(client.protocolErrors.isEmpty());
}

TEST_F(PacketFraming, AFrameDeliveredByteByByteArrivesWithItsLastByte)
{
    // The largest sequence number with both compression bits clear, so it uses all the 30 bits
    // left to it.
    const QByteArray data = peers::frame(0x3FFFFFFFu, "payload");
    deliverByteByByte(data, [&](int index) {
        // A packet one byte too early would have an incomplete payload, so the count must stay 0
        // up to the last index.
        EXPECT_EQ(client.received.size(), index == data.size() - 1 ? 1u : 0u) << "after byte " << index;
    });
    ASSERT_EQ(client.received.size(), 1u);
    EXPECT_EQ(client.received[0].m_SequenceNumber, 0x3FFFFFFFu);
    EXPECT_EQ(client.received[0].m_Payload, QByteArray("payload"));
}

TEST_F(PacketFraming, ACallFromInsideAPacketSlotReturnsAndTheLoopGoesOn)
{
    int depth = 0, deepest = 0;
    // If the nested processPendingData() emitted the next packet itself, this slot would run
    // inside itself and `deepest` would reach 2. It has to return and leave the remaining frames
    // to the outer loop, which also keeps them in order.
    QObject::connect(client.packets.get(), &TGameserverNetworkPacketConnection::packetReceived, [&] {
        deepest = std::max(deepest, ++depth);
        client.packets->processPendingData();
        --depth;
    });
    peer->write(peers::frame(1, "a") + peers::frame(2, "b") + peers::frame(3, "c"));
    ASSERT_TRUE(waitUntil([&] { return client.received.size() == 3; }));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(client.received[0].m_Payload + client.received[1].m_Payload + client.received[2].m_Payload,
        QByteArray("abc"));
}

TEST_F(PacketFraming, AFrameLengthBelowFourEndsTheConnection)
{
    // The word and payload are really there, but the declared 3 cannot even cover the word. Where
    // the next frame starts is then unknown, so the connection ends.
    peer->write(peers::frameWithLength(3, 7, "xyz"));
    ASSERT_TRUE(waitUntil([&] { return !client.protocolErrors.isEmpty() && !peer->isOpen(); }));
    EXPECT_EQ(client.protocolErrors, QStringList { "frame length 3 is below the 4 bytes of its header word" });
    EXPECT_TRUE(client.received.empty());
    EXPECT_TRUE(client.packets->isUnconnected());
    EXPECT_EQ(client.packets->getState(), EPacketConnectionState::Idle);
}

TEST_F(PacketFraming, AThrowingSlotEndsTheConnectionAndTheNextConnectionReadsAgain)
{
    bool throwOnce = true;
    QObject::connect(client.packets.get(), &TGameserverNetworkPacketConnection::packetReceived, [&] {
        // Only the first packet throws, so the same slot lets the packet of the second connection
        // through.
        if (std::exchange(throwOnce, false))
            throw std::runtime_error("cannot take this packet");
    });
    peer->write(peers::frame(1, "a") + peers::frame(2, "b"));
    ASSERT_TRUE(waitUntil([&] { return !client.protocolErrors.isEmpty() && client.packets->isUnconnected(); }));
    EXPECT_EQ(client.protocolErrors, QStringList { "cannot take this packet" });
    // The recording slot was connected earlier and Qt calls slots in the order of connection, so
    // the packet that fails here is already recorded.
    EXPECT_EQ(client.received.size(), 1u) << "the frame after the failure is not read";

    client.packets->connectToHost(server.url(true), "Vellmoor");
    ASSERT_TRUE(waitUntil([&] { return server.connections().size() == 2 && client.packets->isConnected(); }));
    // This read fails if the exception leaves the read loop marked as still running, because calls
    // made during a running loop return at once.
    server.lastConnection()->write(peers::frame(3, "c"));
    ASSERT_TRUE(waitUntil([&] { return client.received.size() == 2; }));
    EXPECT_EQ(client.received[1].m_Payload, QByteArray("c"));
}

TEST_F(PacketFraming, AHalfReadHeaderDoesNotSurviveAReconnect)
{
    // The server goes away in the middle of a header; the next connection starts clean.
    deliverByteByByte(peers::frame(1, "lost").left(4), [](int) {});
    peer->drop();
    ASSERT_TRUE(waitUntil([&] { return client.packets->isUnconnected(); }));
    client.packets->connectToHost(server.url(true), "Vellmoor");
    ASSERT_TRUE(waitUntil([&] { return server.connections().size() == 2 && client.packets->isConnected(); }));
    // If the four old bytes were kept, the start of this frame would be taken for the rest of the
    // old header, and both number and payload would come out wrong.
    server.lastConnection()->write(peers::frame(2, "kept"));
    ASSERT_TRUE(waitUntil([&] { return client.received.size() == 1; }));
    EXPECT_EQ(client.received[0].m_SequenceNumber, 2u);
    EXPECT_EQ(client.received[0].m_Payload, QByteArray("kept"));
}

TEST_F(PacketFraming, APacketIsWrittenAsLengthSequenceNumberAndPayload)
{
    TGameserverNetworkPacket packet(TGameserverNetworkPacket::ToSend, "abc");
    packet.m_SequenceNumber = 7;
    client.packets->send(packet);
    // Little-endian throughout: 0700 is the length 4 + 3 = 7, 07000000 the sequence number 7, and
    // 616263 is "abc".
    const QByteArray expected = QByteArray("Vellmoor\n") + QByteArray::fromHex("070007000000616263");
    ASSERT_TRUE(waitUntil([&] { return peer->receivedBytes().size() >= expected.size(); }));
    EXPECT_EQ(peer->receivedBytes(), expected);
}

TEST_F(PacketFraming, APayloadTooLongForTheLengthFieldIsRefusedAndNothingIsWritten)
{
    // 65531 + 4 = 65535 just fits the 16-bit length. One byte more makes 65536, which would wrap
    // to 0.
    TGameserverNetworkPacket largest(TGameserverNetworkPacket::ToSend, QByteArray(65531, 'x'));
    TGameserverNetworkPacket tooLong(TGameserverNetworkPacket::ToSend, QByteArray(65532, 'x'));
    // Marked as a login so that the state check below means something: had the packet been
    // accepted, the state would have moved to LoginSent.
    tooLong.m_EncryptionState = EPacketEncryptionState::Login;
    const qint64 pending = client.socket->bytesToWrite();
    EXPECT_THROW(client.packets->send(tooLong), std::length_error);
    EXPECT_EQ(client.socket->bytesToWrite(), pending);
    EXPECT_EQ(client.packets->getState(), EPacketConnectionState::ConnectionRequested);
    client.packets->send(largest);
    ASSERT_TRUE(waitUntil([&] { return peer->receivedFrames().size() == 1; }));
    EXPECT_EQ(peer->receivedFrames()[0].length, 65535);
    EXPECT_EQ(peer->receivedFrames()[0].payload.size(), 65531);
}

} // namespace
