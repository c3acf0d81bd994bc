/*
 * Carries one world map coordinate under type 171.
 */
#pragma once
// Reports a map bug at a coordinate.

#include "input/TGameActionSimple.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::input {

class TGameActionReportMapBug : public TGameActionSimple {
public:
    explicit TGameActionReportMapBug(const worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionSimple(171)
        , m_coordinate(coordinate)
    {
    }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }

private:
    // A copy, so later changes to the caller's coordinate do not reach the action; the reference
    // from the getter is valid only while the action lives.
    worldmap::TWorldMapCoordinate m_coordinate;
};

} // namespace quarn::input
