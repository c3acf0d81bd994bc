/*
 * Adds an upgrade tier, fixed at construction, to an object, and offers a checked downcast to it.
 */
#include "appearances/TUpgradeableObjectAppearanceInstance.h"

namespace quarn::appearances {

TUpgradeableObjectAppearanceInstance::TUpgradeableObjectAppearanceInstance(
    const TAppearanceType& appearanceType, uint8_t tier, const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_tier(tier)
{
}

std::shared_ptr<TUpgradeableObjectAppearanceInstance> castToUpgradeableObject(
    const std::shared_ptr<TAppearanceInstance>& instance)
{
    // Null for a null or different instance; otherwise the result shares ownership with
    // `instance`.
    return std::dynamic_pointer_cast<TUpgradeableObjectAppearanceInstance>(instance);
}

} // namespace quarn::appearances
