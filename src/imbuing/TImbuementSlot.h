#pragma once
// One imbuement slot of the item in the imbuing dialog: its imbuement (id 0 when empty),
// the time it has left and the price of clearing it.

#include "imbuing/TImbuementData.h"

#include <cstdint>

namespace quarn::imbuing {

struct TImbuementSlot {
    TImbuementData imbuement;
    // Same unit as the imbuement's duration.
    uint64_t remainingDuration = 0;
    uint32_t clearingGoldCost = 0;
    bool isEmpty = true;
};

} // namespace quarn::imbuing
