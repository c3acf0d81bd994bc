#pragma once
// An object the player may feature in the auction of the own character, with how many there are.

#include <cstdint>

namespace quarn::trade {

struct TCharacterTradeItem {
    uint16_t typeId = 0;
    uint8_t tier = 0;
    int32_t amount = 0;

    bool operator==(const TCharacterTradeItem& other) const
    {
        return typeId == other.typeId && tier == other.tier && amount == other.amount;
    }
};

} // namespace quarn::trade
