#include "trade/NPCTradeAmounts.h"

#include <algorithm>
#include <limits>

namespace quarn::trade {

namespace {

constexpr uint64_t unlimited = std::numeric_limits<uint32_t>::max();

// Pieces in the whole bags that `budget` (money or capacity) pays for, each bag costing `piecesPerBag` pieces
// at `perPiece` plus `bagCost`, and the pieces of one more bag bought with what they leave.
uint64_t piecesInBags(uint64_t budget, uint64_t perPiece, uint64_t piecesPerBag, uint64_t bagCost)
{
    const uint64_t fullBag = perPiece * piecesPerBag + bagCost;
    // Beyond this many bags every trade limit is reached; capping keeps the products in range.
    const uint64_t bags = std::min<uint64_t>(budget / fullBag, stackableTradeLimit);
    uint64_t pieces = bags * piecesPerBag;
    const uint64_t spent = bags * fullBag + bagCost;
    if (perPiece != 0 && budget > spent)
        pieces += (budget - spent) / perPiece;
    return pieces;
}

} // namespace

uint16_t maximumNpcTradeAmount(
    const TNPCTradeOffer& offer, uint64_t money, uint32_t freeCapacity, bool ignoreCapacity, bool buyShoppingBags)
{
    if (!offer.object)
        return 0;
    const bool stackable = offer.object->getAppearanceType().cumulative;
    uint64_t byMoney = unlimited;
    uint64_t byCapacity = unlimited;
    if (buyShoppingBags) {
        const uint64_t perBag = stackable ? shoppingBagStackablePieces : shoppingBagPieces;
        // A price of 0 sets no money bound, as without bags.
        if (offer.buyPrice != 0)
            byMoney = piecesInBags(money, offer.buyPrice, perBag, shoppingBagPrice);
        // The bags weigh something even when the pieces do not.
        if (!ignoreCapacity)
            byCapacity = piecesInBags(freeCapacity, offer.weight, perBag, shoppingBagWeight);
    } else {
        if (offer.buyPrice != 0)
            byMoney = money / offer.buyPrice;
        if (!ignoreCapacity && offer.weight != 0)
            byCapacity = freeCapacity / offer.weight;
    }
    const uint64_t limit = stackable ? stackableTradeLimit : tradeLimit;
    return static_cast<uint16_t>(std::min({ byMoney, byCapacity, limit }));
}

uint32_t npcTradePrice(uint32_t amount, uint32_t price, bool stackable, bool withShoppingBags)
{
    uint64_t total = uint64_t { amount } * price;
    if (withShoppingBags) {
        const uint64_t stacks = stackable ? (uint64_t { amount } + 99) / 100 : amount;
        total += (stacks + shoppingBagPieces - 1) / shoppingBagPieces * shoppingBagPrice;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(total, unlimited));
}

} // namespace quarn::trade
