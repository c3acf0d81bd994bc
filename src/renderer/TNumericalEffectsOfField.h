#pragma once
// The rising numbers of one map field for one frame, oldest first.

#include "renderer/TNumericalEffectOverlayEntry.h"
#include "shared/TWorldMapCoordinate.h"

#include <vector>

namespace quarn::effects {

struct TNumericalEffectsOfField {
    worldmap::TWorldMapCoordinate coordinate { 0, 0, 0 };
    std::vector<TNumericalEffectOverlayEntry> entries;
};

} // namespace quarn::effects
