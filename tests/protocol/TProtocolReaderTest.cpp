/*
 * Feeds hand-written bytes to a protocol reader and the device reader beneath it, then checks both
 * the value and how far the buffer moved. The two readers work on one buffer, so its position
 * counts the bytes whichever of them did the read. A second test lets a read run short and checks
 * that nothing of it is consumed.
 */
#include "TranslatorTestSupport.h"

#include "protocol/TProtocolReader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarn::protocol::tests {
namespace {

struct TReadCase {
    std::string name;
    std::string hex;
    std::function<void(TProtocolReader& reader)> readAndCheck;
    int consumed;
};

// The expected colours fit a cube with six steps of 51 per channel: 215 = 5 * 36 + 5 * 6 + 5 gives
// 255 three times, 1 gives blue 51, and 216 and 255 lie outside and read as black.
TEST(TProtocolReader, ReadsThePrimitivesOfTheProtocol)
{
    // Fixed point is a byte of decimal places and a u32 offset by 2^31 - 1: raw 0x80003038 less
    // 0x7FFFFFFF is 12345, and two places make it 123.45. The highest raw value gives 2147483648,
    // one more than a signed 32-bit integer holds.
    const std::vector<TReadCase> cases = {
        { "u16 is little-endian", "3412", [](TProtocolReader& r) { EXPECT_EQ(r.getDeviceReader()->readUInt16(), 0x1234); },
            2 },
        { "u32 is little-endian", "01000080",
            [](TProtocolReader& r) { EXPECT_EQ(r.getDeviceReader()->readUInt32(), 0x80000001u); }, 4 },
        { "an empty string", "0000", [](TProtocolReader& r) { EXPECT_EQ(r.getDeviceReader()->readString16(), ""); },
            2 },
        { "a string is Latin-1", "0100E9",
            [](TProtocolReader& r) { EXPECT_EQ(r.getDeviceReader()->readString16(), QString(QChar(0xE9))); }, 3 },
        { "fixed point 123.45", "0238300080", [](TProtocolReader& r) { EXPECT_EQ(r.readFixedPoint(), 123.45); }, 5 },
        { "fixed point of raw 0", "0200000000",
            [](TProtocolReader& r) { EXPECT_EQ(r.readFixedPoint(), -2147483647.0 / 100.0); }, 5 },
        { "fixed point of the highest raw value through the protocol reader", "02FFFFFFFF",
            [](TProtocolReader& r) { EXPECT_EQ(r.readFixedPoint(), 2147483648.0 / 100.0); }, 5 },
        { "fixed point of the highest raw value through the device reader", "02FFFFFFFF",
            [](TProtocolReader& r) { EXPECT_EQ(r.getDeviceReader()->readDouble(), 2147483648.0 / 100.0); }, 5 },
        { "colour 215 is white", "D7", [](TProtocolReader& r) { EXPECT_EQ(r.readColor(), QColor(255, 255, 255)); },
            1 },
        { "colour 1 is the darkest blue", "01", [](TProtocolReader& r) { EXPECT_EQ(r.readColor(), QColor(0, 0, 51)); },
            1 },
        { "colour 216 is black", "D8", [](TProtocolReader& r) { EXPECT_EQ(r.readColor(), QColor(0, 0, 0)); }, 1 },
        { "colour 255 is black", "FF", [](TProtocolReader& r) { EXPECT_EQ(r.readColor(), QColor(0, 0, 0)); }, 1 },
        { "a whole coordinate", "6400 C800 07",
            [](TProtocolReader& r) { EXPECT_EQ(r.readCoordinate(), worldmap::TWorldMapCoordinate(100, 200, 7)); },
            5 },
        { "a coordinate whose x was read", "C800 07",
            [](TProtocolReader& r) { EXPECT_EQ(r.readCoordinate(100), worldmap::TWorldMapCoordinate(100, 200, 7)); },
            3 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The extra AA lets a read that goes one byte too far succeed, so that the position check
        // below reports it.
        TTranslatorOnBytes input(bytesFromHex(testCase.hex + " AA"));
        testCase.readAndCheck(*input.protocolReader);
        EXPECT_EQ(input.buffer->pos(), testCase.consumed);
    }
}

TEST(TProtocolReader, AReadThatRunsShortFailsAtItsPositionAndConsumesNothingOfIt)
{
    // A message whose last u32 lacks one byte.
    TTranslatorOnBytes input(bytesFromHex("A3 0A0000"));
    auto& reader = *input.deviceReader;
    reader.readUInt8();
    try {
        // Three bytes are left where four are needed. The position in the error is where this read
        // began, after the first byte.
        reader.readUInt32();
        ADD_FAILURE() << "the short read succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "not enough bytes (4) available at position 1");
    }
    EXPECT_EQ(input.buffer->pos(), 1);
    // The u16 takes 0A 00 from the place where the failed read started.
    EXPECT_EQ(reader.readUInt16(), 10);
}

} // namespace
} // namespace quarn::protocol::tests
