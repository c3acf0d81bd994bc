#pragma once
// Deletes the minimap mark of a field.

#include "input/TGameActionForMinimapMarkerUsingCoordinate.h"

namespace quarn::input {

class TGameActionDeleteMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate {
public:
    explicit TGameActionDeleteMinimapMarker(const worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(89, coordinate)
    {
    }
};

} // namespace quarn::input
