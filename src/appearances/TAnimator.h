#pragma once
// Decides which phase an animated appearance shows at a given time, from its frame group's
// animation description (phase durations, loop kind, start phase, synchronisation).

#include "appearances/TAppearanceTypeAnimation.h"

#include <cstdint>

namespace quarn::animation {

class TAnimator {
public:
    TAnimator(const appearances::TAppearanceTypeAnimation& description, int64_t startTime);
    virtual ~TAnimator() = default;

    virtual int getPhase() const;
    // Moves to `now`; after a long pause whole cycles are skipped, not stepped through.
    virtual void advance(int64_t now);

    // A counted animation that has run its loops.
    bool isFinished() const { return m_finished; }
    // Makes the last phase always wrap to the first, so that any animation repeats endlessly.
    void setForceWrap(bool forceWrap) { m_forceWrap = forceWrap; }

private:
    int64_t drawPhaseDuration(int phase) const;
    int phaseCount() const;
    // The time one full cycle takes (there and back for a back-and-forth animation); 0
    // when the animation does not advance.
    int64_t cycleDuration() const;
    void stepPhase();

    int64_t m_base;
    int m_phase;
    int64_t m_nextChange;
    bool m_forceWrap = false;
    appearances::TAppearanceTypeAnimation m_description;
    uint32_t m_loopsDone = 0;
    int m_step = 1;
    bool m_finished = false;
};

} // namespace quarn::animation
