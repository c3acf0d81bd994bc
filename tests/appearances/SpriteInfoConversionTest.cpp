/*
 * Builds sprite info records by hand, runs them through convertSpriteInfo and checks the converted
 * values. The conversion looks up each sprite's sheet and rectangle, carries over the pattern
 * sizes, normalises the animation settings and fills in one bounding box per direction. The cases
 * lean on odd input: unknown sprites, very long durations, missing boxes and an absurd pattern
 * width.
 */
#include "AppearanceTestRecords.h"

#include "appearances/SpriteInfoConversion.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

TEST(SpriteInfoConversion, PlacesEverySpriteInItsSheet)
{
    asset::Appearance record;
    // Sprite 13 is the thirteenth of its sheet. With twelve 32 pixel sprites to a row it opens the
    // second row, at (0, 32). Sprite 145 opens the next sheet, and 900 lies in no sheet.
    auto& spriteInfo = addFrameGroup(record, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 2, 1, 1, { 13, 145, 900 });
    // The pattern now has 2 * 1 * 3 = 6 places for three sprites. The conversion takes the list as
    // it is and does not pad it.
    spriteInfo.set_pattern_depth(3);
    spriteInfo.set_is_opaque(true);

    const TAppearanceTypeSpritesInfo info = convertSpriteInfo(spriteInfo, testSpritesheets());
    EXPECT_EQ(info.patternWidth, 2);
    EXPECT_EQ(info.patternHeight, 1);
    EXPECT_EQ(info.patternDepth, 3);
    EXPECT_EQ(info.layers, 1);
    EXPECT_TRUE(info.opaque);
    EXPECT_FALSE(info.hasAnimation);
    EXPECT_EQ(info.animation, TAppearanceTypeAnimation());
    ASSERT_EQ(info.sprites.size(), 3u);
    EXPECT_EQ(info.sprites[0]->spriteId, 13u);
    EXPECT_EQ(info.sprites[0]->spritesheet, "sheet-a.bmp");
    EXPECT_EQ(info.sprites[0]->rectangle, QRect(0, 32, 32, 32));
    EXPECT_TRUE(info.sprites[0]->opaque);
    EXPECT_EQ(info.sprites[1]->spritesheet, "sheet-b.bmp");
    EXPECT_EQ(info.sprites[1]->rectangle, QRect(0, 0, 32, 32));
    // An unknown sprite keeps its place in the list under the invalid sheet, so the sprites after
    // it would not move to other indices.
    EXPECT_EQ(info.sprites[2]->spritesheet, "invalid_spritesheet_id");
    // Without bounding square every direction gets one field.
    EXPECT_EQ(info.boundingBoxesPerDirection, (std::vector<QRect> { QRect(0, 0, 32, 32), QRect(0, 0, 32, 32) }));
}

TEST(SpriteInfoConversion, AnimationsTakeTheirLoopTypePhasesAndTotals)
{
    // Every case sets a loop count of 3 and a random start. The count survives only for the
    // counted loop, and the random start is dropped when the animation is synchronized.
    const struct {
        protobuf::shared::ANIMATION_LOOP_TYPE assetLoop;
        bool synchronized;
        int32_t loopType;
        uint32_t loopCount;
        bool randomStartPhase;
    } cases[] = {
        { protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED, false, TAppearanceTypeAnimation::LoopCounted, 3, true },
        { protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG, false, TAppearanceTypeAnimation::LoopPingPong, 0, true },
        { protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE, true, TAppearanceTypeAnimation::LoopEndless, 0, false },
    };
    for (const auto& entry : cases) {
        asset::SpriteInfo spriteInfo;
        auto* animation = spriteInfo.mutable_animation();
        animation->set_loop_type(entry.assetLoop);
        animation->set_loop_count(3);
        animation->set_synchronized(entry.synchronized);
        animation->set_random_start_phase(true);
        animation->set_default_start_phase(1);
        auto* first = animation->add_sprite_phase();
        first->set_duration_min(100);
        first->set_duration_max(300);
        auto* second = animation->add_sprite_phase();
        // 4000000000 fits into 32 unsigned bits but not into 32 signed ones, so a signed step in
        // the conversion would turn it negative.
        second->set_duration_min(4000000000u);
        second->set_duration_max(4000000000u);

        const TAppearanceTypeSpritesInfo info = convertSpriteInfo(spriteInfo, testSpritesheets());
        EXPECT_TRUE(info.hasAnimation);
        EXPECT_EQ(info.animation.loopType, entry.loopType);
        EXPECT_EQ(info.animation.loopCount, entry.loopCount);
        EXPECT_EQ(info.animation.randomStartPhase, entry.randomStartPhase);
        EXPECT_EQ(info.animation.synchronized, entry.synchronized);
        EXPECT_EQ(info.animation.defaultStartPhase, 1u);
        EXPECT_EQ(info.animation.phases,
            (std::vector<std::pair<uint32_t, uint32_t>> { { 100, 300 }, { 4000000000u, 4000000000u } }));
        // The first phase runs from 100 to 300, and one such phase is enough to make the durations
        // not fixed.
        EXPECT_FALSE(info.animation.fixedPhaseDurations);
        EXPECT_EQ(info.animation.totalMinimumDuration, 4000000100);
        EXPECT_EQ(info.animation.totalMaximumDuration, 4000000300);
    }
}

