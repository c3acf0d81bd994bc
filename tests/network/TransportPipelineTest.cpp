/*
 * Sends framed bytes from two peer sockets through dual connection, sequence flow and raw data
 * processing, and records the payloads that come out. Both connections log in first, which uses up
 * packets 1 and 2 and fixes continuous-stream compression; tests go on from there with the same
 * encoder. One test scrambles, splits and repeats good frames and expects them once and in order.
 * The parameterised one puts a fault on the primary and expects both connections to close for one
 * reason, with no reconnection.
 */
#include "DualConnectionFixture.h"

#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "shared/TCompressionHelper.h"
#include "shared/TXteaHelper.h"
#include "support/peers/TPeerPacketEncoder.h"
#include "support/peers/TPeerXtea.h"

#include <gtest/gtest.h>

using namespace quarn::network;
using namespace quarn::network::test;

namespace {

const QByteArray PipelineSessionKey = QByteArray::fromHex("a1b2c3d4e5f60718293a4b5c6d7e8f90");

// The receiving half of a live session's network stack, wired as the session wires it:
// dual connection, sequence flow, raw data; each plain payload is recorded.
class TransportPipeline : public DualConnectionFixture {
protected:
    void SetUp() override
    {
        build();
        xtea->setKey(PipelineSessionKey);
        encoder.setKey(PipelineSessionKey);
        QObject::connect(dual.get(), &TGameserverDualConnection::packetReceived, &flow,
            &TGameserverNetworkPacketSequenceFlowProcessor::handlePacket);
        QObject::connect(dual.get(), &TGameserverDualConnection::connectionsUsedChanged, &flow,
            &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
            [this](TGameserverNetworkPacket packet) {
                // Works on the lambda's own copy, as the payload is rewritten in place. If this
                // throws, the append is skipped, so a faulty packet leaves no entry in payloads.
                rawData.processIncomingPacket(packet);
                payloads.append(packet.m_Payload);
            });
    }

    // The primary's login answer is packet 1, the secondary's packet 2, both continuous-stream compressed.
    void connectBothEncrypted()
    {
        // Encoded in number order whatever the order of arrival, since the compressed stream runs
        // on from packet 1 into packet 2.
        const QByteArray primaryAnswer = encoder.encodeFrame(1, phrase(1), peers::EPeerCompression::ContinuousStream);
        const QByteArray secondaryAnswer = encoder.encodeFrame(2, phrase(2), peers::EPeerCompression::ContinuousStream);
        ASSERT_NO_FATAL_FAILURE(connectBoth(primaryAnswer, secondaryAnswer));
        // Two payloads mean both login answers have passed the whole chain, so numbering and
        // compression mode are settled before a test writes more.
        ASSERT_TRUE(waitUntil([&] { return payloads.size() == 2; }));
    }

    static QByteArray phrase(int number)
    {
        return QByteArray("Ironwake harbour ledger, entry ") + QByteArray::number(number) + QByteArray(300, '.');
    }

    void expectClosedWith(const QString& reason)
    {
        // A fault on one connection must take down both. The ticks then give a second error or
        // disconnect the chance to show before the exact counts are checked.
        ASSERT_TRUE(waitUntil([&] { return !peerOn(true)->isOpen() && !peerOn(false)->isOpen(); }));
        tick();
        tick();
        EXPECT_EQ(log.lines(QtCriticalMsg), QStringList { "Connection to gameserver closed: " + reason });
        EXPECT_EQ(errors, QStringList { reason });
        EXPECT_EQ(disconnects, 1);
    }

    std::shared_ptr<shared::TXteaHelper> xtea = std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian);
    TGameserverNetworkPacketSequenceFlowProcessor flow;
    TGameserverNetworkPacketRawDataProcessor rawData { xtea, std::make_shared<shared::TCompressionHelper>() };
    peers::TPeerPacketEncoder encoder;
    QList<QByteArray> payloads;
};

