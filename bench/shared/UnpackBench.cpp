// Unpacking throughput of packed asset buffers: the LZMA codecs against liblzma
// decoding the same stream directly, and the program's own LZ codecs in MB/s.

#include "shared/Bundle.h"
#include "support/SmokeRun.h"

#include "../../tests/shared/Codec14TestEncoder.h"
#include "../../tests/shared/Codec21TestEncoder.h"
#include "../../tests/shared/PackedBufferTestData.h"

#include <benchmark/benchmark.h>
#include <lzma.h>
#include <zlib.h>

namespace {
// A smoke run only checks that every codec still unpacks.
const size_t InputSize = quarn::bench::smokeOr<size_t>(16 << 20, 256 << 10);

// Built on the first call and kept, so every payload is made from the same bytes and the size
// checks and rates below share one length.
const std::string& input()
{
    static const std::string data = testcodecs::generatedAssetData(InputSize, 42);
    return data;
}

std::string rawLzma(const std::string& plain)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    // An lzip header has no field for these three, so a decoder takes lc 3, lp 0 and pb 2 for
    // granted; other values here would make the member unreadable.
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    const lzma_filter filters[] = { { LZMA_FILTER_LZMA1, &options }, { LZMA_VLI_UNKNOWN, nullptr } };
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK)
        return std::string();
    // Half as much again plus 4096 bytes leaves room for data that doesn't compress: 16 MiB of
    // input gets a buffer of 24 MiB and 4 KiB. The size is cut to total_out afterwards.
    std::string out(plain.size() + plain.size() / 2 + 4096, '\0');
    stream.next_in = reinterpret_cast<const uint8_t*>(plain.data());
    stream.avail_in = plain.size();
    stream.next_out = reinterpret_cast<uint8_t*>(&out[0]);
    stream.avail_out = out.size();
    // LZMA_OK only means that there is more to do; the loop ends on LZMA_STREAM_END or on an error
    // code.
    while (lzma_code(&stream, LZMA_FINISH) == LZMA_OK) { }
    out.resize(stream.total_out);
    lzma_end(&stream);
    return out;
}

// Lowest byte first, whatever the machine's byte order: the value 0x0102 in 2 bytes is appended as
// 02 01.
void appendLittleEndian(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i)));
}

// An lzip member around a raw LZMA stream with its end marker (dictionary 2^23 as preset 6 uses).
const std::string& lzipMember()
{
    static const std::string member = [] {
        std::string out = "LZIP";
        out.push_back(1);
        // The dictionary size is stored as its power of two, and must cover the one that rawLzma's
        // preset encodes with.
        out.push_back(23);
        out += rawLzma(input());
        // The trailer's checksum and size are those of the plain data, not of the compressed
        // stream.
        appendLittleEndian(out, crc32(0L, reinterpret_cast<const Bytef*>(input().data()), input().size()), 4);
        appendLittleEndian(out, input().size(), 8);
        // The member size counts the whole member, including these 8 bytes that aren't appended
        // yet. For a raw stream of n bytes, out holds 6 + n + 4 + 8 here, so n + 26 is written.
        appendLittleEndian(out, out.size() + 8, 8);
        return out;
    }();
    return member;
}

const std::string& lzmaAlone()
{
    // Encoded once, on first use, because the library may call a benchmark function several times
    // while it settles the iterations.
    static const std::string stream = [] {
        lzma_options_lzma options;
        lzma_lzma_preset(&options, 6);
        lzma_stream encoder = LZMA_STREAM_INIT;
        if (lzma_alone_encoder(&encoder, &options) != LZMA_OK)
            return std::string();
        std::string out(input().size() + input().size() / 2 + 4096, '\0');
        encoder.next_in = reinterpret_cast<const uint8_t*>(input().data());
        encoder.avail_in = input().size();
        encoder.next_out = reinterpret_cast<uint8_t*>(&out[0]);
        encoder.avail_out = out.size();
        while (lzma_code(&encoder, LZMA_FINISH) == LZMA_OK) { }
        out.resize(encoder.total_out);
        lzma_end(&encoder);
        return out;
    }();
    return stream;
}

