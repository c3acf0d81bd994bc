#pragma once
// The arithmetic the market and NPC trade share: the market's fee for an offer, and how many pieces
// of an NPC's offer the player can buy at once with the money and capacity at hand.

#include <cstdint>

namespace shared {

// One percent of amount times price, rounded up, kept within 20 and 100,000.
uint64_t marketFee(uint32_t amount, uint64_t piecePrice);

// What `maximumNpcTradeAmount` reads of an NPC's offer.
struct TNpcTradeOfferMeasures {
    bool cumulative = false;
    uint32_t piecePrice = 0;
    uint32_t pieceWeight = 0;
};

// The smallest of what the money buys, what the free capacity carries and the per-purchase limit (10,000 pieces of a
// cumulative object, else 100). Shopping bags cost 20 and weigh 1,800 each and hold 2,000 cumulative pieces or 20
// others. A piece price of 0 leaves the money without a bound; without bags a piece weight of 0 leaves the capacity
// without one.
uint16_t maximumNpcTradeAmount(const TNpcTradeOfferMeasures& offer, uint64_t money, uint32_t freeCapacity,
    bool ignoreCapacity, bool buyShoppingBags);

} // namespace shared
