#pragma once
// What a chat line shows besides its text: nothing, a speaker, a speaker with level and traded
// mark, or a loot text with its item codings.

#include <cstdint>

namespace quarn::chat {

enum class EChatEntryType : int32_t {
    Plain = 0,
    Speaker = 1,
    SpeakerWithLevel = 2,
    Loot = 3,
};

} // namespace quarn::chat
