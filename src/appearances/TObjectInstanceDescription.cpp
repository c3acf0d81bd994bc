/*
 * Turns a live appearance instance into a plain value and compares such values.
 * makeObjectInstanceDescription takes the type id, then tries four instance classes and fills the
 * one variant field of the first that matches, leaving the others at zero. Both comparisons go
 * over the same six fields, so neither of two descriptions sorts before the other exactly when
 * they are equal.
 */
#include "appearances/TObjectInstanceDescription.h"

#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"

#include <tuple>

namespace quarn::appearances {

bool TObjectInstanceDescription::operator==(const TObjectInstanceDescription& other) const
{
    return std::tie(typeId, kind, liquid, count, hookDirection, tier)
        == std::tie(other.typeId, other.kind, other.liquid, other.count, other.hookDirection, other.tier);
}

bool TObjectInstanceDescription::operator<(const TObjectInstanceDescription& other) const
{
    // Tuples compare by the first field that differs: of two cumulative objects, type 100 with
    // count 50 sorts before type 101 with count 1.
    return std::tie(typeId, kind, liquid, count, hookDirection, tier)
        < std::tie(other.typeId, other.kind, other.liquid, other.count, other.hookDirection, other.tier);
}

TObjectInstanceDescription makeObjectInstanceDescription(const std::shared_ptr<TAppearanceInstance>& instance)
{
    TObjectInstanceDescription description;
    if (!instance)
        return description;
    // Set before the casts, so an instance that matches none of them still carries its id and
    // stays KindPlain.
    description.typeId = instance->getAppearanceType().id;
    if (const auto* liquid = dynamic_cast<const TLiquidObjectAppearanceInstance*>(instance.get())) {
        description.kind = TObjectInstanceDescription::KindLiquid;
        description.liquid = static_cast<uint8_t>(liquid->getLiquid());
    } else if (const auto* cumulative = dynamic_cast<const TCumulativeObjectAppearanceInstance*>(instance.get())) {
        description.kind = TObjectInstanceDescription::KindCumulative;
        description.count = cumulative->getCount();
    } else if (const auto* hangable = dynamic_cast<const THangableObjectAppearanceInstance*>(instance.get())) {
        description.kind = TObjectInstanceDescription::KindHangable;
        description.hookDirection = hangable->getHookDirection();
    } else if (const auto* upgradeable = dynamic_cast<const TUpgradeableObjectAppearanceInstance*>(instance.get())) {
        description.kind = TObjectInstanceDescription::KindUpgradeable;
        description.tier = upgradeable->getTier();
    }
    return description;
}

} // namespace quarn::appearances
