#pragma once
// A compact description of a look from the server: an outfit with its colours and add-ons, or an
// object shown in place of a creature. The outfit and boss podium dialogs show looks from it.

#include "protobuf/records_common.pb.h"

#include <cstdint>

namespace quarn::game {

struct TOutfitDescription {
    // The object's type id when `isObject` is set.
    uint16_t lookType = 0;
    // Outfit colour indices 0 to 133.
    uint8_t head = 0;
    uint8_t torso = 0;
    uint8_t legs = 0;
    uint8_t detail = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
    bool isObject = false;

    bool operator==(const TOutfitDescription& other) const
    {
        return lookType == other.lookType && head == other.head && torso == other.torso && legs == other.legs
            && detail == other.detail && firstAddOn == other.firstAddOn && secondAddOn == other.secondAddOn
            && isObject == other.isObject;
    }
};

// Colour indices above the table's last (133, black) are taken as that last one.
TOutfitDescription makeOutfitDescription(const protobuf::protocol::Outfit& outfit);

} // namespace quarn::game
