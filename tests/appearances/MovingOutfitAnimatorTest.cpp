/*
 * Pins down how a walking animation is paced by the duration of a step. Setting a step duration
 * fixes how long each phase lasts, and advancing to a timestamp then selects the phase and the
 * fraction of it already passed. Repeated steps of one duration form a continuous walk, and a
 * changed duration continues from the current place in the phase. Most tests use eight phases and
 * a 400 ms step, which makes 50 ms per phase.
 */
#include "appearances/TMovingOutfitAnimator.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn::animation::tests {

namespace {
constexpr int64_t minCycle = 280;
constexpr int64_t maxCycle = 720;

// The first sample is taken at `from` itself, and the animator keeps the state of the last one.
std::vector<int> phasesEvery(TMovingOutfitAnimator& animator, int64_t from, int64_t interval, int count)
{
    std::vector<int> phases;
    for (int index = 0; index < count; ++index) {
        animator.advance(from + index * interval);
        phases.push_back(animator.getPhase());
    }
    return phases;
}
} // namespace

TEST(MovingOutfitAnimator, PhaseDurationFollowsTheStepWithinTheCycleBounds)
{
    struct Case {
        int64_t stepDuration;
        int64_t phaseDuration;
    };
    // The step is first held between 280 and 720 and then divided by eight: 100 becomes 280 / 8 =
    // 35, and 1000 becomes 720 / 8 = 90.
    for (const auto& [stepDuration, phaseDuration] :
        { Case { 400, 50 }, Case { 100, 35 }, Case { 1000, 90 }, Case { 0, 35 } }) {
        TMovingOutfitAnimator animator(8, false, minCycle, maxCycle);
        animator.setStepDuration(stepDuration, 0);
        EXPECT_EQ(animator.getPhaseDuration(), phaseDuration) << "step " << stepDuration;
    }
}

TEST(MovingOutfitAnimator, WalksThroughItsPhasesFromTheStepStartAndWraps)
{
    TMovingOutfitAnimator animator(8, false, minCycle, maxCycle);
    animator.setStepDuration(400, 1000);
    // Before the step starts the walk stays on its first phase.
    EXPECT_EQ(phasesEvery(animator, 900, 50, 12), (std::vector<int> { 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1 }));
}

TEST(MovingOutfitAnimator, PingPongGoesThereAndBack)
{
    // One round is 0, 1, 2, 1: the end phases show once and the middle one twice, hence 400 / 4 =
    // 100.
    TMovingOutfitAnimator animator(3, true, minCycle, maxCycle);
    animator.setStepDuration(400, 0);
    // Four effective phases share the step.
    EXPECT_EQ(animator.getPhaseDuration(), 100);
    EXPECT_EQ(phasesEvery(animator, 0, 100, 7), (std::vector<int> { 0, 1, 2, 1, 0, 1, 2 }));
}

TEST(MovingOutfitAnimator, ANewPhaseCountKeepsThePingPongPacing)
{
    TMovingOutfitAnimator animator(3, true, minCycle, maxCycle);
    // If the new count dropped the way back, 400 ms would be shared by three phases instead of
    // four.
    animator.setPhaseCount(3);
    animator.setStepDuration(400, 0);
    EXPECT_EQ(animator.getPhaseDuration(), 100);
    EXPECT_EQ(phasesEvery(animator, 0, 100, 5), (std::vector<int> { 0, 1, 2, 1, 0 }));
}

TEST(MovingOutfitAnimator, StepsOfTheSameDurationRunOneUninterruptedCycle)
{
    TMovingOutfitAnimator animator(8, false, minCycle, maxCycle);
    animator.setStepDuration(400, 1000);
    animator.advance(1120);
    EXPECT_EQ(animator.getPhase(), 2);
    // The new step begins 20 ms into phase 2. Counting on from 1000 puts 1160 in phase 3; starting
    // phase 2 afresh at 1120 would still show 2.
    animator.setStepDuration(400, 1120);
    animator.advance(1160);
    EXPECT_EQ(animator.getPhase(), 3);
}

TEST(MovingOutfitAnimator, AChangedStepDurationCarriesOnFromTheCurrentPhase)
{
    TMovingOutfitAnimator animator(8, false, minCycle, maxCycle);
    animator.setStepDuration(400, 1000);
    animator.advance(1130);
    EXPECT_EQ(animator.getPhase(), 2);
    EXPECT_DOUBLE_EQ(animator.getLastFraction(), 0.6);

    // 90 ms phases now; the walk is 60% into phase 2.
    animator.setStepDuration(800, 1130);
    animator.advance(1130);
    EXPECT_EQ(animator.getPhase(), 2);
    // The remaining 40% of a 90 ms phase is 36 ms, so phase 2 lasts through 1165 and phase 3
    // begins at 1166.
    animator.advance(1130 + 35);
    EXPECT_EQ(animator.getPhase(), 2);
    animator.advance(1130 + 36);
    EXPECT_EQ(animator.getPhase(), 3);
}

TEST(MovingOutfitAnimator, TheFractionIsMeasuredFromTheStepStart)
{
    TMovingOutfitAnimator animator(8, false, minCycle, maxCycle);
    // A start off the 50 ms grid tells the step's time from absolute time: 1030 is 20 ms in, or
    // 0.4, and 1085 is 25 ms into the second phase, or 0.5.
    animator.setStepDuration(400, 1010);
    animator.advance(1030);
    EXPECT_DOUBLE_EQ(animator.getLastFraction(), 0.4);
    EXPECT_DOUBLE_EQ(animator.getPhaseFraction(1085), 0.5);
}

TEST(MovingOutfitAnimator, AWalkWithoutPhasesStaysOnTheFirst)
{
    // A count of zero must neither divide the step by zero nor yield a phase that doesn't exist.
    TMovingOutfitAnimator animator(0, false, minCycle, maxCycle);
    animator.setStepDuration(400, 0);
    animator.advance(1000);
    EXPECT_EQ(animator.getPhase(), 0);
    EXPECT_DOUBLE_EQ(animator.getLastFraction(), 0);
}

TEST(MovingOutfitAnimator, ResetPhaseGoesBackToTheFirstPhase)
{
    TMovingOutfitAnimator animator(8, false, minCycle, maxCycle);
    animator.setStepDuration(400, 0);
    animator.advance(120);
    ASSERT_EQ(animator.getPhase(), 2);
    animator.resetPhase();
    EXPECT_EQ(animator.getPhase(), 0);
}

} // namespace quarn::animation::tests
