/*
 * Drives the raw data processor both ways against a peer encoder and cipher that share its XTEA
 * key. An incoming payload is decrypted, cut to its inner length and, if marked compressed,
 * inflated; an outgoing one gains an inner length, padding and encryption. Payloads that break
 * these rules make the processor throw. It carries its compression mode and inflate history from
 * packet to packet, so the order of encoding and processing counts within a test. The last test
 * covers the read position of the unencrypted stream.
 */
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "shared/TCompressionHelper.h"
#include "shared/TXteaHelper.h"
#include "support/peers/PeerWire.h"
#include "support/peers/TPeerPacketEncoder.h"
#include "support/peers/TPeerXtea.h"

#include <gtest/gtest.h>

using namespace quarn::network;
namespace peers = quarn::testsupport::peers;

namespace {

const QByteArray RawDataSessionKey = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");

class RawData : public ::testing::Test {
protected:
    // The processor already holds this same helper through the shared pointer, so a key set after
    // its construction still reaches it.
    RawData() { xtea->setKey(RawDataSessionKey); }

    // A packet as the peer frames it, as the packet connection hands it on.
    TGameserverNetworkPacket fromPeer(const QByteArray& data, peers::EPeerCompression compression, bool encrypted)
    {
        if (encrypted)
            encoder.setKey(RawDataSessionKey);
        TGameserverNetworkPacket packet(TGameserverNetworkPacket::Received, encoder.encodePayload(data, compression));
        packet.m_EncryptionState = encrypted ? EPacketEncryptionState::Xtea : EPacketEncryptionState::None;
        // Converts by number, so both enums must give a compression kind the same value.
        packet.m_CompressionKind = static_cast<EPacketCompressionKind>(compression);
        return packet;
    }

    // Takes a copy because processing rewrites m_Payload in place. The fixture's one processor is
    // used, so state left by earlier calls in the test still applies.
    QByteArray incoming(TGameserverNetworkPacket packet)
    {
        processor.processIncomingPacket(packet);
        return packet.m_Payload;
    }

    // Must stay above processor: members initialise in declaration order, and processor is built
    // from this pointer.
    std::shared_ptr<shared::TXteaHelper> xtea = std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian);
    TGameserverNetworkPacketRawDataProcessor processor { xtea, std::make_shared<shared::TCompressionHelper>() };
    peers::TPeerPacketEncoder encoder;
};

// Repeatable filler from 23 characters starting at first. The i / 13 term shifts the pattern,
// which repeats after 13 * 23 = 299 bytes: i = 1 gives first + 7, i = 13 gives (91 + 1) % 23 = 0,
// so first again.
QByteArray text(int length, char first)
{
    QByteArray result;
    for (int i = 0; i < length; ++i)
        result.append(static_cast<char>(first + (i * 7 + i / 13) % 23));
    return result;
}

TEST_F(RawData, AnUnencryptedPacketLosesItsInnerLengthAndWhatFollows)
{
    // 03 00 is the length 3, low byte first; 41 42 43 is kept and the trailing ff dropped.
    TGameserverNetworkPacket packet(TGameserverNetworkPacket::Received, QByteArray::fromHex("0300414243ff"));
    EXPECT_EQ(incoming(packet), QByteArray("ABC"));
}

TEST_F(RawData, OutgoingMessagesGetTheirInnerLengthAndArePaddedToWholeBlocks)
{
    const peers::TPeerXtea serverCipher(RawDataSessionKey);
    // Two length bytes plus 5 make 7, padded to 8; plus 6 they make exactly 8 and must not gain
    // another block.
    for (const QByteArray& message : { QByteArray("\x64\x01\x02\x03\x04", 5), QByteArray("\x64\x01\x02\x03\x04\x05", 6) }) {
        TGameserverNetworkPacket packet(TGameserverNetworkPacket::ToSend, message);
        packet.m_EncryptionState = EPacketEncryptionState::Xtea;
        processor.processOutgoingPacket(packet);
        ASSERT_EQ(packet.m_Payload.size(), 8);
        const QByteArray plain = serverCipher.decrypt(packet.m_Payload);
        EXPECT_EQ(plain.left(2 + message.size()), peers::withInnerLength(message, false));
    }
    // A Login payload passes through untouched: its 11 bytes gain neither a length nor padding.
    TGameserverNetworkPacket login(TGameserverNetworkPacket::ToSend, "login block");
    login.m_EncryptionState = EPacketEncryptionState::Login;
    processor.processOutgoingPacket(login);
    EXPECT_EQ(login.m_Payload, QByteArray("login block"));
}

TEST_F(RawData, PeerPacketsDecryptAndInflateInBothModes)
{
    const QByteArray message = text(3000, 'a');
    EXPECT_EQ(incoming(fromPeer(message, peers::EPeerCompression::None, true)), message);
    EXPECT_EQ(incoming(fromPeer(message, peers::EPeerCompression::PerPacket, true)), message);
    EXPECT_EQ(incoming(fromPeer(text(65535, 'b'), peers::EPeerCompression::PerPacket, true)), text(65535, 'b'));
}

