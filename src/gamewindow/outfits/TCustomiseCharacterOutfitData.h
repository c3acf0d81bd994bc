#pragma once
// One row of the outfit dialog's outfit, mount or summon skin list: what it is, where it comes from,
// whether the player owns it, and its twin of the other gender.

#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

// The numbers of the server's availability.
enum class EOutfitType : int32_t {
    OutfitTypeOwned = 0,
    OutfitTypeStoreSold = 1,
    OutfitTypeUnavailableGoldenOutfit = 2,
    OutfitTypeUnavailableTokenOutfit = 3,
};

struct TCustomiseCharacterOutfitData {
    uint16_t outfitID = 0;
    QString outfitName;
    // Bit 0 the first add-on, bit 1 the second.
    uint8_t addOns = 0;
    qmlcomponents::TQuarnEnumsQmlType::EOutfitSource outfitSource
        = qmlcomponents::TQuarnEnumsQmlType::EOutfitSource::OutfitSourceStandard;
    EOutfitType outfitType = EOutfitType::OutfitTypeOwned;
    int32_t offerID = 0;
    bool canBeColorized = false;
    // The dialog's EOutfitGender: 0 male, 1 female, 2 unknown.
    int32_t outfitGender = 2;
    uint16_t otherGenderOutfitID = 0;
};

} // namespace quarn::gamewindow
