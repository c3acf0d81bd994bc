#include "effects/TNumericalEffect.h"

#include <gtest/gtest.h>

namespace quarn::effects::tests {

TEST(TNumericalEffect, NumbersOfOneColourOnOneFieldMergeWithinTheWindow)
{
    const worldmap::TWorldMapCoordinate field(10, 10, 7);
    TNumericalEffect first(field, 30, Qt::red, 1000);
    EXPECT_EQ(first.getText(), "30");
    EXPECT_TRUE(first.mergeIfPossible(TNumericalEffect(field, 12, Qt::red, 1050)));
    EXPECT_EQ(first.getValue(), 42);
    EXPECT_EQ(first.getText(), "42") << "the shown text follows the sum";
    EXPECT_FALSE(first.mergeIfPossible(TNumericalEffect(field, 5, Qt::red, 1150)));
    EXPECT_FALSE(first.mergeIfPossible(TNumericalEffect(field, 5, Qt::blue, 1000)));
    EXPECT_FALSE(first.mergeIfPossible(TNumericalEffect({ 10, 10, 6 }, 5, Qt::red, 1000)));
    EXPECT_EQ(first.getValue(), 42);
}

TEST(TNumericalEffect, ANumberRisesForTheDisplayDuration)
{
    TNumericalEffect number({ 1, 1, 7 }, 7, Qt::white, 2000);
    EXPECT_FALSE(number.isFinished());
    EXPECT_FALSE(number.advance(2500));
    EXPECT_DOUBLE_EQ(number.getProgress(), 0.5);
    EXPECT_TRUE(number.advance(3000));
    EXPECT_TRUE(number.isFinished());
    EXPECT_FALSE(number.advance(3100));
}

TEST(TNumericalEffect, DurationsComeFromTheConfiguration)
{
    TNumericalEffect::setDurations(400, 20);
    TNumericalEffect number({ 1, 1, 7 }, 7, Qt::white, 0);
    EXPECT_FALSE(number.canMergeWith(TNumericalEffect({ 1, 1, 7 }, 1, Qt::white, 20)));
    EXPECT_TRUE(number.advance(400));
    TNumericalEffect::setDurations(1000, 100);
}

} // namespace quarn::effects::tests
