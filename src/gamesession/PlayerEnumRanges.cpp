/*
 * Tests a number against a range that includes both ends. For 1 to 3, a 3 passes, while a 4 throws
 * in one function and yields `shown` in the other.
 */
#include "gamesession/PlayerEnumRanges.h"

#include <stdexcept>

namespace quarn::game {

int32_t checkedPlayerEnumValue(int32_t value, int32_t lowest, int32_t highest)
{
    if (value < lowest || value > highest)
        throw std::runtime_error("unhandled enum value");
    return value;
}

int32_t knownPlayerEnumValueOr(int32_t value, int32_t lowest, int32_t highest, int32_t shown)
{
    return value < lowest || value > highest ? shown : value;
}

} // namespace quarn::game
