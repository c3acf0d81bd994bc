/*
 * Pairs the bytes of NPC trade, player trade, character trade and market messages with the
 * protobuf message each must become. A row holds a title, the bytes in hex and a function that
 * fills in the expected message; the tables are built at program start, and three tests each pass
 * one to expectTranslations. Multi-byte numbers are little-endian and texts carry a u16 length, so
 * 0300 6E7063 is "npc". The last test pairs malformed bytes with the error text they must raise.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_market.pb.h"
#include "protobuf/server_trade.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// 100 transactions of one day: total 100, highest 50, lowest 10.
const std::string MarketDay = "05000000 6400000000000000 3200000000000000 0A00000000000000 ";
// The market offer id (timestamp 16, counter 1) that the browse rows share.
const std::string MarketOfferId = "10000000 0100 ";

// The values in MarketDay's bytes: a u32 of 5, then u64s of 100, 50 and 10. The two must change
// together.
void expectMarketDay(MarketTransactionStatisticsForOneDay& day)
{
    day.set_transaction_count(5);
    day.set_total_price(100);
    day.set_highest_price(50);
    day.set_lowest_price(10);
}

// Sets what the three browse forms have in common and returns the new entry, so that a row can add
// its tier, bidder or end state. The list owns the entry, and the reference is usable as long as
// the list keeps it.
MarketOffer& expectMarketOffer(google::protobuf::RepeatedPtrField<MarketOffer>& offers, uint32_t typeId)
{
    auto& offer = *offers.Add();
    offer.mutable_offer_id()->set_termination_timestamp(16);
    offer.mutable_offer_id()->set_unique_identifier(1);
    offer.mutable_object_type()->set_type_id(typeId);
    offer.set_amount(5);
    offer.set_piece_price(100);
    return offer;
}

// B90B is 3001, the cumulative type, and BA0B is 3002, the liquid one. In the first row every
// offer has a byte after its type, whose meaning depends on that type: 05 becomes a count, 02 a
// liquid, and the 09 of type 100 is read and dropped. Leaving that byte unread would shift the
// name and prices that follow.
const TTranslationTable npcAndPlayerTradeDecodeTheirBytesExactlyRows({
    { "NPC offers: a stack, a liquid and a plain object whose byte is dropped",
        "7A 0300 6E7063 6400 0400 676F6C64 0300 B90B 05 0100 61 0A000000 14000000 1E000000 BA0B 02 0100 62 01000000 "
        "02000000 03000000 6400 09 0100 63 04000000 05000000 06000000",
        [](GameserverMessage& m) {
            auto& npc = expectPayload<GameserverMessageNPCOffer>(m, GAMESERVER_MESSAGE_TYPE_NPCOFFER);
            npc.set_npc_name("npc");
            npc.set_currency_object_type(100);
            npc.set_currency_name("gold");
            // The return type is spelled out because the lambda would otherwise return a copy, and
            // the count or liquid added by the caller would not reach the message.
            const auto addOffer = [&npc](uint32_t typeId, const std::string& name, uint32_t weight,
                                      uint32_t sellPrice, uint32_t buyPrice) -> AppearanceInstance& {
                auto& offer = *npc.add_offers();
                offer.mutable_object()->set_type_id(typeId);
                offer.set_name(name);
                offer.set_weight(weight);
                offer.set_sell_price(sellPrice);
                offer.set_buy_price(buyPrice);
                return *offer.mutable_object();
            };
            addOffer(CumulativeType, "a", 10, 20, 30).MutableExtension(cumulative_object)->set_count(5);
            addOffer(LiquidType, "b", 1, 2, 3).MutableExtension(liquid_object)->set_liquid_type(2);
            addOffer(100, "c", 4, 5, 6);
        } },
    { "player goods", "7B 02 6400 0500 B90B 0100",
        [](GameserverMessage& m) {
            // The list length is one byte here, each amount a u16. The amount belongs to the goods
            // entry, so even the cumulative type gets no extension.
            auto& goods = expectPayload<GameserverMessagePlayerGoods>(m, GAMESERVER_MESSAGE_TYPE_PLAYERGOODS);
            auto& first = *goods.add_goods();
            first.set_type_id(100);
            first.set_count(5);
            auto& second = *goods.add_goods();
            second.set_type_id(CumulativeType);
            second.set_count(1);
        } },
    { "close NPC trade", "7C",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCloseNPCTrade>(m, GAMESERVER_MESSAGE_TYPE_CLOSENPCTRADE);
        } },
    { "own offer", "7D 0100 61 02 6400 B90B 03",
        [](GameserverMessage& m) {
            // Unlike in the NPC offers, a plain object has no extra byte here: after 6400 the next
            // type, B90B, follows at once, and 03 is its count.
            auto& offer = expectPayload<GameserverMessageOwnOffer>(m, GAMESERVER_MESSAGE_TYPE_OWNOFFER);
            offer.set_character_name("a");
            offer.add_objects()->set_type_id(100);
            auto& stack = *offer.add_objects();
            stack.set_type_id(CumulativeType);
            stack.MutableExtension(cumulative_object)->set_count(3);
        } },
    { "an empty counter offer", "7E 0100 62 00",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCounterOffer>(m, GAMESERVER_MESSAGE_TYPE_COUNTEROFFER)
                .set_character_name("b");
        } },
    { "close trade", "7F",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCloseTrade>(m, GAMESERVER_MESSAGE_TYPE_CLOSETRADE);
        } },
});

TEST(TradeMessages, NpcAndPlayerTradeDecodeTheirBytesExactly)
{
    expectTranslations(npcAndPlayerTradeDecodeTheirBytesExactlyRows.cases);
}

// The byte after opcode 80 selects which record follows, 00 to 04 in these rows. Base data holds
// name, level, vocation, outfit, world type, two u32 timestamps, a u16 bid and a counted list of
// conditions. The outfit's length varies: id 128 is followed by five more bytes, id 0 by two, so a
// wrong choice would shift all that comes after.
const TTranslationTable characterTradeConfigurationDecodesItsBytesExactlyRows({
    { "base data: vocation 13 is 3 promoted",
        "80 00 0300 616263 6400 0D 8000 00000000 00 02 10000000 20000000 3200 01 0100 78 01",
        [](GameserverMessage& m) {
            auto& configuration = expectPayload<GameserverMessageCharacterTradeConfiguration>(
                m, GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION);
            configuration.set_data_type(BASE_DATA);
            auto& base = *configuration.mutable_base_data();
            base.set_name("abc");
            base.set_level(100);
            // Vocation 13 in the bytes is 10 + 3: the ten turns into the promoted flag and 3
            // remains.
            base.set_vocation(static_cast<EVocation>(3));
            base.set_promoted(true);
            base.mutable_outfit()->set_outfit_id(128);
            base.set_world_type(static_cast<EPvpType>(2));
            base.set_minimum_auction_end_timestamp(16);
            base.set_maximum_auction_end_timestamp(32);
            base.set_lowest_minimum_bid(50);
            auto& condition = *base.add_sell_conditions();
            condition.set_text("x");
            condition.set_fulfilled(true);
        } },
    { "base data: vocation 4 is not promoted", "80 00 0000 0100 04 0000 0000 00 00000000 00000000 0000 00",
        [](GameserverMessage& m) {
            auto& configuration = expectPayload<GameserverMessageCharacterTradeConfiguration>(
                m, GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION);
            configuration.set_data_type(BASE_DATA);
            auto& base = *configuration.mutable_base_data();
            // A field set to zero, false or an empty text still counts as present, so these are
            // set even where the value equals the default.
            base.set_name("");
            base.set_level(1);
            base.set_vocation(static_cast<EVocation>(4));
            base.set_promoted(false);
            base.mutable_outfit()->set_outfit_id(0);
            base.set_world_type(static_cast<EPvpType>(0));
            base.set_minimum_auction_end_timestamp(0);
            base.set_maximum_auction_end_timestamp(0);
            base.set_lowest_minimum_bid(0);
        } },
    { "highlighted items: a tier only for the upgradeable type", "80 01 0200 BD0B 03 05000000 6400 01000000",
        [](GameserverMessage& m) {
            auto& configuration = expectPayload<GameserverMessageCharacterTradeConfiguration>(
                m, GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION);
            configuration.set_data_type(HIGHLIGHTS_ITEMS_DATA);
            // Type BD0B (3005) carries a tier byte before its u32 amount, while type 100 goes
            // straight to the amount. The plain entry leaves its tier unset, which is not the same
            // as tier 0.
            auto& upgradeable = *configuration.mutable_highlights_items_data()->add_items();
            upgradeable.set_type_id(UpgradeableType);
            upgradeable.set_tier(3);
            upgradeable.set_amount(5);
            auto& plain = *configuration.mutable_highlights_items_data()->add_items();
            plain.set_type_id(100);
            plain.set_amount(1);
        } },
    { "no highlighted store items leaves their record absent", "80 02 0000",
        [](GameserverMessage& m) {
            // Reaching for the record through a mutable_ call would already create it, so this row
            // sets the data type and nothing more.
            expectPayload<GameserverMessageCharacterTradeConfiguration>(
                m, GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION)
                .set_data_type(HIGHLIGHTS_STORE_ITEMS_DATA);
        } },
    { "textual highlights", "80 03 01 0D 0100 61 0100 0700 0100 62",
        [](GameserverMessage& m) {
            auto& configuration = expectPayload<GameserverMessageCharacterTradeConfiguration>(
                m, GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION);
            configuration.set_data_type(HIGHLIGHTS_TEXTUAL_DATA);
            auto& category = *configuration.mutable_highlights_textual_data()->add_categories();
            // 0D stays 13 here; the split into a base value and a promoted flag applies to
            // vocations.
            category.set_category(static_cast<ECharacterTradeHighlightCategory>(13));
            category.set_category_text("a");
            auto& highlight = *category.add_highlights();
            highlight.set_highlight_id(7);
            highlight.set_text("b");
        } },
    { "summary", "80 04 6400 02 0100 61 0000",
        [](GameserverMessage& m) {
            auto& configuration = expectPayload<GameserverMessageCharacterTradeConfiguration>(
                m, GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION);
            configuration.set_data_type(SUMMARY);
            auto& summary = *configuration.mutable_summary_data();
            summary.set_auction_fee(100);
            summary.add_errors("a");
            // An empty text is still an entry, so the list has length two.
            summary.add_errors("");
        } },
});

TEST(TradeMessages, CharacterTradeConfigurationDecodesItsBytesExactly)
{
    expectTranslations(characterTradeConfigurationDecodesItsBytesExactlyRows.cases);
}

// The lambda runs at once because the detail row needs a string built in a loop. It also uses
// MarketDay and MarketOfferId, which must be defined above it: such globals of one source file are
// initialised from top to bottom.
const TTranslationTable marketDecodesItsBytesExactlyRows([] {
    std::string assetTexts = "0100 61 ";
    // Twenty-one empty texts after the "a" make 22. Each is just its zero length.
    for (int i = 1; i < 22; ++i)
        assetTexts += "0000 ";
    return std::vector<TTranslationCase> {
        { "average prices: a tier only for the upgradeable type", "CD 0200 BD0B 02 0A00000000000000 6400 0500000000000000",
            [](GameserverMessage& m) {
                auto& statistics
                    = expectPayload<GameserverMessageMarketStatistics>(m, GAMESERVER_MESSAGE_TYPE_MARKETSTATISTICS);
                auto& upgradeable = *statistics.add_average_prices();
                upgradeable.set_type_id(UpgradeableType);
                upgradeable.set_tier(2);
                upgradeable.set_average_price(10);
                auto& plain = *statistics.add_average_prices();
                plain.set_type_id(100);
                plain.set_average_price(5);
            } },
        { "market enter", "F6 03 0200 BD0B 01 0500 6400 0700",
            [](GameserverMessage& m) {
                // Active offers are counted in one byte, depot entries in a u16, and each entry
                // ends in a u16 count.
                auto& enter = expectPayload<GameserverMessageMarketEnter>(m, GAMESERVER_MESSAGE_TYPE_MARKETENTER);
                enter.set_active_offer_count(3);
                auto& upgradeable = *enter.add_depot_objects();
                upgradeable.mutable_appearance_type()->set_type_id(UpgradeableType);
                upgradeable.mutable_appearance_type()->set_tier(1);
                upgradeable.set_count(5);
                auto& plain = *enter.add_depot_objects();
                plain.mutable_appearance_type()->set_type_id(100);
                plain.set_count(7);
            } },
        { "market leave", "F7",
            [](GameserverMessage& m) {
                expectPayload<GameserverMessageMarketLeave>(m, GAMESERVER_MESSAGE_TYPE_MARKETLEAVE);
            } },
        { "market detail: 22 texts, empty ones set too, and the statistics of both sides",
            "F8 BD0B 01 " + assetTexts + "01 " + MarketDay + "02 " + MarketDay + MarketDay,
            [](GameserverMessage& m) {
                auto& detail = expectPayload<GameserverMessageMarketDetail>(m, GAMESERVER_MESSAGE_TYPE_MARKETDETAIL);
                detail.mutable_object_type()->set_type_id(UpgradeableType);
                detail.mutable_object_type()->set_tier(1);
                auto& info = *detail.mutable_asset_info();
                info.set_armor("a");
                // Calling mutable_ marks a text as present and clear() leaves it empty without
                // undoing that, so 21 empty fields are expected rather than absent ones. Since
                // they are all alike, this row pins armor to the first place but not the order of
                // the others.
                for (std::string* text : { info.mutable_attack(), info.mutable_capacity(), info.mutable_defence(),
                         info.mutable_description(), info.mutable_expires_after(), info.mutable_protection(),
                         info.mutable_minimum_level(), info.mutable_minimum_magic_level(), info.mutable_vocations(),
                         info.mutable_spell(), info.mutable_skill_boost(), info.mutable_charges(),
                         info.mutable_weapon_type(), info.mutable_weight(), info.mutable_imbuement_slots(),
                         info.mutable_magic_shield_capacity(), info.mutable_cleave(), info.mutable_damage_reflection(),
                         info.mutable_maximum_range_bonus(), info.mutable_classification(), info.mutable_tier() })
                    text->clear();
                // One day on the buy side and two on the sell side, so swapped sides or counts
                // would show.
                expectMarketDay(*detail.add_buy_offer_statistics());
                expectMarketDay(*detail.add_sell_offer_statistics());
                expectMarketDay(*detail.add_sell_offer_statistics());
            } },
        { "browsing one type: every offer gets the browsed type and a bidder; a negative count is none",
            "F9 03 BD0B 02 01000000 " + MarketOfferId + "0500 6400000000000000 0100 61 00000080",
            [](GameserverMessage& m) {
                // Type and tier stand once in front of the lists, so an offer's own bytes are id,
                // amount, price and bidder. The sell count, 00000080, is -2147483648 when taken as
                // signed and reads as an empty list.
                auto& browse = expectPayload<GameserverMessageMarketBrowse>(m, GAMESERVER_MESSAGE_TYPE_MARKETBROWSE);
                browse.set_browse_type(SINGLE_OBJECT);
                browse.mutable_object_type()->set_type_id(UpgradeableType);
                browse.mutable_object_type()->set_tier(2);
                auto& offer = expectMarketOffer(*browse.mutable_buy_offers(), UpgradeableType);
                offer.mutable_object_type()->set_tier(2);
                offer.set_bidder("a");
            } },
        { "browsing expired offers: a type and a state per offer",
            "F9 01 01000000 " + MarketOfferId + "6400 0500 6400000000000000 02 00000000",
            [](GameserverMessage& m) {
                // No type precedes the lists in this form; the offer brings its own, 6400, between
                // id and amount. The 02 after the price is the end state, and no bidder is read.
                auto& browse = expectPayload<GameserverMessageMarketBrowse>(m, GAMESERVER_MESSAGE_TYPE_MARKETBROWSE);
                browse.set_browse_type(EXPIRED_OFFER);
                expectMarketOffer(*browse.mutable_buy_offers(), 100).set_end_state(MARKET_OFFER_EXPIRED);
            } },
        { "browsing active offers: a type, neither state nor bidder",
            "F9 02 00000000 01000000 " + MarketOfferId + "BD0B 01 0500 6400000000000000",
            [](GameserverMessage& m) {
                // The empty buy list still has its u32 count, and the offer after the second count
                // must land on the sell side. Tier 01 follows the upgradeable type.
                auto& browse = expectPayload<GameserverMessageMarketBrowse>(m, GAMESERVER_MESSAGE_TYPE_MARKETBROWSE);
                browse.set_browse_type(ACTIVE_OFFER);
                expectMarketOffer(*browse.mutable_sell_offers(), UpgradeableType).mutable_object_type()->set_tier(1);
            } },
    };
}());

TEST(TradeMessages, MarketDecodesItsBytesExactly)
{
    expectTranslations(marketDecodesItsBytesExactlyRows.cases);
}

TEST(TradeMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    // Both errors compare a count with the bytes left. A browse offer needs at least 6 + 2 + 2 + 8
    // = 18 bytes for id, type, amount and price, and after the buy count 0x7FFFFFFF just the 4
    // bytes of the sell count remain. An NPC offer needs at least 2 + 1 + 2 + 12 = 17; one whole
    // offer is there, but two would take 34, so the message is refused.
    expectMalformed({
        { "a browse count of 2^31 - 1 reserves nothing", "F9 02 FFFFFF7F 00000000",
            "GAMESERVER_MESSAGE_TYPE_MARKETBROWSE (opcode 249): 2147483647 entries of at least 18 bytes do not fit in "
            "the 4 bytes left" },
        { "more NPC offers than bytes", "7A 0000 0000 0000 0200 6400 00 0000 00000000 00000000 00000000",
            "GAMESERVER_MESSAGE_TYPE_NPCOFFER (opcode 122): 2 entries of at least 17 bytes do not fit in the 17 bytes "
            "left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
