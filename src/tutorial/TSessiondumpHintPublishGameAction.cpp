#include "tutorial/TSessiondumpHintPublishGameAction.h"

namespace quarn::tutorial {

TSessiondumpHintPublishGameAction::TSessiondumpHintPublishGameAction(
    EKind Kind, std::shared_ptr<input::IGameAction> GameAction)
    : TSessiondumpHintBase(Kind)
    , m_gameAction(std::move(GameAction))
{
}

} // namespace quarn::tutorial
