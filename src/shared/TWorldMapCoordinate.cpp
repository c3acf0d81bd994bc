#include "shared/TWorldMapCoordinate.h"

#include <tuple>

namespace quarn::worldmap {

TWorldMapCoordinate::TWorldMapCoordinate(const ::shared::TCoordinate& coordinate)
    : ::shared::TCoordinate(coordinate.x, coordinate.y, coordinate.z)
{
}

TWorldMapCoordinate::~TWorldMapCoordinate() = default;

bool operator==(const TWorldMapCoordinate& a, const TWorldMapCoordinate& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool operator!=(const TWorldMapCoordinate& a, const TWorldMapCoordinate& b)
{
    return !(a == b);
}

bool operator<(const TWorldMapCoordinate& a, const TWorldMapCoordinate& b)
{
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

QDebug operator<<(QDebug debug, const TWorldMapCoordinate& coordinate)
{
    debug << coordinate.x << "," << coordinate.y << "," << coordinate.z;
    return debug;
}

} // namespace quarn::worldmap
