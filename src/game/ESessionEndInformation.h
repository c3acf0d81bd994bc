#pragma once
// Why the server ended the player's stay in the game world.

#include <QMetaType>

#include <cstdint>

namespace quarn::game {

enum class ESessionEndInformation : int32_t {
    ConfirmQuitGame = 0,
    OfflineTraining = 1,
    Takeover = 2,
    CharacterDeadTimeout = 3,
    CharacterTrade = 4,
    Other = 99,
    RejectQuitGame = 100,
};

} // namespace quarn::game

Q_DECLARE_METATYPE(quarn::game::ESessionEndInformation)
