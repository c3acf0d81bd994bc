#pragma once
// Asks how many objects of a stack the held action stows.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionStashOpenStowStackDialog : public TGameActionSimple {
public:
    explicit TGameActionStashOpenStowStackDialog(const std::shared_ptr<IGameAction>& gameAction)
        : TGameActionSimple(271)
        , m_gameAction(gameAction)
    {
    }
    const std::shared_ptr<IGameAction>& getGameAction() const { return m_gameAction; }

private:
    std::shared_ptr<IGameAction> m_gameAction;
};

} // namespace quarn::input
