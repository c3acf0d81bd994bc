#pragma once
// A point that moves in a straight line across the map between two clock times: the flight
// of a missile.

#include "appearances/TDurationTween.h"
#include "shared/TWorldMapSubfieldCoordinate.h"
#include "shared/TWorldMapSubfieldExtent.h"

namespace quarn::animation {

class TWorldMapLinearMovementTween : public TDurationTween {
public:
    // Starts at `from` and arrives at `from` + `delta` (x and y; the floor stays).
    TWorldMapLinearMovementTween(int64_t start, int64_t end, const worldmap::TWorldMapSubfieldCoordinate& from,
        const worldmap::TWorldMapSubfieldExtent& delta);

    bool advance(int64_t now) override;
    virtual worldmap::TWorldMapSubfieldCoordinate getCurrentPosition() const;

private:
    worldmap::TWorldMapSubfieldCoordinate m_from;
    worldmap::TWorldMapSubfieldExtent m_delta;
    worldmap::TWorldMapSubfieldCoordinate m_current;
};

} // namespace quarn::animation
