/*
 * Runs an object's animation together with a countdown that moves in steps, and turns what is left
 * of the countdown into overlay text.
 */
#include "appearances/TExpireObjectAppearanceInstance.h"

#include "shared/TextFormatters.h"

#include <algorithm>

namespace quarn::appearances {

namespace {
constexpr int64_t countdownStep = 1000;
}

TExpireObjectAppearanceInstance::TExpireObjectAppearanceInstance(const TAppearanceType& appearanceType,
    int64_t remainingMilliseconds, bool timeHidden, bool stopped, const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_lastTick(animationInfo.startTime)
    , m_remaining(remainingMilliseconds)
    , m_timeHidden(timeHidden)
    , m_stopped(stopped)
{
}

bool TExpireObjectAppearanceInstance::advance(int64_t now)
{
    // The base goes first, so the animation runs on even when the countdown is stopped or used up.
    const bool changed = TObjectAppearanceInstance::advance(now);
    if (m_stopped || now - m_lastTick < countdownStep || m_remaining <= 0)
        return changed;
    // Takes off the whole time since the last tick, so short frames lose nothing: after a tick at
    // 0, frames at 400 and 900 change nothing and one at 1016 takes off 1016.
    m_remaining = std::max<int64_t>(0, m_remaining - (now - m_lastTick));
    m_lastTick = now;
    return true;
}

QString getDurationOverlayTexts(const TExpireObjectAppearanceInstance& instance, bool force)
{
    const int64_t remaining = instance.getRemainingMilliseconds();
    if (remaining <= 0 || (instance.isTimeHidden() && !force))
        return QString();
    // Rounded down: 1999 ms counts as 1 second, and 500 ms is still formatted, as 0 seconds.
    const int64_t seconds = remaining / 1000;
    return ::shared::joinTextVariants({ ::shared::formatDurationShort(seconds), ::shared::formatCompactDuration(seconds) });
}

} // namespace quarn::appearances
