/*
 * Checks a single rising number: when two of them merge, how their sum is limited, and when one is
 * finished. Durations are static and shared by all numbers, so a test that changes them has to put
 * them back.
 */
#include "effects/TNumericalEffect.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarn::effects::tests {

TEST(TNumericalEffect, NumbersOfOneColourOnOneFieldMergeWithinTheWindow)
{
    const worldmap::TWorldMapCoordinate field(10, 10, 7);
    TNumericalEffect first(field, 30, Qt::red, 1000);
    EXPECT_EQ(first.getText(), "30");
    // The starts are 50 ms apart, and the field and colour match.
    EXPECT_TRUE(first.mergeIfPossible(TNumericalEffect(field, 12, Qt::red, 1050)));
    EXPECT_EQ(first.getValue(), 42);
    EXPECT_EQ(first.getText(), "42") << "the shown text follows the sum";
    // 150 ms after the first start is too late. The next two fail on colour and on floor alone, as
    // their start times are equal.
    EXPECT_FALSE(first.mergeIfPossible(TNumericalEffect(field, 5, Qt::red, 1150)));
    EXPECT_FALSE(first.mergeIfPossible(TNumericalEffect(field, 5, Qt::blue, 1000)));
    EXPECT_FALSE(first.mergeIfPossible(TNumericalEffect({ 10, 10, 6 }, 5, Qt::red, 1000)));
    EXPECT_EQ(first.getValue(), 42);
}

// One damage message can carry a primary and a secondary value of any 32-bit size, of one colour on one field.
TEST(TNumericalEffect, AMergedSumStopsAtTheEndsOfTheRange)
{
    constexpr int32_t largest = std::numeric_limits<int32_t>::max();
    constexpr int32_t smallest = std::numeric_limits<int32_t>::min();
    struct TCase {
        int32_t first;
        int32_t second;
        int32_t sum;
    };
    // The sum is clamped instead of wrapping around. Opposite ends need no clamp: 2147483647 -
    // 2147483648 = -1.
    for (const TCase& merge : { TCase { largest, 1, largest }, TCase { largest, largest, largest },
             TCase { smallest, -1, smallest }, TCase { smallest, smallest, smallest }, TCase { largest, smallest, -1 },
             TCase { largest - 5, 3, largest - 2 } }) {
        TNumericalEffect shown({ 5, 5, 7 }, merge.first, Qt::red, 0);
        // A clamped merge still reports success.
        ASSERT_TRUE(shown.mergeIfPossible(TNumericalEffect({ 5, 5, 7 }, merge.second, Qt::red, 0)));
        EXPECT_EQ(shown.getValue(), merge.sum) << merge.first << " + " << merge.second;
        EXPECT_EQ(shown.getText(), QString::number(merge.sum));
    }
}

TEST(TNumericalEffect, ANumberRisesForTheDisplayDuration)
{
    TNumericalEffect number({ 1, 1, 7 }, 7, Qt::white, 2000);
    EXPECT_FALSE(number.isFinished());
    EXPECT_FALSE(number.advance(2500));
    EXPECT_DOUBLE_EQ(number.getProgress(), 0.5);
    EXPECT_TRUE(number.advance(3000));
    EXPECT_TRUE(number.isFinished());
    // Only the call that reaches the end returns true; later calls return false.
    EXPECT_FALSE(number.advance(3100));
}

TEST(TNumericalEffect, DurationsComeFromTheConfiguration)
{
    TNumericalEffect::setDurations(400, 20);
    TNumericalEffect number({ 1, 1, 7 }, 7, Qt::white, 0);
    // The window is exclusive: 20 ms apart no longer merges when it is set to 20.
    EXPECT_FALSE(number.canMergeWith(TNumericalEffect({ 1, 1, 7 }, 1, Qt::white, 20)));
    EXPECT_TRUE(number.advance(400));
    // The expectations above do not abort the test, so this line is reached even when one fails.
    TNumericalEffect::setDurations(1000, 100);
}

} // namespace quarn::effects::tests
