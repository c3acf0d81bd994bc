#pragma once
// Appearance types made by hand for the instance tests: one OBJECT_INITIAL group of a given
// pattern grid whose sprites are numbered from 1 in asset order.

#include "appearances/TAppearanceType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quarn::appearances::tests {

// `phases` sprites per pattern cell and layer; sprite n has id n + 1.
TAppearanceType patternType(uint16_t id, int32_t width, int32_t height, int32_t depth, int32_t layers = 1,
    int32_t phases = 1, const std::optional<TAppearanceTypeAnimation>& animation = std::nullopt);

// Phases of fixed durations, looping as given.
TAppearanceTypeAnimation fixedAnimation(const std::vector<uint32_t>& durations,
    int32_t loopType = TAppearanceTypeAnimation::LoopEndless, uint32_t loopCount = 0);

} // namespace quarn::appearances::tests
