#pragma once
// Three signed integers x, y and z: the common base of every position the
// client passes around by value (map fields, map pixels) and of the sizes and
// offsets between them.

#include <cstdint>
#include <iosfwd>

namespace shared {

class TExtent;

class TCoordinate {
public:
    TCoordinate() = default;
    // Made and destroyed inline: positions are made by the thousand on the per-frame paths.
    TCoordinate(int32_t x, int32_t y, int32_t z)
        : x(x)
        , y(y)
        , z(z)
    {
    }
    TCoordinate(const TCoordinate&) = default;
    TCoordinate& operator=(const TCoordinate&) = default;
    virtual ~TCoordinate() = default;

    // Componentwise sum; wraps around like the 32-bit integers it holds.
    virtual TCoordinate operator+(const TExtent& extent) const;

    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

// Writes "x,y,z" without spaces, the form error texts and logs use (for example 100,200,7).
std::ostream& operator<<(std::ostream& stream, const TCoordinate& coordinate);

} // namespace shared
