#pragma once
// The player's hotkey presets by name, the current one, and two display switches.

#include "config/THotkeySet.h"

#include <QString>

#include <map>

namespace quarn::config {

struct THotkeyOptions {
    QString currentHotkeySetName;
    bool autoSwitchHotkeyPreset = true;
    bool showStaticHotkeysFirst = true;
    std::map<QString, THotkeySet> hotkeySets;
};

} // namespace quarn::config
