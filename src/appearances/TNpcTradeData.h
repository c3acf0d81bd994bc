#pragma once
// One NPC that trades an object type: where it stands, its prices and the currency it
// takes (an object type or a quest-flag name; none means the default currency).

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace quarn::appearances {

using TNpcTradeCurrency = std::variant<uint16_t, QString>;

struct TNpcTradeData {
    QString npcName;
    std::vector<QString> locations;
    uint32_t salePrice = 0;
    uint32_t buyPrice = 0;
    std::optional<TNpcTradeCurrency> currency;
};

} // namespace quarn::appearances
