/*
 * Checks what each kind of object instance shows and reports. An instance turns its own value,
 * such as a count, liquid, hook direction or map position, into a cell of its type's pattern grid,
 * and the tests read that cell back from the sprite id. Other tests follow the values that change
 * with time, the overlay texts made from charges and remaining time, the render infos handed to
 * drawing, and the descriptions that identify an object. Instances refer to their type, so each
 * type is declared before the instances that use it.
 */
#include "InstanceTestTypes.h"

#include "appearances/TContainerObjectAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TExpireObjectAppearanceInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TObjectInstanceDescription.h"
#include "appearances/TPatternObjectAppearanceInstance.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/TWearoutObjectAppearanceInstance.h"
#include "shared/TextFormatters.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace {
// The pattern cell an instance shows, read back from its first sprite: sprite ids count
// the cells of a one-layer grid row by row from 1.
std::pair<uint32_t, uint32_t> shownCell(const TAppearanceInstance& instance, uint32_t width)
{
    // The first sprite is used instead of the current one, so a running animation can't alter the
    // result. With width 4, sprite 6 has index 5 and lies in column 1, row 1.
    const auto& info = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(*instance.getFirstSpriteInfo());
    const uint32_t index = info.getSpriteId() - 1;
    return { index % width, index / width };
}
} // namespace

TEST(ObjectAppearanceInstanceTest, SerialNumbersFollowEachOtherAcrossKinds)
{
    // The numbers come from one counter shared by all kinds. Only differences are compared,
    // because instances made by earlier tests have moved the counter on; no other instance may be
    // created between these three.
    const TAppearanceType type = patternType(1, 1, 1, 1);
    const TCumulativeObjectAppearanceInstance first(type, 3, {});
    const TLiquidObjectAppearanceInstance second(type, ELiquidType::WATER, {});
    const TUpgradeableObjectAppearanceInstance third(type, 2, {});
    EXPECT_EQ(second.getSerialNumber(), first.getSerialNumber() + 1);
    EXPECT_EQ(third.getSerialNumber(), second.getSerialNumber() + 1);
}

TEST(ObjectAppearanceInstanceTest, StackCountsPickThePileOfTheirSize)
{
    const TAppearanceType piles = patternType(1, 4, 2, 1);
    // The first row serves counts up to 4, one column each, and the second row starts at 5, 10, 25
    // and 50. The values 9, 24 and 49 sit just below the next step. Zero falls back to the first
    // cell, and 255, the largest count the type can hold, stays in the last.
    const std::vector<std::pair<uint8_t, std::pair<uint32_t, uint32_t>>> cases { { 0, { 0, 0 } }, { 1, { 0, 0 } },
        { 2, { 1, 0 } }, { 4, { 3, 0 } }, { 5, { 0, 1 } }, { 9, { 0, 1 } }, { 10, { 1, 1 } }, { 24, { 1, 1 } },
        { 25, { 2, 1 } }, { 49, { 2, 1 } }, { 50, { 3, 1 } }, { 100, { 3, 1 } }, { 255, { 3, 1 } } };
    for (const auto& [count, cell] : cases)
        EXPECT_EQ(shownCell(TCumulativeObjectAppearanceInstance(piles, count, {}), 4), cell) << int(count);

    // A type with a single cell has no pile pictures, so the count must not lead past its only
    // sprite.
    const TAppearanceType single = patternType(2, 1, 1, 1);
    for (const uint8_t count : { 1, 5, 100 })
        EXPECT_EQ(shownCell(TCumulativeObjectAppearanceInstance(single, count, {}), 1), std::make_pair(0u, 0u));
}

TEST(ObjectAppearanceInstanceTest, LiquidsShowTheirColoursCell)
{
    const TAppearanceType vial = patternType(1, 4, 2, 1);
    // Several liquids share a cell, for example 2 and 10, or 5 and 11. The value 200 gets the same
    // cell as 1 and 19 instead of reaching outside the grid.
    const std::vector<std::pair<uint8_t, std::pair<uint32_t, uint32_t>>> cases { { 0, { 0, 0 } }, { 1, { 1, 0 } },
        { 2, { 3, 1 } }, { 3, { 3, 0 } }, { 5, { 2, 0 } }, { 6, { 0, 1 } }, { 8, { 1, 1 } }, { 9, { 2, 1 } },
        { 10, { 3, 1 } }, { 11, { 2, 0 } }, { 15, { 2, 1 } }, { 17, { 3, 0 } }, { 18, { 0, 0 } }, { 19, { 1, 0 } },
        { 200, { 1, 0 } } };
    for (const auto& [liquid, cell] : cases)
        EXPECT_EQ(shownCell(TLiquidObjectAppearanceInstance(vial, ELiquidType(liquid), {}), 4), cell) << int(liquid);
}

