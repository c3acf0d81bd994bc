#pragma once
// An object offered in the NPC trade window: the trader's object itself, since the window's list has no places.

#include "appearances/TObjectAppearanceInstance.h"
#include "input/IGameActionContext.h"

#include <memory>

namespace quarn::input {

class TLocationNpcTradeGameActionContext : public IGameActionContext {
public:
    explicit TLocationNpcTradeGameActionContext(std::shared_ptr<appearances::TObjectAppearanceInstance> object)
        : m_object(std::move(object))
    {
    }
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_NPC_TRADE; }
    const std::shared_ptr<appearances::TObjectAppearanceInstance>& getObject() const { return m_object; }

private:
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_object;
};

} // namespace quarn::input
