#pragma once
// Opens a secondary battle list in a given sidebar (255 for none).

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenSecondaryBattleListInSpecificSidebar : public TGameActionSimple {
public:
    TGameActionOpenSecondaryBattleListInSpecificSidebar(uint8_t targetSidebarId, uint8_t battleListId)
        : TGameActionSimple(74)
        , m_targetSidebarId(targetSidebarId)
        , m_battleListId(battleListId)
    {
    }
    uint8_t getTargetSidebarId() const { return m_targetSidebarId; }
    uint8_t getBattleListId() const { return m_battleListId; }

private:
    uint8_t m_targetSidebarId;
    uint8_t m_battleListId;
};

} // namespace quarn::input
