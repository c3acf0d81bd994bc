#pragma once
// One field of the map: x grows to the east, y to the south, z is the floor
// (0 the highest, 7 the ground floor, 8 to 15 underground). The position type
// of fields, creatures, effects, the minimap and the game actions.

#include "shared/TCoordinate.h"

#include <QDebug>
#include <QMetaType>

#include <tuple>

namespace quarn::worldmap {

// Floors 0 to 6 lie above the ground floor, 8 to 15 below it.
constexpr int32_t groundFloor = 7;
constexpr int32_t deepestFloor = 15;

class TWorldMapCoordinate : public ::shared::TCoordinate {
public:
    using ::shared::TCoordinate::TCoordinate;
    TWorldMapCoordinate() = default;
    // Takes the components of a sum such as corner + extent.
    explicit TWorldMapCoordinate(const ::shared::TCoordinate& coordinate)
        : ::shared::TCoordinate(coordinate.x, coordinate.y, coordinate.z)
    {
    }
    TWorldMapCoordinate(const TWorldMapCoordinate&) = default;
    TWorldMapCoordinate& operator=(const TWorldMapCoordinate&) = default;
    ~TWorldMapCoordinate() override = default;
};

inline bool operator==(const TWorldMapCoordinate& a, const TWorldMapCoordinate& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline bool operator!=(const TWorldMapCoordinate& a, const TWorldMapCoordinate& b)
{
    return !(a == b);
}

// By x, then y, then z: the key order of every map keyed by field.
inline bool operator<(const TWorldMapCoordinate& a, const TWorldMapCoordinate& b)
{
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

QDebug operator<<(QDebug debug, const TWorldMapCoordinate& coordinate);

} // namespace quarn::worldmap

Q_DECLARE_METATYPE(quarn::worldmap::TWorldMapCoordinate)
