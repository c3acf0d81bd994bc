#pragma once
// The three waves whose sum makes the ambient light shimmer over the map.

#include <array>
#include <cstdint>

namespace quarn::worldmap {

struct TAmbientLightWave {
    // Milliseconds of one cycle.
    int64_t period;
    float a;
    float b;
    float amplitude;
};

inline constexpr std::array<TAmbientLightWave, 3> ambientLightWaves { {
    { 15500, 0.5f, 1.0f, 0.25f },
    { 21500, 0.25f, -0.25f, 0.5f },
    { 33500, 0.125f, 0.25f, 1.0f },
} };

} // namespace quarn::worldmap
