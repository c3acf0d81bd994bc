#include "appearances/TMovingOutfitAnimator.h"

#include <algorithm>

namespace quarn::animation {

TMovingOutfitAnimator::TMovingOutfitAnimator(uint32_t phaseCount, bool pingPong, int64_t minCycle, int64_t maxCycle)
    // The base's own animation is empty: this animator keeps its own phase.
    : TAnimator(appearances::TAppearanceTypeAnimation(), 0)
    , m_pingPong(pingPong)
    , m_minCycle(minCycle)
    , m_maxCycle(maxCycle)
{
    setPhaseCount(phaseCount);
}

int TMovingOutfitAnimator::getPhase() const
{
    return m_phase;
}

void TMovingOutfitAnimator::setPhaseCount(uint32_t phaseCount)
{
    m_phaseCount = phaseCount;
    // There and back passes the first and the last phase once, the inner ones twice. A
    // new count keeps that rule, or a back-and-forth walk would be paced one way only.
    m_effectivePhaseCount = m_pingPong && phaseCount > 1 ? 2 * phaseCount - 2 : phaseCount;
    if (m_effectivePhaseCount == 0)
        return;
    m_minPhase = m_minCycle / m_effectivePhaseCount;
    m_maxPhase = m_maxCycle / m_effectivePhaseCount;
}

int64_t TMovingOutfitAnimator::getPhaseDuration() const
{
    const int64_t perPhase = m_effectivePhaseCount == 0 ? 0 : m_stepDuration / m_effectivePhaseCount;
    return std::min(std::max(perPhase, m_minPhase), m_maxPhase);
}

void TMovingOutfitAnimator::setStepDuration(int64_t duration, int64_t start)
{
    if (duration == m_stepDuration)
        return;
    m_stepDuration = duration;
    m_stepStart = start;
    const int64_t phaseDuration = getPhaseDuration();
    m_phaseOffset = m_phase * phaseDuration + static_cast<int64_t>(static_cast<double>(phaseDuration) * m_lastFraction);
}

void TMovingOutfitAnimator::resetPhase()
{
    m_phase = 0;
}

void TMovingOutfitAnimator::advance(int64_t now)
{
    const int64_t phaseDuration = getPhaseDuration();
    if (phaseDuration <= 0 || m_effectivePhaseCount == 0)
        return;
    const int64_t elapsed = std::max<int64_t>(now - m_stepStart, 0);
    int64_t phase = (m_phaseOffset + elapsed) / phaseDuration;
    if (m_pingPong) {
        const int64_t count = m_phaseCount;
        phase %= std::max<int64_t>(2 * count - 2, 1);
        if (phase > count - 1)
            phase -= 2 * (phase - count + 1);
    } else {
        phase %= m_effectivePhaseCount;
    }
    m_phase = static_cast<int>(phase);
    m_lastFraction = getPhaseFraction(now);
}

double TMovingOutfitAnimator::getPhaseFraction(int64_t now) const
{
    const int64_t phaseDuration = getPhaseDuration();
    if (phaseDuration <= 0)
        return 0;
    // Measured like the phase itself, from the step's start, so that a new step duration
    // carries the animation on from where it is.
    const int64_t elapsed = std::max<int64_t>(now - m_stepStart, 0);
    return static_cast<double>((m_phaseOffset + elapsed) % phaseDuration) / static_cast<double>(phaseDuration);
}

double TMovingOutfitAnimator::getLastFraction() const
{
    return m_lastFraction;
}

} // namespace quarn::animation
