#pragma once
// Drives an outfit's walking animation: its phases are paced by the duration of the
// creature's current step, so that one walking cycle takes about one step.

#include "appearances/TAnimator.h"

#include <cstdint>

namespace quarn::animation {

class TMovingOutfitAnimator : public TAnimator {
public:
    // `minCycle` and `maxCycle` bound the milliseconds of one walking cycle.
    TMovingOutfitAnimator(uint32_t phaseCount, bool pingPong, int64_t minCycle, int64_t maxCycle);

    int getPhase() const override;
    void advance(int64_t now) override;
    virtual void setPhaseCount(uint32_t phaseCount);
    // A step of the same duration as the last changes nothing, so that walking at a
    // steady speed runs one uninterrupted cycle.
    virtual void setStepDuration(int64_t duration, int64_t start);
    virtual int64_t getPhaseDuration() const;
    virtual void resetPhase();
    // How far into its phase the animation is at `now`, from 0 to below 1.
    virtual double getPhaseFraction(int64_t now) const;
    virtual double getLastFraction() const;

private:
    int64_t m_stepDuration = 0;
    int64_t m_stepStart = 0;
    int64_t m_phaseOffset = 0;
    uint32_t m_effectivePhaseCount = 0;
    uint32_t m_phaseCount = 0;
    bool m_pingPong;
    int64_t m_minCycle;
    int64_t m_maxCycle;
    int64_t m_minPhase = 1;
    int64_t m_maxPhase = 1;
    double m_lastFraction = 0;
    int m_phase = 0;
};

} // namespace quarn::animation
