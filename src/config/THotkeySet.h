#pragma once
// One hotkey preset: a binding list per chat mode (at most one binding per key
// sequence, in the order added) and the assignments of action-bar buttons.

#include "config/THotkeyActionSetting.h"

#include <QKeySequence>

#include <map>
#include <utility>
#include <vector>

namespace quarn::config {

enum EHotkeyChatMode { HOTKEY_CHAT_MODE_OFF = 0, HOTKEY_CHAT_MODE_ON = 1 };

using THotkeyBinding = std::pair<QKeySequence, THotkeyActionSetting>;
using THotkeyBindingList = std::vector<THotkeyBinding>;
using THotkeyBindingLists = std::map<EHotkeyChatMode, THotkeyBindingList>;

struct THotkeyActionBarOptions {
    // (action bar, button) to its assignment.
    std::map<std::pair<uint8_t, uint8_t>, THotkeyActionSetting> mappings;

    bool operator==(const THotkeyActionBarOptions& other) const { return mappings == other.mappings; }
};

struct THotkeySet {
    THotkeyBindingLists bindingLists;
    THotkeyActionBarOptions actionBarOptions;

    // Replaces the binding of the same key sequence, or appends.
    void addBinding(EHotkeyChatMode chatMode, const QKeySequence& keySequence, const THotkeyActionSetting& setting);
    bool operator==(const THotkeySet& other) const;
};

} // namespace quarn::config
