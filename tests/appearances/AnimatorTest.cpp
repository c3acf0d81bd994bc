/*
 * Drives TAnimator with hand-picked millisecond timestamps and checks which phase it shows. Time
 * enters only through the constructor's start and through advance(), so every expected phase can
 * be worked out from the listed durations. Descriptions come from fixedAnimation or are filled in
 * by hand, then changed field by field to reach start phases, synchronisation and random
 * durations.
 */
#include "InstanceTestTypes.h"

#include "appearances/TAnimator.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace {
// The phases shown at the start and after each further `step` milliseconds.
std::vector<int> phasesOverTime(animation::TAnimator& animator, int64_t start, int64_t step, int count)
{
    std::vector<int> phases;
    for (int index = 0; index < count; ++index) {
        // The first sample is taken at `start` itself, so it shows the phase before any time has
        // passed.
        animator.advance(start + index * step);
        phases.push_back(animator.getPhase());
    }
    return phases;
}
} // namespace

TEST(TAnimatorTest, LoopTypesRunTheirPhasesInOrder)
{
    struct TCase {
        TAppearanceTypeAnimation animation;
        std::vector<int> expected;
    };
    // Ping-pong shows its turning phases once, so four phases make a cycle of six: 0 1 2 3 2 1.
    // The counted loop is over after 2 * 300 ms, and from the seventh sample on it holds phase 2.
    const std::vector<TCase> cases {
        { fixedAnimation({ 100, 100, 100 }), { 0, 1, 2, 0, 1, 2, 0 } },
        { fixedAnimation({ 100, 100, 100, 100 }, TAppearanceTypeAnimation::LoopPingPong),
            { 0, 1, 2, 3, 2, 1, 0, 1, 2 } },
        { fixedAnimation({ 100, 100, 100 }, TAppearanceTypeAnimation::LoopCounted, 2), { 0, 1, 2, 0, 1, 2, 2, 2, 2 } },
    };
    for (const auto& testCase : cases) {
        animation::TAnimator animator(testCase.animation, 1000);
        EXPECT_EQ(phasesOverTime(animator, 1000, 100, static_cast<int>(testCase.expected.size())), testCase.expected);
    }
}

TEST(TAnimatorTest, PhasesLastTheirOwnDurations)
{
    animation::TAnimator animator(fixedAnimation({ 100, 300 }), 0);
    // A phase's end belongs to the next phase: 99 is the last millisecond of phase 0, and 399 the
    // last of phase 1 (100 + 300 - 1).
    animator.advance(99);
    EXPECT_EQ(animator.getPhase(), 0);
    animator.advance(100);
    EXPECT_EQ(animator.getPhase(), 1);
    animator.advance(399);
    EXPECT_EQ(animator.getPhase(), 1);
    animator.advance(400);
    EXPECT_EQ(animator.getPhase(), 0);
}

TEST(TAnimatorTest, SynchronisedAnimationsShowTheSamePhaseWhateverTheirStart)
{
    auto description = fixedAnimation({ 100, 100, 100, 100 });
    description.synchronized = true;
    animation::TAnimator early(description, 0);
    animation::TAnimator late(description, 250);
    for (const int64_t now : { 260, 420, 1010 }) {
        early.advance(now);
        late.advance(now);
        EXPECT_EQ(early.getPhase(), late.getPhase()) << now;
    }
    // Counted from time zero, 1250 is 50 ms into a 400 ms cycle, phase 0. Counted from its own
    // start at 250 it would be 1000 ms, which is phase 2.
    late.advance(1250);
    EXPECT_EQ(late.getPhase(), 0);

    description.synchronized = false;
    animation::TAnimator own(description, 250);
    // Only 10 ms after its own start, so phase 0; the synchronised pair showed phase 2 at the same
    // time.
    own.advance(260);
    EXPECT_EQ(own.getPhase(), 0);
}

