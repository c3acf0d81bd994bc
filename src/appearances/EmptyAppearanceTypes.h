#pragma once
// Appearance types without pictures: the fallback of each kind for unknown ids, and the
// one outfit type that every creature placeholder carries, by which the render provider
// recognises a creature to draw.

#include "appearances/TAppearanceType.h"

namespace quarn::appearances {

// One default OBJECT_INITIAL group (pattern sizes and layers 1, no sprites), with the frame
// groups finished as after conversion.
TAppearanceType makeEmptyAppearanceType(EAppearanceKind kind, uint16_t id);

// The process-wide placeholder type: outfit 99, built once on first use.
const TAppearanceType& creaturePlaceholderAppearanceType();

} // namespace quarn::appearances