TEST(SpriteInfoConversion, FixedDurationsHoldWhenEveryPhaseHasOneDuration)
{
    asset::SpriteInfo spriteInfo;
    auto* phase = spriteInfo.mutable_animation()->add_sprite_phase();
    phase->set_duration_min(50);
    phase->set_duration_max(50);
    EXPECT_TRUE(convertSpriteInfo(spriteInfo, testSpritesheets()).animation.fixedPhaseDurations);
    // An animation without phases counts as fixed too, as no phase contradicts it.
    EXPECT_TRUE(TAppearanceTypeAnimation().fixedPhaseDurations);
}

TEST(SpriteInfoConversion, BoundingBoxesArePaddedWithTheBoundingSquare)
{
    asset::Appearance record;
    // 64x32 sprites; the square is cut to the sprite's height at its bottom-right corner.
    auto& spriteInfo = addFrameGroup(record, asset::FIXED_FRAME_GROUP_OUTFIT_IDLE, 4, 1, 1, { 1001, 1002, 1003, 1004 });
    // A square of 48 is cut to 48 by 32. Set against the bottom-right corner it starts at x = 64 -
    // 48 = 16 and y = 32 - 32 = 0.
    spriteInfo.set_bounding_square(48);
    // Only the first of four directions gets a box. It is kept unchanged, even though it reaches
    // below the 32 pixel sprite, and the other three fall back to the square.
    auto* box = spriteInfo.add_bounding_box_per_direction();
    box->set_x(8);
    box->set_y(16);
    box->set_width(40);
    box->set_height(48);
    const TAppearanceTypeSpritesInfo info = convertSpriteInfo(spriteInfo, testSpritesheets());
    const QRect square(16, 0, 48, 32);
    EXPECT_EQ(info.boundingBoxesPerDirection, (std::vector<QRect> { QRect(8, 16, 40, 48), square, square, square }));
    // QRect's bottom-right corner is inclusive: 16 + 48 - 1 = 63 and 0 + 32 - 1 = 31.
    EXPECT_EQ(square.bottomRight(), QPoint(63, 31));

    // Without sprites the square sits in a 64x64 sprite.
    asset::SpriteInfo empty;
    empty.set_pattern_width(1);
    // 64 - 20 = 44 on both axes.
    empty.set_bounding_square(20);
    EXPECT_EQ(convertSpriteInfo(empty, testSpritesheets()).boundingBoxesPerDirection,
        (std::vector<QRect> { QRect(44, 44, 20, 20) }));

    // A hostile width asks for four billion boxes: no more directions than sprites are made.
    empty.set_pattern_width(0xFFFFFFFFu);
    // There are no sprites at all here, yet one box remains, so the limit never falls below one.
    EXPECT_EQ(convertSpriteInfo(empty, testSpritesheets()).boundingBoxesPerDirection.size(), 1u);
}

} // namespace quarn::appearances::tests
