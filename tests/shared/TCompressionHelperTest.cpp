/*
 * Feeds raw deflate data from a real zlib deflater to TCompressionHelper and compares the result
 * with the plain bytes. With init(true) each packet is a whole stream of its own; with init(false)
 * the packets continue a single stream and share its window. For both modes the tests also check a
 * size limit and that the helper works again after a packet made it throw.
 */
#include "shared/TCompressionHelper.h"

#include <gtest/gtest.h>
#include <zlib.h>

using shared::TCompressionHelper;

namespace {
// Raw deflate made by zlib's own deflater, the way the game server sends it.
class TRawDeflater {
public:
    // Window bits of -15 give raw deflate with no zlib header or checksum; the zeroed m_stream
    // makes zlib use its default allocators.
    TRawDeflater() { deflateInit2(&m_stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY); }
    ~TRawDeflater() { deflateEnd(&m_stream); }

    // Z_FINISH gives a whole stream; Z_SYNC_FLUSH a packet of a continuous stream, without its tail.
    QByteArray deflate(const QByteArray& plain, int flush)
    {
        QByteArray out(static_cast<int>(deflateBound(&m_stream, plain.size())) + 64, '\0');
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
        m_stream.avail_in = plain.size();
        m_stream.next_out = reinterpret_cast<Bytef*>(out.data());
        m_stream.avail_out = out.size();
        ::deflate(&m_stream, flush);
        out.resize(out.size() - static_cast<int>(m_stream.avail_out));
        if (flush == Z_SYNC_FLUSH) {
            // A sync flush ends with an empty stored block, whose last four bytes are these; the
            // explicit length is needed because the literal begins with zero bytes.
            EXPECT_TRUE(out.endsWith(QByteArray("\x00\x00\xFF\xFF", 4)));
            out.chop(4);
        }
        return out;
    }

private:
    z_stream m_stream {};
};

QByteArray text(int length, int seed)
{
    QByteArray bytes;
    quint32 state = static_cast<quint32>(seed);
    while (bytes.size() < length) {
        // The unsigned arithmetic wraps, so a seed gives the same letters on each run. Seed 1
        // gives state 1103527590, whose upper half is 16838; 16838 % 7 is 3, so the text starts
        // with 'd'.
        state = state * 1103515245u + 12345u;
        bytes.append(static_cast<char>('a' + (state >> 16) % 7));
    }
    return bytes;
}

QByteArray wholeStream(const QByteArray& plain)
{
    return TRawDeflater().deflate(plain, Z_FINISH);
}
} // namespace

TEST(TCompressionHelper, PerPacketStreamsInflateIndependently)
{
    TCompressionHelper helper;
    EXPECT_FALSE(helper.isInitialized());
    ASSERT_EQ(helper.init(true), Z_OK);
    EXPECT_TRUE(helper.isInitialized());
    const QByteArray first = text(3000, 1), second = text(65535, 2);
    EXPECT_EQ(helper.inflate(wholeStream(first)), first);
    EXPECT_EQ(helper.inflate(wholeStream(second)), second);
    // A second init keeps the stream; the mode flag is all it changes.
    EXPECT_EQ(helper.init(true), Z_OK);
    EXPECT_EQ(helper.inflate(wholeStream(first)), first);
}

TEST(TCompressionHelper, FailedPacketThrowsAndTheNextPacketStillInflates)
{
    TCompressionHelper helper;
    helper.init(true);
    const QByteArray plain = text(5000, 3);
    const QByteArray stream = wholeStream(plain);
    try {
        // Half a stream runs out of input before its end, which zlib reports as Z_BUF_ERROR, -5.
        helper.inflate(stream.left(stream.size() / 2));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Error during inflating (-5)");
    }
    EXPECT_THROW(helper.inflate(QByteArray("\xFF\xFF\xFF\xFF", 4)), std::runtime_error);
    // One byte more than the 65535 that the test above inflates.
    EXPECT_THROW(helper.inflate(wholeStream(text(65536, 4))), std::runtime_error);
    EXPECT_EQ(helper.inflate(stream), plain);
}

TEST(TCompressionHelper, ContinuousStreamKeepsItsWindowAcrossPackets)
{
    TCompressionHelper helper;
    helper.init(false);
    TRawDeflater deflater;
    const QByteArray phrase = text(2000, 5);
    const QByteArray packet1 = deflater.deflate(phrase, Z_SYNC_FLUSH);
    const QByteArray packet2 = deflater.deflate(phrase, Z_SYNC_FLUSH); // a back-reference into packet 1
    // So few bytes are possible only because packet 2 points back into packet 1; a helper that
    // dropped its window between packets could not resolve the reference.
    EXPECT_LT(packet2.size(), 100);
    EXPECT_EQ(helper.inflate(packet1), phrase);
    EXPECT_EQ(helper.inflate(packet2), phrase);
}

TEST(TCompressionHelper, ContinuousPacketLargerThanOneBufferLosesNothing)
{
    TCompressionHelper helper;
    helper.init(false);
    TRawDeflater deflater;
    const QByteArray big = text(200000, 6);
    const QByteArray after = text(300, 7);
    EXPECT_EQ(helper.inflate(deflater.deflate(big, Z_SYNC_FLUSH)), big);
    EXPECT_EQ(helper.inflate(deflater.deflate(after, Z_SYNC_FLUSH)), after);
}

TEST(TCompressionHelper, ContinuousGarbageThrowsInsteadOfReturningZeros)
{
    TCompressionHelper helper;
    helper.init(false);
    EXPECT_THROW(helper.inflate(QByteArray("\xFF\xFF\xFF\xFF\xFF", 5)), std::runtime_error);
    // The reset stream takes a fresh connection's first packet.
    TRawDeflater deflater;
    const QByteArray plain = text(100, 8);
    EXPECT_EQ(helper.inflate(deflater.deflate(plain, Z_SYNC_FLUSH)), plain);
}

TEST(TCompressionHelper, ContinuousPacketBeyondOneMebibyteIsRefused)
{
    TCompressionHelper helper;
    helper.init(false);
    TRawDeflater deflater;
    // Zeros compress so well that one byte over the limit fits in under 4096 bytes, so the size of
    // the input does not reveal the excess.
    const QByteArray bomb = deflater.deflate(QByteArray(1048576 + 1, '\0'), Z_SYNC_FLUSH);
    EXPECT_LT(bomb.size(), 4096);
    try {
        helper.inflate(bomb);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Inflated packet exceeds 1048576 bytes (-5)");
    }
}
