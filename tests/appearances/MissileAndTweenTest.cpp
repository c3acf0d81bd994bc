/*
 * Checks timed movement from the bare tween up to the missile that flies across the map. A tween
 * turns a timestamp into progress between 0 and 1, the linear movement tween turns that into a
 * pixel position, and a missile adds the choice of duration and direction sprite. Timestamps are
 * passed in explicitly, so no test waits for real time. The fly delay is shared by all missiles,
 * so a test that changes it has to put it back.
 */
#include "AppearanceTestRecords.h"
#include "InstanceTestTypes.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TDurationTween.h"
#include "appearances/TMissileEffectInstance.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/TWorldMapLinearMovementTween.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace {
// Casting a reference throws std::bad_cast for another kind of picture, so the test fails there
// instead of reading a wrong id.
uint32_t spriteIdOf(const IAppearanceInstanceSpriteInfo& info)
{
    return dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(info).getSpriteId();
}
} // namespace

TEST(TDurationTween, ProgressRunsFromStartToEndAndFinishesOnce)
{
    animation::TDurationTween resting;
    EXPECT_TRUE(resting.isFinished());
    animation::TDurationTween tween(100, 300);
    EXPECT_FALSE(tween.isFinished());
    // A time before the start leaves progress at 0 instead of going negative.
    EXPECT_FALSE(tween.advance(50));
    EXPECT_EQ(tween.getProgress(), 0.0);
    EXPECT_FALSE(tween.advance(200));
    EXPECT_DOUBLE_EQ(tween.getProgress(), 0.5);
    // True is returned only by the call that reaches the end; the later call at 400 changes
    // nothing and returns false.
    EXPECT_TRUE(tween.advance(300));
    EXPECT_FALSE(tween.advance(400));
    EXPECT_EQ(tween.getProgress(), 1.0);
    // With start equal to end the tween is finished from construction, so no advance ever reports
    // the finish, and progress is 1.
    animation::TDurationTween instant(100, 100);
    EXPECT_TRUE(instant.isFinished());
    EXPECT_FALSE(instant.advance(100));
    EXPECT_EQ(instant.getProgress(), 1.0);
}

TEST(TWorldMapLinearMovementTween, MovesInAStraightLineRoundingToPixels)
{
    animation::TWorldMapLinearMovementTween flight(0, 300, { 100, 200, 7 }, { 64, -31, 0 });
    flight.advance(150);
    const auto half = flight.getCurrentPosition();
    EXPECT_EQ(half.x, 132);
    // Half of -31 is -15.5; adding 0.5 gives -15, so y is 185.
    EXPECT_EQ(half.y, 200 + static_cast<int32_t>(-15.5 + 0.5));
    EXPECT_EQ(half.z, 7);
    flight.advance(300);
    EXPECT_EQ(flight.getCurrentPosition().x, 164);
}

class TMissileTest : public ::testing::Test {
protected:
    // The 3 by 3 grid of flight directions, one sprite per cell.
    TAppearanceType arrow = patternType(1, 3, 3, 1);
};

