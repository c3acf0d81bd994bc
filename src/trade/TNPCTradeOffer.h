#pragma once
// One object an NPC trades, as the trader's offer list names it, and the whole list with the NPC's name.

#include "appearances/TObjectAppearanceInstance.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::trade {

struct TNPCTradeOffer {
    // Carries the type and, for liquids and stacks, the liquid type or the count.
    std::shared_ptr<appearances::TObjectAppearanceInstance> object;
    QString name;
    // What the NPC pays per piece; 0 when it does not buy the object.
    uint32_t sellPrice = 0;
    // What the player pays per piece; 0 when the NPC does not sell the object.
    uint32_t buyPrice = 0;
    // Of one piece, in hundredths of an ounce.
    uint32_t weight = 0;
};

struct TNPCTraderInventory {
    QString npcName;
    std::vector<TNPCTradeOffer> offers;
};

} // namespace quarn::trade
