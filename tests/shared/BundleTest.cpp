/*
 * Feeds hand-built and tool-made packed buffers to the bundle unpacker and checks both its verdict
 * and the bytes it hands back. A buffer is optional zero padding, the magic byte 0x70, a codec
 * number, the unpacked length, the packed length and the payload; both lengths hold seven bits to
 * a byte, low bits first. unpack() pairs the returned flag with the output, and expectUnchanged()
 * builds on it, since a refused buffer comes back as it went in. The codec tests take a payload
 * that decodes, then alter its lengths or bytes slightly to reach the refusals.
 */
#include "shared/Bundle.h"

#include "Codec21TestEncoder.h"
#include "ExternalTool.h"
#include "PackedBufferTestData.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

using shared::bundleUnpack;
using shared::bundleUnpackString;
using namespace testcodecs;

namespace {
struct TUnpacked {
    bool ok;
    std::string out;
};

TUnpacked unpack(const std::string& in)
{
    TUnpacked result;
    result.ok = bundleUnpackString(result.out, in);
    return result;
}

// Checks the output as well as the flag, because a refused buffer has to come back byte for byte
// and not empty or half decoded.
void expectUnchanged(const std::string& in, const char* what)
{
    const TUnpacked result = unpack(in);
    EXPECT_FALSE(result.ok) << what;
    EXPECT_EQ(result.out, in) << what;
}

// Takes ints because a constant such as 0x80 in a braced list of char would be a narrowing error
// where char is signed. Appending byte by byte also keeps zeros, at which a string built from a
// plain literal would end.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int value : values)
        out.push_back(static_cast<char>(value));
    return out;
}

std::string rawDeflate(const std::string& plain)
{
    z_stream stream {};
    // Negative window bits select raw deflate: a 32 KiB window with neither the zlib header nor
    // its checksum.
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so the single Z_FINISH call below can complete the
    // stream without a loop for more output space.
    std::string out(deflateBound(&stream, plain.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Works on its own copy, so the caller's payload can be reused for the next case. XOR with a
// nonzero value changes the byte whatever it was; the index must lie inside the data.
std::string flipped(std::string data, size_t at)
{
    data[at] = static_cast<char>(data[at] ^ 0x55);
    return data;
}
} // namespace

TEST(Bundle, HeaderAndStoredPayloads)
{
    const TUnpacked abc = unpack(bytes({ 0x00, 0x00, 0x70, 0x00, 0x03, 0x03, 'A', 'B', 'C' }));
    EXPECT_TRUE(abc.ok);
    EXPECT_EQ(abc.out, "ABC");

    const std::string long128(128, 'x');
    // 128 is the smallest length that needs two bytes: 0x80 gives low bits 0 and says that more
    // follow, 0x01 adds 1 << 7.
    const TUnpacked twoByteLengths = unpack(bytes({ 0x70, 0x00, 0x80, 0x01, 0x80, 0x01 }) + long128);
    EXPECT_TRUE(twoByteLengths.ok);
    EXPECT_EQ(twoByteLengths.out, long128);

    // A stored payload shorter than the unpacked length yields the payload.
    const TUnpacked shorter = unpack(bytes({ 0x70, 0x00, 0x05, 0x03, 'A', 'B', 'C' }));
    EXPECT_TRUE(shorter.ok);
    EXPECT_EQ(shorter.out, "ABC");
}

TEST(Bundle, BuffersThatCannotBeUnpackedComeBackUnchanged)
{
    expectUnchanged("", "empty");
    expectUnchanged(bytes({ 0x00, 0x00 }), "only padding");
    expectUnchanged(bytes({ 0x70 }), "magic alone");
    expectUnchanged("plain text", "no magic");
    expectUnchanged(bytes({ 0x70, 0x18, 0x03, 0x03, 'A', 'B', 'C' }), "codec 24");
    expectUnchanged(bytes({ 0x70, 0x02, 0x03, 0x03, 'A', 'B', 'C' }), "codec 2 is not decodable");
    expectUnchanged(bytes({ 0x70, 0x06, 0x03, 0x03, 'z', 'p', 'q' }), "ZPAQ is not available");
    // The unpacked length here takes six bytes: five with the continuation bit set, then 0x01.
    expectUnchanged(bytes({ 0x70, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x01, 'A' }), "length over 5 bytes");
    // Five bytes are allowed, but these carry 35 set bits, which is more than a 32-bit length can
    // hold.
    expectUnchanged(bytes({ 0x70, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 'A' }), "length over 32 bits");
    expectUnchanged(bytes({ 0x70, 0x00, 0x05, 0x05, 'A', 'B' }), "payload past the input");
    expectUnchanged(bytes({ 0x70, 0x00, 0x02, 0x03, 'A', 'B', 'C' }), "stored payload longer than the output");
    expectUnchanged(bytes({ 0x70, 0x00, 0x00, 0x00 }), "nothing packed");
    expectUnchanged(bytes({ 0x70, 0x00, 0x03 }), "length missing");
}

TEST(Bundle, UnpackRefusesEmptyArguments)
{
    unsigned char out[4];
    const unsigned char payload[] = { 'a' };
    // The length goes in as the room in the output and comes out as the bytes written. A refused
    // call sets it to 0, so it is assigned again before each further call.
    size_t length = 4;
    EXPECT_FALSE(bundleUnpack(0, nullptr, 1, out, length));
    EXPECT_EQ(length, 0u);
    length = 4;
    EXPECT_FALSE(bundleUnpack(0, payload, 0, out, length));
    length = 0;
    EXPECT_FALSE(bundleUnpack(0, payload, 1, out, length));
    length = 4;
    EXPECT_TRUE(bundleUnpack(0, payload, 1, out, length));
    EXPECT_EQ(length, 1u);
}

TEST(Bundle, ClaimedLengthsThePayloadCannotHoldAreRefusedBeforeAllocating)
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is a high-water mark that does not fall when memory is freed, so even a
    // short-lived large buffer that was written to would show in the difference at the end.
    const long peakBefore = usage.ru_maxrss;

    // Each claim is aimed at one limit. Ten deflate bytes can give at most 10320, and 10321 are
    // claimed; 20 LZMA bytes claim one more than 20 * 65536. At that same ratio 8192 bytes could
    // hold 512 MiB, so the 300 MiB claim has to fail on its absolute size.
    const struct {
        std::string in;
        const char* what;
    } cases[] = {
        { packedBuffer(3, 10 * 1032 + 1, std::string(10, '\x01')), "deflate beyond 1032:1" },
        { packedBuffer(5, uint64_t(20) << 16 | 1, std::string(20, '\x01')), "LZMA beyond its bound" },
        { packedBuffer(5, uint64_t(300) << 20, std::string(8192, '\x01')), "more than any asset holds" },
    };
    for (const auto& c : cases)
        expectUnchanged(c.in, c.what);
    // A stored payload never grows: 4 GiB claimed for one byte yields that byte.
    const TUnpacked stored = unpack(bytes({ 0x70, 0x00, 0xff, 0xff, 0xff, 0xff, 0x0f, 0x01, 0x41 }));
    EXPECT_TRUE(stored.ok);
    EXPECT_EQ(stored.out, "A");

    // The limit is 64 MiB, as Linux reports the peak in KiB.
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss - peakBefore, 64 * 1024) << "KiB touched while refusing";
}

