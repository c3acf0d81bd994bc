/*
 * Holds fifteen offsets, with z growing downwards: 1 to 7 in the field's own column, then 0 to 7
 * one column west and one row north.
 */
#include "worldmap/UncoveredFromAboveDependentOffsets.h"

namespace quarn::worldmap {

const std::vector<TWorldMapExtent> uncoveredFromAboveDependentOffsets {
    { 0, 0, 1 },
    { 0, 0, 2 },
    { 0, 0, 3 },
    { 0, 0, 4 },
    { 0, 0, 5 },
    { 0, 0, 6 },
    { 0, 0, 7 },
    { -1, -1, 0 },
    { -1, -1, 1 },
    { -1, -1, 2 },
    { -1, -1, 3 },
    { -1, -1, 4 },
    { -1, -1, 5 },
    { -1, -1, 6 },
    { -1, -1, 7 },
};

} // namespace quarn::worldmap
