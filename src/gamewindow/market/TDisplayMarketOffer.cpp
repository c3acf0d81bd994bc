/*
 * Turns one market offer record into the texts and numbers that a list row shows. The end time,
 * status and clamped amount are fixed at construction, while the price and amount texts are
 * formatted at each call. Totals go through the saturating multiplication, which the market
 * controller uses as well.
 */
#include "gamewindow/market/TDisplayMarketOffer.h"

#include "shared/TextFormatters.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace quarn::market {

int64_t saturatedMarketTotal(int64_t amount, uint64_t piecePrice)
{
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    // Negating after the cast to unsigned gives the lowest int64_t a magnitude too, 2^63, which a
    // signed negation could not hold.
    const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    // Dividing instead of multiplying finds the overflow before it happens. For 3 pieces at 4 *
    // 10^18 the quotient is 2, and 3 > 2 gives the largest value. The zero check keeps the
    // division defined.
    const bool overflows = piecePrice != 0 && magnitude > static_cast<uint64_t>(largest) / piecePrice;
    if (overflows)
        return amount < 0 ? -largest : largest;
    const auto product = static_cast<int64_t>(magnitude * piecePrice);
    return amount < 0 ? -product : product;
}

QString marketOfferStatusText(uint32_t state, EMarketOfferKind kind)
{
    switch (state) {
    case MARKET_OFFER_STATE_ACTIVE:
        return qtTrId("market_status_active");
    case MARKET_OFFER_STATE_CANCELLED:
        return qtTrId("market_status_canceled");
    case MARKET_OFFER_STATE_EXPIRED:
        return qtTrId("expired");
    case MARKET_OFFER_STATE_EXECUTED:
        // One executed state serves both sides, so the offer's kind picks between sold and bought.
        return kind == MARKET_OFFER_KIND_SELL ? qtTrId("market_status_sold") : qtTrId("market_status_bought");
    default:
        return QStringLiteral("unknown");
    }
}

TDisplayMarketOffer::TDisplayMarketOffer(
    const TMarketOffer& offer, const QString& itemName, int32_t maximumAcceptAmount, bool dubious)
    : m_offerTimestamp(static_cast<int32_t>(offer.offerTimestamp))
    , m_offerCounter(offer.offerCounter)
    , m_bidder(offer.characterName)
    , m_itemName(itemName)
    , m_amount(static_cast<int32_t>(std::min<uint32_t>(offer.amount, std::numeric_limits<int32_t>::max())))
    , m_piecePrice(offer.piecePrice)
    , m_endsAtTime(QDateTime::fromSecsSinceEpoch(offer.offerTimestamp).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")))
    , m_statusText(marketOfferStatusText(offer.state, offer.kind))
    , m_maximumAcceptAmount(maximumAcceptAmount)
    , m_dubious(dubious)
    , m_tier(offer.item.tierOrZero())
{
}

QString TDisplayMarketOffer::itemNameWithTier() const
{
    // Tier 0 also stands for an item without a tier, so both show the bare name.
    return m_tier < 1 ? m_itemName : qtTrId("market_name_with_tier").arg(m_itemName).arg(m_tier);
}

QString TDisplayMarketOffer::amountText() const
{
    return ::shared::getAbbreviatedIntStrings(m_amount, false);
}

QString TDisplayMarketOffer::totalPriceText() const
{
    return formatTotalValue(m_amount);
}

QString TDisplayMarketOffer::piecePriceText() const
{
    return ::shared::getSignedAbbreviatedInt64Strings(saturatedMarketTotal(1, m_piecePrice), false);
}

QString TDisplayMarketOffer::formatTotalValue(int Amount) const
{
    return ::shared::getSignedAbbreviatedInt64Strings(saturatedMarketTotal(Amount, m_piecePrice), false);
}

} // namespace quarn::market