TEST_F(RawData, AContinuousStreamResolvesBackReferencesIntoEarlierPackets)
{
    const QByteArray phrase = text(4000, 'c');
    // Both packets are encoded up front, in the order they are read. The second refers back to the
    // first phrase, so it inflates only in a processor that has already inflated the first.
    const auto first = fromPeer(phrase, peers::EPeerCompression::ContinuousStream, true);
    const auto second = fromPeer(phrase, peers::EPeerCompression::ContinuousStream, true);
    EXPECT_LT(second.m_Payload.size(), 64) << "the second packet is little more than a back-reference";
    EXPECT_EQ(incoming(first), phrase);
    EXPECT_EQ(incoming(second), phrase);
}

TEST_F(RawData, EveryInputTheStreamCannotSurviveIsAnError)
{
    const peers::TPeerXtea serverCipher(RawDataSessionKey);
    auto encrypted = [&](const QByteArray& plain) {
        TGameserverNetworkPacket packet(TGameserverNetworkPacket::Received, serverCipher.encrypt(plain));
        packet.m_EncryptionState = EPacketEncryptionState::Xtea;
        return packet;
    };
    struct TCase {
        const char* name;
        std::function<TGameserverNetworkPacket()> packet;
        const char* error;
    };
    const std::vector<TCase> cases {
        { "cipher text not whole blocks", [&] { auto p = encrypted(QByteArray(8, 'x')); p.m_Payload.chop(1); return p; },
            "Wrong size of data to decrypt" },
        { "inner length beyond the bytes", [&] { return encrypted(QByteArray::fromHex("0700010203040506")); },
            "inner length 7 exceeds the 6 bytes of the payload" },
        { "no inner length", [&] { return TGameserverNetworkPacket(TGameserverNetworkPacket::Received, "x"); },
            "a payload of 1 bytes has no room for its inner length" },
        { "deflate data that does not inflate",
            [&] {
                // The inner length is correct here, so the failure comes from the inflating step,
                // which m_CompressionKind switches on.
                auto p = encrypted(peers::withInnerLength(QByteArray::fromHex("ffffffff"), true));
                p.m_CompressionKind = EPacketCompressionKind::PerPacket;
                return p;
            },
            "Error during inflating (-3)" },
        { "a per-packet stream inflating beyond 64 KiB",
            [&] { return fromPeer(QByteArray(70000, 'z'), peers::EPeerCompression::PerPacket, true); },
            "Error during inflating (-5)" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A fresh processor keeps a mode fixed or a stream broken by one case from changing the
        // error of the next.
        TGameserverNetworkPacketRawDataProcessor fresh(xtea, std::make_shared<shared::TCompressionHelper>());
        auto packet = testCase.packet();
        try {
            fresh.processIncomingPacket(packet);
            // Non-fatal, unlike FAIL(), so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), testCase.error);
        }
    }
}

TEST_F(RawData, AContinuousPacketInflatingBeyondOneMebibyteIsAnError)
{
    // 900000 bytes are under this mode's limit of 1048576, though far above the 64 KiB allowed to
    // a per-packet stream.
    EXPECT_EQ(incoming(fromPeer(QByteArray(900000, 'q'), peers::EPeerCompression::ContinuousStream, true)),
        QByteArray(900000, 'q'));
    const auto bomb = fromPeer(QByteArray(2 * 1048576, 'q'), peers::EPeerCompression::ContinuousStream, true);
    // 2 MiB arrive in under 8 KiB, so the payload size gives no hint; the bound has to apply to
    // the inflated bytes.
    EXPECT_LT(bomb.m_Payload.size(), 8192);
    try {
        incoming(bomb);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Inflated packet exceeds 1048576 bytes (-5)");
    }
}

TEST_F(RawData, TheFirstCompressedPacketFixesTheModeForTheSession)
{
    EXPECT_EQ(incoming(fromPeer("first", peers::EPeerCompression::ContinuousStream, false)), QByteArray("first"));
    // An uncompressed packet is accepted in between and does not reset the mode, so the per-packet
    // one after it still fails.
    EXPECT_EQ(incoming(fromPeer("plain", peers::EPeerCompression::None, false)), QByteArray("plain"));
    try {
        incoming(fromPeer("other", peers::EPeerCompression::PerPacket, false));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "a per-packet compressed packet after continuous-stream compression was fixed");
    }
}

TEST(UnencryptedRawMessageStream, AppendsBehindTheReadPositionAndDiscardsWhatWasRead)
{
    TUnencryptedRawMessageStream stream;
    stream.appendData("abc");
    EXPECT_EQ(stream.read(2), QByteArray("ab"));
    // The buffer is now abcdef with the position still at 2; discarding drops ab and moves the
    // position to 0.
    stream.appendData("def");
    EXPECT_EQ(stream.pos(), 2);
    stream.discardReadData();
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(stream.buffer(), QByteArray("cdef"));
    EXPECT_EQ(stream.readAllData(), QByteArray("cdef"));
}

} // namespace
