#pragma once
// The key bindings of one chat mode: kept in the order they were added (the
// order shown and written), with at most one binding per key sequence.

#include "config/THotkeyBinding.h"

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

#include <cstdint>
#include <map>

namespace quarn::config {

struct THotkeyBindingsByKeySequence { };

// Iterating the list itself goes in insertion order; get<THotkeyBindingsByKeySequence>()
// finds and erases by key sequence. Appending a key sequence that is already bound is refused.
using THotkeyBindingList = boost::multi_index_container<THotkeyBinding,
    boost::multi_index::indexed_by<boost::multi_index::sequenced<>,
        boost::multi_index::ordered_unique<boost::multi_index::tag<THotkeyBindingsByKeySequence>,
            boost::multi_index::member<THotkeyBinding, QKeySequence, &THotkeyBinding::keySequence>>>>;

enum EHotkeyChatMode : uint8_t { HOTKEY_CHAT_MODE_OFF = 0, HOTKEY_CHAT_MODE_ON = 1 };

// The binding lists of a hotkey set by chat mode.
using THotkeyBindingLists = std::map<EHotkeyChatMode, THotkeyBindingList>;

} // namespace quarn::config
