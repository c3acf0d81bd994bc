// The frame-rate and latency overlay: the latency rating, the per-frame refresh that announces
// only what changed, the hotkey that shows and hides it, and the item it writes into.
#include "gamewindow/hud/TFPSLatencyIndicatorController.h"

#include "config/TClientOptions.h"
#include "input/TGameActionSimple.h"
#include "reporting/TSlidingFPSCounter.h"

#include "HudTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using quarn::gamewindow::TFPSLatencyIndicatorController;
using quarn::gamewindow::hudtest::THudTestSession;

namespace {

// The counter reads a fake clock that moves only when a test advances it, so the frame rate is
// exact. The controller gets the options and the counter once, but the session anew with each
// refresh, which lets a test change the session's fields between two frames.
class FpsLatencyIndicator : public ::testing::Test {
protected:
    std::shared_ptr<quarn::testsupport::TFakeClockService> clock
        = std::make_shared<quarn::testsupport::TFakeClockService>();
    // The counter looks at a window of 1000 ms and shares the fixture's clock, so a test moves its
    // time from outside.
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> counter
        = std::make_shared<systemsurvey::TSlidingFPSCounter>(1000, clock);
    std::shared_ptr<quarn::config::TClientOptions> options = std::make_shared<quarn::config::TClientOptions>();
    quarn::gamewindow::hudtest::THudTables tables;
    THudTestSession session { &tables.spells, &tables.abilities };
    TFPSLatencyIndicatorController controller { options, counter };
};

TEST_F(FpsLatencyIndicator, LatencyIsRatedInThreeStepsOnceMeasured)
{
    struct TCase {
        int64_t latency;
        bool measured;
        const char* state;
    };
    // The limits belong to the higher step: 199 is low and 200 medium, 499 is medium and 500 high.
    // A latency that isn't measured yet is "measuring" whatever the number says, even at 900.
    const TCase cases[] = {
        { 0, true, "low" },
        { 199, true, "low" },
        { 200, true, "medium" },
        { 499, true, "medium" },
        { 500, true, "high" },
        { 0, false, "measuring" },
        { 900, false, "measuring" },
    };
    for (const TCase& testCase : cases) {
        EXPECT_EQ(TFPSLatencyIndicatorController::rateLatency(testCase.latency, testCase.measured), testCase.state)
            << testCase.latency << " " << testCase.measured;
        session.latency = { ::shared::TMilliseconds(testCase.latency), testCase.measured };
        controller.updateFromFrame(session);
        EXPECT_EQ(controller.currentLatencyState(), testCase.state) << testCase.latency;
        // The number is passed on even while the state is "measuring".
        EXPECT_EQ(controller.currentLatency(), testCase.latency);
    }
}

TEST_F(FpsLatencyIndicator, AFrameAnnouncesOnlyWhatChanged)
{
    // The values before the first frame. The changes announced below are counted against them.
    EXPECT_EQ(controller.currentFrameRate(), "0.00");
    EXPECT_EQ(controller.currentLatencyState(), "low");
    // The spies are attached before any refresh, so each count covers everything announced in this
    // test.
    QSignalSpy frameRate(&controller, &TFPSLatencyIndicatorController::currentFrameRateChanged);
    QSignalSpy frameCount(&controller, &TFPSLatencyIndicatorController::currentFrameCountChanged);
    QSignalSpy latency(&controller, &TFPSLatencyIndicatorController::currentLatencyChanged);
    QSignalSpy state(&controller, &TFPSLatencyIndicatorController::currentLatencyStateChanged);
    QSignalSpy optimized(&controller, &TFPSLatencyIndicatorController::optimizedConnectionStabilityChanged);

    // Frames every 20 ms for a second of the clock: 50 per second.
    for (int frame = 0; frame <= 51; ++frame) {
        // Counted before the clock moves: the 52 frames fall at 0, 20 and so on up to 1020 ms,
        // which is more than the 1000 ms window covers.
        counter->countFrame();
        clock->advanceMilliseconds(20);
    }
    // The frame count comes from the session and not from the counter, so it is set by hand.
    session.frameCount = 52;
    // 230 lies in the middle step, so the number and the rating change in the same refresh.
    session.latency = { ::shared::TMilliseconds(230), true };
    options->setBoolOption(quarn::config::EClientOption::ConnectionStabilityOptimizationEnabled, true);
    controller.updateFromFrame(session);
    EXPECT_EQ(controller.currentFrameRate(), "50.00");
    EXPECT_EQ(controller.currentFrameCount(), "52");
    EXPECT_EQ(controller.currentLatency(), 230);
    EXPECT_EQ(controller.currentLatencyState(), "medium");
    EXPECT_TRUE(controller.isOptimizedConnectionStability());
    EXPECT_EQ(frameRate.count(), 1);
    EXPECT_EQ(frameCount.count(), 1);
    EXPECT_EQ(latency.count(), 1);
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(optimized.count(), 1);

    // The same values again: silence.
    controller.updateFromFrame(session);
    // Only the latency moves, within its rating.
    session.latency = { ::shared::TMilliseconds(240), true };
    // From 230 to 240 the rating stays medium, so the latency is announced a second time and the
    // state isn't.
    controller.updateFromFrame(session);
    EXPECT_EQ(frameRate.count(), 1);
    EXPECT_EQ(frameCount.count(), 1);
    EXPECT_EQ(latency.count(), 2);
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(optimized.count(), 1);
}

TEST_F(FpsLatencyIndicator, AReplayedSessionShowsMeasuring)
{
    // A plain IGameSession, without the latency the test session supplies.
    quarn::game::IGameSession replay;
    session.latency = { ::shared::TMilliseconds(120), true };
    controller.updateFromFrame(session);
    ASSERT_EQ(controller.currentLatencyState(), "low");
    // Comes after a measured session on purpose: the "low" from before must not stay on show.
    controller.updateFromFrame(replay);
    EXPECT_EQ(controller.currentLatencyState(), "measuring");
}

TEST_F(FpsLatencyIndicator, TheHotkeyActionTogglesVisibility)
{
    QSignalSpy visibility(&controller, &TFPSLatencyIndicatorController::visibilityChanged);
    // Another action type and a null action are both ignored. Only type 164 switches the overlay.
    controller.handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(163));
    controller.handleGameAction(nullptr);
    EXPECT_FALSE(controller.isVisible());
    EXPECT_EQ(visibility.count(), 0);

