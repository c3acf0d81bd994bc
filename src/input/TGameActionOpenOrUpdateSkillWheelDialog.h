#pragma once
// Opens or updates the skill wheel: open mode, vocation, the creature whose wheel it is,
// the total points and the points of the 36 tiles in tile order.

#include "input/TGameActionSimple.h"

#include <array>

namespace quarn::input {

class TGameActionOpenOrUpdateSkillWheelDialog : public TGameActionSimple {
public:
    TGameActionOpenOrUpdateSkillWheelDialog(int32_t openMode, uint8_t vocation, uint32_t creatureId,
        uint32_t totalPoints, const std::array<uint32_t, 36>& tilePoints)
        : TGameActionSimple(305)
        , m_openMode(openMode)
        , m_vocation(vocation)
        , m_creatureId(creatureId)
        , m_totalPoints(totalPoints)
        , m_tilePoints(tilePoints)
    {
    }
    int32_t getOpenMode() const { return m_openMode; }
    uint8_t getVocation() const { return m_vocation; }
    uint32_t getCreatureId() const { return m_creatureId; }
    uint32_t getTotalPoints() const { return m_totalPoints; }
    const std::array<uint32_t, 36>& getTilePoints() const { return m_tilePoints; }

private:
    int32_t m_openMode;
    uint8_t m_vocation;
    uint32_t m_creatureId;
    uint32_t m_totalPoints;
    std::array<uint32_t, 36> m_tilePoints;
};

} // namespace quarn::input
