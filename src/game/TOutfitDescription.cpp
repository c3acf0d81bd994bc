/*
 * Reduces an outfit message to a small comparable value, in which an object takes the place of the
 * outfit's look.
 */
#include "game/TOutfitDescription.h"

#include <algorithm>

namespace quarn::game {

namespace {

constexpr uint32_t lastOutfitColorIndex = 133;

// Limits before narrowing: 256 cast directly to 8 bits would become 0, here it gives 133.
uint8_t clampedColor(uint32_t index)
{
    return static_cast<uint8_t>(std::min(index, lastOutfitColorIndex));
}

} // namespace

TOutfitDescription makeOutfitDescription(const protobuf::protocol::Outfit& outfit)
{
    TOutfitDescription description;
    description.lookType = static_cast<uint16_t>(outfit.outfit_id());
    const protobuf::protocol::OutfitColor& colors = outfit.colors();
    description.head = clampedColor(colors.head());
    description.torso = clampedColor(colors.torso());
    description.legs = clampedColor(colors.legs());
    description.detail = clampedColor(colors.detail());
    // The add-ons are bits, so a value of 3 sets both.
    description.firstAddOn = (outfit.addons() & 1) != 0;
    description.secondAddOn = (outfit.addons() & 2) != 0;
    // Has to follow the outfit id, which the object's type id overwrites in the same field.
    if (outfit.has_object_type_id()) {
        description.isObject = true;
        description.lookType = static_cast<uint16_t>(outfit.object_type_id());
    }
    return description;
}

} // namespace quarn::game
