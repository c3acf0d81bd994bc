#include "shared/TCoordinate.h"

#include "shared/TExtent.h"

#include <ostream>

namespace shared {

namespace {

    // Two's complement addition without the undefined behaviour of signed overflow.
    int32_t wrappingSum(int32_t a, int32_t b)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }

} // namespace

TCoordinate TCoordinate::operator+(const TExtent& extent) const
{
    return { wrappingSum(x, extent.x), wrappingSum(y, extent.y), wrappingSum(z, extent.z) };
}

std::ostream& operator<<(std::ostream& stream, const TCoordinate& coordinate)
{
    return stream << coordinate.x << ',' << coordinate.y << ',' << coordinate.z;
}

} // namespace shared
