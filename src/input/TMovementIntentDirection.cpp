/*
 * Implements the step intent, which is identified by its kind and direction together.
 */
#include "input/TMovementIntentDirection.h"

namespace quarn::input {

TMovementIntentDirection::TMovementIntentDirection(int32_t direction)
    : m_direction(direction)
{
}

EMovementIntentKind TMovementIntentDirection::getKind() const
{
    return MovementIntentDirection;
}

bool TMovementIntentDirection::equals(const TPlayerMovementIntent& other) const
{
    // The kind is tested first because the static_cast is valid only for an object of this class.
    return other.getKind() == getKind()
        && static_cast<const TMovementIntentDirection&>(other).m_direction == m_direction;
}

} // namespace quarn::input
