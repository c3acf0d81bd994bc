/*
 * Checks which spritesheets the mapping records for an appearance type. Records are converted with
 * the fixture's sheet metadata, added to the mapping and looked up again by kind and id. The sheet
 * names are gathered over the sprites of all frame groups, and a type that was never added yields
 * an empty set.
 */
#include "AppearanceTestRecords.h"

#include "appearances/AppearanceTypeConversion.h"
#include "appearances/TAppearanceTypeSpritesheetMapping.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

using sprites::TAppearanceTypeSpritesheetMapping;

class TAppearanceTypeSpritesheetMappingTest : public ::testing::Test {
protected:
    TAppearanceType convert(const asset::Appearance& record, EAppearanceKind kind = EAppearanceKind::OBJECT)
    {
        return createAppearanceType(kind, record, spritesheets);
    }

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheets = testSpritesheets();
    TAppearanceTypeSpritesheetMapping mapping;
};

TEST_F(TAppearanceTypeSpritesheetMappingTest, CollectsTheSheetsOfEveryFrameGroup)
{
    asset::Appearance record;
    record.set_id(128);
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OUTFIT_IDLE, 2, 1, 1, { 1, 2, 3, 4 });
    // Sprites 140 to 142 still fall within sheet-a.bmp, which ends at 144, so both groups together
    // name one sheet.
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OUTFIT_MOVING, 1, 1, 1, { 140, 141, 142 });
    const TAppearanceType sameSheet = convert(record, EAppearanceKind::OUTFIT);
    mapping.addAppearanceType(*spritesheets, sameSheet);
    EXPECT_EQ(mapping.getSpritesheetIDs(sameSheet), (std::set<QString> { "sheet-a.bmp" }));

    // Re-adding a kind and id replaces what was recorded; sprites in no sheet add nothing.
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, { 1001, 145, 5000 });
    mapping.addAppearanceType(*spritesheets, convert(record, EAppearanceKind::OUTFIT));
    // Looked up with the type converted earlier, which lacks the new group: kind and id alone
    // select the entry.
    EXPECT_EQ(mapping.getSpritesheetIDs(sameSheet),
        (std::set<QString> { "sheet-a.bmp", "sheet-b.bmp", "sheet-wide.bmp" }));
    // Kinds are kept apart.
    TAppearanceType object = sameSheet;
    object.kind = EAppearanceKind::OBJECT;
    EXPECT_TRUE(mapping.getSpritesheetIDs(object).empty());
}

TEST_F(TAppearanceTypeSpritesheetMappingTest, SpritesInNoSheetMapToNothingAndFallbacksToTheEmptyName)
{
    const TAppearanceType uncovered = convert(appearanceRecord(1, 5000));
    mapping.addAppearanceType(*spritesheets, uncovered);
    EXPECT_TRUE(mapping.getSpritesheetIDs(uncovered).empty());

    asset::Appearance record = appearanceRecord(2);
    // One sprite cannot fill a pattern of width 2, so the conversion swaps in the fallback sprite,
    // which belongs to no real sheet.
    record.mutable_frame_group(0)->mutable_sprite_info()->set_pattern_width(2);
    const TAppearanceType fallback = convert(record);
    mapping.addAppearanceType(*spritesheets, fallback);
    // One entry with an empty name, unlike the set without entries above.
    EXPECT_EQ(mapping.getSpritesheetIDs(fallback), (std::set<QString> { QString() }));
}

TEST_F(TAppearanceTypeSpritesheetMappingTest, TypesNeverAddedShareTheEmptySet)
{
    TAppearanceType first;
    first.id = 10;
    TAppearanceType second;
    second.id = 11;
    second.kind = EAppearanceKind::MISSILE;
    EXPECT_TRUE(mapping.getSpritesheetIDs(first).empty());
    // Equal addresses show that a miss returns one shared set by reference instead of creating an
    // entry per type.
    EXPECT_EQ(&mapping.getSpritesheetIDs(first), &mapping.getSpritesheetIDs(second));

    TAppearanceType unknownKind;
    unknownKind.kind = EAppearanceKind(9);
    // An unknown id is a normal miss, but an unknown kind is an error and throws.
    EXPECT_THROW(mapping.getSpritesheetIDs(unknownKind), std::out_of_range);
}

} // namespace quarn::appearances::tests
