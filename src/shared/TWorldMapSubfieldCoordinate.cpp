/*
 * Converts a field to the pixel at its centre: field 100 becomes 32 * 100 + 16 = 3216, while the
 * floor is taken over unscaled.
 */
#include "shared/TWorldMapSubfieldCoordinate.h"

#include "shared/TWorldMapCoordinate.h"

namespace quarn::worldmap {

TWorldMapSubfieldCoordinate::TWorldMapSubfieldCoordinate(const TWorldMapCoordinate& field)
    : ::shared::TCoordinate(
        pixelsPerField * field.x + pixelsPerField / 2, pixelsPerField * field.y + pixelsPerField / 2, field.z)
{
}

} // namespace quarn::worldmap
