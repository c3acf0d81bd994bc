#pragma once
// Asks how many objects the held action retrieves from the stash.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionStashOpenRetrieveDialog : public TGameActionSimple {
public:
    explicit TGameActionStashOpenRetrieveDialog(const std::shared_ptr<IGameAction>& gameAction)
        : TGameActionSimple(273)
        , m_gameAction(gameAction)
    {
    }
    const std::shared_ptr<IGameAction>& getGameAction() const { return m_gameAction; }

private:
    std::shared_ptr<IGameAction> m_gameAction;
};

} // namespace quarn::input
