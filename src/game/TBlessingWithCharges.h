#pragma once
// One blessing of the character with the charges it has, as the server's blessings dialog lists it.

#include <cstdint>

namespace quarn::game {

struct TBlessingWithCharges {
    // One blessing bit, 1 to 256.
    int32_t blessingId = 0;
    uint8_t charges = 0;
    uint8_t chargesFromStore = 0;
};

} // namespace quarn::game
