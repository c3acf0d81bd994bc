// The experience a level takes: 100 * (L^3 - 6L^2 + 17L - 12) / 6 minus what the player has.
#include "game/ExperienceForLevel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ExperienceForLevel, WhatIsMissingUntilALevel)
{
    struct TCase {
        uint16_t level;
        uint64_t experience;
        uint64_t missing;
    };
    const TCase cases[] = {
        { 0, 0, 0 },
        { 1, 0, 0 },
        { 2, 0, 100 },
        { 3, 150, 50 },
        { 8, 4199, 1 },
        { 8, 4200, 0 },
        { 8, 5000, 0 },
        { 10, 0, 9300 },
        { 100, 0, 15694800 },
        { std::numeric_limits<uint16_t>::max(), std::numeric_limits<uint64_t>::max(), 0 },
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(quarn::game::getExperienceStillNeededForLevel(testCase.level, testCase.experience), testCase.missing)
            << testCase.level << " " << testCase.experience;
}

} // namespace
