/*
 * Compares the corner's three coordinates and the scale exactly, without a tolerance, so scales of
 * 1.0 and 1.001 make two contexts differ.
 */
#include "gamewindow/cyclopediatab/TMapInfoCyclopediaContext.h"

namespace quarn::gamewindow {

bool operator==(const TMapInfoCyclopediaContext& a, const TMapInfoCyclopediaContext& b)
{
    return a.corner.x == b.corner.x && a.corner.y == b.corner.y && a.corner.z == b.corner.z
        && a.scaleFactor == b.scaleFactor;
}

bool operator!=(const TMapInfoCyclopediaContext& a, const TMapInfoCyclopediaContext& b)
{
    return !(a == b);
}

} // namespace quarn::gamewindow
