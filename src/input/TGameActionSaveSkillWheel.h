#pragma once
// Saves the points of the 36 skill-wheel tiles, in tile order.

#include "input/TGameActionSimple.h"

#include <array>

namespace quarn::input {

class TGameActionSaveSkillWheel : public TGameActionSimple {
public:
    explicit TGameActionSaveSkillWheel(const std::array<uint32_t, 36>& tilePoints)
        : TGameActionSimple(310)
        , m_tilePoints(tilePoints)
    {
    }
    const std::array<uint32_t, 36>& getTilePoints() const { return m_tilePoints; }

private:
    std::array<uint32_t, 36> m_tilePoints;
};

} // namespace quarn::input