TEST_F(TransportPipeline, DuplicatedReorderedAndByteByBytePacketsArriveOnceInOrder)
{
    ASSERT_NO_FATAL_FAILURE(connectBothEncrypted());
    std::map<int, QByteArray> frames;
    for (int number = 3; number <= 8; ++number)
        frames[number] = encoder.encodeFrame(
            static_cast<uint32_t>(number), phrase(number), peers::EPeerCompression::ContinuousStream);
    // 3 over both; 5 before 4 on the primary; 4 over the secondary; 6 and 7 in one write;
    // 8 byte by byte on the secondary and then whole on the primary.
    peerOn(true)->write(frames[3]);
    peerOn(false)->write(frames[3]);
    peerOn(true)->write(frames[5]);
    // Packets 1, 2 and 3 are out; 5 has to wait for 4, so the count stops at 3.
    ASSERT_TRUE(waitUntil([&] { return payloads.size() == 3; }));
    peerOn(false)->write(frames[4]);
    peerOn(true)->write(frames[6] + frames[7]);
    // 4 closes the gap and releases 5, then 6 and 7 follow: 3 + 4 = 7.
    ASSERT_TRUE(waitUntil([&] { return payloads.size() == 7; }));
    for (int i = 0; i < frames[8].size(); ++i) {
        const int readyReads = second.readyReads;
        peerOn(false)->write(frames[8].mid(i, 1));
        // Waiting for a read after each byte keeps the bytes from being merged into one read. The
        // count stays at 7 until the last byte makes it 8.
        ASSERT_TRUE(waitUntil([&] { return second.readyReads > readyReads; }));
        EXPECT_EQ(payloads.size(), i + 1 == frames[8].size() ? 8 : 7);
    }
    peerOn(true)->write(frames[8]);
    // The primary delivers 1, 3, 5, 6, 7 and 8, so six packets mean the repeated 8 has arrived;
    // the tick lets a wrong second payload appear.
    ASSERT_TRUE(waitUntil([&] { return first.received.size() == 6; }));
    tick();
    QList<QByteArray> expected;
    for (int number = 1; number <= 8; ++number)
        expected.append(phrase(number));
    EXPECT_EQ(payloads, expected);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(disconnects, 0);
}

// frames is handed the fixture's own encoder, so a fault can continue the compressed stream begun
// at login.
struct TFault {
    const char* name;
    // Written to the primary connection once both connections have logged in.
    std::function<QByteArray(peers::TPeerPacketEncoder&)> frames;
    QString reason;
};

QByteArray encrypted(const QByteArray& plain)
{
    return peers::TPeerXtea(PipelineSessionKey).encrypt(plain);
}

// Faults meant for the raw data step carry number 3, the next one due, so the sequence flow hands
// them on at once. The last case starts at 4 to leave 3 missing.
std::vector<TFault> transportFaults()
{
    return {
        { "FrameLengthThree", [](auto&) { return peers::frameWithLength(3, 3, "abc"); },
            "frame length 3 is below the 4 bytes of its header word" },
        { "CipherTextOfSevenBytes", [](auto&) { return peers::frame(3, QByteArray(7, 'x')); },
            "Wrong size of data to decrypt" },
        { "InnerLengthBeyondTheBytes",
            [](auto&) { return peers::frame(3, encrypted(QByteArray::fromHex("0900010203040506"))); },
            "inner length 9 exceeds the 6 bytes of the payload" },
        { "DeflateDataThatDoesNotInflate",
            [](auto&) {
                // The header word marks the payload as compressed, and its encryption and inner
                // length are valid, so the bytes get as far as inflating.
                return peers::frame(peers::serverHeaderWord(3, peers::EPeerCompression::ContinuousStream),
                    encrypted(peers::withInnerLength(QByteArray::fromHex("ffffff"), true)));
            },
            "Error during inflating (-3)" },
        { "ChangeOfCompressionMode",
            [](auto& encoder) { return encoder.encodeFrame(3, "per packet", peers::EPeerCompression::PerPacket); },
            "a per-packet compressed packet after continuous-stream compression was fixed" },
        { "DeflateBomb",
            [](auto& encoder) {
                return encoder.encodeFrame(3, QByteArray(4 * 1048576, '\0'), peers::EPeerCompression::ContinuousStream);
            },
            "Inflated packet exceeds 1048576 bytes (-5)" },
        { "TooManyPacketsBehindAGap",
            [](auto& encoder) {
                QByteArray frames;
                // The upper bound is included: 4 to 1028 makes 1025 packets, one more than the
                // 1024 that may wait.
                for (uint32_t number = 4;
                     number <= 4 + TGameserverNetworkPacketSequenceFlowProcessor::MaximumWaitingPackets; ++number)
                    frames += encoder.encodeFrame(number, "waiting");
                return frames;
            },
            "more than 1024 packets wait behind the missing packet 3" },
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in TFault's namespace;
// without it a failure message shows the struct's raw bytes.
void PrintTo(const TFault& fault, std::ostream* stream)
{
    *stream << fault.name;
}

class TransportFaults : public TransportPipeline, public ::testing::WithParamInterface<TFault> { };

TEST_P(TransportFaults, EndTheConnectionWithOneLoggedReason)
{
    ASSERT_NO_FATAL_FAILURE(connectBothEncrypted());
    peerOn(true)->write(GetParam().frames(encoder));
    ASSERT_NO_FATAL_FAILURE(expectClosedWith(GetParam().reason));
    EXPECT_EQ(payloads.size(), 2);
    // Gives a reconnection ample time to start; the 2 requests expected below are the ones from
    // login, one per connection.
    tick(20000);
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(requestsTo(true) + requestsTo(false), 2) << "no reconnection after a transport fault";
}

// The fault name becomes part of the test name, so it must be unique and hold just letters, digits
// or underscores, with no spaces.
INSTANTIATE_TEST_SUITE_P(TransportPipeline, TransportFaults, ::testing::ValuesIn(transportFaults()),
    [](const ::testing::TestParamInfo<TFault>& info) { return std::string(info.param.name); });

} // namespace