TEST_F(TMissileTest, TheFlightTakesTheWholeRootOfTheDistanceTimesTheFlyDelay)
{
    // Four fields have root 2 and take 2 * 150 = 300 ms, while the root for (3, 2) lies below 2
    // and is cut to 1, giving 150 ms. Pattern x is 0 for west, 1 for no sideways movement and 2
    // for east; y is 0, 1 and 2 for north, none and south. A flight to its own field uses the
    // eastward cell.
    const struct {
        worldmap::TWorldMapCoordinate from;
        worldmap::TWorldMapCoordinate to;
        int64_t duration;
        TSpritePattern pattern;
    } cases[] = {
        { { 100, 100, 7 }, { 101, 100, 7 }, 150, { 2, 1, 0 } },
        { { 100, 100, 7 }, { 100, 96, 7 }, 300, { 1, 0, 0 } },
        { { 100, 100, 7 }, { 103, 102, 7 }, 150, { 2, 2, 0 } },
        { { 100, 100, 7 }, { 100, 100, 7 }, 0, { 2, 1, 0 } },
        { { 100, 100, 7 }, { 99, 99, 7 }, 150, { 0, 0, 0 } },
        { { 100, 100, 7 }, { 96, 100, 7 }, 300, { 0, 1, 0 } },
        { { 100, 100, 7 }, { 98, 102, 7 }, 150, { 0, 2, 0 } },
        { { 100, 100, 7 }, { 100, 101, 7 }, 150, { 1, 2, 0 } },
    };
    for (const auto& c : cases) {
        // Starting at 1000 rather than 0 shows that the flight counts from its own start: a 150 ms
        // flight is still under way at 1149 and over at 1150.
        TMissileEffectInstance missile(arrow, c.from, 0, c.to, 0, { 1000 });
        EXPECT_EQ(missile.isFinished(), c.duration == 0) << c.to;
        if (c.duration > 0) {
            missile.advance(1000 + c.duration - 1);
            EXPECT_FALSE(missile.isFinished()) << c.to;
        }
        // Even the zero-length flight, finished since construction, returns true here.
        EXPECT_TRUE(missile.advance(1000 + c.duration));
        EXPECT_TRUE(missile.isFinished()) << c.to;
        // The flight rounds half a pixel up, also on the way west.
        EXPECT_EQ(missile.getPosition().x, c.from.x * 32 + static_cast<int32_t>((c.to.x - c.from.x) * 32 + 0.5))
            << c.to;
        // Sprite n + 1 shows cell n of the row-major grid.
        const uint32_t expectedSprite = c.pattern.x + 3 * c.pattern.y + 1;
        EXPECT_EQ(spriteIdOf(*missile.getCurrentSpriteInfo()), expectedSprite) << c.to;
    }
}

TEST_F(TMissileTest, BothEndsAreLiftedAndLieOnTheStartFloor)
{
    // Fields are 32 pixels wide, so x runs from 320 - 8 to 352 - 4. The target's floor 6 is
    // ignored and z stays 7.
    TMissileEffectInstance missile(arrow, { 10, 10, 7 }, 8, { 11, 10, 6 }, 4, { 0 });
    EXPECT_EQ(missile.getPosition().x, 320 - 8);
    EXPECT_EQ(missile.getPosition().z, 7);
    missile.advance(150);
    EXPECT_EQ(missile.getPosition().x, 352 - 4);
    EXPECT_EQ(missile.getPosition().y, 320 - 4);
    EXPECT_EQ(missile.getPosition().z, 7);
    // The delay is static and outlives this test; without the reset below, the 150 ms expectations
    // elsewhere would depend on test order. Here four fields take 2 * 40 = 80 ms.
    TMissileEffectInstance::setFlyDelay(40);
    TMissileEffectInstance slow(arrow, { 10, 10, 7 }, 0, { 14, 10, 7 }, 0, { 0 });
    slow.advance(79);
    EXPECT_FALSE(slow.isFinished());
    slow.advance(80);
    EXPECT_TRUE(slow.isFinished());
    TMissileEffectInstance::setFlyDelay(150);
}

TEST_F(TMissileTest, TheFactoryMakesCountedMissilesOfMissileTypes)
{
    auto manager = std::make_shared<TAppearancesManager>();
    manager->loadAppearances(serialized(syntheticAppearances()), testSpritesheets());
    TAppearanceInstanceFactory factory(manager);
    auto missile = factory.createMissileEffectInstance(2, { 1, 1, 7 }, 0, { 2, 1, 7 }, 0, { 0 });
    const auto& fireball = factory.getAppearanceType(EAppearanceKind::MISSILE, 2);
    EXPECT_EQ(&missile->getAppearanceType(), &fireball);
    EXPECT_EQ(factory.getAppearanceInstanceTracker()->getInstanceCount(fireball), 1);
    // Destroying the missile has to lower the tracker's count again.
    missile.reset();
    EXPECT_EQ(factory.getAppearanceInstanceTracker()->getInstanceCount(fireball), 0);
    // An unknown id still gives a missile, of the very type object that a lookup of that id
    // returns.
    auto unknown = factory.createMissileEffectInstance(999, { 1, 1, 7 }, 0, { 2, 1, 7 }, 0, { 0 });
    EXPECT_EQ(&unknown->getAppearanceType(), &factory.getAppearanceType(EAppearanceKind::MISSILE, 999));
}

} // namespace quarn::appearances::tests
