/*
 * Implements the turn intent, compared by kind and then by direction.
 */
#include "input/TMovementIntentRotate.h"

namespace quarn::input {

TMovementIntentRotate::TMovementIntentRotate(uint8_t direction)
    : m_direction(direction)
{
}

EMovementIntentKind TMovementIntentRotate::getKind() const
{
    return MovementIntentRotate;
}

bool TMovementIntentRotate::equals(const TPlayerMovementIntent& other) const
{
    // The kind test stops a step intent with the same number, say 2, from being cast to this
    // class.
    return other.getKind() == getKind()
        && static_cast<const TMovementIntentRotate&>(other).m_direction == m_direction;
}

} // namespace quarn::input
