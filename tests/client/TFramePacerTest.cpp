/*
 * Drives the frame pacer with a fake clock and checks, tick by tick, whether it starts a frame,
 * asks for a timer or asks for a short sleep. Each tick sets the time, calls pace() with the
 * limit, and calls startFrame() only when a frame really begins. The pacer keeps its grid between
 * calls, so the ticks of a case build on each other.
 */
#include "client/TFramePacer.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

#include <vector>

using quarn::client::TFramePacer;
using Action = TFramePacer::EAction;

namespace {

// One tick: the clock reads `at` microseconds, the limit is `limit`; when the pacer says go (or sleep), the frame
// is started at `at` plus the sleep.
struct TPacerTick {
    int64_t at;
    uint8_t limit;
    // The unit of the amount depends on the action: milliseconds for a timer, microseconds for a
    // sleep, 0 for go.
    TFramePacer::TDecision expected;
};

// The ticks run in order on one pacer, so inserting or moving one changes what the later ones
// should expect.
struct TPacerCase {
    const char* name;
    std::vector<TPacerTick> ticks;
};

constexpr int64_t t0 = 5000000;
// One second of 1,000,000 us divided by 60, with the fraction dropped.
constexpr int64_t period60 = 16666;

} // namespace

TEST(TFramePacerTest, TicksFollowTheGridOfTheLimit)
{
    // The timers expected here are one whole millisecond shorter than the wait: 16666 us left
    // gives 15, 6666 gives 5 and 2000 gives 1. The last stretch is left to a sleep of exact
    // length, such as 16666 - 15500 = 1166 us.
    const TPacerCase cases[] = {
        { "the first paced tick waits a whole period; then a timer, then a short sleep",
            { { t0, 60, { Action::Timer, 15 } }, { t0 + period60, 60, { Action::Go, 0 } },
                { t0 + period60 + 10000, 60, { Action::Timer, 5 } },
                { t0 + period60 + 15500, 60, { Action::Sleep, 1166 } } } },
        { "waits of 2000 to 2999 us take a 1 ms timer, shorter ones are slept",
            { { t0, 60, { Action::Timer, 15 } }, { t0 + period60 - 2999, 60, { Action::Timer, 1 } },
                { t0 + period60 - 2000, 60, { Action::Timer, 1 } },
                { t0 + period60 - 1999, 60, { Action::Sleep, 1999 } } } },
        { "255 frames per second give a period of 3921 us",
            { { t0, 255, { Action::Timer, 2 } }, { t0 + 3920, 255, { Action::Sleep, 1 } },
                { t0 + 2 * 3921, 255, { Action::Go, 0 } } } },
        { "a frame 2.5 periods late snaps to the grid, so the next one is not shifted",
            { { t0, 60, { Action::Timer, 15 } }, { t0 + period60, 60, { Action::Go, 0 } },
                { t0 + period60 + period60 * 5 / 2, 60, { Action::Go, 0 } },
                // Started at t0 + 3 periods, not at the late moment: 10,000 us after that start waits 5 ms.
                { t0 + 3 * period60 + 10000, 60, { Action::Timer, 5 } } } },
        { "changing the limit re-anchors: that tick waits a whole new period",
            { { t0, 30, { Action::Timer, 32 } }, { t0 + 33333, 30, { Action::Go, 0 } },
                { t0 + 40000, 60, { Action::Timer, 15 } }, { t0 + 40000 + period60, 60, { Action::Go, 0 } } } },
        { "a limit of 0 never waits, and leaving it re-anchors",
            { { t0, 0, { Action::Go, 0 } }, { t0 + 1, 0, { Action::Go, 0 } }, { t0 + 2, 60, { Action::Timer, 15 } } } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto clock = std::make_shared<quarn::testsupport::TFakeClockService>();
        TFramePacer pacer(clock);
        for (const auto& tick : testCase.ticks) {
            SCOPED_TRACE(tick.at - t0);
            // The table is in microseconds, the clock in nanoseconds.
            clock->setNanoseconds(tick.at * 1000);
            const TFramePacer::TDecision decision = pacer.pace(tick.limit);
            EXPECT_EQ(decision.action, tick.expected.action);
            EXPECT_EQ(decision.amount, tick.expected.amount);
            // A timer means that no frame starts yet; the next tick asks again against the same
            // grid.
            if (decision.action == Action::Timer)
                continue;
            // Stands in for the real sleep. It has to come before startFrame(), which would
            // otherwise see the time before the wait.
            if (decision.action == Action::Sleep)
                clock->advanceNanoseconds(decision.amount * 1000);
            pacer.startFrame();
        }
    }
}

TEST(TFramePacerTest, PeriodIsTheWholeMicrosecondsOfOneFrame)
{
    auto clock = std::make_shared<quarn::testsupport::TFakeClockService>();
    TFramePacer pacer(clock);
    const struct {
        uint8_t limit;
        int64_t period;
    } cases[] = { { 1, 1000000 }, { 30, 33333 }, { 60, 16666 }, { 255, 3921 }, { 0, 0 } };
    for (const auto& testCase : cases) {
        // Called only so that the pacer takes over the limit; the decision does not matter here. A
        // limit of 0 must give a period of 0 and not a division by zero.
        pacer.pace(testCase.limit);
        EXPECT_EQ(pacer.periodMicroseconds(), testCase.period) << int(testCase.limit);
    }
}
