/*
 * Wraps a movement intent as a game action of type 41 and builds the walk to a coordinate from
 * one.
 */
#include "input/TGameActionPlayerMovementIntent.h"

#include "input/TMovementIntentTargetCoordinate.h"

#include <cassert>

namespace quarn::input {

TGameActionPlayerMovementIntent::TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> intent)
    : m_intent(std::move(intent))
{
    // Tests the member because the parameter is already empty after the move.
    assert(m_intent);
}

int32_t TGameActionPlayerMovementIntent::getType() const
{
    return 41;
}

EMovementIntentKind TGameActionPlayerMovementIntent::getIntentKind() const
{
    // Asks the intent itself, since the action type is 41 whatever the kind.
    return m_intent->getKind();
}

std::shared_ptr<IGameAction> makeWalkToCoordinateAction(
    const worldmap::TWorldMapCoordinate& destination, bool walkOntoTarget)
{
    return std::make_shared<TGameActionPlayerMovementIntent>(
        std::make_shared<TMovementIntentTargetCoordinate>(destination, walkOntoTarget));
}

} // namespace quarn::input
