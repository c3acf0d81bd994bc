// Per-packet work of the game-server connection: XTEA decryption against bare
// Crypto++ ECB on the same bytes, and raw inflation per packet and continuous.

#include "shared/TCompressionHelper.h"
#include "shared/TXteaHelper.h"

#include "../../tests/shared/PackedBufferTestData.h"

#include <benchmark/benchmark.h>
#include <crypto++/modes.h>
#include <crypto++/tea.h>
#include <zlib.h>

namespace {
// A multiple of XTEA's 8-byte block, 8,192 blocks in all, so the bare ECB run needs no padding.
constexpr int PacketSize = 64 * 1024;

QByteArray packetBytes()
{
    const std::string data = testcodecs::generatedAssetData(PacketSize, 7);
    // This constructor copies the bytes, so the result outlives the local string.
    return QByteArray(data.data(), PacketSize);
}

// 32 hex digits give the 16 bytes that an XTEA key has.
const QByteArray Key = QByteArray::fromHex("00112233445566778899aabbccddeeff");

void BM_XteaHelperDecrypt64KiB(benchmark::State& state)
{
    shared::TXteaHelper helper(QDataStream::LittleEndian);
    helper.setKey(Key);
    // Encrypted by the same helper, so that decrypt gets input in the helper's own format.
    const QByteArray cipher = helper.encrypt(packetBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(helper.decrypt(cipher).constData());
    state.SetBytesProcessed(int64_t(state.iterations()) * PacketSize);
}

void BM_CryptoppXteaEcbDecrypt64KiB(benchmark::State& state)
{
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption decryption;
    decryption.SetKey(reinterpret_cast<const CryptoPP::byte*>(Key.constData()), Key.size());
    // Plain bytes serve as cipher text: ECB decrypts any whole blocks with the same work, and the
    // result is not looked at.
    const QByteArray cipher = packetBytes();
    for (auto _ : state) {
        // Left unfilled because ProcessData overwrites every byte.
        QByteArray plain(cipher.size(), Qt::Uninitialized);
        decryption.ProcessData(reinterpret_cast<CryptoPP::byte*>(plain.data()),
            reinterpret_cast<const CryptoPP::byte*>(cipher.constData()), cipher.size());
        benchmark::DoNotOptimize(plain.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * PacketSize);
}

// Packets of about 16 KiB of plain bytes each, deflated whole or as one sync-flushed stream.
std::vector<QByteArray> deflatedPackets(bool continuous)
{
    std::vector<QByteArray> packets;
    z_stream stream {};
    // Negative window bits select raw deflate, without zlib header or checksum, with a 32 KiB
    // window.
    deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    const std::string plain = testcodecs::generatedAssetData(1 << 20, 3);
    // 1 MiB in steps of 16,384 gives 64 packets with no remainder, so the fixed avail_in below
    // never reads past the end.
    for (size_t offset = 0; offset < plain.size(); offset += 16384) {
        // Twice the input, so one deflate call has room to finish even if the data does not
        // shrink.
        QByteArray out(32768, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data() + offset));
        stream.avail_in = 16384;
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = out.size();
        deflate(&stream, continuous ? Z_SYNC_FLUSH : Z_FINISH);
        // A sync flush ends in the four bytes 00 00 ff ff, which are cut off here: with 30,000
        // bytes left over, 2,764 remain.
        out.resize(out.size() - int(stream.avail_out) - (continuous ? 4 : 0));
        packets.push_back(out);
        // Makes each packet a stream of its own; without the reset, later packets refer back to
        // earlier ones.
        if (!continuous)
            deflateReset(&stream);
    }
    deflateEnd(&stream);
    return packets;
}

void inflatePackets(benchmark::State& state, bool continuous)
{
    const std::vector<QByteArray> packets = deflatedPackets(continuous);
    for (auto _ : state) {
        // New for each round, since a continuous stream must be inflated from its first packet and
        // in order.
        shared::TCompressionHelper helper;
        helper.init(!continuous);
        for (const QByteArray& packet : packets)
            benchmark::DoNotOptimize(helper.inflate(packet).constData());
    }
    // Counts the inflated bytes, 1 MiB per iteration, so both modes compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(packets.size()) * 16384);
}

void BM_InflatePerPacket(benchmark::State& state)
{
    inflatePackets(state, false);
}
void BM_InflateContinuous(benchmark::State& state)
{
    inflatePackets(state, true);
}
} // namespace

BENCHMARK(BM_XteaHelperDecrypt64KiB);
BENCHMARK(BM_CryptoppXteaEcbDecrypt64KiB);
BENCHMARK(BM_InflatePerPacket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateContinuous)->Unit(benchmark::kMillisecond);
