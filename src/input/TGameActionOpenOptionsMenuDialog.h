#pragma once
// Opens the options dialog, on the hotkey pages when asked.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenOptionsMenuDialog : public TGameActionSimple {
public:
    explicit TGameActionOpenOptionsMenuDialog(bool showHotkeys)
        : TGameActionSimple(81)
        , m_showHotkeys(showHotkeys)
    {
    }
    bool getShowHotkeys() const { return m_showHotkeys; }

private:
    bool m_showHotkeys;
};

} // namespace quarn::input
