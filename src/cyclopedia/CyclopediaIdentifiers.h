#pragma once
// The identifiers that travel from the cyclopedia's protocol handler to its screens: monster races, houses, house
// actions, the kinds of character information the client asks for and why the server refuses one.

#include "cyclopedia/THouseActionErrorCode.h"

#include <QMetaType>

#include <cstdint>

namespace quarn::cyclopedia {

// A 32-bit race field of the protocol keeps its low 16 bits.
using TMonsterRaceID = uint16_t;
using THouseID = uint32_t;

enum class EHouseAction : int {
    REQUEST_HOUSE_DATA = 0,
    BID = 1,
    MOVE_OUT = 2,
    TRANSFER = 3,
    CANCEL_MOVE_OUT = 4,
    CANCEL_TRANSFER = 5,
    ACCEPT_TRANSFER = 6,
    REJECT_TRANSFER = 7,
};

enum class ECharacterInfoDataType : int {
    CHARACTER = 0,
    GENERAL_STATS = 1,
    COMBAT_STATS = 2,
    DEATHS = 3,
    KILLS = 4,
    ACHIEVEMENTS = 5,
    ITEMS = 6,
    OUTFITS_MOUNTS_SUMMONS = 7,
    STORE_PURCHASES = 8,
    INSPECT_CHARACTER = 9,
    ACCOUNT_INFOS = 10,
    TITLES = 11,
    INSPECT_CHARACTER_SKILLWHEEL = 12,
};

enum class ECharacterInfoErrorType : int {
    NO_ERROR = 0,
    NO_DATA = 1,
    NO_PERMISSIONS_FOR_CHARACTERSUMMARY = 2,
    NO_PERMISSIONS_FOR_INSPECT = 3,
};

// Registers the identifiers under their full names, as signal signatures spell them. Safe to call repeatedly.
void registerCyclopediaMetaTypes();

} // namespace quarn::cyclopedia

Q_DECLARE_METATYPE(quarn::cyclopedia::EHouseAction)
Q_DECLARE_METATYPE(quarn::cyclopedia::ECharacterInfoDataType)
Q_DECLARE_METATYPE(quarn::cyclopedia::ECharacterInfoErrorType)
