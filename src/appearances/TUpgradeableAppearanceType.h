#pragma once
// An appearance type together with the upgrade tier of one object of it, as the list
// models show objects; two are the same entry when type and tier agree.

#include "appearances/TAppearanceType.h"

#include <optional>

namespace quarn::appearances {

struct TUpgradeableAppearanceType {
    TAppearanceType appearanceType;
    std::optional<uint8_t> tier;

    // Id and kind equal, and the same tier or no tier on both.
    bool operator==(const TUpgradeableAppearanceType& other) const;
    bool operator!=(const TUpgradeableAppearanceType& other) const { return !(*this == other); }
};

} // namespace quarn::appearances
