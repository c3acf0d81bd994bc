/*
 * Makes a map coordinate usable as a location context. It holds its own coordinate member, and the
 * reference from getCoordinate is valid only while the context lives.
 */
#pragma once
// A field of the world map.

#include "input/IGameActionContext.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::input {

class TLocationWorldMapCoordinateContext : public IGameActionContext {
public:
    explicit TLocationWorldMapCoordinateContext(const worldmap::TWorldMapCoordinate& coordinate)
        : m_coordinate(coordinate)
    {
    }
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE; }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }

private:
    worldmap::TWorldMapCoordinate m_coordinate;
};

} // namespace quarn::input
