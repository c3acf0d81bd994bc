/*
 * Holds the market state of the session and works out how large a new offer may be. A setter first
 * updates the stored value and then emits the matching signal, so a slot that reads back through a
 * getter sees the new state. The active offer count and the coin balance stay silent when nothing
 * changed, while details and lists are announced at every call. The creation limit brings together
 * the cap of the type, the cap on an offer's value, the player's gold and, for selling, the object
 * counts.
 */
#include "market/TMarketStorage.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "game/TPlayerData.h"
#include "shared/TradeAmounts.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace quarn::market {

namespace {

// No single offer is worth more gold than this.
constexpr uint64_t maximumOfferValue = 999'999'999'999;
// From this much gold on, the fee can be paid whatever the size of the offer, so it no longer
// limits a sell offer.
constexpr uint64_t moneyWithoutFeeBound = 100'000;
// With less gold than this no sell offer can be created at all.
constexpr uint64_t minimumFee = 20;

// A browse reply carries the whole list it names: what it leaves out is gone (cancelled, bought out or expired).
void replaceSide(std::vector<TMarketOffer>& stored, const std::vector<TMarketOffer>& incoming)
{
    // `incoming` must be a different vector from `stored`, because clearing comes before copying.
    stored.clear();
    std::copy_if(incoming.begin(), incoming.end(), std::back_inserter(stored),
        [](const TMarketOffer& offer) { return offer.amount != 0; });
}

// Sorting is chosen per list: the offers of an item are ranked by price, while the history and the
// own offers keep the order in which they arrived.
void replaceList(TMarketOfferList& stored, const TMarketOfferList& incoming, bool sort)
{
    replaceSide(stored.buyOffers, incoming.buyOffers);
    replaceSide(stored.sellOffers, incoming.sellOffers);
    if (sort) {
        std::stable_sort(stored.buyOffers.begin(), stored.buyOffers.end(), compareMarketOffers);
        std::stable_sort(stored.sellOffers.begin(), stored.sellOffers.end(), compareMarketOffers);
    }
}

// A count from a 64-bit quotient: one above the 32-bit range counts as the largest 32-bit count.
uint32_t clampedCount(uint64_t value)
{
    // A plain cast would keep just the low 32 bits, so a quotient of 4,294,967,296 would turn into
    // 0 pieces.
    return static_cast<uint32_t>(std::min<uint64_t>(value, std::numeric_limits<uint32_t>::max()));
}

} // namespace

// Kinds are separated first, because the price direction depends on the kind and a mixed
// comparison would give no consistent order. Buy offers at 90 and 100 rank as 100, 90; sell offers
// at the same prices rank as 90, 100. The counter decides between offers of equal price that end
// at the same time. Equal offers compare false both ways, as std::stable_sort requires.
bool compareMarketOffers(const TMarketOffer& left, const TMarketOffer& right)
{
    if (left.kind != right.kind)
        return left.kind < right.kind;
    if (left.piecePrice != right.piecePrice)
        return left.kind == MARKET_OFFER_KIND_BUY ? left.piecePrice > right.piecePrice
                                                  : left.piecePrice < right.piecePrice;
    if (left.offerTimestamp != right.offerTimestamp)
        return left.offerTimestamp < right.offerTimestamp;
    return left.offerCounter < right.offerCounter;
}

TMarketStorage::TMarketStorage(
    std::shared_ptr<appearances::TAppearancesManager> appearances, std::shared_ptr<game::TPlayerData> playerData)
    : m_appearances(std::move(appearances))
    , m_playerData(std::move(playerData))
{
    // The change signals carry these by their declared names, also into queued connections and signal spies.
    qRegisterMetaType<TActiveOfferCount>("quarn::market::TActiveOfferCount");
    qRegisterMetaType<TMarketItemDetails>("quarn::market::TMarketItemDetails");
    qRegisterMetaType<TMarketOfferList>("quarn::market::TMarketOfferList");
}

TMarketStorage::~TMarketStorage() = default;

uint32_t TMarketStorage::getObjectCount(uint16_t typeId, uint8_t tier) const
{
    const uint16_t coinId = appearances::specialMeaningAppearanceIds.quarnCoinId;
    // An id of 0 means that no coin object is known; without this check type id 0 would be
    // answered with the coin balance.
    if (coinId != 0 && typeId == coinId)
        return static_cast<uint32_t>(static_cast<uint64_t>(m_transferableCoinBalance));
    return TObjectCountStorage::getObjectCount(typeId, tier);
}

uint32_t TMarketStorage::getObjectCount(uint16_t typeId) const
{
    // Goes through the overload above, so the coin object is answered from the balance here too.
    return getObjectCount(typeId, 0);
}

