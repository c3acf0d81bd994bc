/*
 * Fixes an effect's map point once at construction and takes its end from the animator.
 */
#include "appearances/TFieldEffectInstance.h"

namespace quarn::appearances {

TFieldEffectInstance::TFieldEffectInstance(const TAppearanceType& appearanceType,
    const worldmap::TWorldMapCoordinate& field, uint8_t elevation, const TAnimationInfo& animationInfo)
    : TEffectInstance(appearanceType, field, animationInfo)
    , m_position(worldmap::TWorldMapSubfieldCoordinate::pixelsPerField * field.x - elevation,
          worldmap::TWorldMapSubfieldCoordinate::pixelsPerField * field.y - elevation, field.z)
{
}

worldmap::TWorldMapSubfieldCoordinate TFieldEffectInstance::getPosition() const
{
    return m_position;
}

bool TFieldEffectInstance::isFinished() const
{
    // The null test has to come before the animator is asked.
    const auto animator = getAnimator();
    return !animator || animator->isFinished();
}

} // namespace quarn::appearances
