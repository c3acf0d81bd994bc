/*
 * Checks that data unknown to a schema survives parsing, copying and writing, for each of the
 * asset file types. One fixed run of extra fields is appended to whole files and to single
 * records, and every case goes through the same loop. The loop works through the MessageLite
 * interface, so full and lite generated classes are treated alike.
 */
#include "AssetSchemaTest.h"

#include "protobuf/appearances.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/minimapmarkers.pb.h"
#include "protobuf/sounds.pb.h"
#include "protobuf/staticdata.pb.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <memory>

namespace quarn::protobuf::tests {

using quarn::syntheticassets::TSyntheticAssetSet;

class AssetUnknownFieldTest : public AssetSchemaTest { };

// Fields of numbers a schema does not know, at the root and inside a record, are kept
// (as field sets by the full classes, as raw bytes by the lite ones) and written back unchanged.
TEST_F(AssetUnknownFieldTest, UnknownFieldsSurviveARoundTrip)
{
    // The run holds a varint in field 99, text in field 100 and four raw bytes in field 5 (2D is 5
    // shifted left by three, plus wire type 5). A sound effect does know field 5, as its simple
    // choice, but with wire type 2, and the parser treats a field of the wrong wire type as
    // unknown.
    const std::string unknown = varintField(99, 123456) + lengthDelimitedField(100, "future") + "\x2D\x01\x02\x03\x04";
    auto inside = [&](uint32_t number, const google::protobuf::MessageLite& record) {
        // The extra fields go behind the record's own bytes and inside its length. Unknown fields
        // are written after the known ones, so only this position gives identical bytes on output.
        return lengthDelimitedField(number, record.SerializeAsString() + unknown);
    };
    // Each record must set the required fields of its type, because ParseFromString returns false
    // when one is missing.
    appearances::Appearance appearance;
    appearance.set_id(7);
    map::Area area;
    area.set_area_id(3);
    sound::NumericSoundEffect effect;
    effect.mutable_simple_sound_effect()->set_sound_id(4);
    staticdata::House house;
    house.set_house_id(5);
    house.mutable_entrance()->set_x(1);
    staticdata::HouseMapArea houseArea;
    houseArea.set_house_id(6);
    minimap::MinimapMarker marker;
    marker.set_icon(2);

    struct TCase {
        const char* what;
        // Points to a default instance, which lives as long as the program. It is used only to
        // create new messages of its type.
        const google::protobuf::MessageLite* prototype;
        std::string bytes;
    };
    const TCase cases[] = {
        { "appearances", &appearances::Appearances::default_instance(),
            generatedFile(TSyntheticAssetSet::AppearancesFileName) + unknown },
        { "appearance", &appearances::Appearances::default_instance(), inside(1, appearance) },
        { "map data", &map::Map::default_instance(), generatedFile(TSyntheticAssetSet::MapDataFileName) + unknown },
        { "area", &map::Map::default_instance(), inside(1, area) },
        { "sounds", &sound::Sounds::default_instance(), generatedFile(TSyntheticAssetSet::SoundsFileName) + unknown },
        { "numeric sound effect", &sound::Sounds::default_instance(), inside(2, effect) },
        { "static data", &staticdata::StaticData::default_instance(),
            generatedFile(TSyntheticAssetSet::StaticDataFileName) + unknown },
        { "house", &staticdata::StaticData::default_instance(), inside(3, house) },
        { "static map data", &staticdata::StaticMapData::default_instance(),
            generatedFile(TSyntheticAssetSet::StaticMapDataFileName) + unknown },
        { "house map area", &staticdata::StaticMapData::default_instance(), inside(1, houseArea) },
        { "minimap markers", &minimap::MinimapMarkerFileContent::default_instance(),
            generatedFile(TSyntheticAssetSet::MinimapMarkersFileName) + unknown },
        { "minimap marker", &minimap::MinimapMarkerFileContent::default_instance(), inside(1, marker) },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // New returns an empty message of the prototype's concrete type, and the caller owns it.
        std::unique_ptr<google::protobuf::MessageLite> parsed(testCase.prototype->New());
        ASSERT_TRUE(parsed->ParseFromString(testCase.bytes));
        EXPECT_EQ(parsed->SerializeAsString(), testCase.bytes);

        // A copy keeps them too.
        std::unique_ptr<google::protobuf::MessageLite> copy(testCase.prototype->New());
        // MessageLite has no CopyFrom, so the copy is made by merging into an empty message. Both
        // must have the same concrete type, which holds because they come from one prototype.
        copy->CheckTypeAndMergeFrom(*parsed);
        EXPECT_EQ(copy->SerializeAsString(), testCase.bytes);
    }
}

} // namespace quarn::protobuf::tests
