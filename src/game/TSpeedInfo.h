#pragma once
// The player's speed; readers colour it by comparing speed with the reference base speed.

#include <cstdint>

namespace quarn::game {

struct TSpeedInfo {
    uint16_t speed = 0;
    uint16_t baseSpeed = 0;
    uint16_t referenceBaseSpeed = 0;
    double factor = 0;

    bool operator==(const TSpeedInfo& other) const
    {
        return speed == other.speed && baseSpeed == other.baseSpeed && referenceBaseSpeed == other.referenceBaseSpeed
            && factor == other.factor;
    }
    bool operator!=(const TSpeedInfo& other) const { return !(*this == other); }
};

} // namespace quarn::game
