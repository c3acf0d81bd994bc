// Golden bytes of the requests of trading with NPCs and players, the character auction's
// configuration, the market, the store and the balances.
#include "ClientMessageGoldenRows.h"

namespace quarn::protocol::test {

using namespace protobuf::protocol;

namespace {
// Hands fill the open_parameters part, so the store rows set just what tells one open target from
// another. The lambda copies fill, since a captured reference would dangle once this function
// returns. After FB the expected bytes hold the target, the value that target needs, the sort
// order and the deeplink source.
TGoldenRow storeOffersRow(
    const std::string& name, const std::function<void(StoreOpenParameters&)>& fill, const std::string& expected)
{
    return row<GameclientMessageRequestStoreOffers>(
        name, [fill](GameclientMessageRequestStoreOffers& m) { fill(*m.mutable_open_parameters()); }, expected);
}

// Sets the fields of all the offer types at once, whatever type is passed. The expected bytes hold
// just those the type calls for, so a row also fails when a field of another type slips into the
// request. The caller's string begins with the type byte; opcode FC and the offer id, lowest byte
// first, are put in front here.
TGoldenRow buyStoreOfferRow(const std::string& name, EStoreOfferType type, const std::string& expectedAfterType)
{
    return row<GameclientMessageBuyStoreOffer>(
        name,
        [type](GameclientMessageBuyStoreOffer& m) {
            m.set_offer_id(0x01020304);
            m.set_offer_type(type);
            // Types 01, 03 and 04 write Ulva, while 02 and 05 write ok. Types 00 and 06 write no
            // text, so their requests end at the type byte.
            m.set_new_name("Ulva");
            m.set_world_name("ok");
            m.set_hireling_sex(CREATURE_SEX_FEMALE);
            m.set_region_name("ok");
            m.set_vocation(VOCATION_PALADIN);
            m.set_starting_location_name("x");
            m.set_main_character_name("Ulva");
        },
        "FC 04 03 02 01 " + expectedAfterType);
}

// Unlike buyStoreOfferRow, this adds nothing to the expected bytes: callers write opcode E9
// themselves, then the event type, then the value that belongs to it.
TGoldenRow storeEventRow(
    const std::string& name, const std::function<void(GameclientMessageStoreEvent&)>& fill, const std::string& expected)
{
    return row<GameclientMessageStoreEvent>(name, fill, expected);
}

// Sets the tier even when it is 0 or the type has none, so leaving the tier byte out is up to the
// translator and not to the test data.
void addHighlight(google::protobuf::RepeatedPtrField<HighlightsItemType>& items, uint32_t typeId, uint32_t tier)
{
    auto* item = items.Add();
    item->set_type_id(typeId);
    item->set_tier(tier);
}
} // namespace

// Expected strings list the bytes in wire order, opcode first. Numbers have a fixed width and
// their lowest byte first: object type 3031 is 0x0BD7 and reads D7 0B. A row without a fill
// function sends the message with its defaults.
std::vector<TGoldenRow> tradeMarketStoreRows()
{
    return {
        // Edge cases first.
        row<GameclientMessageMarketCreate>(
            "MarketCreateSellOfferWithoutTier",
            [](GameclientMessageMarketCreate& m) {
                // With no tier set, the amount 0A 00 follows the type directly. The price then
                // takes eight bytes, E8 03 and six zeros, and the last 00 is the anonymous flag.
                m.set_offer_type(OFFER_TYPE_SELL);
                m.mutable_object_type()->set_type_id(3031);
                m.set_amount(10);
                m.set_piece_price(1000);
                m.set_anonymous(false);
            },
            "F6 01 D7 0B 0A 00 E8 03 00 00 00 00 00 00 00"),
        row<GameclientMessageMarketCreate>(
            "MarketCreateBuyOfferWithTier",
            [](GameclientMessageMarketCreate& m) {
                m.set_offer_type(OFFER_TYPE_BUY);
                m.mutable_object_type()->set_type_id(3031);
                // The tier puts one byte, 02, between type and amount, so what follows moves by
                // one byte against the sell row. A buy offer is 00 on the wire, a sell offer 01.
                m.mutable_object_type()->set_tier(2);
                m.set_amount(10);
                m.set_piece_price(1000);
                m.set_anonymous(true);
            },
            "F6 00 D7 0B 02 0A 00 E8 03 00 00 00 00 00 00 01"),
        row<GameclientMessageMarketBrowse>(
            "MarketBrowseActiveOffersIsTwoBytes",
            [](GameclientMessageMarketBrowse& m) {
                m.set_browse_type(ACTIVE_OFFER);
                // This object must not reach the wire: a request for the active offers ends after
                // the kind byte even when an object is set.
                m.mutable_object_type()->set_type_id(3031);
            },
            "F5 02"),
        row<GameclientMessageCharacterTradeConfigurationAction>(
            "CharacterTradeRequestHighlightsIsTwoBytes",
            [](GameclientMessageCharacterTradeConfigurationAction& m) { m.set_step(REQUEST_HIGHLIGHTS); }, "76 01"),
        row<GameclientMessageCharacterTradeConfigurationAction>(
            "CharacterTradeCheckWithEmptyLists",
            [](GameclientMessageCharacterTradeConfigurationAction& m) {
                m.set_step(CHECK_CONFIGURATION);
                // No list is filled, yet their counts are still written: the last three 00 stand
                // for items, store items and highlight ids. The bid and the end time before them
                // take four bytes each.
                m.mutable_configuration()->set_minimum_bid(1000);
                m.mutable_configuration()->set_auction_end_timestamp(0x01020304);
            },
            "76 02 E8 03 00 00 04 03 02 01 00 00 00"),
        storeEventRow(
            "StoreEventFilterWithoutChoiceIsAnEmptyString",
            [](GameclientMessageStoreEvent& m) { m.set_event_type(STORE_EVENT_TYPE_FILTER_USED); }, "E9 01 00 00"),
        buyStoreOfferRow("BuyRegularStoreOffer", REGULAR_OFFER, "00"),
        // One row per message type.
        row<GameclientMessageCloseNPCTrade>("CloseNPCTrade", "7C"),
        row<GameclientMessageAcceptTrade>("AcceptTrade", "7F"),
        row<GameclientMessageRejectTrade>("RejectTrade", "80"),
        row<GameclientMessageMarketStatistics>("MarketStatistics", "D1"),
        row<GameclientMessageMarketLeave>("MarketLeave", "F4"),
        row<GameclientMessageRequestStoreCategories>("RequestStoreCategories", "FA"),
        row<GameclientMessageGetTransactionDetails>(
            "GetTransactionDetails",
            [](GameclientMessageGetTransactionDetails& m) { m.set_transaction_id(0x01020304); }, "C9 04 03 02 01"),
        row<GameclientMessageGetOfferDescription>(
            "GetOfferDescription", [](GameclientMessageGetOfferDescription& m) { m.set_offer_id(0x01020304); },
            "E8 04 03 02 01"),
        row<GameclientMessageRequestResourceBalance>(
            "RequestResourceBalance",
            [](GameclientMessageRequestResourceBalance& m) { m.set_resource_type(RESOURCE_EXALTED_DUST); }, "ED 46"),
        row<GameclientMessageOpenTransactionHistory>(
            "OpenTransactionHistory", [](GameclientMessageOpenTransactionHistory& m) { m.set_entries_per_page(30); },
            "FD 1E"),
        row<GameclientMessageCharacterTradeConfigurationAction>("CharacterTradeRequestBaseData", "76 00"),
        row<GameclientMessageCharacterTradeConfigurationAction>(
            "CharacterTradeConfirmWritesTiersOfUpgradeablesOnly",
            [](GameclientMessageCharacterTradeConfigurationAction& m) {
                m.set_step(CONFIRM_CONFIGURATION);
                auto* request = m.mutable_configuration();
                request->set_minimum_bid(1000);
                request->set_auction_end_timestamp(0x01020304);
                // Type 3031 takes a tier and 2000 does not, so this list reads 02 D7 0B 02 D0 07:
                // a count of two, type and tier, then a type alone. The tier 1 given to 2000 is
                // dropped.
                addHighlight(*request->mutable_items(), 3031, 2);
                addHighlight(*request->mutable_items(), 2000, 1);
                // A tier of 0 still takes its byte when the type has tiers: 01 D7 0B 00.
                addHighlight(*request->mutable_store_items(), 3031, 0);
                request->add_highlight_ids(5);
                // The ids are two bytes wide. 70000 is 0x11170, and just its low 16 bits go out:
                // 0x1170, or 4464, as 70 11.
                request->add_highlight_ids(70000);
            },
            "76 03 E8 03 00 00 04 03 02 01 02 D7 0B 02 D0 07 01 D7 0B 00 02 05 00 70 11"),
        row<GameclientMessageLookNPCTrade>(
            "LookNPCTrade", [](GameclientMessageLookNPCTrade& m) { *m.mutable_object() = objectIdentifier(3031, 1); },
            "79 D7 0B 01"),
        row<GameclientMessageBuyObject>(
            "BuyObject",
            [](GameclientMessageBuyObject& m) {
                *m.mutable_object() = objectIdentifier(3031);
                // The 00 ahead of 64 00 is the tier of type 3031, written although none is passed
                // to objectIdentifier. The closing 00 comes from a part of the request that this
                // row leaves unset.
                m.set_amount(100);
                m.set_ignore_capacity(true);
            },
            "7A D7 0B 00 64 00 01 00"),
        row<GameclientMessageSellObject>(
            "SellObject",
            [](GameclientMessageSellObject& m) {
                *m.mutable_object() = objectIdentifier(3031);
                // As with the highlight ids, an amount above 65535 loses its upper bits, so 70000
                // goes out as 70 11.
                m.set_amount(70000);
                m.set_ignore_equipped(true);
            },
            "7B D7 0B 00 70 11 01"),
        row<GameclientMessageTradeObject>(
            "TradeObject",
            [](GameclientMessageTradeObject& m) {
                *m.mutable_position() = inventoryPosition(static_cast<EInventoryPosition>(6));
                *m.mutable_object() = objectIdentifier(2000);
                // The position reads FF FF 06 00 00, with the slot in place of a map y. Type 2000
                // adds no tier byte, and a single 06 stands between it and the creature id.
                m.set_creature_id(0x01020304);
            },
            "7D FF FF 06 00 00 D0 07 06 04 03 02 01"),
        row<GameclientMessageLookTrade>(
            "LookTrade",
            [](GameclientMessageLookTrade& m) {
                m.set_side(TRADE_SIDE_COUNTER_OFFER);
                m.set_index(3);
            },
            "7E 01 03"),
        storeEventRow(
            "StoreEventFilter",
            [](GameclientMessageStoreEvent& m) {
                m.set_event_type(STORE_EVENT_TYPE_FILTER_USED);
                m.set_filter_tag("ok");
            },
            "E9 01 " + OkBytes),
        storeEventRow(
            "StoreEventViewOffer",
            [](GameclientMessageStoreEvent& m) {
                m.set_event_type(STORE_EVENT_TYPE_VIEWOFFER);
                m.set_offer_id(0x01020304);
            },
            "E9 00 04 03 02 01"),
        storeEventRow(
            "StoreEventViewOfferWithAnotherChoiceWritesZero",
            [](GameclientMessageStoreEvent& m) {
                m.set_event_type(STORE_EVENT_TYPE_VIEWOFFER);
                // A text is not what this event type reports, so the offer id counts as missing
                // and goes out as four zero bytes. The request keeps the length it has with an id.
                m.set_event_text("ok");
            },
            "E9 00 00 00 00 00"),
        storeEventRow(
            "StoreEventSort",
            [](GameclientMessageStoreEvent& m) {
                m.set_event_type(STORE_EVENT_TYPE_SORT_USED);
                m.set_sort_order(STORE_SORT_ORDER_NAME);
            },
            "E9 02 02"),
        storeEventRow(
            "StoreEventSortWithoutChoiceWritesZero",
            [](GameclientMessageStoreEvent& m) { m.set_event_type(STORE_EVENT_TYPE_SORT_USED); }, "E9 02 00"),
        storeEventRow(
            "StoreEventClosed",
            [](GameclientMessageStoreEvent& m) {
                m.set_event_type(STORE_EVENT_TYPE_STORECLOSED);
                // The time takes four bytes: 600 is 0x0258, hence 58 02 00 00.
                m.set_store_open_seconds(600);
            },
            "E9 03 58 02 00 00"),
        row<GameclientMessageTransferCurrency>(
            "TransferCurrency",
            [](GameclientMessageTransferCurrency& m) {
                m.set_recipient_name("Ulva");
                m.set_amount(250);
            },
            "EF " + UlvaBytes + " FA 00 00 00"),
        row<GameclientMessageMarketBrowse>("MarketBrowseWritesTheDefaultKind", "F5 01"),
        row<GameclientMessageMarketBrowse>(
            "MarketBrowseOneObject",
            [](GameclientMessageMarketBrowse& m) {
                m.set_browse_type(SINGLE_OBJECT);
                // No tier is set, so the request ends after the type, although 3031 is a type that
                // can carry one.
                m.mutable_object_type()->set_type_id(3031);
            },
            "F5 03 D7 0B"),
        row<GameclientMessageMarketBrowse>(
            "MarketBrowseOneObjectWithTier",
            [](GameclientMessageMarketBrowse& m) {
                m.set_browse_type(SINGLE_OBJECT);
                m.mutable_object_type()->set_type_id(3031);
                m.mutable_object_type()->set_tier(2);
            },
            "F5 03 D7 0B 02"),
        row<GameclientMessageMarketCancel>(
            "MarketCancel",
            [](GameclientMessageMarketCancel& m) {
                m.mutable_market_offer_id()->set_termination_timestamp(0x01020304);
                m.mutable_market_offer_id()->set_unique_identifier(70000);
            },
            "F7 04 03 02 01 70 11"),
        row<GameclientMessageMarketAccept>(
            "MarketAccept",
            [](GameclientMessageMarketAccept& m) {
                m.mutable_market_offer_id()->set_termination_timestamp(0x01020304);
                m.mutable_market_offer_id()->set_unique_identifier(70000);
                m.set_amount(5);
            },
            "F8 04 03 02 01 70 11 05 00"),
        storeOffersRow(
            "RequestStoreMainPage",
            [](StoreOpenParameters& p) {
                // The open target is not set, so its byte is the default 00 and brings no value of
                // its own: sort order 01 and source 02 follow at once.
                p.set_sort_order(STORE_SORT_ORDER_POPULARITY);
                p.set_deeplink_source(STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
            },
            "FB 00 01 02"),
        storeOffersRow(
            "RequestStoreCategoryDeeplink",
            [](StoreOpenParameters& p) {
                p.set_open_target(STORE_CATEGORY_DEEPLINK);
                // The 02 is the category. The two zeros are the sort order and the source, which
                // this row and the store rows after it leave unset.
                p.set_category_deeplink(STORE_CATEGORY_DEEPLINK_BLESSINGS);
            },
            "FB 01 02 00 00"),
        storeOffersRow(
            "RequestStoreCategoryDeeplinkWithoutChoiceWritesZero",
            [](StoreOpenParameters& p) {
                p.set_open_target(STORE_CATEGORY_DEEPLINK);
                // A search text does not answer a category target. The category byte becomes 00
                // instead of being left out, so the two closing bytes keep their place.
                p.set_search_text("ok");
            },
            "FB 01 00 00 00"),
        storeOffersRow(
            "RequestStoreCategoryByName",
            [](StoreOpenParameters& p) {
                p.set_open_target(STORE_CATEGORY_NAME_DEEPLINK);
                p.mutable_category_and_filter()->set_category_name("ok");
                p.mutable_category_and_filter()->set_filter_tag("x");
            },
            "FB 02 " + OkBytes + " 01 00 78 00 00"),
        storeOffersRow(
            "RequestStoreOfferDeeplink",
            [](StoreOpenParameters& p) {
                p.set_open_target(STORE_OFFER_DEEPLINK);
                p.set_offer_deeplink(STORE_OFFER_DEEPLINK_INSTANT_REWARD_ACCESS);
            },
            "FB 03 02 00 00"),
        storeOffersRow(
            "RequestStoreOfferById",
            [](StoreOpenParameters& p) {
                p.set_open_target(STORE_OFFERID_DEEPLINK);
                // The value after the target changes its width with the target: four bytes for
                // this id, one for a category or offer deeplink, a length and characters for a
                // search.
                p.set_store_offer_id(0x01020304);
            },
            "FB 04 04 03 02 01 00 00"),
        storeOffersRow(
            "RequestStoreSearch",
            [](StoreOpenParameters& p) {
                p.set_open_target(STORE_OFFER_NAME_SEARCH_DEEPLINK);
                p.set_search_text("ok");
            },
            "FB 05 " + OkBytes + " 00 00"),
        storeOffersRow(
            "RequestStoreSearchWithoutChoiceIsAnEmptyString",
            [](StoreOpenParameters& p) { p.set_open_target(STORE_OFFER_NAME_SEARCH_DEEPLINK); }, "FB 05 00 00 00 00"),
        buyStoreOfferRow("BuyNameChange", CHARACTER_NAME_CHANGE, "01 " + UlvaBytes),
        buyStoreOfferRow("BuyWorldChange", CHARACTER_WORLD_CHANGE, "02 " + OkBytes),
        buyStoreOfferRow("BuyHireling", HIRELING, "03 " + UlvaBytes + " 02"),
        buyStoreOfferRow("BuyMainCharacterChange", MAIN_CHARACTER_CHANGE, "04 " + UlvaBytes),
        buyStoreOfferRow("BuyTournamentTicket", TOURNAMENT_TICKET, "05 " + OkBytes + " 02 01 00 78"),
        buyStoreOfferRow("BuyOfferNeedingConfirmation", CONFIRMATION_NEEDED, "06"),
        row<GameclientMessageGetTransactionHistory>(
            "GetTransactionHistory",
            [](GameclientMessageGetTransactionHistory& m) {
                // The page takes four bytes, the entries per page just one: 20 is 0x14.
                m.set_page(2);
                m.set_entries_per_page(20);
            },
            "FE 02 00 00 00 14"),
    };
}

// ValuesIn copies the rows, so the temporary vector may go at once. goldenRowName supplies the
// test names, which GoogleTest requires to be unique and made of letters, digits and underscores;
// the name of a new row has to respect that.
INSTANTIATE_TEST_SUITE_P(
    TradeMarketStore, TClientMessageGolden, ::testing::ValuesIn(tradeMarketStoreRows()), goldenRowName);

} // namespace quarn::protocol::test
