#include "config/THotkeySet.h"

#include <algorithm>

namespace quarn::config {

void THotkeySet::addBinding(
    EHotkeyChatMode chatMode, const QKeySequence& keySequence, const THotkeyActionSetting& setting)
{
    THotkeyBindingList& list = bindingLists[chatMode];
    list.erase(std::remove_if(list.begin(), list.end(),
                   [&](const THotkeyBinding& binding) { return binding.first == keySequence; }),
        list.end());
    list.emplace_back(keySequence, setting);
}

bool THotkeySet::operator==(const THotkeySet& other) const
{
    return bindingLists == other.bindingLists && actionBarOptions == other.actionBarOptions;
}

} // namespace quarn::config
