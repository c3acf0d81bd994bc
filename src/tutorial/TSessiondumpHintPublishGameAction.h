#pragma once
// A hint whose whole effect is one game action put on the session's bus when the hint is due
// (skip the replay, switch the chat channel, report progress).

#include "input/IGameAction.h"
#include "tutorial/TSessiondumpHintBase.h"

#include <memory>

namespace quarn::tutorial {

class TSessiondumpHintPublishGameAction : public TSessiondumpHintBase {
public:
    const std::shared_ptr<input::IGameAction>& getGameAction() const { return m_gameAction; }
    // The one action, on every call; the hint is done with it.
    std::vector<std::shared_ptr<input::IGameAction>> getGameActions() override;

protected:
    TSessiondumpHintPublishGameAction(EKind Kind, std::shared_ptr<input::IGameAction> GameAction);

private:
    std::shared_ptr<input::IGameAction> m_gameAction;
};

} // namespace quarn::tutorial
