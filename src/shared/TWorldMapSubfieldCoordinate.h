#pragma once
// A point on the map in pixels, 32 to a field along x and y, with the floor in
// z: where creatures, effects and texts are while they move between fields.

#include "shared/TCoordinate.h"

namespace quarn::worldmap {

class TWorldMapCoordinate;

class TWorldMapSubfieldCoordinate : public ::shared::TCoordinate {
public:
    static constexpr int32_t pixelsPerField = 32;

    using ::shared::TCoordinate::TCoordinate;
    TWorldMapSubfieldCoordinate() = default;
    // The centre of the field.
    explicit TWorldMapSubfieldCoordinate(const TWorldMapCoordinate& field);
    TWorldMapSubfieldCoordinate(const TWorldMapSubfieldCoordinate&) = default;
    TWorldMapSubfieldCoordinate& operator=(const TWorldMapSubfieldCoordinate&) = default;
    ~TWorldMapSubfieldCoordinate() override = default;
};

} // namespace quarn::worldmap
