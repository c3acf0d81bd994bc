/*
 * Checks the clocks and the ring-buffer stopwatch, mostly against a fake clock that the tests
 * advance by hand, so the expected times are exact. The plain clock service runs on real time and
 * can only be held to bounds. The time-lapse clock turns the fake clock's progress into its own
 * time by speed, pauses and resets. The stopwatch measures how far the fake clock moved between
 * start and stop.
 */
#include "shared/TClockService.h"
#include "shared/TRingBufferStopWatch.h"
#include "shared/TTimeLapseClockService.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

using quarn::testsupport::TFakeClockService;
using shared::TRingBufferStopWatch;
using shared::TTimeLapseClockService;

namespace {
constexpr int64_t second = 1000000000;
}

// The offset is in milliseconds: 5000 must show as at least 5,000,000,000 ns. The upper bound of
// an hour shows that the count starts near the offset and not at a wall-clock epoch.
TEST(TClockService, CountsFromItsOffsetAndDerivesTheCoarserUnits)
{
    shared::TClockService clock(5000);
    const int64_t nanoseconds = clock.nanoseconds();
    EXPECT_GE(nanoseconds, 5000 * int64_t(1000000));
    EXPECT_LT(nanoseconds, 3600 * second);
    const int64_t milliseconds = clock.milliseconds();
    EXPECT_GE(milliseconds, 5000);
    // Read after the milliseconds, so it may be later but not earlier: 5003 ms allows any value
    // from 5003000 µs up.
    EXPECT_GE(clock.microseconds(), milliseconds * 1000);
    EXPECT_TRUE(clock.currentDateTime().isValid());
}

TEST(TTimeLapseClockService, RunsAtItsSpeedAndPausesWithoutJumps)
{
    auto real = std::make_shared<TFakeClockService>(7 * second);
    TTimeLapseClockService clock(real);
    EXPECT_EQ(clock.baseNanoseconds(), 7 * second);
    EXPECT_EQ(clock.nanoseconds(), 7 * second);

    clock.setSpeed(2.0);
    real->advanceNanoseconds(second);
    EXPECT_EQ(clock.nanoseconds(), 9 * second);

    clock.pause();
    real->advanceNanoseconds(5 * second);
    EXPECT_EQ(clock.nanoseconds(), 9 * second);

    clock.resume();
    // Read before the real clock moves again, so the five paused seconds would show here as a
    // jump.
    EXPECT_EQ(clock.nanoseconds(), 9 * second);
    real->advanceNanoseconds(second);
    // Resuming brings back speed 2.0, so one real second adds two: 9 s becomes 11 s.
    EXPECT_EQ(clock.nanoseconds(), 11 * second);
    EXPECT_EQ(clock.milliseconds(), 11000);
    EXPECT_EQ(clock.microseconds(), 11000000);
}

TEST(TTimeLapseClockService, SpeedChangeAccountsTheTimeBeforeIt)
{
    auto real = std::make_shared<TFakeClockService>();
    TTimeLapseClockService clock(real);
    real->advanceNanoseconds(second);
    clock.setSpeed(1.0); // unchanged: nothing happens
    clock.setSpeed(0.5);
    real->advanceNanoseconds(2 * second);
    // One second at 1.0 plus two at 0.5 gives 2 s.
    EXPECT_EQ(clock.nanoseconds(), 2 * second);

    // Pausing an already stopped clock keeps the saved speed of the earlier pause.
    clock.pause();
    clock.setSpeed(0.0);
    clock.pause();
    real->advanceNanoseconds(second);
    clock.resume();
    real->advanceNanoseconds(2 * second);
    // The second at speed 0 adds nothing; after the resume two seconds at the saved 0.5 add one.
    EXPECT_EQ(clock.nanoseconds(), 3 * second);

    // Sets the reading itself: the result is 10 s, not 3 s plus 10 s.
    clock.setElapsedNanoseconds(10 * second);
    EXPECT_EQ(clock.nanoseconds(), 10 * second);
}

TEST(TTimeLapseClockService, ShowsTheRecordedWallClockTime)
{
    // Starts at 123 ns so that a clock adding the real clock's own reading, not just its progress,
    // could differ.
    auto real = std::make_shared<TFakeClockService>(123);
    TTimeLapseClockService clock(real);
    const QDateTime start(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    clock.setStartDateTime(start);
    real->advanceMilliseconds(1500);
    EXPECT_EQ(clock.currentDateTime().toMSecsSinceEpoch(), start.toMSecsSinceEpoch() + 1500);
}

TEST(TRingBufferStopWatch, KeepsTheLastDurationsAndIgnoresStopsWithoutStart)
{
    auto clock = std::make_shared<TFakeClockService>();
    TRingBufferStopWatch watch(10, clock);
    watch.stop();
    EXPECT_TRUE(watch.durations().empty());
    // Without durations the mean is 0, with no division by the count.
    EXPECT_EQ(watch.meanDuration(), 0);

    // Eleven rounds for ten places: durations 1 to 11 go in and the 1 is pushed out. The second
    // stop in each round must record nothing.
    for (int64_t i = 1; i <= 11; ++i) {
        watch.start();
        clock->advanceNanoseconds(i);
        watch.stop();
        watch.stop();
    }
    const std::vector<int64_t> expected { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    EXPECT_EQ(watch.durations(), expected);
    // 65 / 10, in whole nanoseconds: of the kept durations only, not of the one pushed out.
    EXPECT_EQ(watch.meanDuration(), 6);
}
