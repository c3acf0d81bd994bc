/*
 * Answers the client's market requests and keeps offers, depot counts and histories in its own
 * copy of the description, which changes as the player trades. The handle method reads a request's
 * fields in wire order, checks them, moves gold through the pay callback and pieces through the
 * depot, then builds the answer from the changed state. An offer the player creates is held both
 * by its traded item and in the player's own list, under one pair of timestamp and counter.
 * Entering comes before creating offers, as it sets the name they carry.
 */
#include "TTestWorldMarket.h"

#include "support/peers/PeerServerMessages.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
#include <optional>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

// The three browse kinds serve both ways: handle compares the requested kind with them, and the
// answers name the same kind.
constexpr uint8_t BrowseHistory = 1;
constexpr uint8_t BrowseOwnOffers = 2;
constexpr uint8_t BrowseItem = 3;
constexpr uint8_t OfferCancelled = 1;
constexpr uint8_t OfferExecuted = 3;
constexpr uint8_t MarketTextMode = 42;
constexpr uint8_t FailureMode = 21;
// The details' texts, in their wire order; the tier's is the last.
constexpr int MarketDetailTexts = 22;
// Index 21, as the texts count from 0.
constexpr int TierDetail = MarketDetailTexts - 1;
// How long a created offer stays: thirty days.
constexpr uint32_t OfferDuration = 30 * 24 * 60 * 60;

uint32_t now()
{
    return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

// Only the amount 1 takes the singular.
QString pieces(uint16_t amount)
{
    return amount == 1 ? QStringLiteral("1 piece") : QString("%1 pieces").arg(amount);
}

// What `amount` pieces cost at `piecePrice`; none when no gold could pay it.
std::optional<int64_t> priceOf(uint16_t amount, uint64_t piecePrice)
{
    // Divides instead of multiplying, so the test itself cannot overflow. Three pieces at
    // 4,000,000,000,000,000,000 are refused because a third of the largest int64_t is about
    // 3,074,000,000,000,000,000. Zero pieces skip the division and cost 0.
    if (amount != 0 && piecePrice > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) / amount)
        return std::nullopt;
    return static_cast<int64_t>(piecePrice * amount);
}

// What the market takes for creating an offer: one percent of its value, rounded up, at least 20 and at most
// 100,000 gold.
int64_t creationFee(int64_t value)
{
    // A value of 12,345 gives 123 + 1 = 124; 1,001 gives 11, raised to 20; 20,000,000 gives
    // 200,000, lowered to 100,000.
    return std::clamp<int64_t>(value / 100 + (value % 100 != 0 ? 1 : 0), 20, 100000);
}

using TOffers = QList<peers::TPeerMarketOffer>;

// The offer with this id in one of the lists, removed from it; false when none has it.
bool take(std::initializer_list<TOffers*> lists, uint32_t timestamp, uint16_t counter, peers::TPeerMarketOffer& taken,
    bool& wasSell)
{
    // The side is told by position alone: the first list counts as buy, the second as sell.
    // Callers must pass them in that order. When nothing matches, `taken` and `wasSell` keep their
    // values.
    bool sell = false;
    for (TOffers* list : lists) {
        const auto found = std::find_if(list->begin(), list->end(), [&](const peers::TPeerMarketOffer& offer) {
            return offer.timestamp == timestamp && offer.counter == counter;
        });
        if (found != list->end()) {
            taken = *found;
            wasSell = sell;
            list->erase(found);
            return true;
        }
        sell = !sell;
    }
    return false;
}

} // namespace

TTestWorldMarket::TTestWorldMarket(const TMarketDescription& description, std::function<void(const QString&)> log,
    std::function<bool(int64_t)> pay, std::function<QByteArray()> goldBalances,
    std::function<bool(uint16_t)> upgradeable)
    : m_description(description)
    , m_log(std::move(log))
    , m_pay(std::move(pay))
    , m_goldBalances(std::move(goldBalances))
    , m_upgradeable(std::move(upgradeable))
{
}

// Must be called right after the type id was read, because a tier byte follows only for an
// upgradeable type. Reading it for another type would shift every later field by one byte.
std::optional<uint8_t> TTestWorldMarket::tierOf(uint16_t typeId, peers::TPeerFieldReader& reader) const
{
    if (!m_upgradeable(typeId))
        return std::nullopt;
    return static_cast<uint8_t>(reader.unsignedValue(1));
}

// A described type id of 0 stands for no market, so even an object of type 0 does not open one.
bool TTestWorldMarket::opensAt(uint16_t typeId) const
{
    return m_description.typeId != 0 && typeId == m_description.typeId;
}

// The name kept here becomes the bidder of offers created later, unless they are anonymous.
QByteArray TTestWorldMarket::enter(const QString& characterName)
{
    m_characterName = characterName;
    m_log("market entered");
    return depot();
}

