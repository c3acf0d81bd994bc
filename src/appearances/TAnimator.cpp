/*
 * Keeps the current phase and the absolute time of its next change. Advancing first skips whole
 * cycles after a long gap, then steps phase by phase until the next change lies after the given
 * time.
 */
#include "appearances/TAnimator.h"

#include "shared/TRandomNumberGenerator.h"

#include <algorithm>

namespace quarn::animation {

// A synchronized animation counts from clock time 0 instead of its own start, so its timing does
// not depend on when the instance was made.
TAnimator::TAnimator(const appearances::TAppearanceTypeAnimation& description, int64_t startTime)
    : m_base(description.synchronized ? 0 : startTime)
    , m_description(description)
{
    const int phases = phaseCount();
    if (m_description.randomStartPhase && phases > 0)
        m_phase = ::shared::getRandomNumberGenerator()->randomInt(0, phases - 1);
    else
        // A start phase past the animation's phases (a broken asset) starts on the last.
        m_phase = static_cast<int>(std::min<int64_t>(m_description.defaultStartPhase, std::max(phases - 1, 0)));
    m_nextChange = m_base + drawPhaseDuration(m_phase);
}

int TAnimator::getPhase() const
{
    return m_phase;
}

int TAnimator::phaseCount() const
{
    return static_cast<int>(m_description.phases.size());
}

int64_t TAnimator::drawPhaseDuration(int phase) const
{
    if (phase < 0 || phase >= phaseCount())
        return 0;
    const auto [minimum, maximum] = m_description.phases[static_cast<size_t>(phase)];
    if (m_description.fixedPhaseDurations || minimum == maximum)
        return minimum;
    // The limits are put in order first because an asset may give them reversed.
    return ::shared::getRandomNumberGenerator()->randomInt64(std::min(minimum, maximum), std::max(minimum, maximum));
}

// Uses the maximum durations. Three phases of 100 take 300 one way, and 600 - 100 - 100 = 400
// there and back, for the phases 0, 1, 2, 1.
int64_t TAnimator::cycleDuration() const
{
    const int64_t oneWay = m_description.totalMaximumDuration;
    if (m_description.loopType != appearances::TAppearanceTypeAnimation::LoopPingPong || phaseCount() < 2 || m_forceWrap)
        return oneWay;
    // There and back passes the inner phases twice, the first and the last once.
    return 2 * oneWay - m_description.phases.front().second - m_description.phases.back().second;
}

void TAnimator::stepPhase()
{
    using Animation = appearances::TAppearanceTypeAnimation;
    const bool atLast = m_phase + 1 >= phaseCount();
    if (atLast && (m_description.loopType == Animation::LoopEndless || m_forceWrap)) {
        m_phase = 0;
    } else if (m_description.loopType == Animation::LoopPingPong && (atLast || (m_phase == 0 && m_step == -1))) {
        // The direction flips and the phase moves one step the new way, so an end phase is not
        // shown twice in a row: from phase 2 of 0 to 2 it goes to 1.
        const int oldStep = m_step;
        m_step = -m_step;
        m_phase -= oldStep;
    } else if (!atLast || m_description.loopType != Animation::LoopCounted) {
        m_phase += m_step;
    } else if (++m_loopsDone < m_description.loopCount) {
        m_phase = 0;
    } else {
        // A finished animation stays on its last phase. With a loop count of 2, the first pass
        // restarts and the second ends here.
        m_finished = true;
    }
}

void TAnimator::advance(int64_t now)
{
    // A cycle of 0 must return early: it would divide by zero below.
    const int64_t cycle = cycleDuration();
    // One phase never changes; a back-and-forth one would step out of its range.
    if (m_finished || cycle <= 0 || phaseCount() < 2)
        return;
    if (now - m_nextChange > cycle) {
        // With a cycle of 400, a next change at 1000 and now at 2250, three cycles are skipped and
        // the next change moves to 2200. The phase stays, as a whole cycle leads back to it.
        const int64_t skippedCycles = (now - m_nextChange) / cycle;
        m_nextChange += skippedCycles * cycle;
        // A counted animation passes its last phase once per skipped cycle: it must not run
        // longer for having been paused.
        if (m_description.loopType == appearances::TAppearanceTypeAnimation::LoopCounted && !m_forceWrap) {
            const auto loops = static_cast<uint64_t>(m_loopsDone) + static_cast<uint64_t>(skippedCycles);
            if (loops >= m_description.loopCount) {
                m_loopsDone = m_description.loopCount;
                m_phase = phaseCount() - 1;
                m_finished = true;
                return;
            }
            m_loopsDone = static_cast<uint32_t>(loops);
        }
    }
    while (m_nextChange <= now && !m_finished) {
        stepPhase();
        m_nextChange += drawPhaseDuration(m_phase);
    }
}

} // namespace quarn::animation
