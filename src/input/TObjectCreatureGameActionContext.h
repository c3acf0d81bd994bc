#pragma once
// A creature an action acts on, by its id.

#include "input/IGameActionContext.h"

namespace quarn::input {

class TObjectCreatureGameActionContext : public IGameActionContext {
public:
    explicit TObjectCreatureGameActionContext(uint32_t creatureId)
        : m_creatureId(creatureId)
    {
    }
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_OBJECT_CREATURE; }
    uint32_t getCreatureId() const { return m_creatureId; }

private:
    uint32_t m_creatureId;
};

} // namespace quarn::input
