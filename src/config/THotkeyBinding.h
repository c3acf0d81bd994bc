#pragma once
// One key binding of a hotkey set: a key sequence and what it does.

#include "config/TQuarnHotkeyActionSetting.h"

#include <QKeySequence>

namespace quarn::config {

struct THotkeyBinding {
    QKeySequence keySequence;
    TQuarnHotkeyActionSetting setting;

    bool operator==(const THotkeyBinding& other) const
    {
        return keySequence == other.keySequence && setting == other.setting;
    }
};

} // namespace quarn::config
