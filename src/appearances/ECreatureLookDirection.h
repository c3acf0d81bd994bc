#pragma once
// The four directions a creature faces; the pattern column of its outfit pictures.

#include <cstdint>

namespace quarn::appearances {

enum class ECreatureLookDirection : uint8_t { NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3 };

// The direction a wire value names, or `otherwise` for a value that names none (a server may send
// any byte): the direction picks a picture column and must stay one of the four.
constexpr ECreatureLookDirection lookDirectionOr(int64_t value, ECreatureLookDirection otherwise)
{
    return value >= 0 && value <= 3 ? static_cast<ECreatureLookDirection>(value) : otherwise;
}

} // namespace quarn::appearances