// Carries the number of active offers along with the depot, so it is sent again after each change
// to either.
QByteArray TTestWorldMarket::depot() const
{
    return peers::marketEnter(m_description.activeOffers, m_description.depot, m_upgradeable);
}

// A type the depot lacks is added with 0, so callers can compare and add without a separate case.
// Pieces are counted by type alone, not by tier. Use the reference at once: adding another type
// may move the entries.
uint16_t& TTestWorldMarket::depotCount(uint16_t typeId)
{
    for (auto& [depotTypeId, count] : m_description.depot)
        if (depotTypeId == typeId)
            return count;
    m_description.depot.append({ typeId, 0 });
    return m_description.depot.back().second;
}

// Takes the offer by value, since its timestamp and counter are replaced here and the caller still
// needs its own. `sell` is the player's side of the trade, not necessarily that of the offer.
void TTestWorldMarket::endInHistory(peers::TPeerMarketOffer offer, uint8_t state, bool sell)
{
    // A line of the history is its own entry: the time it ended and a counter of its own.
    offer.timestamp = now();
    offer.counter = m_nextCounter++;
    offer.state = state;
    (sell ? m_historySell : m_historyBuy).append(offer);
}

// Weighs by transactions, over buy and sell days together: 10 transactions for 500 and 5 for 400
// give 900 / 15 = 60, with fractions dropped.
QList<std::pair<uint16_t, uint64_t>> TTestWorldMarket::averagePrices() const
{
    QList<std::pair<uint16_t, uint64_t>> prices;
    for (const TMarketItemDescription& traded : m_description.items) {
        uint64_t transactions = 0;
        uint64_t total = 0;
        for (const QList<peers::TPeerMarketDay>* days : { &traded.buyDays, &traded.sellDays })
            for (const peers::TPeerMarketDay& day : *days) {
                transactions += day.transactions;
                total += day.total;
            }
        // Skips items that were never traded, which also avoids dividing by zero.
        if (transactions != 0)
            prices.append({ traded.typeId, total / transactions });
    }
    return prices;
}

// Finds the entry for the type and tier, or adds an empty one. No tier and tier 0 are different
// entries. The reference holds until another item is added, as that may move the list.
TMarketItemDescription& TTestWorldMarket::item(uint16_t typeId, std::optional<uint8_t> tier)
{
    const auto found = std::find_if(m_description.items.begin(), m_description.items.end(),
        [typeId, tier](const TMarketItemDescription& each) { return each.typeId == typeId && each.tier == tier; });
    if (found != m_description.items.end())
        return *found;
    TMarketItemDescription added;
    added.typeId = typeId;
    added.tier = tier;
    // Fills all the detail texts, so that the tier's index exists even when the type has no
    // description to copy.
    for (int index = 0; index < MarketDetailTexts; ++index)
        added.details.append(QString());
    if (tier) {
        // Every tier of a type reads as the type is described, and names its own tier, as a server's details do.
        const auto described = std::find_if(m_description.items.begin(), m_description.items.end(),
            [typeId](const TMarketItemDescription& each) { return each.typeId == typeId && !each.tier; });
        if (described != m_description.items.end())
            added.details = described->details;
        // Overwrites the tier text copied from the untiered entry; a described item must therefore
        // hold the full number of texts.
        added.details[TierDetail] = QString::number(*tier);
    }
    m_description.items.append(added);
    return m_description.items.back();
}

// Not const, because browsing an item that nobody has traded yet adds an empty entry for it.
QByteArray TTestWorldMarket::offersOf(uint16_t typeId, std::optional<uint8_t> tier)
{
    const TMarketItemDescription& shown = item(typeId, tier);
    return peers::marketDetail(typeId, tier, shown.details, shown.buyDays, shown.sellDays)
        + peers::marketBrowse(BrowseItem, typeId, tier, shown.buyOffers, shown.sellOffers);
}

// Own offers and the history span many types, so they are sent with type 0 and no tier.
QByteArray TTestWorldMarket::ownOffers() const
{
    return peers::marketBrowse(BrowseOwnOffers, 0, std::nullopt, m_ownBuyOffers, m_ownSellOffers);
}

QByteArray TTestWorldMarket::history() const
{
    return peers::marketBrowse(BrowseHistory, 0, std::nullopt, m_historyBuy, m_historySell);
}

