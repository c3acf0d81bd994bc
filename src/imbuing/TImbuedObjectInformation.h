#pragma once
// One worn object that carries imbuements, with the state of each of its slots.

#include "imbuing/TImbuementSlotInformation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstance;
} // namespace quarn::appearances

namespace quarn::imbuing {

struct TImbuedObjectInformation {
    // The worn position, 1 (head) to 13 (blessings).
    int32_t inventoryPosition = 0;
    std::shared_ptr<appearances::TAppearanceInstance> object;
    // In the server's order. (Not "slots", which Qt reserves.)
    std::vector<TImbuementSlotInformation> imbuementSlots;
};

} // namespace quarn::imbuing
