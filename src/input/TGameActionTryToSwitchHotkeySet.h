#pragma once
// Switches to a hotkey set by name, announcing it in the status line when asked.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionTryToSwitchHotkeySet : public TGameActionSimple {
public:
    TGameActionTryToSwitchHotkeySet(const QString& hotkeySetName, bool announce)
        : TGameActionSimple(189)
        , m_hotkeySetName(hotkeySetName)
        , m_announce(announce)
    {
    }
    const QString& getHotkeySetName() const { return m_hotkeySetName; }
    bool getAnnounce() const { return m_announce; }

private:
    QString m_hotkeySetName;
    bool m_announce;
};

} // namespace quarn::input
