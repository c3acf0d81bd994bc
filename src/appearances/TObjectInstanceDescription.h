#pragma once
// What an object instance shows, as a plain value: its type and the one variant value of
// its kind. Game actions, action bars and item statistics keep objects this way, and the
// factory makes the instance back from it.

#include "appearances/TAppearanceInstance.h"

#include <cstdint>
#include <memory>

namespace quarn::appearances {

struct TObjectInstanceDescription {
    static constexpr int32_t KindPlain = 0;
    static constexpr int32_t KindLiquid = 1;
    static constexpr int32_t KindCumulative = 2;
    static constexpr int32_t KindHangable = 3;
    static constexpr int32_t KindUpgradeable = 4;

    uint16_t typeId = 0;
    int32_t kind = KindPlain;
    uint8_t liquid = 0;
    uint8_t count = 0;
    int32_t hookDirection = 0;
    uint8_t tier = 0;

    bool operator==(const TObjectInstanceDescription& other) const;
    bool operator!=(const TObjectInstanceDescription& other) const { return !(*this == other); }
    // Field by field in declaration order, so that descriptions can key a std::set.
    bool operator<(const TObjectInstanceDescription& other) const;
};

// Any other instance (also a non-object) is described as plain, by its type id alone; a
// null instance as the plain type 0.
TObjectInstanceDescription makeObjectInstanceDescription(const std::shared_ptr<TAppearanceInstance>& instance);

} // namespace quarn::appearances
