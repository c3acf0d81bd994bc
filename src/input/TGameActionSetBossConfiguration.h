/*
 * Bundles the podium's place, its look and the chosen boss into one request that cannot change
 * once built. It derives straight from IGameAction, so the type code is a constant in getType
 * rather than a constructor argument.
 */
#pragma once
// Stores which boss a podium shows (race id 0 for none) and how.

#include "input/IGameAction.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::input {

class TGameActionSetBossConfiguration : public IGameAction {
public:
    // Race id 0 does not blank the other arguments: position, direction and both flags are stored
    // as given.
    TGameActionSetBossConfiguration(uint32_t raceId, const worldmap::TWorldMapCoordinate& coordinate,
        uint8_t stackPosition, uint16_t typeId, uint8_t lookDirection, bool showSocket, bool showBoss)
        : m_raceId(raceId)
        , m_coordinate(coordinate)
        , m_stackPosition(stackPosition)
        , m_typeId(typeId)
        , m_lookDirection(lookDirection)
        , m_showSocket(showSocket)
        , m_showBoss(showBoss)
    {
    }
    int32_t getType() const override { return 300; }
    uint32_t getRaceId() const { return m_raceId; }
    // Refers to the action's own copy, so it must not outlive the action.
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }
    uint8_t getStackPosition() const { return m_stackPosition; }
    uint16_t getTypeId() const { return m_typeId; }
    uint8_t getLookDirection() const { return m_lookDirection; }
    bool getShowSocket() const { return m_showSocket; }
    bool getShowBoss() const { return m_showBoss; }

private:
    uint32_t m_raceId;
    worldmap::TWorldMapCoordinate m_coordinate;
    uint8_t m_stackPosition;
    uint16_t m_typeId;
    uint8_t m_lookDirection;
    bool m_showSocket;
    bool m_showBoss;
};

} // namespace quarn::input
