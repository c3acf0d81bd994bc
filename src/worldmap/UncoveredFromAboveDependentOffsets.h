#pragma once
// Which fields' open-sky answers go stale when one field changes: the fields
// under it on the seven floors below, and the field north-west of it on its own
// floor and on those seven, which looks past a view-blocking field of its own at
// this field's column. The render provider gives them to its cached open-sky test.

#include "shared/TWorldMapExtent.h"

#include <vector>

namespace quarn::worldmap {

extern const std::vector<TWorldMapExtent> uncoveredFromAboveDependentOffsets;

} // namespace quarn::worldmap
