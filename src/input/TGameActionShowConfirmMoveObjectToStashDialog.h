#pragma once
// Asks before the held move puts an object into the supply stash.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionShowConfirmMoveObjectToStashDialog : public TGameActionSimple {
public:
    explicit TGameActionShowConfirmMoveObjectToStashDialog(const std::shared_ptr<IGameAction>& gameAction)
        : TGameActionSimple(40)
        , m_gameAction(gameAction)
    {
    }
    const std::shared_ptr<IGameAction>& getGameAction() const { return m_gameAction; }

private:
    std::shared_ptr<IGameAction> m_gameAction;
};

} // namespace quarn::input
