/*
 * Converts between the protobuf market messages and the market's own records. On the way in, the
 * helpers of the unnamed namespace turn message fields into keys, offers and statistics, and each
 * result is handed to the storage as one finished object. On the way out, a call fills one client
 * message and emits it without touching the storage, so the stored lists change when a server
 * message is handled and not when a request is sent. An offer is known in both directions by its
 * termination timestamp together with its counter.
 */
#include "market/TMarketProtocolMessageHandler.h"

#include "market/TMarketStorage.h"

#include <algorithm>
#include <limits>

namespace quarn::market {

using namespace quarn::protobuf::protocol;

namespace {

// A tier that was not sent stays empty in the key instead of becoming 0, so a key still tells "no
// tier" from "tier 0".
TMarketItemKey itemKey(const AppearanceTypeUpgradeable& type)
{
    TMarketItemKey key { static_cast<uint16_t>(type.type_id()), std::nullopt };
    if (type.has_tier())
        key.tier = static_cast<uint8_t>(type.tier());
    return key;
}

// The reverse of itemKey: an empty tier leaves the field unset, so has_tier() is false for the
// reader, while a tier of 0 is sent as 0.
void setItem(AppearanceTypeUpgradeable& type, uint16_t typeId, std::optional<uint8_t> tier)
{
    type.set_type_id(typeId);
    if (tier)
        type.set_tier(*tier);
}

// The kind is passed in because it is the message's list, buy or sell, that decides it. Offers of
// amount 0 are still included here; the storage drops them when it takes over the list.
std::vector<TMarketOffer> buildMarketOfferList(
    const google::protobuf::RepeatedPtrField<MarketOffer>& records, EMarketOfferKind kind)
{
    std::vector<TMarketOffer> offers;
    offers.reserve(static_cast<size_t>(records.size()));
    for (const MarketOffer& record : records) {
        TMarketOffer offer;
        offer.offerTimestamp = record.offer_id().termination_timestamp();
        // The records hold the counter signed, the protocol unsigned. setOfferId casts it back, so
        // an identifier of 4,294,967,295 is kept as -1 and leaves again as 4,294,967,295.
        offer.offerCounter = static_cast<int32_t>(record.offer_id().unique_identifier());
        offer.kind = kind;
        offer.item = itemKey(record.object_type());
        offer.amount = record.amount();
        offer.piecePrice = record.piece_price();
        offer.state = marketOfferState(record);
        offer.characterName = QString::fromStdString(record.bidder());
        offers.push_back(std::move(offer));
    }
    return offers;
}

void setOfferId(MarketOfferID& id, uint32_t offerTimestamp, int32_t offerCounter)
{
    id.set_termination_timestamp(offerTimestamp);
    id.set_unique_identifier(static_cast<uint32_t>(offerCounter));
}

} // namespace

EMarketOfferState marketOfferState(const MarketOffer& offer)
{
    // Must come before the switch: reading an unset enum field yields its default value, which
    // could not be told from an end state that was really sent.
    if (!offer.has_end_state())
        return MARKET_OFFER_STATE_ACTIVE;
    switch (offer.end_state()) {
    case MARKET_OFFER_CANCELLED:
        return MARKET_OFFER_STATE_CANCELLED;
    case MARKET_OFFER_EXPIRED:
        return MARKET_OFFER_STATE_EXPIRED;
    case MARKET_OFFER_EXECUTED:
        return MARKET_OFFER_STATE_EXECUTED;
    }
    // One offer's undeclared end must not cost the rest of the list it came in.
    return MARKET_OFFER_STATE_UNKNOWN;
}

// Keeps the days one by one and also folds them into totals. Two days with 2 sales for 300 (lowest
// 100, highest 200) and 1 sale for 90 give 3 sales, 390 gold, lowest 90 and highest 200.
TMarketTransactionStatistics buildMarketStatistics(
    const google::protobuf::RepeatedPtrField<MarketTransactionStatisticsForOneDay>& days)
{
    TMarketTransactionStatistics statistics;
    // Starts at the largest value so that the first day's lowest price replaces it; starting at 0
    // would keep the minimum at 0 for good.
    statistics.lowestPrice = std::numeric_limits<uint64_t>::max();
    for (const MarketTransactionStatisticsForOneDay& record : days)
        statistics.days.push_back(
            { record.transaction_count(), record.total_price(), record.lowest_price(), record.highest_price() });
    for (const TMarketDayStatistics& day : statistics.days) {
        statistics.transactionCount += day.transactionCount;
        statistics.totalPrice += day.totalPrice;
        statistics.lowestPrice = std::min(statistics.lowestPrice, day.lowestPrice);
        statistics.highestPrice = std::max(statistics.highestPrice, day.highestPrice);
    }
    // Without a day the starting value is still there, and it must not be shown as a price, so an
    // empty list reports a lowest price of 0.
    if (statistics.lowestPrice == std::numeric_limits<uint64_t>::max())
        statistics.lowestPrice = 0;
    return statistics;
}

TMarketProtocolMessageHandler::TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

// Requests the offers of one item. A browse message of the same browse type later fills the market
// offers, so the previous item's offers stay stored until then.
void TMarketProtocolMessageHandler::browseMarketItem(const TMarketItemKey& key)
{
    if (key.typeId == 0)
        return;
    GameclientMessageMarketBrowse message;
    message.set_browse_type(SINGLE_OBJECT);
    setItem(*message.mutable_object_type(), key.typeId, key.tier);
    emit sendMarketBrowse(message);
}

// Names no object, since the list belongs to the player and not to an item. Its counterpart on the
// way in is the ACTIVE_OFFER case, which fills the own offers.
void TMarketProtocolMessageHandler::browseMarketOwnOffers()
{
    GameclientMessageMarketBrowse message;
    message.set_browse_type(ACTIVE_OFFER);
    emit sendMarketBrowse(message);
}

// The counterpart on the way in is the EXPIRED_OFFER case, which fills the history.
void TMarketProtocolMessageHandler::browseMarketHistory()
{
    GameclientMessageMarketBrowse message;
    message.set_browse_type(EXPIRED_OFFER);
    emit sendMarketBrowse(message);
}

// Sends the request and nothing more. The dialog is asked to close when the server's leave message
// is handled, and the stored data is not reset here.
void TMarketProtocolMessageHandler::leaveMarket()
{
    emit sendMarketLeave(GameclientMessageMarketLeave());
}

// Both numbers must come from the same stored offer, as together they name it. The offer stays in
// the stored lists until a browse message replaces them.
void TMarketProtocolMessageHandler::cancelMarketOffer(uint32_t offerTimestamp, int32_t offerCounter)
{
    GameclientMessageMarketCancel message;
    setOfferId(*message.mutable_market_offer_id(), offerTimestamp, offerCounter);
    emit sendMarketCancel(message);
}

void TMarketProtocolMessageHandler::acceptMarketOffer(uint32_t offerTimestamp, int32_t offerCounter, uint32_t amount)
{
    GameclientMessageMarketAccept message;
    setOfferId(*message.mutable_market_offer_id(), offerTimestamp, offerCounter);
    message.set_amount(amount);
    emit sendMarketAccept(message);
}

void TMarketProtocolMessageHandler::createMarketOffer(EMarketOfferKind kind, uint16_t typeId,
    std::optional<uint8_t> tier, uint32_t amount, uint64_t piecePrice, bool anonymous)
{
    GameclientMessageMarketCreate message;
    // Every kind other than buy goes out as a sell offer. Amount and price are sent as given;
    // TMarketStorage::getMaximumOfferCreationAmount is where the largest amount is worked out.
    message.set_offer_type(kind != MARKET_OFFER_KIND_BUY ? OFFER_TYPE_SELL : OFFER_TYPE_BUY);
    setItem(*message.mutable_object_type(), typeId, tier);
    message.set_amount(amount);
    message.set_piece_price(piecePrice);
    message.set_anonymous(anonymous);
    emit sendMarketCreate(message);
}

void TMarketProtocolMessageHandler::handleMarketEnterMessage(const GameserverMessageMarketEnter& MarketEnterMessage)
{
    container::TObjectCounts counts;
    for (const UpgradeableAppearanceTypeAndCount& entry : MarketEnterMessage.depot_objects()) {
        const TMarketItemKey key = itemKey(entry.appearance_type());
        // Assigns and does not add: a later entry with the same type and tier replaces the earlier
        // one. An entry without a tier shares its place with tier 0, so type 100 sent without a
        // tier as 5 and then with tier 0 as 3 ends up as 3.
        counts[{ key.typeId, key.tierOrZero() }] = entry.count();
    }
    // The storage is filled before the dialog is requested, so a directly connected slot that
    // opens the dialog finds the new counts.
    m_pStorage->setActiveOfferCount(static_cast<TActiveOfferCount>(MarketEnterMessage.active_offer_count()));
    m_pStorage->setObjectCounts(counts);
    emit requestOpenMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketDetailMessage(const GameserverMessageMarketDetail& MarketDetailMessage)
{
    const MarketAssetInfo& info = MarketDetailMessage.asset_info();
    TMarketItemDetails details;
    details.item = itemKey(MarketDetailMessage.object_type());
    // The position in this array is the sole link between a message field and its place in
    // details.texts. A new text needs the same position here and wherever the texts are read, and
    // marketDetailTextCount must grow with it. The pointers refer to strings inside the message
    // and are valid as long as it is, which covers the loop below.
    const std::array<const std::string*, marketDetailTextCount> texts { &info.armor(), &info.attack(), &info.capacity(),
        &info.defence(), &info.description(), &info.expires_after(), &info.protection(), &info.minimum_level(),
        &info.minimum_magic_level(), &info.vocations(), &info.spell(), &info.skill_boost(), &info.charges(),
        &info.weapon_type(), &info.weight(), &info.imbuement_slots(), &info.magic_shield_capacity(), &info.cleave(),
        &info.damage_reflection(), &info.maximum_range_bonus(), &info.classification(), &info.tier() };
    for (size_t i = 0; i < marketDetailTextCount; ++i)
        details.texts[i] = QString::fromStdString(*texts[i]);
    details.buyStatistics = buildMarketStatistics(MarketDetailMessage.buy_offer_statistics());
    details.sellStatistics = buildMarketStatistics(MarketDetailMessage.sell_offer_statistics());
    m_pStorage->setMarketItemDetails(details);
}

void TMarketProtocolMessageHandler::handleMarketLeaveMessage(const GameserverMessageMarketLeave&)
{
    emit requestCloseMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketBrowseMessage(const GameserverMessageMarketBrowse& MarketBrowseMessage)
{
    // Both lists are built before anything is stored, so an offer that cannot be read leaves the storage as it was.
    TMarketOfferList offers;
    offers.buyOffers = buildMarketOfferList(MarketBrowseMessage.buy_offers(), MARKET_OFFER_KIND_BUY);
    offers.sellOffers = buildMarketOfferList(MarketBrowseMessage.sell_offers(), MARKET_OFFER_KIND_SELL);
    // The browse type alone chooses which stored list is replaced. A message of any other type is
    // dropped here, and the three lists stay as they were.
    switch (MarketBrowseMessage.browse_type()) {
    case SINGLE_OBJECT:
        m_pStorage->setMarketOffers(offers);
        break;
    case ACTIVE_OFFER:
        m_pStorage->setMarketOwnOffers(offers);
        break;
    case EXPIRED_OFFER:
        m_pStorage->setMarketHistory(offers);
        break;
    default:
        break;
    }
}

void TMarketProtocolMessageHandler::handleMessageMessage(const GameserverMessageMessage& MessageMessage)
{
    // Chat messages of other modes arrive at this slot too and are ignored; a market text is
    // passed on without being stored.
    if (MessageMessage.mode() == CHATMESSAGE_MODE_MARKET)
        emit requestMarketMessageDialog(QString::fromStdString(MessageMessage.text()));
}

} // namespace quarn::market
