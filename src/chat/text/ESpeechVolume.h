#pragma once
// How loudly a creature speaks: decides the heading of its speech bubble.

#include <cstdint>

namespace quarn::chat {

enum class ESpeechVolume : int32_t { Whisper = 0, Say = 1, Yell = 2, Bark = 3, Spell = 4 };

} // namespace quarn::chat
