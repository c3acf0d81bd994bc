/*
 * Pairs the field with the drawn x and y offsets, while z comes straight from the movement offset.
 */
#include "appearances/TAppearanceInstanceRenderInfo.h"

namespace quarn::appearances {

std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapSubfieldExtent>
TAppearanceInstanceRenderInfo::getCoordinateAndExtent() const
{
    return { field, worldmap::TWorldMapSubfieldExtent(getDrawnOffsetX(), getDrawnOffsetY(), movementOffset.z) };
}

} // namespace quarn::appearances
