#include "appearances/TAppearanceInstanceRenderInfo.h"

namespace quarn::appearances {

std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapSubfieldExtent>
TAppearanceInstanceRenderInfo::getCoordinateAndExtent() const
{
    return { field,
        worldmap::TWorldMapSubfieldExtent(movementOffset.x - displacement.x - displacement.z,
            movementOffset.y - displacement.y - displacement.z, movementOffset.z) };
}

} // namespace quarn::appearances
