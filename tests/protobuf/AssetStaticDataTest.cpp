/*
 * Tests the static data and static map data schemas, which describe creatures, houses and related
 * records. The synthetic files are checked against each other: looks must exist among the set's
 * appearances, and map areas must belong to houses of the static data. Fixtures encoded by protoc
 * then show that values, absent fields and exact bytes survive parsing and writing. The last tests
 * use an empty file and hand-made bytes to show what the parser accepts without further checks.
 */
#include "AssetSchemaTest.h"

#include "protobuf/appearances.pb.h"
#include "protobuf/staticdata.pb.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <set>

namespace quarn::protobuf::tests {

using namespace quarn::protobuf::staticdata;
using quarn::syntheticassets::TSyntheticAssetSet;

class AssetStaticDataTest : public AssetSchemaTest { };

TEST_F(AssetStaticDataTest, GeneratedFilesParseAndReferToTheSetsAppearancesAndHouses)
{
    StaticData data;
    ASSERT_TRUE(data.ParseFromString(generatedFile(TSyntheticAssetSet::StaticDataFileName)));
    EXPECT_EQ(data.SerializeAsString(), TSyntheticAssetSet::staticData().SerializeAsString());
    EXPECT_GT(data.achievements_size(), 0);
    EXPECT_GT(data.quests_size(), 0);

    const auto appearances = TSyntheticAssetSet::appearances();
    std::set<uint32_t> outfitIds;
    for (const auto& outfit : appearances.outfit())
        outfitIds.insert(outfit.id());
    std::set<uint32_t> objectIds;
    for (const auto& object : appearances.object())
        objectIds.insert(object.id());
    // A look names either an outfit or an object, and the id is searched in the matching set. With
    // neither present, the object id reads as 0 and is looked up like any other, so an empty look
    // passes only if an object 0 exists.
    auto checkLook = [&](const std::string& name, const protocol::Outfit& look) {
        if (look.has_outfit_id())
            EXPECT_EQ(outfitIds.count(look.outfit_id()), 1u) << name;
        else
            EXPECT_EQ(objectIds.count(look.object_type_id()), 1u) << name;
    };
    // Without these two checks, empty lists would let the loops below pass without testing a
    // single look.
    ASSERT_GT(data.monsters_size(), 0);
    ASSERT_GT(data.boss_monsters_size(), 0);
    for (const auto& monster : data.monsters())
        checkLook(monster.name(), monster.outfit());
    for (const auto& boss : data.boss_monsters())
        checkLook(boss.name(), boss.outfit());

    StaticMapData mapData;
    ASSERT_TRUE(mapData.ParseFromString(generatedFile(TSyntheticAssetSet::StaticMapDataFileName)));
    EXPECT_EQ(mapData.SerializeAsString(), TSyntheticAssetSet::staticMapData().SerializeAsString());
    // True only if every required field is set, including those in nested records.
    EXPECT_TRUE(mapData.IsInitialized());
    // The houses come from the static data file and the areas from the map data file, so this
    // check ties the two files together. It runs in one direction: a house without an area is not
    // reported.
    std::set<uint32_t> houseIds;
    for (const auto& house : data.houses())
        houseIds.insert(house.house_id());
    ASSERT_GT(mapData.house_map_areas_size(), 0);
    for (const auto& houseArea : mapData.house_map_areas()) {
        EXPECT_EQ(houseIds.count(houseArea.house_id()), 1u) << houseArea.house_id();
        // A product above zero means that neither side of the extent is zero.
        EXPECT_GT(houseArea.area().extent().x() * houseArea.area().extent().y(), 0u);
    }
}

TEST_F(AssetStaticDataTest, ProtocEncodedFixturesParseAndAreWrittenBackUnchanged)
{
    const std::string dataBytes
        = protocEncoded("protobuf/staticdata.proto", "quarn.protobuf.staticdata.StaticData", "staticdata.txtpb");
    StaticData data;
    ASSERT_TRUE(data.ParseFromString(dataBytes));
    ASSERT_EQ(data.monsters_size(), 2);
    EXPECT_EQ(data.monsters(0).name(), "Cave Spider");
    EXPECT_EQ(data.monsters(0).outfit().outfit_id(), 38u);
    EXPECT_EQ(data.monsters(0).outfit().colors().detail(), 4u);
    EXPECT_EQ(data.monsters(0).outfit().addons(), 3u);
    // An absent look reads as the empty outfit record.
    EXPECT_FALSE(data.monsters(1).has_outfit());
    EXPECT_FALSE(data.monsters(1).outfit().has_outfit_id());
    EXPECT_FALSE(data.monsters(1).outfit().has_object_type_id());
    EXPECT_EQ(data.achievements(0).grade(), 2u);
    const House& house = data.houses(0);
    // Rent is signed, so a negative value must come back as such and not as a large unsigned
    // number.
    EXPECT_EQ(house.rent(), -5);
    // Values beyond what the readers keep are stored whole.
    EXPECT_EQ(house.max_beds(), 300u);
    EXPECT_EQ(house.size(), 70000u);
    EXPECT_EQ(house.entrance().z(), 6u);
    // Presence and value are separate: the fixture stores an explicit false, which is written
    // back. Dropping it as a default would break the byte comparison below.
    EXPECT_TRUE(house.has_is_guild_hall());
    EXPECT_FALSE(house.is_guild_hall());
    EXPECT_TRUE(house.is_shop());
    EXPECT_EQ(house.town(), "Port");
    EXPECT_EQ(data.boss_monsters(0).outfit().object_type_id(), 4000u);
    EXPECT_TRUE(data.boss_monsters(0).flag());
    EXPECT_EQ(data.quests(0).name(), "Ferry Fare");
    EXPECT_EQ(data.SerializeAsString(), dataBytes);

    const std::string mapBytes
        = protocEncoded("protobuf/staticdata.proto", "quarn.protobuf.staticdata.StaticMapData", "staticmapdata.txtpb");
    StaticMapData mapData;
    ASSERT_TRUE(mapData.ParseFromString(mapBytes));
    ASSERT_EQ(mapData.house_map_areas_size(), 2);
    const auto& area = mapData.house_map_areas(0).area();
    EXPECT_EQ(area.corner().x(), 32999u);
    EXPECT_EQ(area.extent().y(), 3u);
    // The expected bytes are the values 1 to 6 as octal escapes. None is zero, so the literal
    // converts to a string of full length.
    EXPECT_EQ(area.field_data().encoded_fields(), std::string("\1\2\3\4\5\6"));
    // A house entry may lack its area, so code that reads areas must allow for that.
    EXPECT_FALSE(mapData.house_map_areas(1).has_area());
    EXPECT_EQ(mapData.SerializeAsString(), mapBytes);
}

TEST_F(AssetStaticDataTest, EmptyFileHasFiveEmptyLists)
{
    StaticData data;
    ASSERT_TRUE(data.ParseFromString(std::string()));
    // Sizes are never negative, so a zero total means that none of the lists has an entry.
    EXPECT_EQ(data.monsters_size() + data.achievements_size() + data.houses_size() + data.boss_monsters_size()
            + data.quests_size(),
        0);
}

// Wire bytes carry field numbers and wire types but no record names. The record here starts with
// 12 11, which is field 2 with 17 bytes: 08 E9 07 for the id 1001, 12 bytes for the name and 20 01
// for the grade. Since the numbers and wire types fit an achievement, parsing succeeds without any
// sign of a mix-up, and a wrong list number in a writer goes unnoticed by the parser.
TEST_F(AssetStaticDataTest, RecordsAreTakenByFieldNumberNotByMeaning)
{
    // A boss written under field 2 is read as an achievement: id, name and grade by number.
    const std::string bytes
        = lengthDelimitedField(2, varintField(1, 1001) + lengthDelimitedField(2, "Demon Lord") + varintField(4, 1));
    StaticData data;
    ASSERT_TRUE(data.ParseFromString(bytes));
    EXPECT_EQ(data.boss_monsters_size(), 0);
    ASSERT_EQ(data.achievements_size(), 1);
    EXPECT_EQ(data.achievements(0).achievement_id(), 1001u);
    EXPECT_EQ(data.achievements(0).name(), "Demon Lord");
    EXPECT_EQ(data.achievements(0).grade(), 1u);
}

} // namespace quarn::protobuf::tests
