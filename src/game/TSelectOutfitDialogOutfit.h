#pragma once
// One outfit that the outfit dialog offers, with the add-ons the player owns of it.

#include <QString>

#include <cstdint>

namespace quarn::game {

struct TSelectOutfitDialogOutfit {
    uint16_t id = 0;
    QString name;
    // Only for outfits sold in the store (availability 1).
    int32_t storeOfferId = 0;
    // Bit 0 the first add-on, bit 1 the second.
    uint8_t addons = 0;
    // 0 owned, 1 sold in the store, 2 unavailable golden outfit, 3 unavailable token outfit.
    int32_t availability = 0;
};

} // namespace quarn::game
