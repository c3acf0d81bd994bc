#pragma once
// The currency an NPC trades in, when it is not gold: an object type that is paid with, or a
// currency the server counts in a quest flag and names for display. An absent currency is gold.

#include <QString>

#include <cstdint>
#include <variant>

namespace quarn::trade {

struct TObjectTypeCurrency {
    uint16_t typeId = 0;

    bool operator==(const TObjectTypeCurrency& other) const { return typeId == other.typeId; }
    bool operator!=(const TObjectTypeCurrency& other) const { return !(*this == other); }
};

struct TQuestFlagCurrency {
    QString displayName;

    bool operator==(const TQuestFlagCurrency& other) const { return displayName == other.displayName; }
    bool operator!=(const TQuestFlagCurrency& other) const { return !(*this == other); }
};

// Two currencies are equal when they hold the same alternative with the same id or name.
using TNPCTradeCurrency = std::variant<TObjectTypeCurrency, TQuestFlagCurrency>;

} // namespace quarn::trade
