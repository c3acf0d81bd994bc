#pragma once
// An action on a creature (look, attack, follow and their reversals, ...).

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionCreature : public IGameAction {
public:
    TGameActionCreature(int32_t type, uint32_t creatureId)
        : m_type(type)
        , m_creatureId(creatureId)
    {
    }
    int32_t getType() const override { return m_type; }
    virtual uint32_t getCreatureId() const { return m_creatureId; }

private:
    int32_t m_type;
    uint32_t m_creatureId;
};

} // namespace quarn::input
