#pragma once
// A distribution of skill points over the 36 tiles, checked for maxima and connection to the centre.

#include <array>
#include <cstdint>

namespace skillwheel {

class TGridConfiguration;

struct TGridPoints {
    const TGridConfiguration* configuration = nullptr;
    std::array<int32_t, 36> points {};

    // Every tile at most its maximum, and every tile with points linked to the centre through full tiles.
    bool isValid() const;
};

} // namespace skillwheel
