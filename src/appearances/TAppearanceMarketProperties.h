#pragma once
// What the market shows of an object type that is traded there as itself.

#include "appearances/EObjectCategory.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::appearances {

struct TAppearanceMarketProperties {
    QString name;
    EObjectCategory category = EObjectCategory::CATEGORY_ARMORS;
    uint16_t showAsObjectId = 0;
    uint16_t minimumLevel = 0;
    // Vocation numbers 0 (none) to 4, in asset order.
    std::vector<uint8_t> restrictedToVocations;
};

} // namespace quarn::appearances
