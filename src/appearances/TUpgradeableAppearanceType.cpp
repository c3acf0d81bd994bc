/*
 * Compares entries by type id, kind and tier, where no tier differs from tier 0.
 */
#include "appearances/TUpgradeableAppearanceType.h"

namespace quarn::appearances {

bool TUpgradeableAppearanceType::operator==(const TUpgradeableAppearanceType& other) const
{
    return appearanceType.id == other.appearanceType.id && appearanceType.kind == other.appearanceType.kind
        && tier == other.tier;
}

} // namespace quarn::appearances
