#pragma once
// Opens the dialog that edits a minimap mark, filled with the mark as it stands.

#include "input/TGameActionForMinimapMarkerUsingFullMarkerData.h"

namespace quarn::input {

class TGameActionShowDialogEditMinimapMarker : public TGameActionForMinimapMarkerUsingFullMarkerData {
public:
    TGameActionShowDialogEditMinimapMarker(const worldmap::TWorldMapCoordinate& coordinate, uint8_t icon,
        const QString& description, const QDateTime& lastModified)
        : TGameActionForMinimapMarkerUsingFullMarkerData(87, coordinate, icon, description, lastModified)
    {
    }
};

} // namespace quarn::input
