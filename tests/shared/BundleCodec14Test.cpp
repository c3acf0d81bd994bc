#include "shared/BundleCodec14.h"
#include "shared/Bundle.h"

#include "Codec14TestEncoder.h"
#include "HeapUsage.h"
#include "PackedBufferTestData.h"

#include <gtest/gtest.h>

using namespace shared;
using testcodecs::generatedAssetData;
using testcodecs::heapBytesInUse;
using testcodecs::packedBuffer;
using testcodecs::TCodec14TestEncoder;

namespace {
// Bits written most significant first, as in "00011 001"; spaces are ignored, the end is zero-padded.
std::string bitsToBytes(const std::string& bits)
{
    std::string out;
    int count = 0;
    unsigned byte = 0;
    for (char c : bits) {
        if (c == ' ')
            continue;
        byte = (byte << 1) | (c == '1');
        if (++count == 8) {
            out.push_back(static_cast<char>(byte));
            count = 0;
            byte = 0;
        }
    }
    if (count > 0)
        out.push_back(static_cast<char>(byte << (8 - count)));
    return out;
}

std::string byteBits(const std::string& text)
{
    std::string bits;
    for (unsigned char c : text)
        for (int i = 7; i >= 0; --i)
            bits += ((c >> i) & 1) ? '1' : '0';
    return bits;
}

std::string chunk(bool rangeCoder, const std::string& body)
{
    std::string out(1, rangeCoder ? '\x80' : '\x00');
    for (int shift : { 16, 8, 0 })
        out.push_back(static_cast<char>(body.size() >> shift));
    return out + body;
}

// Dictionary 4096, coded block size 256, raw block size `rawBlockSize`.
std::string payload(const std::string& rangeBytes, const std::string& rawBits, uint32_t rawBlockSize = 256)
{
    std::string out = { 0x00, 0x00, 0x10, 0x00, 0x00, 0x01, 0x00 };
    for (int shift : { 16, 8, 0 })
        out.push_back(static_cast<char>(rawBlockSize >> shift));
    return out + chunk(false, bitsToBytes(rawBits)) + chunk(true, rangeBytes);
}

const std::string RangeStart(5, '\0');
const std::string EndBlock = "00011 001 00000 0"; // type 9, then "no restart"

struct TDecoded {
    int result;
    std::string out;
    size_t read;
    size_t size;
};

TDecoded decode(const std::string& in, size_t writerRoom = SIZE_MAX)
{
    TDecoded decoded { 0, {}, 0, in.size() };
    decoded.result = bundleCodec14Decode(
        [&](unsigned char* buffer, size_t count) {
            const size_t delivered = std::min(count, in.size() - decoded.read);
            std::copy_n(in.data() + decoded.read, delivered, buffer);
            decoded.read += delivered;
            return delivered;
        },
        [&](const unsigned char* data, size_t count) {
            const size_t taken = std::min(count, writerRoom - decoded.out.size());
            decoded.out.append(reinterpret_cast<const char*>(data), taken);
            return taken;
        });
    return decoded;
}

bool unpack14(const std::string& payloadBytes, size_t unpackedLength, std::string& out)
{
    return bundleUnpackString(out, packedBuffer(14, unpackedLength, payloadBytes));
}
} // namespace

TEST(BundleCodec14, HandAssembledRawBitStreams)
{
    const TDecoded end = decode(payload(RangeStart, EndBlock));
    EXPECT_EQ(end.result, 0);
    EXPECT_EQ(end.out, "");
    EXPECT_EQ(end.read, end.size);

    // Stored blocks: type 8 is "00011 000"; counts 3 ("00001 1") and 4 ("00010 00").
    const std::string stored = "00011 000 00001 1" + byteBits("ABC") + "00000 0" + "00011 000 00010 00"
        + byteBits("defg") + "00000 0" + EndBlock;
    const TDecoded two = decode(payload(RangeStart, stored));
    EXPECT_EQ(two.result, 0);
    EXPECT_EQ(two.out, "ABCdefg");

    std::string unpacked;
    EXPECT_TRUE(unpack14(payload(RangeStart, stored), 7, unpacked));
    EXPECT_EQ(unpacked, "ABCdefg");
}

TEST(BundleCodec14, ErrorCodes)
{
    const std::string stored = "00011 000 00001 1" + byteBits("ABC") + "00000 0" + EndBlock;
    EXPECT_EQ(decode(payload(RangeStart, stored), 2).result, bundleCodec14WriterFull);
    EXPECT_EQ(decode(payload(RangeStart, "00010 01 00000 0")).result, bundleCodec14BadData) << "block type 5";
    EXPECT_EQ(decode(payload(RangeStart, "00011 000 00001 1" + byteBits("AB"))).result, bundleCodec14InputEnded);
    EXPECT_EQ(
        decode(payload(RangeStart,
                   "00011 000 00001 1" + byteBits("ABC") + "00000 0" + "00011 000 01001 000000000" + EndBlock, 256))
            .result,
        bundleCodec14BadData)
        << "a stored count of 512 in a raw block of 256";
    EXPECT_EQ(decode(payload(RangeStart, EndBlock).substr(0, 9)).result, bundleCodec14InputEnded) << "properties";
    EXPECT_EQ(decode(payload(std::string(), EndBlock)).result, bundleCodec14InputEnded) << "no range-coder chunk";

    std::string tooLong = payload(RangeStart, EndBlock);
    tooLong[5] = 0; // coded block size 0: every chunk is longer
    EXPECT_EQ(decode(tooLong).result, bundleCodec14BadData);

    std::string noWindow = payload(RangeStart, EndBlock);
    noWindow[2] = 0; // dictionary size 0
    EXPECT_EQ(decode(noWindow).result, bundleCodec14BadData);

    // A range stream of 0xFF decodes only zero bits: literals until the block overflows its limit.
    EXPECT_EQ(decode(payload(std::string(64, '\xFF'), "00000 1", 16)).result, bundleCodec14BadData);
    // A delta block of 1000 bytes whose first token is a run: there is no byte before it to repeat.
    EXPECT_EQ(decode(payload(std::string(64, '\0'), "00100 0000 01001 111101000", 4096)).result, bundleCodec14BadData);
    // One of zeros decodes only one bits: a match far outside the window.
    EXPECT_EQ(
        decode(payload(std::string(64, '\0'), "00000 1" + std::string(40, '1'), 4096)).result, bundleCodec14BadData);
}

