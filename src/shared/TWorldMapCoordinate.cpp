/*
 * Writes a coordinate to Qt's debug output as x, y and floor.
 */
#include "shared/TWorldMapCoordinate.h"

namespace quarn::worldmap {

QDebug operator<<(QDebug debug, const TWorldMapCoordinate& coordinate)
{
    debug << coordinate.x << "," << coordinate.y << "," << coordinate.z;
    return debug;
}

} // namespace quarn::worldmap