    controller.handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(164));
    EXPECT_TRUE(controller.isVisible());
    controller.handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(164));
    EXPECT_FALSE(controller.isVisible());
    // One signal for each switch, on and off, and none for the two ignored calls.
    EXPECT_EQ(visibility.count(), 2);
}

TEST_F(FpsLatencyIndicator, TheItemGetsTheControllerAndIsLetGoWhenDestroyed)
{
    // A plain object is enough, because the controller is stored in a dynamic property that any
    // QObject can hold.
    QObject kept;
    controller.setQuickItem(&kept);
    EXPECT_EQ(kept.property("controller").value<QObject*>(), &controller);

    {
        // Dies at the end of this block while the controller still has it as its item.
        QObject destroyed;
        controller.setQuickItem(&destroyed);
        // Taking a new item sets the property of the previous one to null, so only one item at a
        // time refers to the controller.
        EXPECT_EQ(kept.property("controller").value<QObject*>(), nullptr) << "the first item is released";
        EXPECT_EQ(destroyed.property("controller").value<QObject*>(), &controller);
    }
    // The destroyed item is forgotten: releasing touches nothing.
    controller.setQuickItem(nullptr);
    // An item that was released earlier can be taken again and gets the controller back.
    controller.setQuickItem(&kept);
    EXPECT_EQ(kept.property("controller").value<QObject*>(), &controller);
}

} // namespace
