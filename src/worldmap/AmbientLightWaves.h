#pragma once
// The three waves whose sum makes the ambient light shimmer over the map.

#include <cstdint>
#include <vector>

namespace quarn::worldmap {

struct TAmbientLightWave {
    // Milliseconds of one cycle.
    int64_t period;
    float a;
    float b;
    float amplitude;
};

extern const std::vector<TAmbientLightWave> ambientLightWaves;

} // namespace quarn::worldmap
