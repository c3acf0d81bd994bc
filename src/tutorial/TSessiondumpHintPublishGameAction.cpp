/*
 * Hands out the action stored at construction and marks the hint done in the same call, so it
 * needs no later event to finish.
 */
#include "tutorial/TSessiondumpHintPublishGameAction.h"

namespace quarn::tutorial {

TSessiondumpHintPublishGameAction::TSessiondumpHintPublishGameAction(
    EKind Kind, std::shared_ptr<input::IGameAction> GameAction)
    : TSessiondumpHintBase(Kind)
    , m_gameAction(std::move(GameAction))
{
}

std::vector<std::shared_ptr<input::IGameAction>> TSessiondumpHintPublishGameAction::getGameActions()
{
    setDone(true);
    return { m_gameAction };
}

} // namespace quarn::tutorial