// Packing happens before the loop and stays out of the measured time; only bundleUnpackString and
// the checks are timed.
void unpackPacked(benchmark::State& state, int codec, const std::string& payload)
{
    const std::string packed = testcodecs::packedBuffer(codec, input().size(), payload);
    std::string out;
    for (auto _ : state) {
        // SkipWithError doesn't leave the loop body; it marks the run as failed and the loop ends
        // when it asks for its next iteration.
        if (!shared::bundleUnpackString(out, packed) || out.size() != input().size())
            state.SkipWithError("unpacking failed");
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts unpacked bytes, so codecs that compress differently can be compared.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input().size()));
}

// liblzma on its own: the decoder it offers for the container, output straight into one buffer.
void liblzmaDirect(benchmark::State& state, const std::string& payload, bool lzip)
{
    std::string out(input().size(), '\0');
    for (auto _ : state) {
        // A decoder is used up by one pass over the payload, so each iteration sets up its own and
        // releases it with lzma_end. That setup is part of the measured time.
        lzma_stream stream = LZMA_STREAM_INIT;
        // UINT64_MAX lifts the decoder's memory limit, so the dictionary size can't make it stop.
        const lzma_ret started
            = lzip ? lzma_lzip_decoder(&stream, UINT64_MAX, 0) : lzma_alone_decoder(&stream, UINT64_MAX);
        if (started != LZMA_OK)
            state.SkipWithError("liblzma decoder not available");
        stream.next_in = reinterpret_cast<const uint8_t*>(payload.data());
        stream.avail_in = payload.size();
        stream.next_out = reinterpret_cast<uint8_t*>(&out[0]);
        // Exactly the plain size is enough: the end of the stream takes no further output, so
        // LZMA_STREAM_END is still reached with a full buffer.
        stream.avail_out = out.size();
        lzma_ret result;
        while ((result = lzma_code(&stream, LZMA_FINISH)) == LZMA_OK) { }
        // Both are needed: a truncated payload ends the loop with an error code, and a stream of
        // another length could end properly with the wrong total.
        if (result != LZMA_STREAM_END || stream.total_out != input().size())
            state.SkipWithError("liblzma failed");
        lzma_end(&stream);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input().size()));
}

void BM_UnpackCodec4Lzip(benchmark::State& state)
{
    unpackPacked(state, 4, lzipMember());
}
void BM_LiblzmaLzipDecoder(benchmark::State& state)
{
    liblzmaDirect(state, lzipMember(), true);
}
void BM_UnpackCodec5Lzma(benchmark::State& state)
{
    unpackPacked(state, 5, lzmaAlone());
}
void BM_LiblzmaAloneDecoder(benchmark::State& state)
{
    liblzmaDirect(state, lzmaAlone(), false);
}

// The payload is a static of its own, so the encoder runs once and before unpackPacked starts
// timing.
void BM_UnpackCodec14(benchmark::State& state)
{
    static const std::string payload = [] {
        testcodecs::TCodec14TestEncoder encoder(1 << 22, 1 << 16, 1 << 20);
        encoder.lzBlocks(input());
        return encoder.finish();
    }();
    unpackPacked(state, 14, payload);
}

void BM_UnpackCodec21(benchmark::State& state)
{
    static const std::string payload = testcodecs::TCodec21TestEncoder::encode(input());
    unpackPacked(state, 21, payload);
}
} // namespace

// Each LZMA codec is registered next to liblzma's decoder for the same payload, so their rates
// stand together in the output.
BENCHMARK(BM_UnpackCodec4Lzip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiblzmaLzipDecoder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackCodec5Lzma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiblzmaAloneDecoder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackCodec14)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackCodec21)->Unit(benchmark::kMillisecond);