TEST(TAnimatorTest, ALongPauseSkipsWholeCyclesAndLandsInTheRightPhase)
{
    animation::TAnimator animator(fixedAnimation({ 100, 200, 300 }), 0);
    // Ten cycles of 600 ms, then 150 ms into the second phase.
    animator.advance(10 * 600 + 250);
    EXPECT_EQ(animator.getPhase(), 1);
    // 300 is exactly where the second phase ends (100 + 200), so the third one shows.
    animator.advance(10 * 600 + 300);
    EXPECT_EQ(animator.getPhase(), 2);

    animation::TAnimator pingPong(fixedAnimation({ 100, 100, 100 }, TAppearanceTypeAnimation::LoopPingPong), 0);
    // 0 1 2 1 | 0 ...: the way there and back takes 400 ms.
    pingPong.advance(10 * 400 + 250);
    EXPECT_EQ(pingPong.getPhase(), 2);
    pingPong.advance(10 * 400 + 350);
    EXPECT_EQ(pingPong.getPhase(), 1);
}

TEST(TAnimatorTest, ACountedAnimationPausedPastItsLoopsStaysOnItsLastPhase)
{
    animation::TAnimator animator(fixedAnimation({ 100, 100, 100 }, TAppearanceTypeAnimation::LoopCounted, 2), 0);
    animator.advance(50);
    // Far past the two loops of 300 ms. An endless loop would be 50 ms into phase 0 here.
    animator.advance(10 * 300 + 50);
    EXPECT_EQ(animator.getPhase(), 2);
    animator.advance(20 * 300);
    EXPECT_EQ(animator.getPhase(), 2);
}

TEST(TAnimatorTest, StartPhases)
{
    auto description = fixedAnimation({ 100, 100, 100 });
    description.defaultStartPhase = 2;
    animation::TAnimator fromDefault(description, 0);
    EXPECT_EQ(fromDefault.getPhase(), 2);
    fromDefault.advance(100);
    EXPECT_EQ(fromDefault.getPhase(), 0);

    // Past the last phase the start is clamped, not wrapped: 7 gives 2, where 7 modulo 3 would
    // give 1.
    description.defaultStartPhase = 7;
    EXPECT_EQ(animation::TAnimator(description, 0).getPhase(), 2);

    description.randomStartPhase = true;
    // The draw is random, so only its range can be checked, over several attempts.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int phase = animation::TAnimator(description, 0).getPhase();
        EXPECT_GE(phase, 0);
        EXPECT_LE(phase, 2);
    }
}

TEST(TAnimatorTest, RandomDurationsStayWithinTheirBounds)
{
    TAppearanceTypeAnimation description;
    description.phases = { { 100, 200 }, { 300, 400 } };
    description.fixedPhaseDurations = false;
    description.totalMinimumDuration = 400;
    description.totalMaximumDuration = 600;
    animation::TAnimator animator(description, 0);
    // The first phase lasts at least 100 ms, so 99 is still phase 0 whatever was drawn.
    animator.advance(99);
    EXPECT_EQ(animator.getPhase(), 0);
    // The first phase lasts at most 200 ms, and the second cannot end before 100 + 300 = 400, so
    // phase 1 is certain here.
    animator.advance(200);
    EXPECT_EQ(animator.getPhase(), 1);
}

TEST(TAnimatorTest, AnimationsThatCannotMoveStayPut)
{
    animation::TAnimator empty(fixedAnimation({}), 0);
    empty.advance(5000);
    EXPECT_EQ(empty.getPhase(), 0);
    // Phases without any length give no cycle to count by, so the animator must stay on phase 0
    // however much time passes.
    animation::TAnimator zero(fixedAnimation({ 0, 0 }), 0);
    zero.advance(5000);
    EXPECT_EQ(zero.getPhase(), 0);
    // With a single phase there is nothing to turn back to, even in ping-pong.
    animation::TAnimator single(fixedAnimation({ 100 }, TAppearanceTypeAnimation::LoopPingPong), 0);
    single.advance(5000);
    EXPECT_EQ(single.getPhase(), 0);
}

} // namespace quarn::appearances::tests
