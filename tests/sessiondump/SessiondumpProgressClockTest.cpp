#include "sessiondump/TSessiondumpProgressClockService.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

#include <limits>

using quarn::sessiondump::TSessiondumpProgressClockService;
using quarn::testsupport::TFakeClockService;

namespace {

struct ProgressClockRig {
    std::shared_ptr<TFakeClockService> real = std::make_shared<TFakeClockService>(int64_t(40) * 1000000000);
    TSessiondumpProgressClockService clock { real };
};

} // namespace

TEST(TSessiondumpProgressClockService, ANewClockStandsAtZeroUntilStarted)
{
    ProgressClockRig rig;
    EXPECT_FALSE(rig.clock.isProgressRunning());
    rig.real->advanceMilliseconds(700);
    EXPECT_EQ(rig.clock.progress(), 0);
    // The date-time runs while the progress stands.
    EXPECT_EQ(rig.clock.milliseconds(), 40700);

    rig.clock.startProgress();
    EXPECT_TRUE(rig.clock.isProgressRunning());
    EXPECT_EQ(rig.clock.progress(), 0);
    rig.real->advanceMilliseconds(250);
    EXPECT_EQ(rig.clock.progress(), 250);
}

TEST(TSessiondumpProgressClockService, PauseResumeAndSetKeepThePosition)
{
    ProgressClockRig rig;
    rig.clock.startProgress();
    rig.real->advanceMilliseconds(1000);

    rig.clock.pauseProgress();
    EXPECT_FALSE(rig.clock.isProgressRunning());
    rig.real->advanceMilliseconds(5000);
    EXPECT_EQ(rig.clock.progress(), 1000);
    rig.clock.pauseProgress(); // a second pause keeps the first position
    EXPECT_EQ(rig.clock.progress(), 1000);

    // While stopped, a set position is held and taken up by the resume.
    rig.clock.setProgress(3000);
    EXPECT_EQ(rig.clock.progress(), 3000);
    rig.clock.resumeProgress();
    EXPECT_TRUE(rig.clock.isProgressRunning());
    EXPECT_EQ(rig.clock.progress(), 3000);
    rig.real->advanceMilliseconds(10);
    EXPECT_EQ(rig.clock.progress(), 3010);
    rig.clock.resumeProgress(); // running already: no jump
    EXPECT_EQ(rig.clock.progress(), 3010);

    // While running, a set position moves the origin and the progress goes on from there.
    rig.clock.setProgress(500);
    rig.real->advanceMilliseconds(20);
    EXPECT_EQ(rig.clock.progress(), 520);
}

TEST(TSessiondumpProgressClockService, ProgressFollowsTheClockSpeed)
{
    ProgressClockRig rig;
    rig.clock.startProgress();
    rig.clock.setSpeed(4.0);
    rig.real->advanceMilliseconds(100);
    EXPECT_EQ(rig.clock.progress(), 400);

    // The speed pause stops date-time and progress alike; the speed resume goes on at 4.
    rig.clock.pause();
    EXPECT_EQ(rig.clock.speed(), 0.0);
    rig.real->advanceMilliseconds(100);
    EXPECT_EQ(rig.clock.progress(), 400);
    EXPECT_TRUE(rig.clock.isProgressRunning());
    rig.clock.resume();
    rig.real->advanceMilliseconds(50);
    EXPECT_EQ(rig.clock.progress(), 600);
}

TEST(TSessiondumpProgressClockService, ARestartFromARecordedTimeStampCountsFromZero)
{
    ProgressClockRig rig;
    rig.clock.startProgress();
    rig.real->advanceMilliseconds(900);
    // What the player does when a dump's header arrives.
    rig.clock.pause();
    rig.clock.setStartDateTime(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    rig.clock.setElapsedNanoseconds(0);
    rig.clock.startProgress();
    rig.clock.resume();
    EXPECT_EQ(rig.clock.progress(), 0);
    EXPECT_EQ(rig.clock.currentDateTime().toSecsSinceEpoch(), 1700000000);
    rig.real->advanceMilliseconds(2000);
    EXPECT_EQ(rig.clock.progress(), 2000);
    EXPECT_EQ(rig.clock.currentDateTime().toSecsSinceEpoch(), 1700000002);
}
