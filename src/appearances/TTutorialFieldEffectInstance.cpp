/*
 * Repeats a field effect by forcing its animator to wrap, and reports it finished once stop has
 * been called.
 */
#include "appearances/TTutorialFieldEffectInstance.h"

namespace quarn::appearances {

TTutorialFieldEffectInstance::TTutorialFieldEffectInstance(const TAppearanceType& appearanceType,
    const worldmap::TWorldMapCoordinate& field, uint8_t elevation, const TAnimationInfo& animationInfo)
    : TFieldEffectInstance(appearanceType, field, elevation, animationInfo)
{
    // Without an animator there is nothing to wrap.
    if (const auto animator = getAnimator())
        animator->setForceWrap(true);
}

bool TTutorialFieldEffectInstance::isFinished() const
{
    return m_stopped || TFieldEffectInstance::isFinished();
}

} // namespace quarn::appearances
