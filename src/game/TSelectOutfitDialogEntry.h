#pragma once
// One mount or summon that the outfit dialog offers.

#include <QString>

#include <cstdint>

namespace quarn::game {

struct TSelectOutfitDialogEntry {
    uint16_t id = 0;
    QString name;
    // Only for entries sold in the store (availability 1).
    int32_t storeOfferId = 0;
    // 0 owned, 1 sold in the store, 2 unavailable golden outfit, 3 unavailable token outfit.
    int32_t availability = 0;
};

} // namespace quarn::game