TEST(Bundle, RawDeflate)
{
    const std::string plain = generatedAssetData(100000, 1);
    const std::string payload = rawDeflate(plain);
    const TUnpacked good = unpack(packedBuffer(3, plain.size(), payload));
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.out, plain);

    // Deflate marks its own end, so the unpacked length must match exactly; one byte less or more
    // is refused.
    expectUnchanged(packedBuffer(3, plain.size() - 1, payload), "stream does not end within the output");
    expectUnchanged(packedBuffer(3, plain.size() + 1, payload), "stream ends before the output is full");
    expectUnchanged(packedBuffer(3, plain.size(), payload.substr(0, payload.size() / 2)), "truncated");
    // Raw deflate has no checksum, so a changed byte is noticed only when it breaks the codes or
    // the final length. Another position might decode to wrong bytes of the right length.
    expectUnchanged(packedBuffer(3, plain.size(), flipped(payload, 5)), "corrupted");
}

TEST(Bundle, LzipMemberMadeByLzip)
{
    const std::string plain = generatedAssetData(300000, 2);
    const std::string member = toStd(runTool("lzip", { "-c", "-6" }, QByteArray::fromStdString(plain)));
    ASSERT_EQ(member.substr(0, 4), "LZIP");
    const TUnpacked good = unpack(packedBuffer(4, plain.size(), member));
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.out, plain);

    // The version byte and the member size at the very end are not read.
    std::string unread = member;
    // Byte 4 follows the four magic bytes and holds the version. The last byte belongs to the
    // member size, which closes the trailer.
    unread[4] = 7;
    unread[unread.size() - 1] = static_cast<char>(unread.back() ^ 0x01);
    EXPECT_TRUE(unpack(packedBuffer(4, plain.size(), unread)).ok);

    // The trailer is 20 bytes: CRC-32 in 4, data size in 8, member size in 8. Offset 0 therefore
    // hits the checksum and offset 4 the data size.
    const size_t trailer = member.size() - 20;
    expectUnchanged(packedBuffer(4, plain.size(), flipped(member, 0)), "wrong magic");
    // The header has 6 bytes, so 5 leave it one short.
    expectUnchanged(packedBuffer(4, plain.size(), member.substr(0, 5)), "short header");
    expectUnchanged(packedBuffer(4, plain.size(), member.substr(0, trailer)), "no trailer");
    expectUnchanged(packedBuffer(4, plain.size(), member.substr(0, trailer / 2)), "stream cut");
    expectUnchanged(packedBuffer(4, plain.size(), flipped(member, trailer)), "CRC-32 differs");
    expectUnchanged(packedBuffer(4, plain.size(), flipped(member, trailer + 4)), "data size differs");
    expectUnchanged(packedBuffer(4, plain.size() - 1, member), "output would pass the unpacked length");
    expectUnchanged(packedBuffer(4, plain.size() + 1, member), "fewer bytes than the unpacked length");
}

