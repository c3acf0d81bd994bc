#pragma once
// Makes a battle list the primary one.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionMakeBattleListPrimary : public TGameActionSimple {
public:
    explicit TGameActionMakeBattleListPrimary(uint8_t battleListId)
        : TGameActionSimple(75)
        , m_battleListId(battleListId)
    {
    }
    uint8_t getBattleListId() const { return m_battleListId; }

private:
    uint8_t m_battleListId;
};

} // namespace quarn::input
