/*
 * Checks the storage that holds field effects, missiles and rising numbers under one shared bound.
 * Effects enter through the add calls and leave by type and point, by volume, by running out on
 * advance or, for tutorial pointers, by an explicit stop. Numbers are kept per field and may merge
 * with one already there. Times are plain millisecond values passed in by the tests, so nothing
 * waits on a clock.
 */
#include "effects/TEffectStorage.h"
#include "syntheticworld/SyntheticAppearances.h"

#include <gtest/gtest.h>

namespace quarn::effects::tests {

using worldmap::TWorldMapCoordinate;

class TEffectStorageTest : public ::testing::Test {
protected:
    std::shared_ptr<appearances::TEffectInstance> effectAt(const TWorldMapCoordinate& field, uint16_t type = 1)
    {
        return factory->createFieldEffectInstance(type, field, 0, { 0 });
    }

    // The value is fixed at 10, so a single merge shows as 20.
    std::shared_ptr<TNumericalEffect> number(const TWorldMapCoordinate& field, int64_t now, QColor colour = Qt::red)
    {
        return std::make_shared<TNumericalEffect>(field, 10, colour, now);
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory = syntheticworld::makeSyntheticInstanceFactory();
};

TEST_F(TEffectStorageTest, TheBoundCoversEffectsAndNumbersButNotMerges)
{
    TEffectStorage storage(400);
    for (int i = 0; i < 399; ++i)
        storage.addEffect(effectAt({ 100 + i % 10, 100, 7 }));
    // This number takes the 400th and last place, next to 399 effects.
    storage.addNumericalEffect(number({ 100, 100, 7 }, 0));
    EXPECT_EQ(storage.getTotalEffectCount(), 400u);
    // The storage is full: this effect and the number on a new field are both refused.
    storage.addEffect(effectAt({ 100, 100, 7 }));
    storage.addNumericalEffect(number({ 101, 100, 7 }, 0));
    EXPECT_EQ(storage.getEffectCount(), 399u);
    EXPECT_EQ(storage.getNumericalEffectCount(), 1);
    // Same field and colour, 50 ms later: the value joins the existing number, 10 + 10 = 20, and
    // needs no free place.
    storage.addNumericalEffect(number({ 100, 100, 7 }, 50));
    EXPECT_EQ(storage.getNumericalEffectCount(), 1);
    EXPECT_EQ((*storage.getNumericalEffectsBegin({ 100, 100, 7 }))->getValue(), 20);
    EXPECT_FALSE(storage.hasNumericalEffects({ 101, 100, 7 }));
    EXPECT_EQ(storage.getNumericalEffectsBegin({ 101, 100, 7 }), storage.getNumericalEffectsEnd({ 101, 100, 7 }));
}

TEST_F(TEffectStorageTest, RemovalTakesEveryEffectOfTheTypeAtExactlyThatPoint)
{
    TEffectStorage storage(400);
    storage.addEffect(effectAt({ 100, 100, 7 }, 2));
    storage.addEffect(effectAt({ 100, 100, 7 }, 2));
    storage.addEffect(effectAt({ 100, 100, 7 }, 1));
    storage.addEffect(effectAt({ 101, 100, 7 }, 2));
    // The point is given in units of 32 per field, so field 100 is 100 * 32 = 3200 and its
    // neighbour 101 is 3232.
    storage.removeEffect(2, { 3200, 3200, 7 });
    ASSERT_EQ(storage.getEffectCount(), 2u);
    // The survivors keep the order in which they were added.
    EXPECT_EQ(storage.getEffect(0)->getAppearanceType().id, 1);
    EXPECT_EQ(storage.getEffect(1)->getPosition().x, 3232);
}

TEST_F(TEffectStorageTest, EffectsOutsideTheVolumeAreDroppedSeenAlongTheProjection)
{
    TEffectStorage storage(400);
    // Covers x and y from 100 to 109 on floors 6 and 7.
    const worldmap::TWorldMapCuboid volume({ 100, 100, 6 }, { 10, 10, 2 });
    // One floor below the highest, shifted one field: (99, 99, 7) lies at (100, 100).
    storage.addEffect(effectAt({ 99, 99, 7 }));
    // Shifted the same way this lies at x = 99, just outside.
    storage.addEffect(effectAt({ 98, 99, 7 }));
    storage.addEffect(effectAt({ 100, 100, 6 }));
    // Floor 5 is above the volume, although x and y fit.
    storage.addEffect(effectAt({ 100, 100, 5 }));
    auto missile = factory->createMissileEffectInstance(1, { 105, 105, 6 }, 0, { 125, 105, 6 }, 0, { 0 });
    storage.addEffect(missile);
    EXPECT_EQ(storage.getEffectsInVolume(volume).size(), 3u);
    // Moves the missile from inside the volume towards x = 125; removal goes by its current
    // position, not by its start.
    missile->advance(10000);
    storage.removeEffectsOutsideVolume(volume);
    EXPECT_EQ(storage.getEffectCount(), 2u);
}

TEST_F(TEffectStorageTest, FinishedEffectsAndNumbersLeaveOnAdvance)
{
    TEffectStorage storage(400);
    storage.addEffect(effectAt({ 100, 100, 7 }));
    storage.addEffect(factory->createMissileEffectInstance(2, { 100, 100, 7 }, 0, { 104, 100, 7 }, 0, { 0 }));
    storage.addNumericalEffect(number({ 100, 100, 7 }, 0));
    // Blue does not merge with the red number on this field, so the field now holds two.
    storage.addNumericalEffect(number({ 100, 100, 7 }, 600, Qt::blue));
    storage.addNumericalEffect(number({ 100, 100, 6 }, 600));
    const std::vector<TWorldMapCoordinate> groundFloor { { 100, 100, 7 } };
    // Both floor limits are inclusive, and a field with two numbers is listed once.
    EXPECT_EQ(storage.getNumericalEffectCoordinates(7, 7), groundFloor);
    // The missile flies 300 ms (four fields), the splash plays its phases once.
    storage.advance(299);
    EXPECT_EQ(storage.getEffectCount(), 2u);
    storage.advance(1000);
    // The number from 0 ends at 1000; the two from 600 stay until 1600.
    EXPECT_EQ(storage.getNumericalEffectCount(), 2);
    EXPECT_EQ(storage.getEffectCount(), 0u);
    storage.advance(1600);
    EXPECT_EQ(storage.getNumericalEffectCount(), 0);
    EXPECT_TRUE(storage.getNumericalEffectCoordinates(0, 15).empty());
}

TEST_F(TEffectStorageTest, StoppedTutorialEffectsLeave)
{
    TEffectStorage storage(400);
    // A pointer whose animation repeats until it is stopped.
    storage.addTutorialEffect(std::make_shared<appearances::TTutorialFieldEffectInstance>(
        factory->getAppearanceType(appearances::EAppearanceKind::EFFECT, 3), TWorldMapCoordinate(100, 100, 7), 0,
        appearances::TAnimationInfo { 0 }));
    storage.addEffect(effectAt({ 100, 100, 7 }));
    storage.advance(100000);
    EXPECT_EQ(storage.getEffectCount(), 1u);
    // The stop takes effect at once, with no further advance.
    storage.stopTutorialEffects();
    EXPECT_EQ(storage.getEffectCount(), 0u);
}

} // namespace quarn::effects::tests
