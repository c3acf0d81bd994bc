/*
 * Drives the ambient light by explicit frame times and reads back level, colour and time of day.
 * The constructor's number is the time in milliseconds for a walk over all 255 units, so 10200
 * gives 40 ms per unit. Setting a light gives the target, and advancing the frame time moves the
 * shown light towards it.
 */
#include "worldmap/TAmbientLightStorage.h"

#include <gtest/gtest.h>

namespace quarn::worldmap::tests {

TEST(TAmbientLightStorage, TheFirstLightShowsAtOnceAndLaterOnesWalkOneUnitPer40Milliseconds)
{
    TAmbientLightStorage storage(10200);
    EXPECT_EQ(storage.getEffectiveAmbientColor(), QColor(0, 0, 0));
    storage.setAmbientLight({ 0, QColor(255, 255, 255) });
    EXPECT_EQ(storage.getAmbientLight().level, 0);
    storage.setAmbientLight({ 255, QColor(255, 255, 255) });
    // One millisecond short of a unit: 39 shows nothing yet, 40 gives level 1 and 400 gives level
    // 10.
    storage.advanceToFrameTime(39);
    EXPECT_EQ(storage.getAmbientLight().level, 0);
    storage.advanceToFrameTime(40);
    EXPECT_EQ(storage.getAmbientLight().level, 1);
    storage.advanceToFrameTime(400);
    EXPECT_EQ(storage.getAmbientLight().level, 10);
    // A gap longer than the transition counts as one whole transition.
    storage.advanceToFrameTime(100000);
    EXPECT_EQ(storage.getAmbientLight().level, 255);
}

TEST(TAmbientLightStorage, ATimeStampBeforeTheLastCountsAsNoTime)
{
    TAmbientLightStorage storage(10200);
    storage.setAmbientLight({ 0, QColor(0, 0, 0) });
    storage.setAmbientLight({ 100, QColor(0, 0, 0) });
    storage.advanceToFrameTime(1000);
    EXPECT_EQ(storage.getAmbientLight().level, 25);
    // Going back adds no light, but 500 becomes the new reference: 580 is then 80 ms later, two
    // units, and 25 becomes 27.
    storage.advanceToFrameTime(500);
    EXPECT_EQ(storage.getAmbientLight().level, 25);
    storage.advanceToFrameTime(580);
    EXPECT_EQ(storage.getAmbientLight().level, 27);
}

TEST(TAmbientLightStorage, WithoutATransitionEveryLightShowsAtOnce)
{
    TAmbientLightStorage storage(0);
    storage.setAmbientLight({ 10, QColor(10, 10, 10) });
    storage.setAmbientLight({ 200, QColor(20, 30, 40) });
    EXPECT_EQ(storage.getAmbientLight().level, 200);
    storage.advanceToFrameTime(5000);
    EXPECT_EQ(storage.getAmbientLight().color, QColor(20, 30, 40));
}

// With 255 ms the pace is one unit per millisecond. After 3 ms red has stopped at its target 12,
// while blue has gone from 30 to 27 on its way to 25.
TEST(TAmbientLightStorage, EachColourComponentWalksOnItsOwn)
{
    TAmbientLightStorage storage(255);
    storage.setAmbientLight({ 50, QColor(10, 20, 30) });
    storage.setAmbientLight({ 50, QColor(12, 20, 25) });
    storage.advanceToFrameTime(1);
    EXPECT_EQ(storage.getAmbientLight().color, QColor(11, 20, 29));
    storage.advanceToFrameTime(3);
    EXPECT_EQ(storage.getAmbientLight().color, QColor(12, 20, 27));
    EXPECT_EQ(storage.getAmbientLight().level, 50);
}

TEST(TAmbientLightStorage, TheEffectiveColourIsScaledByTheLevel)
{
    TAmbientLightStorage storage(10200);
    storage.setAmbientLight({ 128, QColor(255, 255, 255) });
    EXPECT_EQ(storage.getEffectiveAmbientColor(), QColor(128, 128, 128));
}

TEST(TAmbientLightStorage, TheTimeOfDayRunsOneDayPerHourOfFrameTime)
{
    TAmbientLightStorage storage(10200);
    storage.advanceToFrameTime(1000);
    storage.setNormalizedTimeOfDay(0.5f);
    EXPECT_FLOAT_EQ(storage.getInterpolatedTimeOfDay(), 0.5f);
    // Half an hour is half a day here, so 0.5 grows to 1.0, counted from the frame time at which
    // the value was set.
    storage.advanceToFrameTime(1000 + 30 * 60 * 1000);
    EXPECT_FLOAT_EQ(storage.getInterpolatedTimeOfDay(), 1.0f);
}

} // namespace quarn::worldmap::tests
