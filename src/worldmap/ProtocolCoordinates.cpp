/*
 * Converts a protocol coordinate into a map coordinate, throwing with the offending values in the
 * text instead of clamping them.
 */
#include "worldmap/ProtocolCoordinates.h"

#include <QString>

#include <stdexcept>

namespace quarn::worldmap {

namespace {
constexpr uint32_t largestMapAxisValue = 0xFFFF;
} // namespace

TWorldMapCoordinate coordinateOf(const protobuf::protocol::Coordinate& coordinate)
{
    // Compared while still unsigned, before the casts below: 4294967295 would turn into -1 there.
    // No lower bound is needed; 65535 passes and 65536 throws.
    if (coordinate.x() > largestMapAxisValue || coordinate.y() > largestMapAxisValue
        || coordinate.z() > static_cast<uint32_t>(deepestFloor))
        throw std::runtime_error(QStringLiteral("coordinate %1,%2,%3 lies off the map (x and y 0 to 65535, floors 0 to 15)")
                                     .arg(coordinate.x())
                                     .arg(coordinate.y())
                                     .arg(coordinate.z())
                                     .toStdString());
    return TWorldMapCoordinate(
        static_cast<int32_t>(coordinate.x()), static_cast<int32_t>(coordinate.y()), static_cast<int32_t>(coordinate.z()));
}

} // namespace quarn::worldmap
