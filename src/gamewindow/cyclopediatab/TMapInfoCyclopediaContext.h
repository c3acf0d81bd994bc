#pragma once
// Where the cyclopedia's map tab was: the corner of its view and its scale, so that the dialog's back
// navigation can return to it.

#include "shared/TWorldMapSubfieldCoordinate.h"

namespace quarn::gamewindow {

struct TMapInfoCyclopediaContext {
    worldmap::TWorldMapSubfieldCoordinate corner;
    float scaleFactor = 1.0f;
};

// The corner by x, y and floor; the scale factor as a float, so a NaN never equals anything.
bool operator==(const TMapInfoCyclopediaContext& a, const TMapInfoCyclopediaContext& b);
bool operator!=(const TMapInfoCyclopediaContext& a, const TMapInfoCyclopediaContext& b);

} // namespace quarn::gamewindow
