#pragma once
// How the player died, which decides what the death dialog tells about the loss.

#include <QMetaType>

#include <cstdint>

namespace quarn::game {

enum class EDeathType : int32_t {
    Regular = 0,
    // A fair-fight factor below 100 lowered the loss.
    Unfair = 1,
    AdventurersBlessing = 2,
    WithoutPenalty = 3,
};

} // namespace quarn::game

Q_DECLARE_METATYPE(quarn::game::EDeathType)
