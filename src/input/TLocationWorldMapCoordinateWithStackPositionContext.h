#pragma once
// One thing on a field of the world map: the field and the position in its stack.

#include "input/IGameActionContext.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::input {

class TLocationWorldMapCoordinateWithStackPositionContext : public IGameActionContext {
public:
    TLocationWorldMapCoordinateWithStackPositionContext(
        const worldmap::TWorldMapCoordinate& coordinate, int32_t stackPosition)
        : m_coordinate(coordinate)
        , m_stackPosition(stackPosition)
    {
    }
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE_WITH_STACK_POSITION; }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }
    int32_t getStackPosition() const { return m_stackPosition; }

private:
    worldmap::TWorldMapCoordinate m_coordinate;
    int32_t m_stackPosition;
};

} // namespace quarn::input
