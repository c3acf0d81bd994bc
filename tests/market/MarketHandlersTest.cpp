// The market's protocol handler with generated payloads, and its game-action handler.
#include "input/TGameActionMarketBrowse.h"
#include "market/TMarketGameActionHandler.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::market {
namespace {

namespace pp = protobuf::protocol;

// Listens on the handler's outgoing signals and keeps a copy of what it would send. The lambdas
// are connected without a context object, so they run directly inside the emitting call, and a
// test can check the vectors right after calling the handler, without an event loop.
class MarketHandlers : public ::testing::Test {
protected:
    MarketHandlers()
    {
        QObject::connect(handler.get(), &TMarketProtocolMessageHandler::sendMarketBrowse,
            [this](const pp::GameclientMessageMarketBrowse& message) { browses.push_back(message); });
        QObject::connect(handler.get(), &TMarketProtocolMessageHandler::sendMarketCreate,
            [this](const pp::GameclientMessageMarketCreate& message) { creates.push_back(message); });
        QObject::connect(handler.get(), &TMarketProtocolMessageHandler::sendMarketAccept,
            [this](const pp::GameclientMessageMarketAccept& message) { accepts.push_back(message); });
        QObject::connect(handler.get(), &TMarketProtocolMessageHandler::sendMarketCancel,
            [this](const pp::GameclientMessageMarketCancel& message) { cancels.push_back(message); });
        // The leave message is not inspected, so counting it is enough to tell a sent leave from
        // none.
        QObject::connect(handler.get(), &TMarketProtocolMessageHandler::sendMarketLeave,
            [this](const pp::GameclientMessageMarketLeave&) { ++leaves; });
    }

