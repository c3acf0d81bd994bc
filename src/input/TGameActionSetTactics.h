#pragma once
// Sets the combat tactics: attack mode 1 to 3, chasing, secure mode and PvP mode 0 to 3.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionSetTactics : public TGameActionSimple {
public:
    TGameActionSetTactics(int32_t attackMode, bool chaseMode, bool secureMode, int32_t pvpMode)
        : TGameActionSimple(229)
        , m_attackMode(attackMode)
        , m_chaseMode(chaseMode)
        , m_secureMode(secureMode)
        , m_pvpMode(pvpMode)
    {
    }
    int32_t getAttackMode() const { return m_attackMode; }
    bool getChaseMode() const { return m_chaseMode; }
    bool getSecureMode() const { return m_secureMode; }
    int32_t getPvpMode() const { return m_pvpMode; }

private:
    int32_t m_attackMode;
    bool m_chaseMode;
    bool m_secureMode;
    int32_t m_pvpMode;
};

} // namespace quarn::input
