/*
 * Compares stop intents by kind alone, since a stop carries no data of its own.
 */
#include "input/TMovementIntentStop.h"

namespace quarn::input {

EMovementIntentKind TMovementIntentStop::getKind() const
{
    return MovementIntentStop;
}

bool TMovementIntentStop::equals(const TPlayerMovementIntent& other) const
{
    return other.getKind() == getKind();
}

} // namespace quarn::input
