/*
 * Carries the creature to greet under code 70.
 */
#pragma once
// Greets an NPC.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionStartTalkingToNPC : public TGameActionSimple {
public:
    explicit TGameActionStartTalkingToNPC(uint32_t creatureId)
        : TGameActionSimple(70)
        , m_creatureId(creatureId)
    {
    }
    // Virtual, so a subclass can supply the id differently; read it through this getter.
    virtual uint32_t getCreatureId() const { return m_creatureId; }

private:
    uint32_t m_creatureId;
};

} // namespace quarn::input
