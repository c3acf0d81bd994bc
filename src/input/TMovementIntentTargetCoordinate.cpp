/*
 * Holds a destination together with the walk-onto flag and compares both, so the same field with a
 * different flag counts as a different intent.
 */
#include "input/TMovementIntentTargetCoordinate.h"

namespace quarn::input {

TMovementIntentTargetCoordinate::TMovementIntentTargetCoordinate(
    const worldmap::TWorldMapCoordinate& destination, bool walkOntoTarget)
    : m_destination(destination)
    , m_walkOntoTarget(walkOntoTarget)
{
}

EMovementIntentKind TMovementIntentTargetCoordinate::getKind() const
{
    return MovementIntentTargetCoordinate;
}

bool TMovementIntentTargetCoordinate::equals(const TPlayerMovementIntent& other) const
{
    if (other.getKind() != getKind()) {
        return false;
    }
    // The kind check above makes this static cast valid, so a class that reports this kind must
    // derive from this one.
    const auto& target = static_cast<const TMovementIntentTargetCoordinate&>(other);
    return target.m_destination == m_destination && target.m_walkOntoTarget == m_walkOntoTarget;
}

} // namespace quarn::input
