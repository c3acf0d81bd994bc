#pragma once
// The look a player picks for a customizable outfit: four outfit colour indexes and the
// two add-ons.

#include <cstdint>

namespace quarn::appearances {

struct TOutfitConfiguration {
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
};

} // namespace quarn::appearances
