#pragma once
// The four percentages a player's output volume is the product of: fade, distance, category volume and the random
// volume of single-shot effects.

#include <cstdint>

namespace quarn::sound {

struct TVolumeModifiers {
    uint8_t fade = 100;
    uint8_t distance = 100;
    uint8_t volume = 100;
    uint8_t randomVolume = 100;

    // 0 to 255; fade and distance count at most 100 %.
    uint8_t effectiveVolume() const;
};

} // namespace quarn::sound
