#pragma once
// Opens the cyclopedia: open kind 0 items (on an object type), 1 bestiary, 2 character
// information, 3 charms, 4 map (on a coordinate and scale), 5 houses, 6 bosstiary (on a race),
// 7 boss slots.

#include "input/TGameActionSimple.h"
#include "shared/TWorldMapCoordinate.h"

#include <limits>

namespace quarn::input {

class TGameActionOpenCyclopedia : public TGameActionSimple {
public:
    explicit TGameActionOpenCyclopedia(int32_t openKind, uint16_t raceId = 0, uint16_t objectTypeId = 0,
        const worldmap::TWorldMapCoordinate& coordinate = {},
        float mapScaleFactor = std::numeric_limits<float>::quiet_NaN(), uint32_t houseId = 0)
        : TGameActionSimple(246)
        , m_openKind(openKind)
        , m_raceId(raceId)
        , m_objectTypeId(objectTypeId)
        , m_coordinate(coordinate)
        , m_mapScaleFactor(mapScaleFactor)
        , m_houseId(houseId)
    {
    }
    int32_t getOpenKind() const { return m_openKind; }
    uint16_t getRaceId() const { return m_raceId; }
    uint16_t getObjectTypeId() const { return m_objectTypeId; }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }
    float getMapScaleFactor() const { return m_mapScaleFactor; }
    uint32_t getHouseId() const { return m_houseId; }

private:
    int32_t m_openKind;
    uint16_t m_raceId;
    uint16_t m_objectTypeId;
    worldmap::TWorldMapCoordinate m_coordinate;
    float m_mapScaleFactor;
    uint32_t m_houseId;
};

} // namespace quarn::input
