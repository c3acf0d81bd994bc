/*
 * Carries the destination under code 24.
 */
#pragma once
// Teleports to a map coordinate.

#include "input/TGameActionSimple.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::input {

class TGameActionTeleportToCoordinate : public TGameActionSimple {
public:
    explicit TGameActionTeleportToCoordinate(const worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionSimple(24)
        , m_coordinate(coordinate)
    {
    }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }

private:
    // Held as a copy, so later changes to the caller's coordinate do not move the destination.
    worldmap::TWorldMapCoordinate m_coordinate;
};

} // namespace quarn::input
