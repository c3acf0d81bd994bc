#pragma once
// One character on the player's VIP list: name, note, icon, login notification, online state and
// the groups it belongs to. The empty record answers look-ups that find nothing.

#include "creatures/EVipState.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::creatures {

using TCharacterID = uint32_t;

struct TVipData {
    // The highest icon number; the storage keeps any larger one as 0.
    static constexpr uint8_t maximumIcon = 10;

    TCharacterID characterId = 0;
    QString name;
    QString description;
    uint8_t icon = 0;
    bool notifyLogin = false;
    EVipState state = EVipState::Offline;
    std::vector<uint8_t> groupIds;

    bool operator==(const TVipData& Other) const;
    bool operator!=(const TVipData& Other) const { return !(*this == Other); }
};

} // namespace quarn::creatures

Q_DECLARE_METATYPE(quarn::creatures::TVipData)
