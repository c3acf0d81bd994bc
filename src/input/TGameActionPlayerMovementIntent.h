#pragma once
// Carries a movement intent over the game-action routers to the movement game-action handler.

#include "input/IGameAction.h"
#include "input/TPlayerMovementIntent.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::input {

class TGameActionPlayerMovementIntent : public IGameAction {
public:
    explicit TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> intent);
    int32_t getType() const override;
    EMovementIntentKind getIntentKind() const;
    const std::shared_ptr<TPlayerMovementIntent>& getIntent() const { return m_intent; }

private:
    std::shared_ptr<TPlayerMovementIntent> m_intent;
};

// A walk to the field: the world-map and object providers and the tutorial hints pass true,
// the minimap and the cyclopedia map false.
std::shared_ptr<IGameAction> makeWalkToCoordinateAction(
    const worldmap::TWorldMapCoordinate& destination, bool walkOntoTarget);

} // namespace quarn::input