TEST(ObjectAppearanceInstanceTest, HangablesShowTheirHookColumn)
{
    const TAppearanceType picture = patternType(1, 2, 1, 1);
    THangableObjectAppearanceInstance hung(picture, {});
    EXPECT_EQ(hung.getHookDirection(), 0);
    EXPECT_EQ(shownCell(hung, 2), std::make_pair(0u, 0u));
    // The direction is kept as given, but the picture has only two columns, so 5 shows column 1.
    hung.setHookDirection(5);
    EXPECT_EQ(hung.getHookDirection(), 5);
    EXPECT_EQ(shownCell(hung, 2), std::make_pair(1u, 0u));
    // Negative directions land in column 0; wrapping -1 round two columns would have given column
    // 1.
    hung.setHookDirection(-1);
    EXPECT_EQ(shownCell(hung, 2), std::make_pair(0u, 0u));
}

TEST(ObjectAppearanceInstanceTest, PlainObjectsTileWithTheirMapPosition)
{
    const TAppearanceType ground = patternType(1, 4, 4, 1);
    // 101 and 53 both leave 1 when divided by 4.
    EXPECT_EQ(shownCell(TPatternObjectAppearanceInstance(ground, { 101, 53, 7 }, {}), 4), std::make_pair(1u, 1u));
    // The % operator gives -1 for -1 % 4 in C++, so negative positions need correcting to column 3
    // for the tiling to continue across zero.
    EXPECT_EQ(shownCell(TPatternObjectAppearanceInstance(ground, { -1, 0, 7 }, {}), 4), std::make_pair(3u, 0u));
}

TEST(ObjectAppearanceInstanceTest, OtherKindsKeepTheFirstCell)
{
    // The grid has eight cells, so a tier, charge count or duration that leaked into the pattern
    // could show up as another cell.
    const TAppearanceType type = patternType(1, 4, 2, 1);
    EXPECT_EQ(shownCell(TContainerObjectAppearanceInstance(type, true, { EObjectCategory::CATEGORY_GOLD }, true, 7, {}), 4),
        std::make_pair(0u, 0u));
    EXPECT_EQ(shownCell(TUpgradeableObjectAppearanceInstance(type, 3, {}), 4), std::make_pair(0u, 0u));
    EXPECT_EQ(shownCell(TWearoutObjectAppearanceInstance(type, 40, false, {}), 4), std::make_pair(0u, 0u));
    EXPECT_EQ(shownCell(TExpireObjectAppearanceInstance(type, 40, false, false, {}), 4), std::make_pair(0u, 0u));
}

TEST(ObjectAppearanceInstanceTest, ExpiringObjectsCountDownInWholeSeconds)
{
    testsupport::TFakeClockService clock(5 * 1000 * 1000000LL);
    // Instances count in milliseconds while the clock gives nanoseconds, hence the division by
    // 1000000 at each call.
    const int64_t start = clock.nanoseconds() / 1000000;
    const TAppearanceType type = patternType(1, 1, 1, 1);
    TExpireObjectAppearanceInstance running(type, 5000, false, false, { start });
    // The last flag stops the countdown; this instance still has its full time after all the
    // advances below.
    TExpireObjectAppearanceInstance stopped(type, 5000, false, true, { start });

    clock.advanceMilliseconds(999);
    EXPECT_FALSE(running.advance(clock.nanoseconds() / 1000000));
    EXPECT_EQ(running.getRemainingMilliseconds(), 5000);
    // 1500 ms have passed since the start. The whole elapsed time is taken off, not just one
    // second, which leaves 3500.
    clock.advanceMilliseconds(501);
    EXPECT_TRUE(running.advance(clock.nanoseconds() / 1000000));
    EXPECT_EQ(running.getRemainingMilliseconds(), 3500);
    // Only 600 ms have passed since the last change. A full second has to go by again, so the
    // remaining time stays at 3500 although 2100 ms have passed in all.
    clock.advanceMilliseconds(600);
    EXPECT_FALSE(running.advance(clock.nanoseconds() / 1000000));
    EXPECT_EQ(running.getRemainingMilliseconds(), 3500);
    // More time passes than is left, so the value stops at 0 instead of going negative. Once
    // there, later advances report no change.
    clock.advanceMilliseconds(10000);
    EXPECT_TRUE(running.advance(clock.nanoseconds() / 1000000));
    EXPECT_EQ(running.getRemainingMilliseconds(), 0);
    clock.advanceMilliseconds(2000);
    EXPECT_FALSE(running.advance(clock.nanoseconds() / 1000000));

    EXPECT_FALSE(stopped.advance(clock.nanoseconds() / 1000000));
    EXPECT_EQ(stopped.getRemainingMilliseconds(), 5000);
}