TEST(BundleCodec14, ErrorIsAFailureEvenWhenThePayloadWasConsumed)
{
    const std::string stored = "00011 000 00001 1" + byteBits("ABC") + "00000 0" + EndBlock;
    std::string unpacked;
    // The writer can take only 2 of the 3 bytes: every payload byte is read, but the decoder fails.
    EXPECT_FALSE(unpack14(payload(RangeStart, stored), 2, unpacked));
    EXPECT_FALSE(unpack14(payload(RangeStart, stored), 4, unpacked)) << "output ends short";
    EXPECT_FALSE(unpack14(payload(RangeStart, stored) + "\x01", 3, unpacked)) << "payload left unread";
}

TEST(BundleCodec14, LzBlocksAcrossAWrappingWindow)
{
    const std::string plain = generatedAssetData(400000, 11);
    TCodec14TestEncoder encoder(65536, 4096, 32768);
    encoder.lzBlocks(plain);
    const std::string encoded = encoder.finish();
    ASSERT_LT(encoded.size(), plain.size() / 2);
    std::string unpacked;
    EXPECT_TRUE(unpack14(encoded, plain.size(), unpacked));
    EXPECT_EQ(unpacked, plain);

    for (size_t cut : { size_t(11), encoded.size() / 3, encoded.size() - 1 })
        EXPECT_FALSE(unpack14(encoded.substr(0, cut), plain.size(), unpacked)) << cut;
}

TEST(BundleCodec14, EveryBlockTypeAndACoderRestart)
{
    TCodec14TestEncoder encoder(4096, 64, 4096);
    std::string expected;

    encoder.stored("stored bytes ");
    expected += "stored bytes ";
    encoder.literals("literal bytes ");
    expected += "literal bytes ";

    // Stride 2, first difference 5: the first channel's running sum carries into the second.
    std::string differences(512, '\0');
    differences[0] = 5;
    encoder.delta(17, differences);
    expected += std::string(512, '\x05');

    // Below 512 bytes the differences are the bytes; runs repeat the byte before them.
    const std::string small = "ab" + std::string(40, 'c') + "d";
    encoder.delta(20, small);
    expected += small;
    encoder.restartCoders();

    // Text: dictionary codes, the escape 254 and a lone 254 at the end.
    encoder.lz(std::string("\xEB na\xFB\xFE\x82\xFEq\x82\xFE"), 2, 16);
    expected += std::string("the nation\x82\xFEqac\xFE");

    // Executable: the operand after 0xE8 becomes relative again.
    encoder.lz(std::string("\x11\x22\x33\x44\x55\xE8\x10\x00\x00\x00\x66\x77", 12), 3);
    expected += std::string("\x11\x22\x33\x44\x55\xE8\xF7\xFF\x1F\xFF\x66\x77", 12);

    // Plain LZ reaching back into the stored and literal blocks and repeating itself.
    const std::string lz = "stored bytes literal bytes stored literal " + std::string(300, 'x') + "y";
    encoder.lz(lz);
    expected += lz;

    const std::string encoded = encoder.finish();
    const TDecoded decoded = decode(encoded);
    EXPECT_EQ(decoded.result, 0);
    EXPECT_EQ(decoded.read, encoded.size());
    EXPECT_EQ(decoded.out, expected);
}

TEST(BundleCodec14, TextBlockMustExpandToItsLeadingLength)
{
    TCodec14TestEncoder encoder(4096, 64, 4096);
    encoder.lz("\xEB", 2, 4);
    EXPECT_EQ(decode(encoder.finish()).result, bundleCodec14BadData);
}

TEST(BundleCodec14, AClaimedDictionaryLargerThanTheOutputIsNeverAllocated)
{
    const std::string stored = "00011 000 00001 1" + byteBits("ABC") + "00000 0" + EndBlock;
    std::string hostile = payload(RangeStart, stored);
    hostile.replace(0, 4, "\xFF\xFF\xFF\xFF"); // a dictionary of 4 GiB for three bytes of output

    const size_t before = heapBytesInUse();
    size_t largestDuringDecoding = 0;
    std::string out;
    size_t read = 0;
    const int result = bundleCodec14Decode(
        [&](unsigned char* buffer, size_t count) {
            const size_t delivered = std::min(count, hostile.size() - read);
            std::copy_n(hostile.data() + read, delivered, buffer);
            read += delivered;
            return delivered;
        },
        [&](const unsigned char* data, size_t count) {
            largestDuringDecoding = std::max(largestDuringDecoding, heapBytesInUse());
            out.append(reinterpret_cast<const char*>(data), count);
            return count;
        },
        3);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out, "ABC");
    EXPECT_LT(largestDuringDecoding - before, size_t(16) << 20);

    std::string unpacked;
    EXPECT_TRUE(unpack14(hostile, 3, unpacked));
    EXPECT_EQ(unpacked, "ABC");
}
