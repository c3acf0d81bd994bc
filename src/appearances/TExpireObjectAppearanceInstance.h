#pragma once
// An object that expires: it counts its remaining time down as frames advance, in steps of
// at least a second, unless the server has stopped its countdown.

#include "appearances/TObjectAppearanceInstance.h"

#include <QString>

namespace quarn::appearances {

class TExpireObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TExpireObjectAppearanceInstance(const TAppearanceType& appearanceType, int64_t remainingMilliseconds,
        bool timeHidden, bool stopped, const TAnimationInfo& animationInfo);

    // Also true when the countdown moved.
    bool advance(int64_t now) override;

    int64_t getRemainingMilliseconds() const { return m_remaining; }
    bool isTimeHidden() const { return m_timeHidden; }
    bool isStopped() const { return m_stopped; }

private:
    int64_t m_lastTick;
    int64_t m_remaining;
    bool m_timeHidden;
    bool m_stopped;
};

// The remaining whole seconds, long form then compact form, joined as text variants; empty
// when nothing remains, or when the time is hidden and `force` is false.
QString getDurationOverlayTexts(const TExpireObjectAppearanceInstance& instance, bool force);

} // namespace quarn::appearances
