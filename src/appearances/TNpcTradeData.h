#pragma once
// One NPC that trades an object type: where it stands, its prices and the currency it
// takes (an object type or a quest-flag name; none means the default currency).

#include "appearances/TNPCTradeCurrency.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace quarn::appearances {

struct TNpcTradeData {
    QString npcName;
    std::vector<QString> locations;
    uint32_t salePrice = 0;
    uint32_t buyPrice = 0;
    std::optional<trade::TNPCTradeCurrency> currency;
};

} // namespace quarn::appearances
