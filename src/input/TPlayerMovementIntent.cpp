/*
 * Defines inequality as the negation of the virtual equals, so subclasses need only supply equals.
 */
#include "input/TPlayerMovementIntent.h"

namespace quarn::input {

TPlayerMovementIntent::~TPlayerMovementIntent() = default;

bool TPlayerMovementIntent::notEquals(const TPlayerMovementIntent& other) const
{
    return !equals(other);
}

} // namespace quarn::input