TEST(ObjectAppearanceInstanceTest, WearoutChargesTexts)
{
    const TAppearanceType type = patternType(1, 1, 1, 1);
    // Both widths of the text travel in one string, the full one first. Counts above 999 are
    // shortened to >999 in the second variant, and 999 itself is still written out.
    const QString separator = ::shared::textVariantSeparator;
    EXPECT_EQ(getWearoutChargesTexts(TWearoutObjectAppearanceInstance(type, 1234, false, {}), false),
        "1,234" + separator + ">999");
    EXPECT_EQ(getWearoutChargesTexts(TWearoutObjectAppearanceInstance(type, 12, false, {}), false), "12" + separator + "12");
    EXPECT_EQ(getWearoutChargesTexts(TWearoutObjectAppearanceInstance(type, 999, false, {}), false), "999" + separator + "999");
    // This instance hides its charges, and the function's second argument shows them regardless.
    const TWearoutObjectAppearanceInstance hidden(type, 12, true, {});
    EXPECT_EQ(getWearoutChargesTexts(hidden, false), QString());
    EXPECT_EQ(getWearoutChargesTexts(hidden, true), "12" + separator + "12");
}

TEST(ObjectAppearanceInstanceTest, ExpireDurationTexts)
{
    const TAppearanceType type = patternType(1, 1, 1, 1);
    // The extra 999 ms are cut off, not rounded up: the texts are made for 3725 seconds, which is
    // 1 hour, 2 minutes and 5 seconds.
    const TExpireObjectAppearanceInstance hourAndMore(type, 3725 * 1000 + 999, false, false, {});
    EXPECT_EQ(getDurationOverlayTexts(hourAndMore, false),
        ::shared::joinTextVariants({ ::shared::formatDurationShort(3725), ::shared::formatCompactDuration(3725) }));
    EXPECT_TRUE(getDurationOverlayTexts(hourAndMore, false).contains(::shared::textVariantSeparator));
    // With no time left there is nothing to show, even when showing is forced by the second
    // argument.
    EXPECT_EQ(getDurationOverlayTexts(TExpireObjectAppearanceInstance(type, 0, false, false, {}), true), QString());
    EXPECT_EQ(getDurationOverlayTexts(TExpireObjectAppearanceInstance(type, -5, false, false, {}), true), QString());
    const TExpireObjectAppearanceInstance hidden(type, 90000, true, false, {});
    EXPECT_EQ(getDurationOverlayTexts(hidden, false), QString());
    EXPECT_FALSE(getDurationOverlayTexts(hidden, true).isEmpty());
}

