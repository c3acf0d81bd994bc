#pragma once
// An object of an upgradeable type with the tier it has been raised to.

#include "appearances/TObjectAppearanceInstance.h"

#include <memory>

namespace quarn::appearances {

class TUpgradeableObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TUpgradeableObjectAppearanceInstance(
        const TAppearanceType& appearanceType, uint8_t tier, const TAnimationInfo& animationInfo);

    uint8_t getTier() const { return m_tier; }

private:
    uint8_t m_tier;
};

// The same object as an upgradeable one, or null (also for a null instance).
std::shared_ptr<TUpgradeableObjectAppearanceInstance> castToUpgradeableObject(
    const std::shared_ptr<TAppearanceInstance>& instance);

} // namespace quarn::appearances