    // Built with neither appearances nor player data: these tests stay with stored replies and
    // counts, while the offer limits are tested in MarketStorageTest with both supplied. It must
    // stay declared before the handler, whose initializer reads it.
    std::shared_ptr<TMarketStorage> storage = std::make_shared<TMarketStorage>(nullptr, nullptr);
    std::shared_ptr<TMarketProtocolMessageHandler> handler = std::make_shared<TMarketProtocolMessageHandler>(storage);
    std::vector<pp::GameclientMessageMarketBrowse> browses;
    std::vector<pp::GameclientMessageMarketCreate> creates;
    std::vector<pp::GameclientMessageMarketAccept> accepts;
    std::vector<pp::GameclientMessageMarketCancel> cancels;
    int leaves = 0;
};

// Appends one offer to the given side of a reply. The unique identifier is 1 in each offer made
// here, so the tests tell offers apart by their timestamp. The kind is not set, because the
// protocol expresses it through the list the offer stands in.
void addOffer(google::protobuf::RepeatedPtrField<pp::MarketOffer>* side, uint32_t timestamp, uint32_t amount,
    uint64_t price, std::optional<uint32_t> tier = std::nullopt)
{
    pp::MarketOffer* offer = side->Add();
    offer->mutable_offer_id()->set_termination_timestamp(timestamp);
    offer->mutable_offer_id()->set_unique_identifier(1);
    offer->mutable_object_type()->set_type_id(3301);
    // Leaves the field unset when no tier is given. An absent tier and tier 0 are different item
    // keys, so writing 0 here would change what the tests check.
    if (tier)
        offer->mutable_object_type()->set_tier(*tier);
    offer->set_amount(amount);
    offer->set_piece_price(price);
}

TEST_F(MarketHandlers, EnterWithoutEntriesEmptiesTheDepotAndOpens)
{
    // Fills the depot beforehand, so that the empty result below proves that the enter message
    // replaced the counts rather than that there were none.
    storage->setObjectCounts({ { { 3301, 0 }, 4 } });
    QSignalSpy opened(handler.get(), &TMarketProtocolMessageHandler::requestOpenMarketDialog);
    pp::GameserverMessageMarketEnter message;
    message.set_active_offer_count(7);
    handler->handleMarketEnterMessage(message);
    EXPECT_EQ(storage->getActiveOfferCount(), 7);
    EXPECT_TRUE(storage->getObjectCounts().empty());
    EXPECT_EQ(opened.count(), 1);

    // The same message is extended and sent again, so the second enter replaces the empty depot
    // with these entries.
    auto* tiered = message.add_depot_objects();
    tiered->mutable_appearance_type()->set_type_id(3301);
    tiered->mutable_appearance_type()->set_tier(2);
    tiered->set_count(3);
    // Carries no tier and is expected under the key { 3302, 0 }: depot counts have no key for an
    // absent tier, unlike the item keys of details and offers.
    auto* plain = message.add_depot_objects();
    plain->mutable_appearance_type()->set_type_id(3302);
    plain->set_count(5);
    // Has the same key as the entry before. The expected count is 6, the last one, and not the sum
    // 11.
    auto* repeated = message.add_depot_objects();
    repeated->mutable_appearance_type()->set_type_id(3302);
    repeated->set_count(6);
    handler->handleMarketEnterMessage(message);
    EXPECT_EQ(storage->getObjectCounts(), (container::TObjectCounts { { { 3301, 2 }, 3 }, { { 3302, 0 }, 6 } }))
        << "a repeated key takes the last count";
}

TEST_F(MarketHandlers, DetailWithoutTextsOrStatistics)
{
    // The first pass sends nothing but the type id, so the texts and both statistics must come out
    // in their empty state.
    pp::GameserverMessageMarketDetail message;
    message.mutable_object_type()->set_type_id(3301);
    handler->handleMarketDetailMessage(message);
    const TMarketItemDetails& details = storage->getMarketItemDetails();
    // The absent tier stays absent in the item key. The second pass sets tier 0 explicitly and
    // expects a key that differs from this one.
    EXPECT_EQ(details.item, (TMarketItemKey { 3301, std::nullopt }));
    for (const QString& text : details.texts)
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(details.sellStatistics.lowestPrice, 0u) << "no day: lowest price 0, not the largest value";
    EXPECT_EQ(details.buyStatistics.transactionCount, 0u);

    message.mutable_object_type()->set_tier(0);
    // Armor and tier are the first and the last of the texts, so these two values pin both ends of
    // the order in which the asset fields are laid out.
    message.mutable_asset_info()->set_armor("4");
    message.mutable_asset_info()->set_tier("0");
    // Two days as (count, total, highest, lowest). Together they give 2 + 3 = 5 transactions, a
    // total of 300 + 240 = 540, a highest price of max(200, 90) = 200, a lowest of min(100, 70) =
    // 70 and an average of 540 / 5 = 108. The average is weighted by transactions; it is not the
    // mean of the daily averages 150 and 80, which would be 115.
    for (const auto& [count, total, highest, lowest] :
        std::vector<std::tuple<uint32_t, uint64_t, uint64_t, uint64_t>> { { 2, 300, 200, 100 }, { 3, 240, 90, 70 } }) {
        auto* day = message.add_sell_offer_statistics();
        day->set_transaction_count(count);
        day->set_total_price(total);
        day->set_highest_price(highest);
        day->set_lowest_price(lowest);
    }
    handler->handleMarketDetailMessage(message);
    const TMarketItemDetails& tiered = storage->getMarketItemDetails();
    EXPECT_EQ(tiered.item, (TMarketItemKey { 3301, 0 }));
    EXPECT_EQ(tiered.texts.front(), QStringLiteral("4"));
    EXPECT_EQ(tiered.texts.back(), QStringLiteral("0"));
    EXPECT_EQ(tiered.sellStatistics.days.size(), 2u);
    EXPECT_EQ(tiered.sellStatistics.transactionCount, 5u);
    EXPECT_EQ(tiered.sellStatistics.totalPrice, 540u);
    EXPECT_EQ(tiered.sellStatistics.highestPrice, 200u);
    EXPECT_EQ(tiered.sellStatistics.lowestPrice, 70u);
    EXPECT_EQ(tiered.sellStatistics.averagePrice(), 108u);

    // Totals beyond a double's 53 bits still average exactly.
    message.clear_sell_offer_statistics();
    // With a single transaction the average equals the total. 2^53 + 1 is the first whole number a
    // double cannot hold; it would round to 2^53, so the division has to stay in integers for this
    // to pass.
    auto* large = message.add_sell_offer_statistics();
    large->set_transaction_count(1);
    large->set_total_price((1ull << 53) + 1);
    handler->handleMarketDetailMessage(message);
    EXPECT_EQ(storage->getMarketItemDetails().sellStatistics.averagePrice(), (1ull << 53) + 1);
}

TEST_F(MarketHandlers, BrowseRepliesGoToTheirListsWithTheirKeys)
{
    pp::GameserverMessageMarketBrowse message;
    // The browse type decides which list of the storage a reply fills: SINGLE_OBJECT the market
    // offers, EXPIRED_OFFER the history and ACTIVE_OFFER the own offers. The test sends one
    // message through all three.
    message.set_browse_type(pp::SINGLE_OBJECT);
    message.mutable_object_type()->set_type_id(3301);
    message.mutable_object_type()->set_tier(0);
    addOffer(message.mutable_buy_offers(), 100, 2, 50, 0);
    addOffer(message.mutable_sell_offers(), 101, 3, 60, 0);
    // The bidder arrives as the offer's character name; the buy offer has none set.
    message.mutable_sell_offers(0)->set_bidder("Orwen Talsk");
    handler->handleMarketBrowseMessage(message);
    const TMarketOfferList& offers = storage->getMarketOffers();
    ASSERT_EQ(offers.buyOffers.size(), 1u);
    ASSERT_EQ(offers.sellOffers.size(), 1u);
    // The kind comes from the list the offer arrived in, since the message itself does not state
    // it.
    EXPECT_EQ(offers.buyOffers[0].kind, MARKET_OFFER_KIND_BUY);
    EXPECT_EQ(offers.sellOffers[0].kind, MARKET_OFFER_KIND_SELL);
    EXPECT_EQ(offers.sellOffers[0].characterName, QStringLiteral("Orwen Talsk"));
    EXPECT_EQ(offers.sellOffers[0].item, (TMarketItemKey { 3301, 0 }));
    // No end state was set on this offer, which is what marks it as still active.
    EXPECT_EQ(offers.sellOffers[0].state, MARKET_OFFER_STATE_ACTIVE);

    // The same reply without tier is another item: it replaces rather than merges.
    message.mutable_object_type()->clear_tier();
    // An amount of 0 makes the storage drop the offer. Had the reply been merged, the earlier buy
    // offer with amount 2 would still be listed.
    message.mutable_buy_offers(0)->set_amount(0);
    message.mutable_sell_offers()->Clear();
    addOffer(message.mutable_sell_offers(), 102, 1, 70);
    handler->handleMarketBrowseMessage(message);
    EXPECT_TRUE(storage->getMarketOffers().buyOffers.empty());
    ASSERT_EQ(storage->getMarketOffers().sellOffers.size(), 1u);
    EXPECT_EQ(storage->getMarketOffers().sellOffers[0].offerTimestamp, 102u);

    // Sends the same offers as history. The end state now set on the sell offer must reach the
    // stored state.
    message.set_browse_type(pp::EXPIRED_OFFER);
    message.mutable_sell_offers(0)->set_end_state(pp::MARKET_OFFER_EXECUTED);
    handler->handleMarketBrowseMessage(message);
    ASSERT_EQ(storage->getMarketHistory().sellOffers.size(), 1u);
    EXPECT_EQ(storage->getMarketHistory().sellOffers[0].state, MARKET_OFFER_STATE_EXECUTED);

    message.set_browse_type(pp::ACTIVE_OFFER);
    handler->handleMarketBrowseMessage(message);
    EXPECT_EQ(storage->getMarketOwnOffers().sellOffers.size(), 1u);
}

TEST_F(MarketHandlers, OfferStatesMapOneToOne)
{
    pp::MarketOffer offer;
    // An offer without an end state is active, so the absence of the field has to be checked
    // before its value is read.
    EXPECT_EQ(marketOfferState(offer), MARKET_OFFER_STATE_ACTIVE);
    for (const auto& [end, state] : std::vector<std::pair<pp::EMarketOfferEnd, EMarketOfferState>> {
             { pp::MARKET_OFFER_CANCELLED, MARKET_OFFER_STATE_CANCELLED },
             { pp::MARKET_OFFER_EXPIRED, MARKET_OFFER_STATE_EXPIRED },
             { pp::MARKET_OFFER_EXECUTED, MARKET_OFFER_STATE_EXECUTED } }) {
        offer.set_end_state(end);
        EXPECT_EQ(marketOfferState(offer), state);
    }
}

// An offer of the history that ended in a state the protocol does not declare refuses the whole reply before anything
// of it is stored: the history the market shows stays as it was.
// One offer that ended in a way the protocol does not declare costs neither itself nor the rest of the history page:
// it is kept, and its state is shown as unknown.
TEST_F(MarketHandlers, AHistoryOfferInAnUndeclaredEndStateIsKeptWithAnUnknownState)
{
    pp::GameserverMessageMarketBrowse history;
    history.set_browse_type(pp::EXPIRED_OFFER);
    addOffer(history.mutable_sell_offers(), 100, 2, 50);
    history.mutable_sell_offers(0)->set_end_state(pp::MARKET_OFFER_EXPIRED);
    addOffer(history.mutable_buy_offers(), 101, 3, 60);
    // Uses a value outside the declared end states. It is placed first in the buy list, so the
    // executed offer behind it shows that handling goes on after the unknown one.
    history.mutable_buy_offers(0)->set_end_state(static_cast<pp::EMarketOfferEnd>(0));
    addOffer(history.mutable_buy_offers(), 102, 4, 70);
    history.mutable_buy_offers(1)->set_end_state(pp::MARKET_OFFER_EXECUTED);
    handler->handleMarketBrowseMessage(history);
    const auto& shown = storage->getMarketHistory();
    ASSERT_EQ(shown.sellOffers.size(), 1u);
    EXPECT_EQ(shown.sellOffers[0].state, MARKET_OFFER_STATE_EXPIRED);
    ASSERT_EQ(shown.buyOffers.size(), 2u);
    // The offer at price 60 stays ahead of the one at 70. The history keeps the reply's order,
    // whereas the market's buy offers would put the higher price first.
    EXPECT_EQ(shown.buyOffers[0].state, MARKET_OFFER_STATE_UNKNOWN);
    EXPECT_EQ(shown.buyOffers[1].state, MARKET_OFFER_STATE_EXECUTED);
}

TEST_F(MarketHandlers, RequestsCarryTheirFields)
{
    // A type id of 0 means no item is chosen, so the handler sends no message at all. The later
    // count of 4 therefore covers just the four calls that follow.
    handler->browseMarketItem({ 0, std::nullopt });
    EXPECT_TRUE(browses.empty()) << "type 0 browses nothing";
    handler->browseMarketItem({ 3301, 0 });
    handler->browseMarketItem({ 3302, std::nullopt });
    handler->browseMarketHistory();
    handler->browseMarketOwnOffers();
    ASSERT_EQ(browses.size(), 4u);
    EXPECT_EQ(browses[0].browse_type(), pp::SINGLE_OBJECT);
    // Checks presence and value apart: tier 0 must be sent explicitly, as reading an unset field
    // would return 0 too.
    EXPECT_TRUE(browses[0].object_type().has_tier());
    EXPECT_EQ(browses[0].object_type().tier(), 0u);
    EXPECT_FALSE(browses[1].object_type().has_tier());
    EXPECT_EQ(browses[2].browse_type(), pp::EXPIRED_OFFER);
    // History and own offers belong to the player rather than to an item, so their requests name
    // no object type.
    EXPECT_FALSE(browses[2].has_object_type());
    EXPECT_EQ(browses[3].browse_type(), pp::ACTIVE_OFFER);

    // Amount 0, price 0 and false equal the protocol's default values. The presence checks below
    // show that they are still written, so the server receives a complete message. The handler
    // does not judge the amounts; the limits live in the storage.
    handler->createMarketOffer(MARKET_OFFER_KIND_SELL, 3302, std::nullopt, 0, 0, false);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].offer_type(), pp::OFFER_TYPE_SELL);
    EXPECT_TRUE(creates[0].has_offer_type());
    EXPECT_TRUE(creates[0].has_amount());
    EXPECT_TRUE(creates[0].has_piece_price());
    EXPECT_TRUE(creates[0].has_anonymous());
    EXPECT_FALSE(creates[0].object_type().has_tier());

    // The arguments are the termination timestamp, the identifier and the amount. The first two
    // together name the offer, and the different numbers would reveal a swap.
    handler->acceptMarketOffer(1'700'000'000, 3, 12);
    handler->cancelMarketOffer(1'700'000'001, 4);
    handler->leaveMarket();
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].market_offer_id().termination_timestamp(), 1'700'000'000u);
    EXPECT_EQ(accepts[0].market_offer_id().unique_identifier(), 3u);
    EXPECT_EQ(accepts[0].amount(), 12u);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].market_offer_id().unique_identifier(), 4u);
    EXPECT_EQ(leaves, 1);
}

