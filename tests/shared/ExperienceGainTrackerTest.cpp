/*
 * Checks that the gain tracker reports a change against the value it was last given, and that the
 * null versions report no change and no gain.
 */
#include "shared/TExperienceGainChangeTracker.h"
#include "shared/TNullExperienceGainChangeTracker.h"
#include "shared/TNullExperiencePerHourProvider.h"

#include <gtest/gtest.h>

#include <cmath>

using quarn::shared::TExperienceGainChangeTracker;

TEST(TExperienceGainChangeTracker, ReportsChangesAgainstTheLastValue)
{
    TExperienceGainChangeTracker tracker;
    // No change on the first call, so the tracker starts from 0.0.
    EXPECT_FALSE(tracker.updateExperienceGain(0.0));
    EXPECT_TRUE(tracker.updateExperienceGain(1.5));
    EXPECT_FALSE(tracker.updateExperienceGain(1.5));
    EXPECT_TRUE(tracker.updateExperienceGain(0.0));
    EXPECT_TRUE(tracker.updateExperienceGain(std::nan("")));
    // NaN is unequal to itself, so even a repeated NaN counts as a change.
    EXPECT_TRUE(tracker.updateExperienceGain(std::nan("")));

    quarn::shared::TNullExperienceGainChangeTracker nullTracker;
    EXPECT_FALSE(nullTracker.updateExperienceGain(1.5));
}

TEST(TNullExperiencePerHourProvider, ReportsNoGain)
{
    const quarn::shared::TNullExperiencePerHourProvider provider;
    const quarn::shared::IExperiencePerHourProvider& source = provider;
    EXPECT_EQ(source.getExperiencePerHour(), 0.0);
    EXPECT_EQ(source.getExperiencePerMinute(), 0.0);
}
