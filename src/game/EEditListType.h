#pragma once
// Which name list the server asks the player to edit; the numbers are those of the protocol.

#include <QMetaType>

#include <cstdint>

namespace quarn::game {

enum class EEditListType : int32_t {
    Unknown = 0,
    HouseGuests = 1,
    HouseSubowners = 2,
    NameDoor = 3,
};

} // namespace quarn::game

Q_DECLARE_METATYPE(quarn::game::EEditListType)
