#include "shared/TradeAmounts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shared {

namespace {

constexpr uint32_t unlimited = std::numeric_limits<uint32_t>::max();
constexpr double shoppingBagPrice = 20;
constexpr double shoppingBagWeight = 1800;

// A quotient rounded down; the amounts are small, but money can be large enough to leave 32 bits.
uint32_t wholePieces(double quotient)
{
    const double floored = std::floor(quotient);
    if (!(floored > 0))
        return 0;
    return floored >= static_cast<double>(unlimited) ? unlimited : static_cast<uint32_t>(floored);
}

uint32_t saturatingAdd(uint32_t a, uint32_t b)
{
    return a > unlimited - b ? unlimited : a + b;
}

// Full bags first; the pieces beyond them travel in one more bag, which costs its own price or weight.
uint32_t piecesInBags(double budget, double perPiece, double perBag, double piecesPerBag, double perExtraBag)
{
    const double bags = std::floor(budget / perBag);
    const double rest = budget - (bags * perBag + perExtraBag);
    uint32_t pieces = wholePieces(bags * piecesPerBag);
    if (rest > 0 && perPiece != 0)
        pieces = saturatingAdd(pieces, wholePieces(rest / perPiece));
    return pieces;
}

} // namespace

uint64_t marketFee(uint32_t amount, uint64_t piecePrice)
{
    // Any product beyond 64 bits (a server's or a typed price) is far past the upper bound.
    uint64_t value = 0;
    if (__builtin_mul_overflow(static_cast<uint64_t>(amount), piecePrice, &value)
        || __builtin_add_overflow(value, 99, &value))
        return 100'000;
    return std::clamp<uint64_t>(value / 100, 20, 100'000);
}

uint16_t maximumNpcTradeAmount(const TNpcTradeOfferMeasures& offer, uint64_t money, uint32_t freeCapacity,
    bool ignoreCapacity, bool buyShoppingBags)
{
    const double price = offer.piecePrice;
    const double weight = offer.pieceWeight;
    uint32_t byMoney = unlimited;
    uint32_t byCapacity = unlimited;
    if (!buyShoppingBags) {
        if (offer.piecePrice != 0)
            byMoney = wholePieces(static_cast<double>(money) / price);
        if (!ignoreCapacity && offer.pieceWeight != 0)
            byCapacity = wholePieces(freeCapacity / weight);
    } else {
        const double piecesPerBag = offer.cumulative ? 2000 : 20;
        const double bagPrice = price * piecesPerBag + shoppingBagPrice;
        const double bagWeight = weight * piecesPerBag + shoppingBagWeight;
        if (offer.piecePrice != 0)
            byMoney = piecesInBags(static_cast<double>(money), price, bagPrice, piecesPerBag, shoppingBagPrice);
        // The bags weigh even when the pieces do not.
        if (!ignoreCapacity)
            byCapacity = piecesInBags(freeCapacity, weight, bagWeight, piecesPerBag, shoppingBagWeight);
    }
    const uint32_t limit = offer.cumulative ? 10'000 : 100;
    return static_cast<uint16_t>(std::min({ byMoney, byCapacity, limit }));
}

} // namespace shared