// Returns whether the opcode belongs to the market, not whether the request succeeded. A request
// that is cut short, or that matches nothing, returns true and leaves `answer` as it was.
bool TTestWorldMarket::handle(uint8_t opcode, peers::TPeerFieldReader& reader, QByteArray& answer)
{
    const auto u8 = [&reader] { return static_cast<uint8_t>(reader.unsignedValue(1)); };
    const auto u16 = [&reader] { return static_cast<uint16_t>(reader.unsignedValue(2)); };
    const auto u32 = [&reader] { return static_cast<uint32_t>(reader.unsignedValue(4)); };
    switch (opcode) {
    case ClientLeave:
        m_log("market left");
        answer = peers::marketLeave();
        return true;
    case ClientBrowse: {
        const uint8_t kind = u8();
        // Only browsing an item carries a type and perhaps a tier; the other kinds end after their
        // first byte, so nothing more may be read for them.
        const uint16_t typeId = kind == BrowseItem ? u16() : 0;
        const std::optional<uint8_t> tier = kind == BrowseItem ? tierOf(typeId, reader) : std::nullopt;
        // Checked once after all the reads and before anything is logged or looked up, so values
        // from a truncated request are not used.
        if (!reader.ok())
            return true;
        if (kind == BrowseItem) {
            m_log(tier ? QString("market browse %1 tier %2").arg(typeId).arg(*tier)
                       : QString("market browse %1").arg(typeId));
            answer = offersOf(typeId, tier);
        } else if (kind == BrowseOwnOffers) {
            m_log("market own offers");
            answer = ownOffers();
        } else if (kind == BrowseHistory) {
            m_log("market history");
            answer = history();
        }
        return true;
    }
    case ClientCreate: {
        const uint8_t kind = u8();
        peers::TPeerMarketOffer offer;
        offer.typeId = u16();
        offer.tier = tierOf(offer.typeId, reader);
        offer.amount = u16();
        // The price arrives as two halves of four bytes, the lower first: halves 0 and 1 make
        // 4,294,967,296. The upper half is widened before the shift, as a 32-bit value cannot be
        // shifted by 32.
        offer.piecePrice = reader.unsignedValue(4);
        offer.piecePrice |= static_cast<uint64_t>(reader.unsignedValue(4)) << 32;
        const bool anonymous = u8() != 0;
        if (!reader.ok() || offer.amount == 0)
            return true;
        // The timestamp is the time the offer ends, not when it was made. With the counter it
        // identifies the offer in later cancel and accept requests.
        offer.timestamp = now() + OfferDuration;
        offer.counter = m_nextCounter++;
        offer.bidder = anonymous ? QString() : m_characterName;
        // Kind 0 buys; any other value counts as a sell offer.
        const bool sell = kind != 0;
        // A sell offer takes its pieces out of the depot until it is accepted or cancelled.
        if (sell && depotCount(offer.typeId) < offer.amount) {
            m_log(QString("market create sell %1 refused: not in the depot").arg(offer.typeId));
            answer = peers::textMessage(FailureMode, "You do not have these objects in your depot.");
            return true;
        }
        // Every offer pays the creation fee; a buy offer also holds the gold it offers until it is accepted or
        // cancelled.
        const std::optional<int64_t> offered = priceOf(offer.amount, offer.piecePrice);
        const int64_t fee = offered ? creationFee(*offered) : 0;
        // Paying comes last in the condition, so no gold moves for a price or sum that does not
        // fit. A buy offer of 10 pieces at 150 pays 1,500 plus the fee of 20; a sell offer of the
        // same value pays only 20.
        if (!offered || *offered > std::numeric_limits<int64_t>::max() - fee || !m_pay(sell ? fee : *offered + fee)) {
            m_log(QString("market create %1 %2 refused: not paid for").arg(sell ? "sell" : "buy").arg(offer.typeId));
            answer = peers::textMessage(FailureMode, "You do not have enough gold for this offer.");
            return true;
        }
        // Done only after the payment succeeded, so a refused offer leaves the depot untouched.
        // The earlier check ensures that the count cannot drop below 0.
        if (sell)
            depotCount(offer.typeId) -= offer.amount;
        // The offer goes into two lists: the item's, where it is browsed and accepted, and the
        // player's own, which cancelling searches. Both copies need the same timestamp and
        // counter.
        TMarketItemDescription& traded = item(offer.typeId, offer.tier);
        (sell ? traded.sellOffers : traded.buyOffers).append(offer);
        (sell ? m_ownSellOffers : m_ownBuyOffers).append(offer);
        ++m_description.activeOffers;
        m_log(QString("market create %1 %2 x%3 at %4%5")
                  .arg(sell ? "sell" : "buy")
                  .arg(offer.typeId)
                  .arg(offer.amount)
                  .arg(offer.piecePrice)
                  .arg(anonymous ? " anonymous" : ""));
        m_log(QString("market fee %1").arg(fee));
        answer = peers::textMessage(MarketTextMode, "Your offer has been created.") + offersOf(offer.typeId, offer.tier)
            + m_goldBalances() + depot();
        return true;
    }
    case ClientCancel: {
        const uint32_t timestamp = u32();
        const uint16_t counter = u16();
        peers::TPeerMarketOffer offer;
        bool sell = false;
        // Searches only the player's own lists, so another trader's offer cannot be cancelled;
        // such a request gets no answer.
        if (!reader.ok() || !take({ &m_ownBuyOffers, &m_ownSellOffers }, timestamp, counter, offer, sell))
            return true;
        TMarketItemDescription& traded = item(offer.typeId, offer.tier);
        // Removes the item's copy of the same offer. The lists stand in the same order as above,
        // buy before sell, because `sell` is set again from it.
        take({ &traded.buyOffers, &traded.sellOffers }, timestamp, counter, offer, sell);
        --m_description.activeOffers;
        endInHistory(offer, OfferCancelled, sell);
        m_log(QString("market cancel %1/%2").arg(timestamp).arg(counter));
        answer = ownOffers();
        // A cancelled buy offer gives back the gold it held, a cancelled sell offer the pieces; the fee stays paid.
        if (sell) {
            depotCount(offer.typeId) += offer.amount;
        } else {
            // A negative payment hands gold out. The price fitted when the offer was created, so
            // the fallback of 0 only covers the optional.
            m_pay(-priceOf(offer.amount, offer.piecePrice).value_or(0));
            answer += m_goldBalances();
        }
        answer += depot()
            + peers::textMessage(MarketTextMode, "Your offer has been cancelled.");
        return true;
    }
    case ClientAccept: {
        const uint32_t timestamp = u32();
        const uint16_t counter = u16();
        const uint16_t amount = u16();
        if (!reader.ok() || amount == 0)
            return true;
        // The request names no type, so every item's offers are searched for the timestamp and
        // counter. The first match is settled and returned from at once, which is why erasing from
        // a list inside the loops does no harm.
        for (TMarketItemDescription& traded : m_description.items) {
            for (TOffers* side : { &traded.buyOffers, &traded.sellOffers }) {
                const auto found = std::find_if(side->begin(), side->end(), [&](const peers::TPeerMarketOffer& offer) {
                    return offer.timestamp == timestamp && offer.counter == counter;
                });
                if (found == side->end())
                    continue;
                // A copy that describes this trade alone. Asking for 250 of an offer of 100 trades
                // 100; asking for 30 trades 30 and leaves 70 on offer.
                peers::TPeerMarketOffer done = *found;
                done.amount = std::min(amount, found->amount);
                // Buying from a sell offer costs its price; selling to a buy offer brings it, for pieces from the
                // depot.
                const bool buying = side == &traded.sellOffers;
                // Checked before the payment, because a sale pays the player at once and the
                // pieces must be there to give.
                if (!buying && depotCount(traded.typeId) < done.amount) {
                    m_log(QString("market accept %1/%2 refused: not in the depot").arg(timestamp).arg(counter));
                    answer = peers::textMessage(FailureMode, "You do not have these objects in your depot.");
                    return true;
                }
                const std::optional<int64_t> price = priceOf(done.amount, done.piecePrice);
                // One callback serves both directions: a positive price takes gold from the
                // player, a negative one gives it. Nothing has changed up to here, so a refusal
                // can simply return.
                if (!price || !m_pay(buying ? *price : -*price)) {
                    m_log(QString("market accept %1/%2 refused: not paid for").arg(timestamp).arg(counter));
                    answer = peers::textMessage(FailureMode, "You do not have enough gold for this offer.");
                    return true;
                }
                found->amount = static_cast<uint16_t>(found->amount - done.amount);
                // Erasing invalidates `found`, so everything below works from `done`. An offer
                // with pieces left keeps its place and its identifiers.
                if (found->amount == 0)
                    side->erase(found);
                // Bought pieces go straight into the depot and sold ones leave it. The sum is
                // computed as int, hence the cast back to 16 bits.
                uint16_t& inDepot = depotCount(traded.typeId);
                inDepot = static_cast<uint16_t>(buying ? inDepot + done.amount : inDepot - done.amount);
                // The player's side of the trade: selling to a buy offer, buying from a sell offer.
                endInHistory(done, OfferExecuted, !buying);
                m_log(QString("market accept %1/%2 x%3").arg(timestamp).arg(counter).arg(done.amount));
                const QString told = QString(buying ? "You bought %1 for %2 gold." : "You sold %1 for %2 gold.")
                                         .arg(pieces(done.amount))
                                         .arg(*price);
                answer
                    = offersOf(traded.typeId, traded.tier) + m_goldBalances() + depot() + peers::textMessage(MarketTextMode, told);
                return true;
            }
        }
        // No offer matched, for instance because it was already used up; the request counts as
        // handled, with nothing to say.
        return true;
    }
    // Reads nothing, so the caller can still parse the request from the same place.
    default:
        return false;
    }
}

} // namespace quarn::testworld
