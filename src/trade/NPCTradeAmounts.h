#pragma once
// The arithmetic of buying from an NPC: how many pieces of an offer the player can buy at once with the money
// and free capacity there are, with or without shopping bags, and what a number of pieces costs.

#include "trade/TNPCTradeOffer.h"

#include <cstdint>

namespace quarn::trade {

// A shopping bag holds this many pieces of a stackable object, or of any other object.
constexpr uint32_t shoppingBagStackablePieces = 2000;
constexpr uint32_t shoppingBagPieces = 20;
constexpr uint32_t shoppingBagPrice = 20;
// Hundredths of an ounce, the unit of the free capacity.
constexpr uint32_t shoppingBagWeight = 1800;
// No trade moves more pieces at once than these.
constexpr uint16_t stackableTradeLimit = 10000;
constexpr uint16_t tradeLimit = 100;

// The smallest of what the money buys, what the capacity carries (unless ignored) and the trade limit of the
// object's kind. Computed in 64 bits, so large prices and balances do not wrap; a price of 0 sets no money
// bound, and a weight of 0 no capacity bound beyond that of the bags. An offer without object gives 0.
uint16_t maximumNpcTradeAmount(
    const TNPCTradeOffer& offer, uint64_t money, uint32_t freeCapacity, bool ignoreCapacity, bool buyShoppingBags);

// What `amount` pieces cost at `price` each, with the bags they need when bought in bags (a bag per 20 pieces,
// or per 20 stacks of 100 pieces of a stackable object); at most the largest 32-bit value.
uint32_t npcTradePrice(uint32_t amount, uint32_t price, bool stackable, bool withShoppingBags);

} // namespace quarn::trade
