#pragma once
// Leaves the game; true logs the character out.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionQuitGame : public TGameActionSimple {
public:
    explicit TGameActionQuitGame(bool logout)
        : TGameActionSimple(68)
        , m_logout(logout)
    {
    }
    bool getLogout() const { return m_logout; }

private:
    bool m_logout;
};

} // namespace quarn::input
