/*
 * Exercises a guard that sets a caller-owned flag for its lifetime and reports whether it was the
 * one to set it. Only a guard that acquired the flag clears it on destruction, so nested guards
 * leave it alone.
 */
#include "shared/TReentrancyGuard.h"

#include <gtest/gtest.h>

#include <functional>

TEST(TReentrancyGuard, OnlyTheOutermostCallHoldsTheFlag)
{
    uint8_t flag = 0;
    {
        shared::TReentrancyGuard outer(flag);
        EXPECT_TRUE(outer.isAcquired());
        EXPECT_EQ(flag, 1);
        {
            shared::TReentrancyGuard inner(flag);
            EXPECT_FALSE(inner.isAcquired());
        }
        // The re-entered call leaves the flag to the outer one.
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(flag, 0);
    shared::TReentrancyGuard again(flag);
    EXPECT_TRUE(again.isAcquired());
}

TEST(TReentrancyGuard, RecursiveCallIsSeenAsReentered)
{
    uint8_t flag = 0;
    std::vector<bool> acquired;
    std::function<void(int)> dispatch = [&](int depth) {
        shared::TReentrancyGuard guard(flag);
        acquired.push_back(guard.isAcquired());
        if (depth > 0)
            dispatch(depth - 1);
    };
    dispatch(2);
    // Depth 2 acquires the flag, and depths 1 and 0 run while that guard is still alive, so they
    // find it set.
    EXPECT_EQ(acquired, (std::vector<bool> { true, false, false }));
    EXPECT_EQ(flag, 0);
}

TEST(TReentrancyGuard, AnyNonZeroFlagCountsAsSet)
{
    // The value 7 must survive both construction and destruction, since a guard that did not
    // acquire may not write the flag.
    uint8_t flag = 7;
    {
        shared::TReentrancyGuard guard(flag);
        EXPECT_FALSE(guard.isAcquired());
    }
    EXPECT_EQ(flag, 7);
}
