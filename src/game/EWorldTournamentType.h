#pragma once
// Whether the session's world is a tournament world, and which kind, as the server reports it.

#include <QMetaType>

#include <cstdint>

namespace quarn::game {

enum class EWorldTournamentType : int32_t {
    NoTournamentWorld = 0,
    Regular = 1,
    RestrictedStore = 2,
};

} // namespace quarn::game

Q_DECLARE_METATYPE(quarn::game::EWorldTournamentType)
