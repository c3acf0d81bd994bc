#pragma once
// What the market keeps of offers and statistics, as the market storage holds them and its signals carry them.

#include "input/TMarketItemKey.h"

#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace quarn::market {

enum EMarketOfferKind : int32_t {
    MARKET_OFFER_KIND_BUY = 0,
    MARKET_OFFER_KIND_SELL = 1,
};

enum EMarketOfferState : uint32_t {
    MARKET_OFFER_STATE_ACTIVE = 0,
    MARKET_OFFER_STATE_CANCELLED = 1,
    MARKET_OFFER_STATE_EXPIRED = 2,
    MARKET_OFFER_STATE_EXECUTED = 3,
    // An offer that ended in a way the protocol does not declare: kept in its list, its state shown as unknown.
    MARKET_OFFER_STATE_UNKNOWN = 4,
};

using TActiveOfferCount = uint16_t;

struct TMarketOffer {
    // The offer id: the second at which the offer ends and a counter among the offers ending then.
    uint32_t offerTimestamp = 0;
    int32_t offerCounter = 0;
    EMarketOfferKind kind = MARKET_OFFER_KIND_BUY;
    TMarketItemKey item;
    uint32_t amount = 0;
    uint64_t piecePrice = 0;
    uint32_t state = MARKET_OFFER_STATE_ACTIVE;
    // Empty for anonymous offers.
    QString characterName;
};

struct TMarketOfferList {
    std::vector<TMarketOffer> buyOffers;
    std::vector<TMarketOffer> sellOffers;
};

struct TMarketDayStatistics {
    uint32_t transactionCount = 0;
    uint64_t totalPrice = 0;
    uint64_t lowestPrice = 0;
    uint64_t highestPrice = 0;
};

struct TMarketTransactionStatistics {
    std::vector<TMarketDayStatistics> days;
    uint32_t transactionCount = 0;
    uint64_t totalPrice = 0;
    uint64_t highestPrice = 0;
    uint64_t lowestPrice = 0;

    // Rounded down, 0 without transactions. Integer division: a double would round totals above 2^53.
    uint64_t averagePrice() const { return transactionCount == 0 ? 0 : totalPrice / transactionCount; }
};

// The server's ready-made detail texts, in the order the detail view lists them; empty when the item lacks one.
constexpr size_t marketDetailTextCount = 22;

struct TMarketItemDetails {
    TMarketItemKey item;
    std::array<QString, marketDetailTextCount> texts;
    TMarketTransactionStatistics buyStatistics;
    TMarketTransactionStatistics sellStatistics;
};

} // namespace quarn::market

Q_DECLARE_METATYPE(quarn::market::TMarketOfferList)
Q_DECLARE_METATYPE(quarn::market::TMarketItemDetails)
