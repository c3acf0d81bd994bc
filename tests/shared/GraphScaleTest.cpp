#include "shared/GraphScale.h"

#include <gtest/gtest.h>

TEST(GraphScale, BoundGrowsAndShrinksOnlyBeyondItsMargins)
{
    const struct {
        double maximum;
        double value;
        double expected;
    } cases[] = {
        { 100, 75, 100 }, // within the margin
        { 100, 100, 100 },
        { 100, 71.5, 100 }, // 1.4 times the value is just above the bound
        { 100, 50, 60 }, // well below: shrinks
        { 100, 60, 72 },
        { 100, 101, 122 }, // passes it: the ceiling of 121.2
        { 100, 0, 1 }, // never below 1
        { 0, 0, 0 },
        { 0, 0.5, 1 },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(quarn::shared::adjustGraphMaximum(testCase.maximum, testCase.value), testCase.expected)
            << testCase.maximum << " " << testCase.value;
}