TEST_F(MarketHandlers, OnlyMarketMessagesAndTheLeaveReachTheDialog)
{
    QSignalSpy shown(handler.get(), &TMarketProtocolMessageHandler::requestMarketMessageDialog);
    QSignalSpy closed(handler.get(), &TMarketProtocolMessageHandler::requestCloseMarketDialog);
    pp::GameserverMessageMessage message;
    // A message in another mode goes first. If it were passed on, the count below would be 2 and
    // the first text would be the wrong one.
    message.set_mode(pp::CHATMESSAGE_MODE_GAME);
    message.set_text("not for the market");
    handler->handleMessageMessage(message);
    message.set_mode(pp::CHATMESSAGE_MODE_MARKET);
    message.set_text("Your offer was created.");
    handler->handleMessageMessage(message);
    ASSERT_EQ(shown.count(), 1);
    // The first index picks the emission, the second its argument: the text is passed on
    // unchanged.
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Your offer was created."));
    // The server's leave closes the dialog. Answering it with a leave of the client's own would
    // send a message for a market that is already left, so the two directions are kept apart.
    handler->handleMarketLeaveMessage({});
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(leaves, 0) << "the server's leave sends no leave back";
}

TEST_F(MarketHandlers, BrowseActionSendsItsKey)
{
    TMarketGameActionHandler actions(handler);
    // An action that is no market browse must be ignored. It is sent first, so the count of 1
    // below belongs to the browse action alone.
    actions.handleGameAction(std::make_shared<input::TGameActionSimple>(274));
    actions.handleGameAction(std::make_shared<input::TGameActionMarketBrowse>(TMarketItemKey { 3301, 0 }));
    ASSERT_EQ(browses.size(), 1u);
    EXPECT_EQ(browses[0].object_type().type_id(), 3301u);
    // Tier 0 survives the way from the action through the handler into the message as a tier that
    // is present.
    EXPECT_TRUE(browses[0].object_type().has_tier());
}

} // namespace
} // namespace quarn::market
