/*
 * Checks the map schema on a generated file, on a fixture encoded by protoc and on minimal input.
 * For the generated file the point is consistency: areas, NPCs and picture files refer to subareas
 * by id, and each reference must resolve. The fixture shows how missing types, repeated ids and
 * coordinates read and that nothing is lost on writing. The last two tests cover an empty file and
 * packed subarea ids.
 */
#include "AssetSchemaTest.h"

#include "protobuf/map.pb.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <google/protobuf/util/message_differencer.h>

#include <set>

namespace quarn::protobuf::tests {

using namespace quarn::protobuf::map;
using quarn::syntheticassets::TSyntheticAssetSet;

class AssetMapDataTest : public AssetSchemaTest { };

TEST_F(AssetMapDataTest, GeneratedFileParsesIntoAConsistentMap)
{
    Map parsed;
    ASSERT_TRUE(parsed.ParseFromString(generatedFile(TSyntheticAssetSet::MapDataFileName)));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(parsed, TSyntheticAssetSet::mapData()));

    // Collected in a pass of its own, because an area may list a subarea that comes later in the
    // file.
    std::set<uint32_t> subareaIds;
    for (const auto& area : parsed.areas())
        if (area.area_type() == AREA_TYPE_SUBAREA)
            subareaIds.insert(area.area_id());
    // With no subareas and no references to them, the loops below would pass without checking
    // anything.
    ASSERT_FALSE(subareaIds.empty());
    for (const auto& area : parsed.areas())
        for (uint32_t id : area.subarea_ids())
            EXPECT_EQ(subareaIds.count(id), 1u) << "area " << area.area_id() << " lists missing subarea " << id;
    // An NPC without a subarea id reads as 0 and fails unless a subarea has that id.
    for (const auto& npc : parsed.npcs())
        EXPECT_EQ(subareaIds.count(npc.subarea_id()), 1u) << npc.name();

    std::set<MAP_FILE_TYPE> fileTypes;
    for (const auto& file : parsed.resource_files()) {
        fileTypes.insert(file.file_type());
        EXPECT_FALSE(file.file_name().empty());
        // A subarea picture is tied to its area by id, while the other types need a positive
        // scale. A file with no type also takes the first branch, since subarea is the default.
        if (file.file_type() == MAP_FILE_TYPE_SUBAREA)
            EXPECT_EQ(subareaIds.count(file.area_id()), 1u) << file.file_name();
        else
            EXPECT_GT(file.scale_factor(), 0.0) << file.file_name();
    }
    // Counts distinct types, not files: ten files of one type would give 1.
    EXPECT_EQ(fileTypes.size(), 3u);
    EXPECT_LT(parsed.top_left_tile_coordinate().x(), parsed.bottom_right_tile_coordinate().x());
    EXPECT_LT(parsed.top_left_tile_coordinate().y(), parsed.bottom_right_tile_coordinate().y());
}

TEST_F(AssetMapDataTest, ProtocEncodedFixtureParsesAndIsWrittenBackUnchanged)
{
    const std::string bytes = protocEncoded("protobuf/map.proto", "quarn.protobuf.map.Map", "mapdata.txtpb");
    Map parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));

    ASSERT_EQ(parsed.areas_size(), 3);
    const Area& lowlands = parsed.areas(0);
    EXPECT_EQ(lowlands.area_id(), 70u);
    EXPECT_EQ(lowlands.area_type(), AREA_TYPE_AREA);
    // The repeated 71 has to survive, as the field is a list and not a set. Code that wants unique
    // ids must remove duplicates itself.
    EXPECT_EQ(std::vector<uint32_t>(lowlands.subarea_ids().begin(), lowlands.subarea_ids().end()),
        (std::vector<uint32_t> { 71, 71, 72 }));
    EXPECT_TRUE(lowlands.has_label_coordinate());
    EXPECT_EQ(lowlands.label_coordinate().z(), 1u);
    EXPECT_TRUE(lowlands.reject_donations());
    EXPECT_EQ(lowlands.alias(), "Flats");
    EXPECT_EQ(parsed.areas(1).area_type(), AREA_TYPE_SUBAREA);
    // Without a type the record is no area at all.
    EXPECT_FALSE(parsed.areas(2).has_area_type());
    EXPECT_EQ(parsed.areas(2).area_type(), AREA_TYPE_NONE);

    EXPECT_EQ(parsed.npcs(0).name(), "Ferryman");
    EXPECT_EQ(parsed.npcs(0).tile_coordinate().x(), 33000u);
    EXPECT_EQ(parsed.npcs(0).subarea_id(), 71u);

    ASSERT_EQ(parsed.resource_files_size(), 2);
    EXPECT_EQ(parsed.resource_files(0).file_type(), MAP_FILE_TYPE_SATELLITE);
    // Exact comparison works because 0.5 has an exact binary form; a factor such as 0.1 would
    // depend on how it was rounded.
    EXPECT_EQ(parsed.resource_files(0).scale_factor(), 0.5);
    EXPECT_EQ(parsed.resource_files(0).fields_width(), 256u);
    // A file without a type is a subarea picture.
    EXPECT_FALSE(parsed.resource_files(1).has_file_type());
    // The two defaults differ: a missing file type reads as a real type, whereas a missing area
    // type reads as none.
    EXPECT_EQ(parsed.resource_files(1).file_type(), MAP_FILE_TYPE_SUBAREA);
    EXPECT_EQ(parsed.resource_files(1).area_id(), 71u);
    EXPECT_EQ(parsed.bottom_right_tile_coordinate().y(), 32000u);

    // The getters used above do not add the missing types, so the untyped area and file are
    // written back without one.
    EXPECT_EQ(parsed.SerializeAsString(), bytes);
}

TEST_F(AssetMapDataTest, EmptyFileHasNothingAndCornersAtTheOrigin)
{
    Map parsed;
    ASSERT_TRUE(parsed.ParseFromString(std::string()));
    EXPECT_EQ(parsed.areas_size() + parsed.npcs_size() + parsed.resource_files_size(), 0);
    EXPECT_FALSE(parsed.has_top_left_tile_coordinate());
    // Both getters return a default coordinate here, so the pointers are valid although neither
    // corner was sent. The round brackets in the expected vector mean three zeros; braces would
    // mean the two elements 3 and 0.
    for (const auto* corner : { &parsed.top_left_tile_coordinate(), &parsed.bottom_right_tile_coordinate() })
        EXPECT_EQ(std::vector<uint32_t>({ corner->x(), corner->y(), corner->z() }), std::vector<uint32_t>(3, 0));
}

TEST_F(AssetMapDataTest, SubareaIdsAreReadPackedAndWrittenUnpacked)
{
    Area area;
    // The input is 22 03 0C 82 01, one tag for both ids, with 130 taking two bytes.
    ASSERT_TRUE(area.ParseFromString(lengthDelimitedField(4, varint(12) + varint(130))));
    EXPECT_EQ(std::vector<uint32_t>(area.subarea_ids().begin(), area.subarea_ids().end()),
        (std::vector<uint32_t> { 12, 130 }));
    // Written as 20 0C 20 82 01, one tag for each id, so a packed file changes its bytes when
    // saved again.
    EXPECT_EQ(area.SerializeAsString(), varintField(4, 12) + varintField(4, 130));
}

} // namespace quarn::protobuf::tests