void TMarketStorage::resetMarketData()
{
    // No signal follows, so listeners keep showing the old values until a setter runs. Setting the
    // count to 0 after this emits nothing either, as it equals the stored value.
    m_activeOfferCount = 0;
    m_itemDetails = {};
    m_offers = {};
    m_ownOffers = {};
    m_history = {};
}

void TMarketStorage::setTransferableCoinBalance(int64_t balance)
{
    if (balance == m_transferableCoinBalance)
        return;
    m_transferableCoinBalance = balance;
    // The balance is what getObjectCount returns for the coin object, so a new balance counts as a
    // change of the object counts.
    emit objectCountsChanged();
}

uint32_t TMarketStorage::getMaximumOfferCreationAmount(
    const TMarketItemKey& key, EMarketOfferKind kind, uint64_t piecePrice) const
{
    // Also keeps the divisions by the price below from dividing by zero.
    if (piecePrice == 0)
        return 0;
    // Missing player data and a negative amount of gold both count as having no gold.
    const int64_t totalGold = m_playerData ? m_playerData->getTotalGold() : 0;
    const uint64_t money = totalGold > 0 ? static_cast<uint64_t>(totalGold) : 0;
    // At a price of 1,000,000,000 the value cap allows 999,999,999,999 / 1,000,000,000 = 999
    // pieces, which is below the 2,000 of a type that does not stack.
    const uint32_t limit = std::min(getMaximumOfferAmount(key.typeId), clampedCount(maximumOfferValue / piecePrice));

    if (kind == MARKET_OFFER_KIND_SELL) {
        const uint32_t available = key.tier ? getObjectCount(key.typeId, *key.tier) : getObjectCount(key.typeId);
        if (money >= moneyWithoutFeeBound)
            return std::min(limit, available);
        // Past this check the money lies between 20 and 99,999, so money * 100 - 99 can neither
        // wrap below zero nor overflow. With 50 gold and a price of 100 the fee term gives (5,000
        // - 99) / 100 = 49 pieces.
        if (money < minimumFee)
            return 0;
        // The fee of the offer must be payable from the money at hand.
        return std::min({ limit, available, clampedCount((money * 100 - 99) / piecePrice) });
    }

    // The fee never exceeds 100,000, so at most that many steps down from what the money buys without it.
    uint32_t count = clampedCount(money / piecePrice);
    // Price and fee must be covered together. With 1,050 gold at a price of 100 the search starts
    // at 10 pieces for 1,000 gold and goes down to 9 if the fee for 10 is above 50. The product is
    // computed in 64 bits and starts no higher than the money, so it cannot overflow.
    while (count > 0 && count * piecePrice + ::shared::marketFee(count, piecePrice) > money)
        --count;
    return std::min(limit, count);
}

TActiveOfferCount TMarketStorage::getActiveOfferCount() const
{
    return m_activeOfferCount;
}

void TMarketStorage::setActiveOfferCount(TActiveOfferCount count)
{
    if (count == m_activeOfferCount)
        return;
    m_activeOfferCount = count;
    emit activeOfferCountChanged(count);
}

const TMarketItemDetails& TMarketStorage::getMarketItemDetails() const
{
    return m_itemDetails;
}

void TMarketStorage::setMarketItemDetails(const TMarketItemDetails& details)
{
    m_itemDetails = details;
    // Emitted even if the details equal the stored ones, unlike the active offer count.
    emit marketItemDetailsChanged(m_itemDetails);
}

const TMarketOfferList& TMarketStorage::getMarketOffers() const
{
    return m_offers;
}

void TMarketStorage::setMarketOffers(const TMarketOfferList& offers)
{
    replaceList(m_offers, offers, true);
    emit marketOffersChanged(m_offers);
}

const TMarketOfferList& TMarketStorage::getMarketHistory() const
{
    return m_history;
}

void TMarketStorage::setMarketHistory(const TMarketOfferList& offers)
{
    replaceList(m_history, offers, false);
    emit marketHistoryChanged(m_history);
}

const TMarketOfferList& TMarketStorage::getMarketOwnOffers() const
{
    return m_ownOffers;
}

void TMarketStorage::setMarketOwnOffers(const TMarketOfferList& offers)
{
    replaceList(m_ownOffers, offers, false);
    emit marketOwnOffersChanged(m_ownOffers);
}

uint32_t TMarketStorage::getMaximumOfferAmount(uint16_t typeId) const
{
    if (typeId == 0)
        return 0;
    // The type is looked up after hasAppearanceType has confirmed it. Without an appearances
    // manager, or for an unknown type, the object counts as not stackable and gets the lower
    // limit.
    const bool stackable = m_appearances
        && m_appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId)
        && m_appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId).cumulative;
    return stackable ? 64'000 : 2'000;
}

} // namespace quarn::market
