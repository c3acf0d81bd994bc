#pragma once
// How loudly each talking message mode speaks: the heading of its speech bubble and whether
// the local chat writes it in capitals.

#include "chat/EChatmessageMode.h"
#include "chat/text/ESpeechVolume.h"

namespace quarn::chat {

// Throws std::runtime_error "EChatmessageMode %1 has no speech volume!" for a mode that does not talk.
ESpeechVolume getSpeechVolumeForMessageMode(EChatmessageMode mode);

} // namespace quarn::chat
