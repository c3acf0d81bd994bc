#pragma once
// One sound to play once: which sound, at which volumes and pitch, as a numeric sound effect resolves to it.

#include "sound/TVolumeModifiers.h"

#include <cstdint>

namespace quarn::sound {

struct TSoundRequest {
    // 0: nothing to play.
    uint16_t soundId = 0;
    TVolumeModifiers modifiers;
    float pitch = 1.0f;
};

} // namespace quarn::sound
