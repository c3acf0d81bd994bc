#pragma once
// Opens the dialog that creates a minimap mark on a field.

#include "input/TGameActionForMinimapMarkerUsingCoordinate.h"

namespace quarn::input {

class TGameActionShowDialogCreateMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate {
public:
    explicit TGameActionShowDialogCreateMinimapMarker(const worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(86, coordinate)
    {
    }
};

} // namespace quarn::input
