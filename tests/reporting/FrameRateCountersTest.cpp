// The two frame-rate counters on a clock the test moves by hand.
#include "reporting/TFPSCounter.h"
#include "reporting/TSlidingFPSCounter.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

using quarn::testsupport::TFakeClockService;
using systemsurvey::TFPSCounter;
using systemsurvey::TSlidingFPSCounter;

TEST(TFPSCounter, ShortestLongestAndAverageFrame)
{
    auto clock = std::make_shared<TFakeClockService>(5000000000);
    TFPSCounter counter(clock);
    for (const int64_t gapMs : { 0, 16, 40 }) {
        clock->advanceMilliseconds(gapMs);
        counter.startNewFrame();
    }
    EXPECT_EQ(counter.frameCount(), 3u);
    EXPECT_EQ(counter.elapsedNanoseconds(), 56000000);
    EXPECT_DOUBLE_EQ(counter.maximumFPS(), 62.5);
    EXPECT_DOUBLE_EQ(counter.minimumFPS(), 25.0);
    EXPECT_DOUBLE_EQ(counter.averageFPS(), 1e9 / 28000000.0);
}

TEST(TFPSCounter, FewFramesGiveZeroRatesWithoutDividingByZero)
{
    auto clock = std::make_shared<TFakeClockService>(1000);
    TFPSCounter counter(clock);
    EXPECT_EQ(counter.frameCount(), 0u);
    EXPECT_LT(counter.maximumFPS(), 1e-9);
    EXPECT_EQ(counter.minimumFPS(), 0.0);
    EXPECT_EQ(counter.averageFPS(), 0.0);

    counter.startNewFrame();
    EXPECT_EQ(counter.frameCount(), 1u);
    EXPECT_EQ(counter.elapsedNanoseconds(), 0);
    EXPECT_EQ(counter.minimumFPS(), 0.0);
    EXPECT_EQ(counter.averageFPS(), 0.0);

    // Two frames in the same nanosecond: a zero duration counts as 0 frames per second.
    counter.startNewFrame();
    EXPECT_EQ(counter.maximumFPS(), 0.0);
    EXPECT_EQ(counter.averageFPS(), 0.0);
    EXPECT_EQ(counter.fpsFromDuration(0), 0.0);
    EXPECT_DOUBLE_EQ(counter.fpsFromDuration(20000000), 50.0);
}

TEST(TFPSCounter, ResetStartsAfresh)
{
    auto clock = std::make_shared<TFakeClockService>();
    TFPSCounter counter(clock);
    counter.startNewFrame();
    clock->advanceMilliseconds(100);
    counter.startNewFrame();
    counter.reset();
    EXPECT_EQ(counter.frameCount(), 0u);
    EXPECT_EQ(counter.elapsedNanoseconds(), 0);

    // The gaps before the reset no longer count; the first frame after it starts the period.
    clock->advanceMilliseconds(1000);
    counter.startNewFrame();
    clock->advanceMilliseconds(20);
    counter.startNewFrame();
    EXPECT_EQ(counter.elapsedNanoseconds(), 20000000);
    EXPECT_DOUBLE_EQ(counter.maximumFPS(), 50.0);
    EXPECT_DOUBLE_EQ(counter.minimumFPS(), 50.0);
    EXPECT_DOUBLE_EQ(counter.averageFPS(), 50.0);
}

TEST(TSlidingFPSCounter, SteadyRateIsShownFromTheSecondClockSecondAndChangesOnlyWhenASecondBegins)
{
    auto clock = std::make_shared<TFakeClockService>();
    clock->setNanoseconds(int64_t(10200) * 1000000); // 200 ms into a clock second
    TSlidingFPSCounter counter(1000, clock);
    EXPECT_EQ(counter.framesPerSecond(), 0.0);
    EXPECT_EQ(counter.lastFrameDurationMs(), 0);

    // 60 frames per second (16, 17, 17 ms), then from 13.5 s on 40 frames per second.
    int64_t now = 10200;
    int frame = 0;
    const auto nextFrame = [&] {
        now += now >= 13500 ? 25 : (frame++ % 3 == 0 ? 16 : 17);
        clock->setNanoseconds(now * 1000000);
        counter.countFrame();
    };
    counter.countFrame();
    for (nextFrame(); now < 11000; nextFrame())
        EXPECT_EQ(counter.framesPerSecond(), 0.0) << "at " << now;
    // The first frame of the next clock second shows the rate.
    EXPECT_GT(counter.framesPerSecond(), 0.0);

    double shown = counter.framesPerSecond();
    while (now < 17500) {
        const int64_t before = now;
        nextFrame();
        if (counter.framesPerSecond() != shown) {
            EXPECT_NE(now / 1000, before / 1000) << "rate changed within a clock second at " << now;
            shown = counter.framesPerSecond();
        }
        if (now >= 12000 && now < 13500) {
            EXPECT_GE(shown, 59.0) << "at " << now;
            EXPECT_LE(shown, 60.5) << "at " << now;
        }
        if (now >= 15000) {
            EXPECT_DOUBLE_EQ(shown, 40.0) << "at " << now;
        }
        EXPECT_EQ(counter.lastFrameDurationMs(), now - before);
    }
}

TEST(TSlidingFPSCounter, OnlyTheFramesOfTheWindowCountAfterAPause)
{
    auto clock = std::make_shared<TFakeClockService>();
    TSlidingFPSCounter counter(1000, clock);
    int64_t now = 0;
    const auto frameAt = [&](int64_t ms) {
        now = ms;
        clock->setNanoseconds(now * 1000000);
        counter.countFrame();
    };
    for (int64_t t = 0; t < 1000; t += 10)
        frameAt(t); // 100 frames per second during the first second
    frameAt(1000);
    EXPECT_NEAR(counter.framesPerSecond(), 100.0, 0.5);

    // A long pause: the frame after it recomputes at once, and the old frames fell out of the window.
    frameAt(5000);
    EXPECT_EQ(counter.lastFrameDurationMs(), 4000);
    EXPECT_DOUBLE_EQ(counter.framesPerSecond(), 1000.0 / 4000.0);
    frameAt(5500);
    EXPECT_DOUBLE_EQ(counter.framesPerSecond(), 1000.0 / 4000.0); // same clock second: unchanged
    frameAt(6100);
    // 5000 fell out (5000 + 1000 < 6100); 5500 and 6100 remain.
    EXPECT_DOUBLE_EQ(counter.framesPerSecond(), 1000.0 / 600.0);
}
