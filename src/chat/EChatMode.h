#pragma once
// The keyboard's chat mode: whether keys type into the chat input line or act as hotkeys
// and movement keys.

#include <cstdint>

namespace quarn::chat {

enum EChatMode : int32_t {
    // Keys act as hotkeys and movement keys.
    ChatOff = 0,
    // Keys type into the chat input line.
    ChatOn = 1,
    // The chat input line takes one message while the mode is otherwise off.
    TemporaryChatOn = 2,
};

} // namespace quarn::chat
