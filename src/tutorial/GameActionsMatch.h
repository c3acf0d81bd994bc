#pragma once
// Whether the player's own game action is the one a tutorial condition waits for: same kind of
// action on the same place, object, creature or words, by the rules of each kind.

#include "input/IGameAction.h"

#include <memory>

namespace quarn::tutorial {

// False when either is null, when the types differ, and for every type a condition cannot expect.
bool gameActionsMatch(
    const std::shared_ptr<input::IGameAction>& Expected, const std::shared_ptr<input::IGameAction>& Actual);

} // namespace quarn::tutorial
