/*
 * Pins the behaviour of the generated classes that the asset code can build on. Compile-time
 * checks fix which schemas have full reflection and which are lite, and the tests cover type
 * names, presence, mismatched wire types, broken input and merging. Map records serve as the
 * example for most of this, with a lite marker class fed the same broken bytes.
 */
#include "AssetSchemaTest.h"

#include "protobuf/appearances.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/minimapmarkers.pb.h"
#include "protobuf/sounds.pb.h"
#include "protobuf/staticdata.pb.h"

#include <type_traits>

namespace quarn::protobuf::tests {

// The asset schemas read with descriptors; the marker file and the static data are lite.
static_assert(std::is_base_of_v<google::protobuf::Message, appearances::Appearances>);
static_assert(std::is_base_of_v<google::protobuf::Message, map::Map>);
static_assert(std::is_base_of_v<google::protobuf::Message, shared::Coordinate>);
static_assert(std::is_base_of_v<google::protobuf::Message, sound::Sounds>);
// Lite classes derive from MessageLite without Message in between, so they parse and serialize but
// have no descriptor or reflection. Changing the runtime of one of these schemas stops the build
// here.
static_assert(!std::is_base_of_v<google::protobuf::Message, minimap::MinimapMarkerFileContent>);
static_assert(!std::is_base_of_v<google::protobuf::Message, staticdata::StaticData>);
static_assert(!std::is_base_of_v<google::protobuf::Message, staticdata::StaticMapData>);

class AssetGeneratedClassTest : public AssetSchemaTest { };

TEST_F(AssetGeneratedClassTest, TypeNamesCarryThePackage)
{
    EXPECT_EQ(appearances::Appearances().GetTypeName(), "quarn.protobuf.appearances.Appearances");
    EXPECT_EQ(map::Map().GetTypeName(), "quarn.protobuf.map.Map");
    EXPECT_EQ(shared::Coordinate().GetTypeName(), "quarn.protobuf.shared.Coordinate");
    EXPECT_EQ(sound::Sounds().GetTypeName(), "quarn.protobuf.sound.Sounds");
    EXPECT_EQ(sound::MinMaxFloat().GetTypeName(), "quarn.protobuf.sound.MinMaxFloat");
    EXPECT_EQ(minimap::MinimapMarkerFileContent().GetTypeName(), "quarn.protobuf.minimap.MinimapMarkerFileContent");
    EXPECT_EQ(minimap::MinimapMarker().GetTypeName(), "quarn.protobuf.minimap.MinimapMarker");
    EXPECT_EQ(staticdata::StaticData().GetTypeName(), "quarn.protobuf.staticdata.StaticData");
    EXPECT_EQ(staticdata::HouseMapArea().GetTypeName(), "quarn.protobuf.staticdata.HouseMapArea");
}

TEST_F(AssetGeneratedClassTest, PresenceIsWrittenEvenForDefaultValues)
{
    map::Area area;
    area.set_area_id(0);
    area.set_reject_donations(false);
    // The bytes are 08 00 30 00: presence decides what is written, so setting a field to 0 or
    // false is not the same as leaving it unset.
    EXPECT_EQ(area.SerializeAsString(), varintField(1, 0) + varintField(6, 0));

    map::Area parsed;
    ASSERT_TRUE(parsed.ParseFromString(area.SerializeAsString()));
    EXPECT_TRUE(parsed.has_area_id());
    EXPECT_TRUE(parsed.has_reject_donations());
    EXPECT_FALSE(parsed.has_name());
}

TEST_F(AssetGeneratedClassTest, WrongWireTypeIsKeptAsUnknownField)
{
    // A length-delimited value under the number of the uint32 area_id.
    const std::string bytes = lengthDelimitedField(1, "xy") + varintField(3, 1);
    map::Area parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    EXPECT_FALSE(parsed.has_area_id());
    // The following field is still read correctly, which shows that the parser skipped exactly the
    // two payload bytes.
    EXPECT_EQ(parsed.area_type(), map::AREA_TYPE_AREA);
    ASSERT_EQ(parsed.GetReflection()->GetUnknownFields(parsed).field_count(), 1);
    EXPECT_EQ(parsed.GetReflection()->GetUnknownFields(parsed).field(0).length_delimited(), "xy");
}

TEST_F(AssetGeneratedClassTest, BrokenInputFailsButKeepsWhatCameBefore)
{
    struct TCase {
        const char* what;
        std::string bytes;
    };
    // After a valid 08 05 come three kinds of damage: 80 promises another byte that never follows,
    // a length of 5 has only 2 bytes behind it, and 0C closes a group that was never opened.
    const TCase cases[] = {
        { "varint cut short", varintField(1, 5) + std::string("\x10\x80", 2) },
        { "length beyond the input", varintField(1, 5) + lengthDelimitedField(2, "abcde").substr(0, 4) },
        { "end-group tag", varintField(1, 5) + std::string("\x0C", 1) },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        map::Area parsed;
        EXPECT_FALSE(parsed.ParseFromString(testCase.bytes));
        // A failed parse does not clear the message. Callers must go by the returned result, since
        // the fields may look plausible.
        EXPECT_EQ(parsed.area_id(), 5u);

        // The damage lies in the encoding itself, so the lite class must refuse it too, whatever
        // its own fields are.
        minimap::MinimapMarker marker;
        EXPECT_FALSE(marker.ParseFromString(testCase.bytes));
    }
}

TEST_F(AssetGeneratedClassTest, MergeAppendsRepeatedFieldsAndMergesSubRecords)
{
    map::Map first;
    first.add_areas()->set_area_id(1);
    first.mutable_top_left_tile_coordinate()->set_x(10);
    map::Map second;
    second.add_areas()->set_area_id(2);
    second.mutable_top_left_tile_coordinate()->set_y(20);

    // Areas are appended without matching their ids, while the coordinate is merged field by
    // field. Replacing it as a whole would lose the x of 10.
    first.MergeFrom(second);
    ASSERT_EQ(first.areas_size(), 2);
    EXPECT_EQ(first.areas(1).area_id(), 2u);
    EXPECT_EQ(first.top_left_tile_coordinate().x(), 10u);
    EXPECT_EQ(first.top_left_tile_coordinate().y(), 20u);
}

} // namespace quarn::protobuf::tests
