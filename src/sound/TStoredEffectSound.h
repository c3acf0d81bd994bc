#pragma once
// One effect sound of a graphical-effects message as the session's sound storage keeps it until it is played.

#include "shared/TWorldMapCoordinate.h"

#include <cstdint>

namespace quarn::sound {

struct TStoredEffectSound {
    worldmap::TWorldMapCoordinate position;
    uint16_t numericSoundEffectId = 0;
    // Non-zero for a sound that plays on impact, after the storage's delay.
    int32_t delayed = 0;
    // ESoundSourceKind, as the effect reported it.
    int32_t sourceKind = 0;
    // Milliseconds on the session's clock; only for delayed sounds.
    int64_t dueTime = 0;
};

} // namespace quarn::sound
