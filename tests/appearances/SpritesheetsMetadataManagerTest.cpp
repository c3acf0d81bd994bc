/*
 * Checks how a sprite number is traced to its spritesheet and from there to a rectangle inside
 * that sheet. The manager keeps sheets ordered by their first sprite and answers with a fixed
 * invalid entry when no sheet holds the number. The layout tests then turn a sheet's entry and a
 * sprite number into a position, including entries that offer no position or no size.
 */
#include "sprites/SpritesheetLayout.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>

namespace quarn::sprites::tests {

namespace {
// The largest 32-bit value, which the invalid entry uses as both its first and its last sprite.
constexpr uint32_t noSprite = 4294967295u;

// Checks all four fields, so that a miss cannot return a real sheet's entry with only the name
// replaced.
void expectInvalid(const TSpritesheetMetadata& metadata)
{
    EXPECT_EQ(metadata.spritesheetId, "invalid_spritesheet_id");
    EXPECT_EQ(metadata.firstSpriteId, noSprite);
    EXPECT_EQ(metadata.lastSpriteId, noSprite);
    EXPECT_EQ(metadata.spriteType, 0);
}
} // namespace

TEST(TSpritesheetsMetadataManager, FindsTheSheetHoldingASprite)
{
    TSpritesheetsMetadataManager manager;
    // The later range is added first on purpose: the list below must follow the first sprite
    // numbers, not the order of adding.
    manager.addSpritesheet("b.bmp", 101, 200, 1);
    manager.addSpritesheet("a.bmp", 1, 100, 0);

    EXPECT_EQ(manager.getAllSpritesheetIDs(), (std::vector<QString> { "a.bmp", "b.bmp" }));
    const TSpritesheetMetadata second = manager.getSpritesheetMetadataForSpriteID(150);
    EXPECT_EQ(second.spritesheetId, "b.bmp");
    EXPECT_EQ(second.firstSpriteId, 101u);
    EXPECT_EQ(second.lastSpriteId, 200u);
    EXPECT_EQ(second.spriteType, 1);
    // Both ends of a range belong to the sheet: 100 is still in a.bmp and 101 is already in b.bmp.
    EXPECT_EQ(manager.getSpritesheetIDForSpriteID(100), "a.bmp");
    EXPECT_EQ(manager.getSpritesheetIDForSpriteID(1), "a.bmp");
    EXPECT_EQ(manager.getSpritesheetIDForSpriteID(101), "b.bmp");
    expectInvalid(manager.getSpritesheetMetadataForSpriteID(201));
    // The remembered invalid answer does not swallow later look-ups.
    EXPECT_EQ(manager.getSpritesheetIDForSpriteID(200), "b.bmp");
}

TEST(TSpritesheetsMetadataManager, SpritesOutsideEverySheetGetTheInvalidEntry)
{
    TSpritesheetsMetadataManager manager;
    expectInvalid(manager.getSpritesheetMetadataForSpriteID(1));
    // This number equals the bounds of the invalid entry itself, and must still be answered as a
    // miss.
    expectInvalid(manager.getSpritesheetMetadataForSpriteID(noSprite));

    manager.addSpritesheet("a.bmp", 1, 100, 0);
    manager.addSpritesheet("c.bmp", 201, 300, 0);
    // A gap between two sheets belongs to neither of them.
    expectInvalid(manager.getSpritesheetMetadataForSpriteID(150));
    // Asking again covers the path where the previous answer, here a miss, may be reused.
    expectInvalid(manager.getSpritesheetMetadataForSpriteID(150));
    expectInvalid(manager.getSpritesheetMetadataForSpriteID(0));
    EXPECT_EQ(manager.getSpritesheetIDForSpriteID(250), "c.bmp");
}

TEST(TSpritesheetsMetadataManager, RefusesAFileNameTwiceAndKeepsEqualFirstIdsInOrder)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet("a.bmp", 1, 100, 0);
    EXPECT_THROW(
        {
            try {
                // The range 500 to 600 overlaps nothing, so the file name is the only ground for
                // refusal.
                manager.addSpritesheet("a.bmp", 500, 600, 0);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Spritesheet already stored");
                // The inner handler checks the message and then has to rethrow, or EXPECT_THROW
                // would see no exception.
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_EQ(manager.getAllSpritesheetIDs(), (std::vector<QString> { "a.bmp" }));
    // The refused call must leave nothing behind, neither in the list nor for look-ups in its
    // range.
    expectInvalid(manager.getSpritesheetMetadataForSpriteID(550));

    // All three sheets start at 1. Overlapping ranges are accepted, and z.bmp stays before m.bmp
    // because it was added earlier.
    manager.addSpritesheet("z.bmp", 1, 50, 0);
    manager.addSpritesheet("m.bmp", 1, 70, 0);
    EXPECT_EQ(manager.getAllSpritesheetIDs(), (std::vector<QString> { "a.bmp", "z.bmp", "m.bmp" }));
}

TEST(SpritesheetLayout, SpriteTypesGiveTheSpriteSizes)
{
    EXPECT_EQ(spriteSizeOfSpriteType(0), QSize(32, 32));
    EXPECT_EQ(spriteSizeOfSpriteType(1), QSize(32, 64));
    EXPECT_EQ(spriteSizeOfSpriteType(2), QSize(64, 32));
    EXPECT_EQ(spriteSizeOfSpriteType(3), QSize(64, 64));
    EXPECT_EQ(spriteSizeOfSpriteType(4), QSize(0, 0));
    // The type is signed, so values below the known range need an answer as well as those above
    // it.
    EXPECT_EQ(spriteSizeOfSpriteType(-1), QSize(0, 0));
}

TEST(TSpriteFromSpritesheetInfo, PlacesSpritesRowByRowByTheirNumberInTheSheet)
{
    // Sprite type 2 puts 6 sprites in a row: number 7 is the second of the second row.
    const auto wide = makeSpriteFromSpritesheetMetadata(107, TSpritesheetMetadata { "wide.bmp", 100, 171, 2 }, true);
    EXPECT_EQ(wide->spriteId, 107u);
    EXPECT_EQ(wide->spritesheet, "wide.bmp");
    EXPECT_EQ(wide->rectangle, QRect(64, 32, 64, 32));
    EXPECT_EQ(wide->width, 64);
    EXPECT_EQ(wide->height, 32);
    EXPECT_TRUE(wide->opaque);

    // The last place of a full sheet: 144 - 1 = 143, and with 12 sprites to a row both 143 % 12
    // and 143 / 12 are 11, so x and y are 11 * 32 = 352.
    const auto last = makeSpriteFromSpritesheetMetadata(144, TSpritesheetMetadata { "a.bmp", 1, 144, 0 }, false);
    EXPECT_EQ(last->rectangle, QRect(352, 352, 32, 32));
    EXPECT_FALSE(last->opaque);
}

TEST(TSpriteFromSpritesheetInfo, SpritesWithoutAPlaceLieAtTheOrigin)
{
    // The invalid entry holds no sprite; its sprite type still gives the size.
    const auto unknown = makeSpriteFromSpritesheetMetadata(5, TSpritesheetsMetadataManager::invalidMetadata(), false);
    EXPECT_EQ(unknown->spritesheet, "invalid_spritesheet_id");
    EXPECT_EQ(unknown->rectangle, QRect(0, 0, 32, 32));

    // A sprite type without size must not divide by zero.
    const auto sizeless = makeSpriteFromSpritesheetMetadata(10, TSpritesheetMetadata { "odd.bmp", 1, 100, 9 }, false);
    EXPECT_EQ(sizeless->spritesheet, "odd.bmp");
    EXPECT_EQ(sizeless->rectangle, QRect(0, 0, 0, 0));
    EXPECT_EQ(sizeless->width, 0);
    EXPECT_EQ(sizeless->height, 0);

    // Width and height follow the rectangle, so a null rectangle gives 0 for both.
    const auto fallback = makeSpriteFromSpritesheetInfo(0, QRect());
    EXPECT_TRUE(fallback->spritesheet.isEmpty());
    EXPECT_TRUE(fallback->rectangle.isNull());
    EXPECT_EQ(fallback->width, 0);
    EXPECT_EQ(fallback->height, 0);
    EXPECT_FALSE(fallback->opaque);
}

} // namespace quarn::sprites::tests
