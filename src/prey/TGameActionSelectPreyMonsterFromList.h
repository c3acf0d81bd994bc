#pragma once
// Chooses the monster at an index of the slot's offered list.

#include "prey/TGameActionPreySystem.h"

namespace quarn::input {

class TGameActionSelectPreyMonsterFromList : public TGameActionPreySystem {
public:
    TGameActionSelectPreyMonsterFromList(prey::TPreyId preyId, int32_t monsterIndex)
        : TGameActionPreySystem(205, preyId)
        , m_monsterIndex(monsterIndex)
    {
    }
    int32_t getMonsterIndex() const { return m_monsterIndex; }

private:
    int32_t m_monsterIndex;
};

} // namespace quarn::input
