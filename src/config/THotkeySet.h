#pragma once
// One hotkey set (a preset of the hotkeys page): key bindings per chat mode and
// the contents of the action bars.

#include "config/THotkeyActionBarMappings.h"
#include "config/THotkeyBindingList.h"

namespace quarn::config {

struct THotkeySet {
    THotkeyBindingLists bindingLists;
    THotkeyActionBarMappings actionBarMappings;

    bool operator==(const THotkeySet& other) const
    {
        return bindingLists == other.bindingLists && actionBarMappings == other.actionBarMappings;
    }
    bool operator!=(const THotkeySet& other) const { return !(*this == other); }
};

// Empty binding lists for both chat modes and no action bars: every set that is created looks like this.
THotkeySet makeEmptyHotkeySet();

} // namespace quarn::config
