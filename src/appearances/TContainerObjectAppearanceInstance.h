/*
 * Extends an object instance with two optional values, each paired with its own flag. All four are
 * set at construction and only read afterwards, so a different amount or category set needs a new
 * instance.
 */
#pragma once
// A container object with the quick-loot categories and the amount its slot shows.

#include "appearances/EObjectCategory.h"
#include "appearances/TObjectAppearanceInstance.h"

#include <set>

namespace quarn::appearances {

class TContainerObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TContainerObjectAppearanceInstance(const TAppearanceType& appearanceType, bool hasLootCategories,
        const std::set<EObjectCategory>& lootCategories, bool hasDisplayedAmount, uint32_t displayedAmount,
        const TAnimationInfo& animationInfo);

    bool hasLootCategories() const { return m_hasLootCategories; }
    // The reference points into this instance and must not outlive it.
    const std::set<EObjectCategory>& getLootCategories() const { return m_lootCategories; }
    // Ask this before getDisplayedAmount, which returns the stored number even when the flag is
    // false.
    bool hasDisplayedAmount() const { return m_hasDisplayedAmount; }
    uint32_t getDisplayedAmount() const { return m_displayedAmount; }

private:
    bool m_hasLootCategories;
    std::set<EObjectCategory> m_lootCategories;
    bool m_hasDisplayedAmount;
    uint32_t m_displayedAmount;
};

} // namespace quarn::appearances
