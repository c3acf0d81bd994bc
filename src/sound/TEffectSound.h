#pragma once
// One numeric sound effect that became due with a graphical effect, at its place on the map.

#include "shared/TWorldMapCoordinate.h"

#include <cstdint>

namespace quarn::sound {

struct TEffectSound {
    uint16_t numericSoundEffectId = 0;
    worldmap::TWorldMapCoordinate position;
    // ESoundSourceKind, as the effect reported it.
    int32_t sourceKind = 0;
};

} // namespace quarn::sound
