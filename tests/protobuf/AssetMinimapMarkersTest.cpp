/*
 * Checks the byte format of minimap marker files against bytes written out by hand, the synthetic
 * asset set and the output of protoc. Markers made in code come from one helper, and the
 * one-marker byte string serves both as expected output and as parser input. The same string is
 * compared with the start of protoc's output, so the generated classes and protoc are held to one
 * reference. The last test covers input where records or fields are absent.
 */
#include "AssetSchemaTest.h"

#include "protobuf/minimapmarkers.pb.h"
#include "syntheticassets/TSyntheticAssetSet.h"

namespace quarn::protobuf::tests {

using namespace quarn::protobuf::minimap;
using quarn::syntheticassets::TSyntheticAssetSet;

class AssetMinimapMarkersTest : public AssetSchemaTest { };

namespace {

// Sets every field, even to zero or an empty string. A set field counts as present, so it is
// written to the bytes and its has_ call returns true after parsing.
MinimapMarker marker(uint32_t x, uint32_t y, uint32_t z, uint32_t icon, const char* description, uint64_t time)
{
    MinimapMarker result;
    result.mutable_coordinate()->set_x(x);
    result.mutable_coordinate()->set_y(y);
    result.mutable_coordinate()->set_z(z);
    result.set_icon(icon);
    result.set_description(description);
    result.set_last_modified_timestamp(time);
    return result;
}

// The file of one marker at (32000, 31000, 7) with icon 3, text "abc" and time 1600000000000 ms.
const std::string OneMarkerFile("\x0A\x1A\x0A\x0A\x08\x80\xFA\x01\x10\x98\xF2\x01\x18\x07\x10\x03\x1A\x03"
                                "abc\x20\x80\x80\xBA\xBB\xC8\x2E",
    28);

} // namespace

TEST_F(AssetMinimapMarkersTest, OneMarkerHasItsExactFileBytes)
{
    MinimapMarkerFileContent content;
    *content.add_markers() = marker(32000, 31000, 7, 3, "abc", 1600000000000);
    // Two bytes are the marker's tag and length. The other 26 are its body: 12 for the coordinate,
    // 2 for the icon, 5 for the text and 7 for the timestamp.
    EXPECT_EQ(content.ByteSizeLong(), 28u);
    EXPECT_EQ(content.SerializeAsString(), OneMarkerFile);

    MinimapMarkerFileContent parsed;
    ASSERT_TRUE(parsed.ParseFromString(OneMarkerFile));
    ASSERT_EQ(parsed.markers_size(), 1);
    EXPECT_EQ(parsed.markers(0).coordinate().y(), 31000u);
    EXPECT_EQ(parsed.markers(0).last_modified_timestamp(), 1600000000000u);
}

TEST_F(AssetMinimapMarkersTest, CoordinatesAreWrittenWholeAndAsUnsigned)
{
    struct TCase {
        uint32_t x;
        std::string coordinateBytes;
    };
    // The value -1 becomes 4294967295 and takes the five varint bytes FF FF FF FF 0F, where a
    // signed int32 field would take ten. The explicit lengths 8 and 12 are needed because the
    // literals contain zero bytes, at which a plain conversion to std::string would stop.
    const TCase cases[] = {
        { 0, std::string("\x0A\x06\x08\x00\x10\x00\x18\x00", 8) },
        { static_cast<uint32_t>(-1), std::string("\x0A\x0A\x08\xFF\xFF\xFF\xFF\x0F\x10\x00\x18\x00", 12) },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.x);
        const MinimapMarker written = marker(testCase.x, 0, 0, 0, "", 0);
        const std::string bytes = written.SerializeAsString();
        // Only the start is compared, since the coordinate is written first and the icon, text and
        // timestamp follow it.
        EXPECT_EQ(bytes.substr(0, testCase.coordinateBytes.size()), testCase.coordinateBytes);
        MinimapMarker parsed;
        ASSERT_TRUE(parsed.ParseFromString(bytes));
        EXPECT_EQ(static_cast<int32_t>(parsed.coordinate().x()), static_cast<int32_t>(testCase.x));
        EXPECT_TRUE(parsed.has_icon());
        EXPECT_TRUE(parsed.has_description());
    }
}

TEST_F(AssetMinimapMarkersTest, GeneratedAndProtocEncodedFilesParse)
{
    MinimapMarkerFileContent generated;
    ASSERT_TRUE(generated.ParseFromString(generatedFile(TSyntheticAssetSet::MinimapMarkersFileName)));
    EXPECT_EQ(generated.SerializeAsString(), TSyntheticAssetSet::minimapMarkers().SerializeAsString());
    EXPECT_GT(generated.markers_size(), 1);

    const std::string bytes = protocEncoded(
        "protobuf/minimapmarkers.proto", "quarn.protobuf.minimap.MinimapMarkerFileContent", "minimapmarkers.txtpb");
    // protoc writes the first marker exactly as the program does.
    EXPECT_EQ(bytes.substr(0, OneMarkerFile.size()), OneMarkerFile);
    MinimapMarkerFileContent parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    ASSERT_EQ(parsed.markers_size(), 2);
    const MinimapMarker& second = parsed.markers(1);
    // The second marker covers the largest uint32, an icon that needs two varint bytes (300 is AC
    // 02) and text outside ASCII.
    EXPECT_EQ(second.coordinate().x(), 4294967295u);
    EXPECT_EQ(second.icon(), 300u);
    EXPECT_EQ(second.description(), "Höhle");
    EXPECT_TRUE(second.has_last_modified_timestamp());
    EXPECT_EQ(parsed.SerializeAsString(), bytes);
}

TEST_F(AssetMinimapMarkersTest, EmptyFileHasNoMarkersAndAbsentCoordinateIsTheOrigin)
{
    MinimapMarkerFileContent content;
    ASSERT_TRUE(content.ParseFromString(std::string()));
    EXPECT_EQ(content.markers_size(), 0);

    MinimapMarker parsed;
    // The bytes 10 05 hold icon 5 and nothing else. The getter of an absent submessage returns its
    // default instance, so the coordinate can be read without testing for it first.
    ASSERT_TRUE(parsed.ParseFromString(varintField(2, 5)));
    EXPECT_FALSE(parsed.has_coordinate());
    EXPECT_EQ(parsed.coordinate().x() + parsed.coordinate().y() + parsed.coordinate().z(), 0u);
}

} // namespace quarn::protobuf::tests
