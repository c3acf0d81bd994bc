#pragma once
// The default action of a place, which the smart-click scheme performs.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionSmartClick : public IGameAction {
public:
    explicit TGameActionSmartClick(const std::shared_ptr<IGameAction>& defaultAction)
        : m_defaultAction(defaultAction)
    {
    }
    int32_t getType() const override { return 198; }
    const std::shared_ptr<IGameAction>& getDefaultAction() const { return m_defaultAction; }

private:
    std::shared_ptr<IGameAction> m_defaultAction;
};

} // namespace quarn::input
