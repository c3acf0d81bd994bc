#pragma once
// Whose action a combat sound belongs to; the sound options differ for the player's own, other players' and
// creatures' actions.

#include <cstdint>

namespace quarn::sound {

// Any other value means that no source is known.
enum class ESoundSourceKind : int32_t {
    Own = 1,
    Others = 2,
    Creatures = 3,
};

} // namespace quarn::sound
