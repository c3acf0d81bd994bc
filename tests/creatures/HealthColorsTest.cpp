/*
 * Checks the colour of a health bar for a ratio from 0 to 1, given as a float.
 */
#include "creatures/HealthColors.h"

#include <gtest/gtest.h>

// The lower end of each step belongs to it, so the colour changes exactly at 4, 10, 30, 60 and 95
// percent. Each pair of neighbouring cases covers one of these edges.
TEST(HealthColors, StepsByHealthPercent)
{
    const QColor nearlyDead(96, 0, 0);
    const QColor critical(192, 0, 0);
    const QColor low(192, 48, 48);
    const QColor half(192, 192, 0);
    const QColor high(96, 192, 96);
    const QColor full(0, 192, 0);
    const struct {
        int percent;
        QColor color;
    } cases[] = {
        { 0, nearlyDead },
        { 3, nearlyDead },
        { 4, critical },
        { 9, critical },
        { 10, low },
        { 29, low },
        { 30, half },
        { 59, half },
        { 60, high },
        { 94, high },
        // 0.95 in double precision lies above the float 0.95f: the comparison must stay in single precision.
        { 95, full },
        { 100, full },
    };
    for (const auto& testCase : cases) {
        // The division is done in float, as 95 / 100.0f then gives the same value as the literal
        // 0.95f.
        const QColor color = quarn::creatures::healthRatioColor(static_cast<float>(testCase.percent) / 100.0f);
        EXPECT_EQ(color, testCase.color) << testCase.percent;
        EXPECT_EQ(color.alpha(), 255);
    }
    // Whole percentages cannot come closer to an edge than 0.03, so these values test it directly.
    EXPECT_EQ(quarn::creatures::healthRatioColor(0.0399f), nearlyDead);
    EXPECT_EQ(quarn::creatures::healthRatioColor(0.04f), critical);
    EXPECT_EQ(quarn::creatures::healthRatioColor(0.95f), full);
}
