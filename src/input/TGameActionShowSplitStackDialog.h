#pragma once
// Asks how many objects of a stack the held action moves.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionShowSplitStackDialog : public TGameActionSimple {
public:
    explicit TGameActionShowSplitStackDialog(const std::shared_ptr<IGameAction>& gameAction)
        : TGameActionSimple(80)
        , m_gameAction(gameAction)
    {
    }
    const std::shared_ptr<IGameAction>& getGameAction() const { return m_gameAction; }

private:
    std::shared_ptr<IGameAction> m_gameAction;
};

} // namespace quarn::input
