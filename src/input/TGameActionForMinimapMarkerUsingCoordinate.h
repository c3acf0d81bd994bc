#pragma once
// An action on the minimap mark of a field.

#include "input/IGameAction.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::input {

class TGameActionForMinimapMarkerUsingCoordinate : public IGameAction {
public:
    TGameActionForMinimapMarkerUsingCoordinate(int32_t type, const worldmap::TWorldMapCoordinate& coordinate)
        : m_type(type)
        , m_coordinate(coordinate)
    {
    }
    int32_t getType() const override { return m_type; }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }

private:
    int32_t m_type;
    worldmap::TWorldMapCoordinate m_coordinate;
};

} // namespace quarn::input
