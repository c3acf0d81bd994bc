/*
 * The constructor passes type and animation info to the object base and stores the four loot and
 * amount values as given, without checking that a flag fits its value.
 */
#include "appearances/TContainerObjectAppearanceInstance.h"

namespace quarn::appearances {

TContainerObjectAppearanceInstance::TContainerObjectAppearanceInstance(const TAppearanceType& appearanceType,
    bool hasLootCategories, const std::set<EObjectCategory>& lootCategories, bool hasDisplayedAmount,
    uint32_t displayedAmount, const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_hasLootCategories(hasLootCategories)
    , m_lootCategories(lootCategories)
    , m_hasDisplayedAmount(hasDisplayedAmount)
    , m_displayedAmount(displayedAmount)
{
}

} // namespace quarn::appearances