TEST(ObjectAppearanceInstanceTest, RenderInfosCarryTheDisplacementAndTheCurrentPicture)
{
    TAppearanceType type = patternType(1, 1, 1, 1);
    type.shiftX = 8;
    type.shiftY = 8;
    TPatternObjectAppearanceInstance instance(type, { 100, 100, 7 }, {});
    // The elevation is carried in the displacement's z and is folded into x and y only when the
    // final offset is computed.
    instance.setElevationOffset(6);
    std::vector<TAppearanceInstanceRenderInfo> renderInfos;
    instance.appendRenderInfos({ 100, 100, 7 }, renderInfos);
    // Stopping here matters, since front() on an empty vector is undefined.
    ASSERT_EQ(renderInfos.size(), 1u);
    const auto& info = renderInfos.front();
    EXPECT_EQ(info.appearanceType, &type);
    EXPECT_EQ(info.spriteInfo, instance.getCurrentSpriteInfo());
    EXPECT_EQ(info.field, worldmap::TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(info.layer, 0);
    EXPECT_EQ(info.creature, 0);
    EXPECT_EQ(info.displacement.z, 6);

    // Working on a copy keeps the info that the instance produced unchanged.
    TAppearanceInstanceRenderInfo moving = info;
    moving.movementOffset = worldmap::TWorldMapSubfieldExtent(-32, 0, 0);
    const auto [field, offset] = moving.getCoordinateAndExtent();
    EXPECT_EQ(field, worldmap::TWorldMapCoordinate(100, 100, 7));
    // The movement, the shift and the elevation add up: x is -32 - 8 - 6 = -46 and y is 0 - 8 - 6
    // = -14. The field stays the same even though the offset exceeds one field.
    EXPECT_EQ(std::make_tuple(offset.x, offset.y, offset.z), std::make_tuple(-46, -14, 0));
}

TEST(ObjectAppearanceInstanceTest, AnimatedObjectsAdvanceAndRestartWithANewPattern)
{
    const TAppearanceType type = patternType(1, 2, 1, 1, 1, 2, fixedAnimation({ 100, 100 }));
    // The animation starts at 1000 with 100 ms per phase, so 1050 is still in the first phase and
    // 1100 opens the second.
    TPatternObjectAppearanceInstance instance(type, { 0, 0, 7 }, { 1000 });
    EXPECT_FALSE(instance.advance(1050));
    EXPECT_TRUE(instance.advance(1100));
    EXPECT_NE(instance.getCurrentSpriteInfo(), instance.getFirstSpriteInfo());
    // Choosing another cell starts again at that cell's first phase, so current and first picture
    // are the same object once more.
    instance.setPattern({ 1, 0, 0 });
    EXPECT_EQ(instance.getCurrentSpriteInfo(), instance.getFirstSpriteInfo());
    EXPECT_EQ(shownCell(instance, 2), std::make_pair(1u, 0u));
}

TEST(ObjectAppearanceInstanceTest, DescriptionsNameTheKindAndItsValue)
{
    const TAppearanceType type = patternType(3031, 1, 1, 1);
    // The expected values are listed as type id, kind, liquid, count, hook direction and tier.
    struct TCase {
        std::shared_ptr<TAppearanceInstance> instance;
        TObjectInstanceDescription expected;
    };
    auto hangable = std::make_shared<THangableObjectAppearanceInstance>(type, TAnimationInfo {});
    // A direction other than the default 0 is needed to show that it is carried over.
    hangable->setHookDirection(2);
    // Each kind fills in only its own value and leaves the others at zero. Wearout objects count
    // as plain and their 7 charges are dropped, and a null instance gives the default description.
    const std::vector<TCase> cases {
        { std::make_shared<TLiquidObjectAppearanceInstance>(type, ELiquidType::BLOOD, TAnimationInfo {}),
            { 3031, TObjectInstanceDescription::KindLiquid, 5, 0, 0, 0 } },
        { std::make_shared<TCumulativeObjectAppearanceInstance>(type, 42, TAnimationInfo {}),
            { 3031, TObjectInstanceDescription::KindCumulative, 0, 42, 0, 0 } },
        { hangable, { 3031, TObjectInstanceDescription::KindHangable, 0, 0, 2, 0 } },
        { std::make_shared<TUpgradeableObjectAppearanceInstance>(type, 3, TAnimationInfo {}),
            { 3031, TObjectInstanceDescription::KindUpgradeable, 0, 0, 0, 3 } },
        { std::make_shared<TWearoutObjectAppearanceInstance>(type, 7, false, TAnimationInfo {}),
            { 3031, TObjectInstanceDescription::KindPlain, 0, 0, 0, 0 } },
        { nullptr, {} },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(makeObjectInstanceDescription(testCase.instance), testCase.expected) << testCase.expected.kind;
}

TEST(ObjectAppearanceInstanceTest, OnlyUpgradeableObjectsCastToThem)
{
    // The pointer is held as the base class, so the cast has to go by the object's real kind. The
    // cumulative object below carries the same number 2 and must still be refused, as must null.
    const TAppearanceType type = patternType(1, 1, 1, 1);
    const std::shared_ptr<TAppearanceInstance> upgradeable
        = std::make_shared<TUpgradeableObjectAppearanceInstance>(type, 2, TAnimationInfo {});
    ASSERT_TRUE(castToUpgradeableObject(upgradeable));
    EXPECT_EQ(castToUpgradeableObject(upgradeable)->getTier(), 2);
    EXPECT_FALSE(castToUpgradeableObject(std::make_shared<TCumulativeObjectAppearanceInstance>(type, 2, TAnimationInfo {})));
    EXPECT_FALSE(castToUpgradeableObject(nullptr));
}

} // namespace quarn::appearances::tests
