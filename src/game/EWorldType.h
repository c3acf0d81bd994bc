#pragma once
// The kind of PvP rules of the world a session plays on, as the server reports it at login.

#include <QMetaType>

#include <cstdint>

namespace quarn::game {

enum class EWorldType : int32_t {
    // Before the server reported it.
    Unknown = -1,
    OpenPvp = 0,
    OptionalPvp = 1,
    HardcorePvp = 2,
    RetroOpenPvp = 3,
    RetroHardcorePvp = 4,
};

} // namespace quarn::game

Q_DECLARE_METATYPE(quarn::game::EWorldType)
