// The experience a level takes: 100 * (L^3 - 6L^2 + 17L - 12) / 6 minus what the player has.
#include "game/ExperienceForLevel.h"

#include <gtest/gtest.h>

namespace {

// With no experience yet, the result is the level's whole threshold. Level 4 by the formula: 64 -
// 96 + 68 - 12 = 24, and 100 * 24 / 6 = 400.
TEST(ExperienceForLevel, LevelExperienceFromZeroExperience)
{
    struct TCase {
        uint16_t level;
        int64_t levelExperience;
    };
    // Level 508 is the first whose threshold exceeds a signed 32-bit integer (2,147,483,647), and
    // 65535 is the highest level a uint16_t holds.
    const TCase cases[] = {
        { 1, 0 },
        { 2, 100 },
        { 3, 200 },
        { 4, 400 },
        { 5, 800 },
        { 6, 1500 },
        { 7, 2600 },
        { 8, 4200 },
        { 9, 6400 },
        { 10, 9300 },
        { 20, 98800 },
        { 50, 1847300 },
        { 100, 15694800 },
        { 101, 16180000 },
        { 200, 129389800 },
        { 508, 2159279200 },
        { 1000, 16566949800 },
        { 65535, 4690605401701800 },
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(quarn::game::getExperienceStillNeededForLevel(testCase.level, 0), testCase.levelExperience)
            << testCase.level;
}

TEST(ExperienceForLevel, WhatIsMissingUntilALevel)
{
    struct TCase {
        uint16_t level;
        int64_t experience;
        int64_t missing;
    };
    // The result stops at zero: 150 experience against a threshold of 100 gives 0, not -50.
    // Negative experience adds to what is missing, as in 0 - (-500) = 500. Level 101 from the
    // level 100 threshold leaves 16180000 - 15694800 = 485200.
    const TCase cases[] = {
        { 2, 99, 1 },
        { 2, 100, 0 },
        { 2, 150, 0 },
        { 101, 15694800, 485200 },
        // Level 0 takes -200: what a caller gets for level 65,535 plus one in 16 bits.
        { 0, -200, 0 },
        { 0, -201, 1 },
        { 1, -500, 500 },
        { 1, 0, 0 },
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(quarn::game::getExperienceStillNeededForLevel(testCase.level, testCase.experience), testCase.missing)
            << testCase.level << " " << testCase.experience;
}

} // namespace