TEST(Bundle, LzmaAloneMadeByXz)
{
    const std::string plain = generatedAssetData(200000, 3);
    const std::string stream = toStd(runTool("xz", { "--format=lzma", "-c" }, QByteArray::fromStdString(plain)));
    // Both codec numbers accept the same stream.
    for (int codec : { 5, 10 }) {
        const TUnpacked good = unpack(packedBuffer(codec, plain.size(), stream));
        EXPECT_TRUE(good.ok) << codec;
        EXPECT_EQ(good.out, plain) << codec;
    }
    // Decoding stops when the output is full: a shorter unpacked length yields that many bytes.
    const TUnpacked prefix = unpack(packedBuffer(5, 1000, stream));
    EXPECT_TRUE(prefix.ok);
    EXPECT_EQ(prefix.out, plain.substr(0, 1000));
    // With room to spare the stream's end marker decides the length.
    const TUnpacked roomy = unpack(packedBuffer(5, plain.size() + 50, stream));
    EXPECT_TRUE(roomy.ok);
    EXPECT_EQ(roomy.out, plain);

    // 18 bytes are the 13-byte header (properties, dictionary size, unpacked size) plus the 5
    // bytes that start the range decoder.
    expectUnchanged(packedBuffer(5, plain.size(), stream.substr(0, 17)), "packed length below 18");
    expectUnchanged(packedBuffer(5, plain.size(), stream.substr(0, stream.size() / 2)), "input ends first");
    std::string badProperties = stream;
    // The properties byte packs three small parameters and is valid up to 224, that is 9 * 5 * 5 -
    // 1, so 255 cannot be one.
    badProperties[0] = static_cast<char>(0xFF);
    expectUnchanged(packedBuffer(5, plain.size(), badProperties), "invalid properties");
}

TEST(Bundle, BitPackedLzHandAssembled)
{
    // Bit 0 of 0x82 is 0: a literal whose low 7 bits are the rest of that byte.
    const TUnpacked literal = unpack(packedBuffer(21, 1, bytes({ 0x82, 0x00 })));
    EXPECT_TRUE(literal.ok);
    EXPECT_EQ(literal.out, "A");

    // 'a', then a match of 3 at distance code 0: the last byte repeats, overlapping its own output.
    TCodec21TestEncoder bits;
    bits.put(0, 1);
    bits.put('a', 8);
    bits.put(1, 1); // match
    bits.put(1, 1); // length class "1": two bits of extra length
    bits.put(0, 2);
    bits.put(0, 4); // slot 0: six bits of distance code
    bits.put(0, 6);
    const std::string payload = bits.finish();
    const TUnpacked run = unpack(packedBuffer(21, 4, payload));
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.out, "aaaa");

    // The payload yields one literal and three copied bytes. A length of 5 is never reached, and
    // with 3 only two bytes of room remain for the match.
    expectUnchanged(packedBuffer(21, 5, payload), "output ends short");
    expectUnchanged(packedBuffer(21, 3, payload), "match past the unpacked length");

    TCodec21TestEncoder early;
    // Nothing has been written yet, so there is no earlier byte to copy from.
    early.match(3, 1);
    expectUnchanged(packedBuffer(21, 3, early.finish()), "match before the start of the output");
}

TEST(Bundle, BitPackedLzRoundTripAndTruncation)
{
    // The run of 3000 equal bytes adds long matches that overlap their own output.
    const std::string plain = generatedAssetData(1 << 20, 4) + std::string(3000, 'z');
    const std::string payload = TCodec21TestEncoder::encode(plain);
    // A literal costs 9 bits, so literals alone would make the payload larger than the input. Less
    // than half the size proves that the round trip really decodes matches.
    ASSERT_LT(payload.size(), plain.size() / 2);
    const TUnpacked good = unpack(packedBuffer(21, plain.size(), payload));
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.out, plain);
    expectUnchanged(packedBuffer(21, plain.size(), payload.substr(0, payload.size() - 3)), "bits past the payload");
}
