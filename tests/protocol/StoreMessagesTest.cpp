/*
 * Checks that the translator turns raw store, purchase, transaction and balance messages into the
 * expected protobuf messages. Each accepted case is a row with a name, a hex string and a function
 * that builds the expected GameserverMessage; the tables are filled at namespace scope and three
 * tests pass them to expectTranslations. The first byte of a string is the opcode, numbers are
 * little-endian, and text carries a two-byte length before its characters. A fourth test hands
 * expectMalformed a message whose count cannot fit, together with the error text it should give.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_balances.pb.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_store.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// One offer "o": an enabled configuration without a sale, a disabled one on sale with one
// reason, a picture, products showing a mount, an outfit, an object and both genders' outfits.
const std::string StoreOfferBytes = "0100 6F 02 "
                                    "01000000 0100 E8030000 00 00 00 "
                                    "02000000 0500 64000000 01 01 01 0000 02 09000000 C8000000 "
                                    "00 0100 67 01 0000 0500 06000000 00 0400 "
                                    "0100 70 01 0700 "
                                    "0100 70 02 8000 01020304 "
                                    "0100 70 03 6400 "
                                    "0100 70 04 02 8000 8100 01020304 ";

// Builds the expected form of StoreOfferBytes in an offer the caller has just added, so the two
// have to change together. Setter order does not matter for singular fields, but configurations,
// products and reason indexes are repeated fields, so their add calls must follow the order of the
// bytes.
void expectStoreOffer(StoreOffer& offer)
{
    offer.set_name("o");
    auto& enabled = *offer.add_quantity_configurations();
    // A configuration starts with a four-byte id, a two-byte quantity and a four-byte price
    // (E8030000 is 0x3E8, or 1000). Currency, disabled flag and highlight state follow at one byte
    // each.
    enabled.set_store_offer_id(1);
    enabled.set_quantity(1);
    enabled.set_price(1000);
    enabled.set_currency(STORE_CURRENCY_QUARN_COINS);
    // The wire byte says "disabled", so its sense is inverted here: 00 becomes true, and the 01 of
    // the second configuration becomes false.
    enabled.set_can_be_bought(true);
    enabled.set_highlight_state(STORE_OFFER_STATE_NONE);
    auto& disabled = *offer.add_quantity_configurations();
    disabled.set_store_offer_id(2);
    disabled.set_quantity(5);
    disabled.set_price(100);
    disabled.set_currency(STORE_CURRENCY_TRUSTED_QUARN_COINS);
    disabled.set_can_be_bought(false);
    // The disabled flag 01 is followed by a one-byte count and two-byte indexes, here 01 0000; the
    // enabled configuration has no count at all. Index 0 matches the single reason "r" that the
    // "Home" row adds to the surrounding message.
    disabled.add_disabled_reason_indexes(0);
    disabled.set_highlight_state(STORE_OFFER_STATE_SALE);
    // Sale end and base price follow the sale state 02, four bytes each. The first configuration
    // ends with its state byte 00, so reading them there as well would consume the start of the
    // second one.
    disabled.set_sale_end_timestamp(9);
    disabled.set_base_price(200);
    offer.mutable_visualisation()->set_visualisation_type(STORE_VISUALISATION_GRAPHIC);
    offer.mutable_visualisation()->set_image_identifier("g");
    offer.set_try_on(STORE_TRY_ON_PLAYER_OUTFIT);
    offer.set_filter_tag("");
    // Popularity takes two bytes (0500) but recency four (06000000).
    offer.set_popularity(5);
    offer.set_recency(6);
    offer.set_needs_user_configuration(false);
    // Adds a product named "p" and returns its visualisation, so that the caller can fill the
    // fields that belong to the kind. The product count before these entries takes two bytes
    // (0400), unlike the one-byte count of the configurations.
    const auto addProduct = [&offer](EStoreVisualisation kind) -> StoreVisualisation& {
        auto& product = *offer.add_products();
        product.set_name("p");
        product.mutable_visualisation()->set_visualisation_type(kind);
        return *product.mutable_visualisation();
    };
    addProduct(STORE_VISUALISATION_MOUNT_APPEARANCE).set_mount_id(7);
    auto& outfit = *addProduct(STORE_VISUALISATION_OUTFIT_APPEARANCE).mutable_outfit();
    outfit.set_outfit_id(128);
    // The four colour bytes 01020304 come after the two-byte outfit id 8000, which is 0x80, or
    // 128.
    setOutfitColors(*outfit.mutable_colors(), 1, 2, 3, 4);
    addProduct(STORE_VISUALISATION_OBJECT_APPEARANCE).set_object_type_id(100);
    auto& both = *addProduct(STORE_VISUALISATION_BOTH_GENDER_OUTFIT).mutable_both_gender_outfits();
    // Gender byte 02 comes first, then the male and female ids 8000 and 8100 (128 and 129), then
    // one set of colours for both outfits.
    both.set_gender_to_show(CREATURE_SEX_FEMALE);
    both.set_male_outfit_id(128);
    both.set_female_outfit_id(129);
    setOutfitColors(*both.mutable_colors(), 1, 2, 3, 4);
}

// Sets what the offer rows have in common and returns the payload inside m for the rest. A row may
// override a default afterwards, as "Home" does with the active filter tag. The preselected id is
// left out here because four zero bytes mean no id; the "Search" row, with 05000000, sets it.
GameserverMessageStoreOffers& expectOffers(GameserverMessage& m, const std::string& category)
{
    auto& offers = expectPayload<GameserverMessageStoreOffers>(m, GAMESERVER_MESSAGE_TYPE_STOREOFFERS);
    offers.set_category_name(category);
    offers.set_sort_order(STORE_SORT_ORDER_NO_CHANGE);
    offers.set_active_filter_tag("");
    return offers;
}

// Sets the tail shared by the deeplink rows: whatever value the target carries, sort order 02 and
// source 03 come after it. The returned parameters let a row add that value; the main page row has
// none to add.
StoreOpenParameters& expectDeeplink(GameserverMessage& m, EStoreOpenTarget target)
{
    auto& parameters = *expectPayload<GameserverMessageSetStoreButtonDeeplink>(
        m, GAMESERVER_MESSAGE_TYPE_SETSTOREBUTTONDEEPLINK).mutable_store_open_parameters();
    parameters.set_open_target(target);
    parameters.set_sort_order(STORE_SORT_ORDER_NAME);
    parameters.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE_BUTTON);
    return parameters;
}

// After opcode A8 the target byte decides what is read next: nothing for 00, one byte for 01 and
// 03, two strings for 02, a four-byte id for 04 and one string for 05. After opcode FC the
// category name decides the tail behind the offers, and letter case counts.
const TTranslationTable storeButtonAndOffersDecodeTheirBytesExactlyRows({
    { "store button indicators", "19 00 01",
        [](GameserverMessage& m) {
            auto& indicators = expectPayload<GameserverMessageStoreButtonIndicators>(
                m, GAMESERVER_MESSAGE_TYPE_STOREBUTTONINDICATORS);
            // The sale flag comes before the new flag; their values differ, so swapping them would
            // fail the row.
            indicators.set_show_sale_indicator(false);
            indicators.set_show_new_indicator(true);
        } },
    { "the main page opens without a target", "A8 00 02 03",
        [](GameserverMessage& m) { expectDeeplink(m, STORE_MAIN_PAGE); } },
    { "a category", "A8 01 07 02 03",
        [](GameserverMessage& m) {
            // The cast passes the raw byte 07 on as a number, so the row needs no named
            // enumerator.
            expectDeeplink(m, STORE_CATEGORY_DEEPLINK)
                .set_category_deeplink(static_cast<EStoreCategoryDeeplink>(7));
        } },
    { "a category by name and filter", "A8 02 0100 61 0100 62 02 03",
        [](GameserverMessage& m) {
            auto& category = *expectDeeplink(m, STORE_CATEGORY_NAME_DEEPLINK).mutable_category_and_filter();
            category.set_category_name("a");
            category.set_filter_tag("b");
        } },
    { "an offer", "A8 03 0F 02 03",
        [](GameserverMessage& m) {
            expectDeeplink(m, STORE_OFFER_DEEPLINK).set_offer_deeplink(static_cast<EStoreOfferDeeplink>(15));
        } },
    { "an offer by id", "A8 04 2A000000 02 03",
        [](GameserverMessage& m) { expectDeeplink(m, STORE_OFFERID_DEEPLINK).set_store_offer_id(42); } },
    { "a search", "A8 05 0100 73 02 03",
        [](GameserverMessage& m) { expectDeeplink(m, STORE_OFFER_NAME_SEARCH_DEEPLINK).set_search_text("s"); } },
    { "categories", "FB 0100 0100 61 02 01 0100 69 0000",
        [](GameserverMessage& m) {
            auto& category = *expectPayload<GameserverMessageStoreCategories>(
                m, GAMESERVER_MESSAGE_TYPE_STORECATEGORIES).add_categories();
            // The category count takes two bytes (0100) but the image count one (01). The
            // highlight state 02 stands between the name and that image count.
            category.set_name("a");
            category.set_highlight_state(STORE_OFFER_STATE_SALE);
            category.add_image_identifiers("i");
            // The closing 0000 is a string of length zero, and the expected message sets it as an
            // empty name.
            category.set_parent_category_name("");
        } },
    { "\"Home\" ends with the featured offers and their display time",
        "FC 0400 486F6D65 00000000 00 01 0100 74 0100 74 0100 0100 72 0100 " + StoreOfferBytes
            + "01 0100 69 04 2A000000 00 02 05",
        [](GameserverMessage& m) {
            // Behind the name come the preselected id, sort order, a one-byte count of filter
            // tags, the tags and the active tag. Disabled reasons and offers then have two-byte
            // counts.
            auto& offers = expectOffers(m, "Home");
            offers.add_filter_tags("t");
            offers.set_active_filter_tag("t");
            offers.add_disabled_reasons("r");
            expectStoreOffer(*offers.add_offers());
            auto& featured = *offers.add_featured_offers();
            featured.set_image_identifier("i");
            // A featured offer carries its open parameters in the same layout as the deeplink
            // message: target 04, id 2A000000 (42), sort order 00, source 02.
            auto& parameters = *featured.mutable_open_parameters();
            parameters.set_open_target(STORE_OFFERID_DEEPLINK);
            parameters.set_store_offer_id(42);
            parameters.set_sort_order(STORE_SORT_ORDER_NO_CHANGE);
            parameters.set_deeplink_source(STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
            // The display time is one byte after the whole featured list, not part of an entry.
            offers.set_featured_offer_display_time(5);
        } },
    { "\"Search\" ends with one bool; a preselected offer is kept",
        "FC 0600 536561726368 05000000 00 00 0000 0000 0000 01",
        [](GameserverMessage& m) {
            // Tags, active tag, reasons and offers are empty here, so the final 01 is the search
            // flag. Under the name "Home" that same byte would be the count of featured offers.
            auto& offers = expectOffers(m, "Search");
            offers.set_preselected_offer_id(5);
            offers.set_more_search_results_available(true);
        } },
    { "\"home\" in another letter case ends after the offers", "FC 0400 686F6D65 00000000 00 00 0000 0000 0000",
        [](GameserverMessage& m) { expectOffers(m, "home"); } },
    { "offer description", "EA 01000000 0100 64",
        [](GameserverMessage& m) {
            auto& description
                = expectPayload<GameserverMessageOfferDescription>(m, GAMESERVER_MESSAGE_TYPE_OFFERDESCRIPTION);
            description.set_offer_id(1);
            description.set_description("d");
        } },
});

TEST(StoreMessages, StoreButtonAndOffersDecodeTheirBytesExactly)
{
    expectTranslations(storeButtonAndOffersDecodeTheirBytesExactlyRows.cases);
}

// The E1 rows share a four-byte offer id and a type byte, and the type decides the rest: 02 a
// world transfer, 04 a list of characters, 05 a ticket, 06 one string, while 00 ends the message.
const TTranslationTable purchasesAndTransactionsDecodeTheirBytesExactlyRows({
    { "a world transfer", "E1 01000000 02 01 01 0100 77 01 00 02 01 00 01 00 01",
        [](GameserverMessage& m) {
            auto& purchase = expectPayload<GameserverMessageRequestPurchaseData>(
                m, GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA);
            purchase.set_offer_id(1);
            purchase.set_offer_type(CHARACTER_WORLD_CHANGE);
            auto& transfer = *purchase.mutable_world_transfer_data();
            // The express flag precedes the one-byte world count, so 01 01 is the flag and then
            // one world.
            transfer.set_express_transfer(true);
            auto& world = *transfer.add_target_worlds();
            world.set_name("w");
            world.set_premium_only(true);
            world.set_locked_for_transfer(false);
            world.set_pvp_type(static_cast<EPvpType>(2));
            auto& conditions = *transfer.mutable_conditions();
            // The five flags alternate as 01 00 01 00 01, so a reader that is off by one place
            // gets different values.
            conditions.set_red_skull(true);
            conditions.set_black_skull(false);
            conditions.set_guild_leader(true);
            conditions.set_house_owner(false);
            conditions.set_coin_offers(true);
        } },
    { "a main character change", "E1 01000000 04 01 0100 61 0100 62 0100 63 6400",
        [](GameserverMessage& m) {
            auto& purchase = expectPayload<GameserverMessageRequestPurchaseData>(
                m, GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA);
            purchase.set_offer_id(1);
            purchase.set_offer_type(MAIN_CHARACTER_CHANGE);
            auto& character = *purchase.add_possible_main_characters();
            // Three strings and a two-byte level (6400 is 100) make up an entry, after a one-byte
            // count.
            character.set_character_name("a");
            character.set_world_name("b");
            character.set_vocation("c");
            character.set_level(100);
        } },
    { "a tournament ticket", "E1 01000000 05 0100 61 01 0100 72 02 01 04 01 0100 73 01",
        [](GameserverMessage& m) {
            auto& purchase = expectPayload<GameserverMessageRequestPurchaseData>(
                m, GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA);
            purchase.set_offer_id(1);
            purchase.set_offer_type(TOURNAMENT_TICKET);
            auto& ticket = *purchase.mutable_tournament_ticket_data();
            ticket.set_character_name("a");
            // Regions, vocations and starting locations each have their own one-byte count. The
            // vocations read 02 01 04: two entries, one byte each, kept in wire order.
            ticket.add_regions("r");
            ticket.add_vocations(static_cast<EVocation>(1));
            ticket.add_vocations(static_cast<EVocation>(4));
            ticket.add_starting_locations("s");
            ticket.set_late_registration(true);
        } },
    { "a confirmation", "E1 01000000 06 0100 63",
        [](GameserverMessage& m) {
            auto& purchase = expectPayload<GameserverMessageRequestPurchaseData>(
                m, GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA);
            purchase.set_offer_id(1);
            purchase.set_offer_type(CONFIRMATION_NEEDED);
            purchase.set_confirmation_text("c");
        } },
    { "a regular offer needs nothing more", "E1 01000000 00",
        [](GameserverMessage& m) {
            auto& purchase = expectPayload<GameserverMessageRequestPurchaseData>(
                m, GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA);
            purchase.set_offer_id(1);
            purchase.set_offer_type(REGULAR_OFFER);
        } },
    { "store success", "FE 01 0100 61",
        [](GameserverMessage& m) {
            auto& success = expectPayload<GameserverMessageStoreSuccess>(m, GAMESERVER_MESSAGE_TYPE_STORESUCCESS);
            success.set_success_type(STORE_SUCCESS_TRANSFER);
            success.set_text("a");
        } },
    { "store error", "E0 04 0100 61",
        [](GameserverMessage& m) {
            auto& error = expectPayload<GameserverMessageStoreError>(m, GAMESERVER_MESSAGE_TYPE_STOREERROR);
            error.set_error_type(STORE_ERROR_INFORMATION_ONLY);
            error.set_text("a");
        } },
    { "transaction history: the currency before the description",
        "FD 01000000 02000000 01 03000000 04000000 02 FFFFFFFF 01 0100 64 01",
        [](GameserverMessage& m) {
            auto& history = expectPayload<GameserverMessageTransactionHistory>(
                m, GAMESERVER_MESSAGE_TYPE_TRANSACTIONHISTORY);
            history.set_current_page(1);
            history.set_page_count(2);
            auto& entry = *history.add_entries();
            entry.set_transaction_id(3);
            entry.set_timestamp(4);
            entry.set_history_type(HISTORY_TYPE_REFUND);
            // FFFFFFFF is read as a signed 32-bit number and gives -1; read as unsigned it would
            // be 4294967295.
            entry.set_balance_change(-1);
            // The currency byte has to be taken before the description. In the other order the
            // bytes 01 01 would be a string length of 257, far more than is left.
            entry.set_currency(STORE_CURRENCY_TRUSTED_QUARN_COINS);
            entry.set_description("d");
            entry.set_details_available(true);
        } },
    { "details of a single transaction",
        "CB 01000000 00 02000000 0100 64 0100 63 FFFFFFFF 0A00000000000000 FEFFFFFFFFFFFFFF",
        [](GameserverMessage& m) {
            auto& details = expectPayload<GameserverMessageTransactionDetails>(
                m, GAMESERVER_MESSAGE_TYPE_TRANSACTIONDETAILS);
            details.set_transaction_id(1);
            details.set_transaction_kind(SINGLE_TRANSACTION);
            auto& single = *details.mutable_single_transaction();
            single.set_timestamp(2);
            single.set_description("d");
            single.set_character_name("c");
            // The coin change has four bytes, but piece price and gold change have eight;
            // FEFFFFFFFFFFFFFF is -2 as a signed 64-bit number.
            single.set_coin_balance_change(-1);
            single.set_piece_price(10);
            single.set_gold_balance_change(-2);
        } },
    { "details of a multiple transaction",
        "CB 01000000 01 0100 63 0A000000 05000000 05000000 0A00000000000000 3200000000000000 0100 03000000 0100 "
        "64 01 FFFFFFFFFFFFFFFF",
        [](GameserverMessage& m) {
            auto& details = expectPayload<GameserverMessageTransactionDetails>(
                m, GAMESERVER_MESSAGE_TYPE_TRANSACTIONDETAILS);
            details.set_transaction_id(1);
            details.set_transaction_kind(MULTI_TRANSACTION);
            // Kind 01 has no timestamp or description of its own; they belong to the child
            // transactions, which follow the totals after a two-byte count.
            auto& multi = *details.mutable_multi_transaction();
            multi.set_character_name("c");
            multi.set_total_coins(10);
            multi.set_sold_coins(5);
            multi.set_coins_remaining_in_market(5);
            multi.set_piece_price(10);
            // This agrees with 5 coins sold at 10 each, but the message carries the 50 itself, as
            // 32 in hex, in eight bytes.
            multi.set_received_gold(50);
            auto& child = *multi.add_child_transactions();
            child.set_timestamp(3);
            child.set_description("d");
            // Byte 01 means GOLD here, whereas in the transaction history the same byte is
            // STORE_CURRENCY_TRUSTED_QUARN_COINS, so the two mappings cannot be shared.
            child.set_currency(GOLD);
            child.set_balance_change(-1);
        } },
});

TEST(StoreMessages, PurchasesAndTransactionsDecodeTheirBytesExactly)
{
    expectTranslations(purchasesAndTransactionsDecodeTheirBytesExactlyRows.cases);
}

// A lambda called on the spot builds this table, because the resource rows come from loops and
// cannot be written in a plain initialiser list.
const TTranslationTable balancesDecodeTheirBytesExactlyRows([] {
    std::vector<TTranslationCase> cases {
        { "a credit balance", "DF 01 0A000000 08000000 02000000 00000080",
            [](GameserverMessage& m) {
                auto& credit = expectPayload<GameserverMessageCreditBalance>(m, GAMESERVER_MESSAGE_TYPE_CREDITBALANCE);
                credit.set_balance_valid(true);
                auto& balance = *credit.mutable_balance();
                balance.set_total_coins(10);
                balance.set_confirmed_coins(8);
                balance.set_reserved_coins(2);
                // 00000080 is 0x80000000 in little-endian order, the lowest signed 32-bit value,
                // so the sign bit has to survive.
                balance.set_tournament_coins(INT32_MIN);
            } },
        { "no credit balance is one byte", "DF 00",
            [](GameserverMessage& m) {
                // A first byte of 00 ends the message: the four amounts are absent, and the
                // expected message has no balance.
                expectPayload<GameserverMessageCreditBalance>(m, GAMESERVER_MESSAGE_TYPE_CREDITBALANCE)
                    .set_balance_valid(false);
            } },
        { "a shop balance byte of 0 is still updating", "F2 00",
            [](GameserverMessage& m) {
                // The wire byte has the opposite sense of the field: 00 gives true and 01 gives
                // false.
                expectPayload<GameserverMessageUpdatingShopBalance>(m, GAMESERVER_MESSAGE_TYPE_UPDATINGSHOPBALANCE)
                    .set_balance_updating(true);
            } },
        { "a shop balance byte of 1 is settled", "F2 01",
            [](GameserverMessage& m) {
                expectPayload<GameserverMessageUpdatingShopBalance>(m, GAMESERVER_MESSAGE_TYPE_UPDATINGSHOPBALANCE)
                    .set_balance_updating(false);
            } },
    };
    // These types carry a signed four-byte amount. The type is written as two hex digits, so 30
    // gives "EE 1e FFFFFFFF" and an amount of -1. The row's function runs after the loop has
    // ended, so it captures the number by value.
    for (const int resource : { 30, 60, 80 })
        cases.push_back({ "resource " + std::to_string(resource) + " is a signed word",
            QString("EE %1 FFFFFFFF").arg(resource, 2, 16, QChar('0')).toStdString(), [resource](GameserverMessage& m) {
                auto& balance
                    = expectPayload<GameserverMessageResourceBalance>(m, GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
                balance.set_resource_type(static_cast<EResource>(resource));
                balance.set_signed_amount(-1);
            } });
    // These types carry an unsigned eight-byte amount in a different field from the signed one.
    // Padding matters for 0, which has to become "00" to make a full byte; 72 becomes "48".
    for (const int resource : { 0, 72 })
        cases.push_back({ "resource " + std::to_string(resource) + " is an unsigned double word",
            QString("EE %1 FFFFFFFFFFFFFFFF").arg(resource, 2, 16, QChar('0')).toStdString(),
            [resource](GameserverMessage& m) {
                auto& balance
                    = expectPayload<GameserverMessageResourceBalance>(m, GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
                balance.set_resource_type(static_cast<EResource>(resource));
                balance.set_amount(UINT64_MAX);
            } });
    return cases;
}());

TEST(StoreMessages, BalancesDecodeTheirBytesExactly)
{
    expectTranslations(balancesDecodeTheirBytesExactlyRows.cases);
}

// The count 0200 announces two categories, but the six bytes after it hold just one of minimum
// size: empty name (2), state (1), image count (1) and empty parent name (2). The error reports
// all six as left, so the count is refused before an entry is read. Opcode 251 is FB.
TEST(StoreMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    expectMalformed({
        { "more categories than bytes", "FB 0200 0000 00 00 0000",
            "GAMESERVER_MESSAGE_TYPE_STORECATEGORIES (opcode 251): 2 entries of at least 6 bytes do not fit in the 6 "
            "bytes left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
