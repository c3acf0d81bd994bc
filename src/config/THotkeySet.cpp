/*
 * Makes a new hotkey set with an empty list for both chat modes.
 */
#include "config/THotkeySet.h"

namespace quarn::config {

// Indexing alone inserts the empty list, so both modes exist as keys and not just as missing
// entries.
THotkeySet makeEmptyHotkeySet()
{
    THotkeySet set;
    set.bindingLists[HOTKEY_CHAT_MODE_OFF];
    set.bindingLists[HOTKEY_CHAT_MODE_ON];
    return set;
}

} // namespace quarn::config
