#pragma once
// What a sound-trigger game action carries: the game window's state or a numeric sound.

#include "sound/TGameWindowState.h"
#include "sound/TNumericSound.h"

#include <variant>

namespace quarn::sound {

using TSoundTriggerData = std::variant<TGameWindowState, TNumericSound>;

} // namespace quarn::sound
