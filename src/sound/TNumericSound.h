#pragma once
// A request to play one numeric sound effect of the sound catalogue, as the interface, chat
// channels and combat pass it to the sound controller.

#include "chat/TChatChannelIdentifierBase.h"

#include <cstdint>
#include <memory>
#include <variant>

namespace quarn::sound {

struct TNumericSound {
    uint16_t numericSoundEffectId = 0;
    // The channel of the chat message that caused the sound, so that its channel's sound
    // settings apply; nothing for every other sound.
    std::variant<std::monostate, std::shared_ptr<chat::TChatChannelIdentifierBase>> chatChannel;
    // Whose action caused the sound: 1 own, 2 other players, 3 creatures; 0 when not known.
    int32_t sourceKind = 0;
};

} // namespace quarn::sound
