#include "shared/Bundle.h"

#include "shared/BundleCodec14.h"
#include "shared/BundleCodec21.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <lzma.h>
#include <new>
#include <zlib.h>

namespace shared {

namespace {
constexpr unsigned char Magic = 0x70;
constexpr int HighestCodecId = 23;
constexpr size_t LongestLengthField = 5;
// No asset comes near this; a header that claims more is damaged or hostile.
constexpr uint64_t LargestUnpackedLength = uint64_t(256) << 20;

enum TCodec {
    Stored = 0,
    RawDeflate = 3,
    Lzip = 4,
    LzmaAlone = 5,
    Zpaq = 6,
    LzmaAloneToo = 10,
    RangeCodedLz = 14,
    BitPackedLz = 21,
};

// The most one payload byte of a codec can grow into: stored bytes do not grow, deflate reaches
// 1032:1, and the LZ coders, whose repeated matches cost a fraction of a bit, get a generous bound.
uint64_t largestExpansion(int codec)
{
    switch (codec) {
    case Stored:
        return 1;
    case RawDeflate:
        return 1032;
    default:
        return uint64_t(1) << 16;
    }
}

struct THeader {
    int codec = 0;
    uint64_t unpackedLength = 0;
    uint64_t packedLength = 0;
    size_t payloadOffset = 0;
};

// The first byte that is not zero padding, or in.size().
size_t magicOffset(const std::string& in)
{
    const size_t offset = in.find_first_not_of('\0');
    return offset == std::string::npos ? in.size() : offset;
}

// 7 bits per byte, least significant group first, at most 5 bytes and 32 bits.
bool readLength(const std::string& in, size_t& offset, uint64_t& value)
{
    value = 0;
    for (size_t i = 0; i < LongestLengthField; ++i) {
        if (offset >= in.size())
            return false;
        const auto byte = static_cast<unsigned char>(in[offset++]);
        value |= uint64_t(byte & 0x7F) << (7 * i);
        if (!(byte & 0x80))
            return value <= UINT32_MAX;
    }
    return false;
}

// A header is readable when both lengths are well formed and the payload lies within the input.
bool readHeader(const std::string& in, THeader& header)
{
    size_t offset = magicOffset(in) + 1;
    header.codec = static_cast<unsigned char>(in[offset++]);
    if (!readLength(in, offset, header.unpackedLength) || !readLength(in, offset, header.packedLength))
        return false;
    header.payloadOffset = offset;
    return header.packedLength <= in.size() - offset;
}

bool unpackStored(const unsigned char* payload, size_t packedLength, unsigned char* out, size_t& unpackedLength)
{
    if (packedLength > unpackedLength)
        return false;
    std::memcpy(out, payload, packedLength);
    unpackedLength = packedLength;
    return true;
}

bool unpackRawDeflate(const unsigned char* payload, size_t packedLength, unsigned char* out, size_t unpackedLength)
{
    if (packedLength > UINT32_MAX || unpackedLength > UINT32_MAX)
        return false;
    z_stream stream {};
    if (inflateInit2(&stream, -15) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(payload);
    stream.avail_in = static_cast<uInt>(packedLength);
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(unpackedLength);
    const int result = inflate(&stream, Z_FINISH);
    const bool complete = result == Z_STREAM_END && stream.total_out == unpackedLength;
    inflateEnd(&stream);
    return complete;
}

struct TLzmaRun {
    size_t consumed = 0;
    size_t produced = 0;
};

// Decodes a raw LZMA stream with liblzma, handing it the input in pieces of at most 64 KiB.
// It stops at the end marker; when `untilEndMarker` is false also when the output is full.
// With `untilEndMarker` the stream must end within the output: one byte more fails.
bool decodeRawLzma(lzma_options_lzma options, const unsigned char* in, size_t inLength, unsigned char* out,
    size_t outLength, bool untilEndMarker, TLzmaRun& run)
{
    // Distances never reach back past the start of the output, so no larger dictionary is needed.
    options.dict_size = static_cast<uint32_t>(
        std::max<uint64_t>(LZMA_DICT_SIZE_MIN, std::min<uint64_t>(options.dict_size, outLength)));
    const lzma_filter filters[] = { { LZMA_FILTER_LZMA1, &options }, { LZMA_VLI_UNKNOWN, nullptr } };
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&stream, filters) != LZMA_OK)
        return false;
    stream.next_out = out;
    stream.avail_out = outLength;
    unsigned char overflow;
    size_t offset = 0;
    bool ended = false;
    for (;;) {
        if (stream.avail_in == 0 && offset < inLength) {
            const size_t piece = std::min<size_t>(inLength - offset, 65536);
            stream.next_in = in + offset;
            stream.avail_in = piece;
            offset += piece;
        }
        const lzma_ret result = lzma_code(&stream, LZMA_RUN);
        if (result == LZMA_STREAM_END) {
            ended = true;
            break;
        }
        if (result != LZMA_OK || stream.total_out > outLength)
            break;
        if (stream.avail_out == 0) {
            if (!untilEndMarker)
                break;
            stream.next_out = &overflow;
            stream.avail_out = 1;
            continue;
        }
        if (stream.avail_in == 0 && offset == inLength)
            break; // the input ended before the stream did
    }
    run.consumed = stream.total_in;
    run.produced = stream.total_out;
    lzma_end(&stream);
    if (run.produced > outLength)
        return false;
    return ended || (!untilEndMarker && run.produced == outLength);
}

uint64_t littleEndian(const unsigned char* bytes, int count)
{
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// One lzip member: "LZIP", a version byte (not checked), the dictionary size 2^n in the low 5 bits
// of the next byte, an LZMA stream (lc 3, lp 0, pb 2) with its end marker, then the CRC-32 and the
// size of the data; the member size after them is not read.
bool unpackLzip(const unsigned char* payload, size_t packedLength, unsigned char* out, size_t unpackedLength)
{
    constexpr size_t HeaderSize = 6;
    constexpr size_t CheckedTrailerSize = 12;
    if (packedLength < HeaderSize || std::memcmp(payload, "LZIP", 4) != 0)
        return false;
    lzma_options_lzma options {};
    options.dict_size = uint32_t(1) << (payload[5] & 0x1F);
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    TLzmaRun run;
    if (!decodeRawLzma(options, payload + HeaderSize, packedLength - HeaderSize, out, unpackedLength, true, run))
        return false;
    const size_t trailer = HeaderSize + run.consumed;
    if (packedLength - trailer < CheckedTrailerSize || run.produced != unpackedLength)
        return false;
    const uint32_t crc = static_cast<uint32_t>(crc32(0L, out, static_cast<uInt>(run.produced)));
    return littleEndian(payload + trailer, 4) == crc && littleEndian(payload + trailer + 4, 8) == run.produced;
}

// The `.lzma` layout: 5 property bytes, an 8-byte size field that is not read, then the stream.
bool unpackLzmaAlone(const unsigned char* payload, size_t packedLength, unsigned char* out, size_t& unpackedLength)
{
    constexpr size_t PropertiesSize = 5;
    constexpr size_t HeaderSize = PropertiesSize + 8;
    if (packedLength < 18)
        return false;
    lzma_filter filter { LZMA_FILTER_LZMA1, nullptr };
    if (lzma_properties_decode(&filter, nullptr, payload, PropertiesSize) != LZMA_OK)
        return false;
    const lzma_options_lzma options = *static_cast<lzma_options_lzma*>(filter.options);
    free(filter.options);
    TLzmaRun run;
    if (!decodeRawLzma(options, payload + HeaderSize, packedLength - HeaderSize, out, unpackedLength, false, run))
        return false;
    unpackedLength = run.produced;
    return true;
}

bool unpackRangeCodedLz(const unsigned char* payload, size_t packedLength, unsigned char* out, size_t unpackedLength)
{
    size_t read = 0;
    size_t written = 0;
    const int result = bundleCodec14Decode(
        [&](unsigned char* buffer, size_t count) {
            const size_t delivered = std::min(count, packedLength - read);
            std::memcpy(buffer, payload + read, delivered);
            read += delivered;
            return delivered;
        },
        [&](const unsigned char* data, size_t count) {
            const size_t taken = std::min(count, unpackedLength - written);
            std::memcpy(out + written, data, taken);
            written += taken;
            return taken;
        },
        unpackedLength);
    return result == 0 && read == packedLength && written == unpackedLength;
}
} // namespace

bool bundleHasPackedHeader(const std::string& in)
{
    const size_t offset = magicOffset(in);
    return in.size() - offset >= 2 && static_cast<unsigned char>(in[offset]) == Magic
        && static_cast<unsigned char>(in[offset + 1]) <= HighestCodecId;
}

bool bundleUnpackString(std::string& out, const std::string& in, uint64_t maximumUnpackedLength)
{
    THeader header;
    if (!bundleHasPackedHeader(in) || !readHeader(in, header) || header.unpackedLength > maximumUnpackedLength) {
        out = in;
        return false;
    }
    // Nothing is allocated beyond what the payload can grow into: a stored payload yields at most
    // itself, and a longer claim for another codec is refused.
    const uint64_t length = header.codec == Stored ? std::min(header.unpackedLength, header.packedLength)
                                                   : header.unpackedLength;
    if (length > std::min(LargestUnpackedLength, header.packedLength * largestExpansion(header.codec))) {
        out = in;
        return false;
    }
    try {
        out.assign(length, '\0');
    } catch (const std::bad_alloc&) {
        out = in;
        return false;
    }
    size_t produced = out.size();
    const auto* payload = reinterpret_cast<const unsigned char*>(in.data()) + header.payloadOffset;
    if (!bundleUnpack(header.codec, payload, header.packedLength, reinterpret_cast<unsigned char*>(&out[0]), produced)) {
        out = in;
        return false;
    }
    out.resize(produced);
    return true;
}

bool bundleUnpack(
    int codec, const unsigned char* payload, size_t packedLength, unsigned char* out, size_t& unpackedLength)
{
    bool unpacked = false;
    if (payload && packedLength > 0 && out && unpackedLength > 0) {
        switch (codec) {
        case Stored:
            unpacked = unpackStored(payload, packedLength, out, unpackedLength);
            break;
        case RawDeflate:
            unpacked = unpackRawDeflate(payload, packedLength, out, unpackedLength);
            break;
        case Lzip:
            unpacked = unpackLzip(payload, packedLength, out, unpackedLength);
            break;
        case LzmaAlone:
        case LzmaAloneToo:
            unpacked = unpackLzmaAlone(payload, packedLength, out, unpackedLength);
            break;
        case RangeCodedLz:
            unpacked = unpackRangeCodedLz(payload, packedLength, out, unpackedLength);
            break;
        case BitPackedLz:
            unpacked = bundleCodec21Decode(payload, packedLength, out, unpackedLength);
            break;
        case Zpaq: // no ZPAQ decoder is available: such buffers stay packed
        default:
            break;
        }
    }
    if (!unpacked)
        unpackedLength = 0;
    return unpacked;
}

} // namespace shared
