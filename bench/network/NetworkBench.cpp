// The receive pipeline of the game-server connection, stage by stage, in bytes
// per second on one core: cutting frames from a connection's buffer, merging
// the sequence, and decryption with inner length and inflation.

#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "shared/TCompressionHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TXteaHelper.h"
#include "support/peers/PeerWire.h"
#include "support/peers/TPeerPacketEncoder.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

using namespace quarn::network;
namespace peers = quarn::testsupport::peers;

// The 32 hex digits give the 16 bytes of one XTEA key. BM_RawDataIncoming hands it to both the
// encoder and the decrypting helper, and the two must agree or the payloads decrypt to noise.
const QByteArray SessionKey = QByteArray::fromHex("8899aabbccddeeff0011223344556677");
constexpr int PacketsPerRun = 256;

// Game-like data: short records with repeating names and numbers.
QByteArray messageBytes(int size, int seed)
{
    // Each record takes its numbers from the length so far, so the text repeats without being
    // constant. With size 64 and seed 0 the records are 22, 24 and 24 bytes long; the loop stops
    // at 70 and the last record is cut to fit.
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += QByteArray("creature ") + QByteArray::number((seed * 7919 + bytes.size()) % 997) + " moves to "
            + QByteArray::number(bytes.size() % 311) + ";";
    return bytes.left(size);
}

void BM_FramingFromMemory(benchmark::State& state)
{
    const int payloadSize = static_cast<int>(state.range(0));
    QByteArray stream;
    for (int i = 0; i < PacketsPerRun; ++i)
        stream += peers::frame(static_cast<uint32_t>(i), messageBytes(payloadSize, i));
    // The buffer reads `stream` in place through the pointer, so the array must be complete by now
    // and outlive the device.
    auto device = std::make_shared<QBuffer>(&stream);
    device->open(QIODevice::ReadOnly);
    auto deviceReader = std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, device);
    TGameserverNetworkPacketReader reader(deviceReader);
    for (auto _ : state) {
        // Every iteration reads the same 256 frames; without the rewind the second one would start
        // at the end of the data.
        device->seek(0);
        for (int i = 0; i < PacketsPerRun; ++i) {
            reader.readHeader();
            benchmark::DoNotOptimize(reader.takePacket().m_Payload.constData());
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
}

void BM_SequenceFlow(benchmark::State& state)
{
    const bool reordered = state.range(0) != 0;
    std::vector<TGameserverNetworkPacket> packets;
    for (int i = 0; i < PacketsPerRun; ++i) {
        TGameserverNetworkPacket packet(TGameserverNetworkPacket::Received, messageBytes(1024, i));
        // Numbers run from 1 to 256 in sending order and are given before any swap, so a reordered
        // packet keeps its true number.
        packet.m_SequenceNumber = static_cast<TPacketSequenceNumber>(i + 1);
        packet.m_EncryptionState = EPacketEncryptionState::Xtea;
        packets.push_back(packet);
    }
    // Neighbours change places from the second packet on, giving 1, 3, 2, 5, 4 and so on up to
    // 255, 254, 256. The first and the last packet stay where they are.
    if (reordered)
        for (size_t i = 1; i + 1 < packets.size(); i += 2)
            std::swap(packets[i], packets[i + 1]);
    int64_t forwardedBytes = 0;
    for (auto _ : state) {
        // Each iteration sends the same numbers again, so it needs a flow that has seen none of
        // them. Building and connecting it is part of the measured time.
        TGameserverNetworkPacketSequenceFlowProcessor flow;
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
            [&](const TGameserverNetworkPacket& packet) { forwardedBytes += packet.m_Payload.size(); });
        for (const auto& packet : packets)
            flow.handlePacket(packet);
    }
    benchmark::DoNotOptimize(forwardedBytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * PacketsPerRun * 1024);
}

// Decryption, inner length and inflation of 1 KiB messages as the server sends them.
void BM_RawDataIncoming(benchmark::State& state)
{
    const auto compression = static_cast<peers::EPeerCompression>(state.range(0));
    // One encoder makes all packets, because a continuous compression stream carries its state
    // from one packet to the next. They must be decoded in this same order.
    peers::TPeerPacketEncoder encoder;
    encoder.setKey(SessionKey);
    std::vector<TGameserverNetworkPacket> packets;
    for (int i = 0; i < PacketsPerRun; ++i) {
        TGameserverNetworkPacket packet(TGameserverNetworkPacket::Received, encoder.encodePayload(messageBytes(1024, i), compression));
        packet.m_EncryptionState = EPacketEncryptionState::Xtea;
        // The cast relies on both enumerations giving the same number to the same kind of
        // compression.
        packet.m_CompressionKind = static_cast<EPacketCompressionKind>(compression);
        packets.push_back(packet);
    }
    auto xtea = std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian);
    xtea->setKey(SessionKey);
    for (auto _ : state) {
        // The continuous stream must start again with its first packet.
        TGameserverNetworkPacketRawDataProcessor processor(xtea, std::make_shared<shared::TCompressionHelper>());
        // The loop copies each packet because processing replaces the payload in place; a
        // reference would leave the next iteration with data already decrypted.
        for (TGameserverNetworkPacket packet : packets) {
            processor.processIncomingPacket(packet);
            benchmark::DoNotOptimize(packet.m_Payload.constData());
        }
    }
    // Counts the 1,024 bytes of each message before compression, so the rows for different
    // compressions compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * PacketsPerRun * 1024);
}

} // namespace

BENCHMARK(BM_FramingFromMemory)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(BM_SequenceFlow)->ArgName("reordered")->Arg(0)->Arg(1);
BENCHMARK(BM_RawDataIncoming)
    ->ArgName("compression")
    ->Arg(static_cast<int>(peers::EPeerCompression::None))
    ->Arg(static_cast<int>(peers::EPeerCompression::PerPacket))
    ->Arg(static_cast<int>(peers::EPeerCompression::ContinuousStream));
