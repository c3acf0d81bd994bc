/*
 * Draws from the shared generator through its four range methods. Integer ranges include both
 * ends, a range of one value returns that value, and a reversed range throws
 * std::invalid_argument.
 */
#include "shared/TRandomNumberGenerator.h"

#include <gtest/gtest.h>

#include <set>

using shared::getRandomNumberGenerator;

TEST(TRandomNumberGenerator, RangesIncludeBothEnds)
{
    auto generator = getRandomNumberGenerator();
    EXPECT_EQ(generator, getRandomNumberGenerator());
    EXPECT_EQ(generator->randomInt(5, 5), 5);
    EXPECT_EQ(generator->randomFloat(1.0f, 1.0f), 1.0f);

    std::set<int> ints;
    std::set<int64_t> int64s;
    std::set<uint32_t> uints;
    // With seven equally likely values, the chance that a given one never shows up in 2000 draws
    // is (6/7)^2000, so the full-set checks below do not fail by bad luck.
    for (int i = 0; i < 2000; ++i) {
        ints.insert(generator->randomInt(-3, 3));
        int64s.insert(generator->randomInt64(int64_t(1) << 40, (int64_t(1) << 40) + 2));
        uints.insert(generator->randomUInt(4294967294u, 4294967295u));
        const float value = generator->randomFloat(-1.0f, 2.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LT(value, 2.0f);
    }
    EXPECT_EQ(ints, (std::set<int> { -3, -2, -1, 0, 1, 2, 3 }));
    EXPECT_EQ(int64s.size(), 3u);
    EXPECT_EQ(uints.size(), 2u);
}

TEST(TRandomNumberGenerator, ReversedRangeIsRejected)
{
    auto generator = getRandomNumberGenerator();
    EXPECT_THROW(generator->randomInt(2, 1), std::invalid_argument);
    EXPECT_THROW(generator->randomInt64(2, 1), std::invalid_argument);
    EXPECT_THROW(generator->randomUInt(2, 1), std::invalid_argument);
    EXPECT_THROW(generator->randomFloat(2.0f, 1.0f), std::invalid_argument);
}
