/*
 * Reads the server's messages about NPC shops, trades between players, character trades and the
 * market into their protobuf payloads. The table at the end pairs each opcode with a function that
 * creates the payload and, unless the message is empty, hands it to its reader here. The readers
 * share the translator's one stream, which has no field markers, so a field skipped or read out of
 * order would shift everything after it. Each list's count is checked against the smallest size of
 * its entries before any entry is added, so an impossible count throws before the list grows.
 */
#include "protocol/TradeMessageReaders.h"

#include "protobuf/server_market.pb.h"
#include "protobuf/server_trade.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/PlayerMessageReaders.h"
#include "protocol/TProtobufServerMessageTranslator.h"

#include <array>

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    void readNpcOffer(TProtobufServerMessageTranslator& translator, GameserverMessageNPCOffer& payload)
    {
        auto& reader = translator.deviceReader();
        const auto& sets = translator.specialAppearances();
        payload.set_npc_name(reader.readString16().toStdString());
        payload.set_currency_object_type(reader.readUInt16());
        payload.set_currency_name(reader.readString16().toStdString());
        const uint16_t count = reader.readUInt16();
        // The smallest offer has 17 bytes: 2 for the type, 1 for the subtype, 2 for the length of
        // an empty name and 3 times 4 for weight and prices. A count of 10 thus needs at least 170
        // bytes.
        translator.checkEntriesFit(count, 17);
        for (uint16_t i = 0; i < count; ++i) {
            auto& offer = *payload.add_offers();
            const uint16_t typeId = reader.readUInt16();
            offer.mutable_object()->set_type_id(typeId);
            // The one byte of object data an offer carries counts only for stacks and liquids.
            const uint8_t subtype = reader.readUInt8();
            // The subtype byte has been consumed whatever the type is, and is dropped for a type
            // in neither set. A type in both sets would be treated as a stack.
            if (sets.isCumulative(typeId))
                offer.mutable_object()->MutableExtension(cumulative_object)->set_count(subtype);
            else if (sets.isLiquid(typeId))
                offer.mutable_object()->MutableExtension(liquid_object)->set_liquid_type(subtype);
            offer.set_name(reader.readString16().toStdString());
            offer.set_weight(reader.readUInt32());
            offer.set_sell_price(reader.readUInt32());
            offer.set_buy_price(reader.readUInt32());
        }
    }

    void readPlayerGoods(TProtobufServerMessageTranslator& translator, GameserverMessagePlayerGoods& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // Two bytes of type and two of count, so 3 entries need 12 bytes.
        translator.checkEntriesFit(count, 4);
        for (uint8_t i = 0; i < count; ++i) {
            auto& goods = *payload.add_goods();
            goods.set_type_id(reader.readUInt16());
            goods.set_count(reader.readUInt16());
        }
    }

    // The player's own offer and the partner's counter offer share one layout.
    template <typename Payload> void readTradeOffer(TProtobufServerMessageTranslator& translator, Payload& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_character_name(reader.readString16().toStdString());
        const uint8_t count = reader.readUInt8();
        // Only the two bytes of an object's id are certain. What follows depends on the object and
        // is left to readAppearanceInstance.
        translator.checkEntriesFit(count, 2);
        for (uint8_t i = 0; i < count; ++i)
            translator.readAppearanceInstance(*payload.add_objects());
    }

    void readTradedCharacterBaseData(TProtobufServerMessageTranslator& translator, CharacterTradeBaseData& data)
    {
        auto& reader = translator.deviceReader();
        data.set_name(reader.readString16().toStdString());
        data.set_level(reader.readUInt16());
        // The call takes its input from the stream, so its result is kept and used for both fields
        // instead of calling it twice.
        const TVocationByte vocation = readVocationByte(reader);
        data.set_vocation(vocation.vocation);
        data.set_promoted(vocation.promoted);
        // The flags ask for colours, addons and the object look, in that order. They must match
        // what the message carries, or the world type and the timestamps would be read from the
        // wrong place.
        translator.readOutfit(*data.mutable_outfit(), true, true, true);
        data.set_world_type(protocolEnumAsRead<EPvpType>(reader.readUInt8()));
        data.set_minimum_auction_end_timestamp(reader.readUInt32());
        data.set_maximum_auction_end_timestamp(reader.readUInt32());
        data.set_lowest_minimum_bid(reader.readUInt16());
        const uint8_t count = reader.readUInt8();
        // A condition with an empty text still has 2 bytes of length and 1 for the flag.
        translator.checkEntriesFit(count, 3);
        for (uint8_t i = 0; i < count; ++i) {
            auto& condition = *data.add_sell_conditions();
            condition.set_text(reader.readString16().toStdString());
            condition.set_fulfilled(reader.readBool());
        }
    }

    void readCharacterTradeConfiguration(
        TProtobufServerMessageTranslator& translator, GameserverMessageCharacterTradeConfiguration& payload)
    {
        auto& reader = translator.deviceReader();
        // The kind picks the traded character's data that follows; a kind beyond the declared ones ends the message.
        const uint8_t kind = reader.readUInt8();
        payload.set_data_type(protocolEnumAsRead<ECharacterTradeDataType>(kind));
        // The raw byte is tested, so an undeclared value falls through to the default branch and
        // leaves just data_type set.
        switch (kind) {
        case BASE_DATA:
            readTradedCharacterBaseData(translator, *payload.mutable_base_data());
            break;
        // Both kinds share one layout and fill the same highlights_items_data, so data_type alone
        // tells them apart. The first item creates that sub-message; a count of 0 leaves it
        // absent.
        case HIGHLIGHTS_ITEMS_DATA:
        case HIGHLIGHTS_STORE_ITEMS_DATA: {
            const uint16_t count = reader.readUInt16();
            // Two bytes of type and four of amount. The tier byte is not counted, as only
            // upgradeable types have one.
            translator.checkEntriesFit(count, 6);
            for (uint16_t i = 0; i < count; ++i) {
                auto& item = *payload.mutable_highlights_items_data()->add_items();
                translator.readTypeWithTier(item);
                item.set_amount(reader.readUInt32());
            }
            break;
        }
        case HIGHLIGHTS_TEXTUAL_DATA: {
            const uint8_t count = reader.readUInt8();
            // The smallest category has 5 bytes: 1 for its number, 2 for the length of an empty
            // text and 2 for a highlight count of 0.
            translator.checkEntriesFit(count, 5);
            for (uint8_t i = 0; i < count; ++i) {
                auto& category = *payload.mutable_highlights_textual_data()->add_categories();
                category.set_category(protocolEnumAsRead<ECharacterTradeHighlightCategory>(reader.readUInt8()));
                category.set_category_text(reader.readString16().toStdString());
                const uint16_t highlightCount = reader.readUInt16();
                // The check on the categories covered their fixed parts only, so each category's
                // highlights need a check of their own: 2 bytes of id and 2 of text length.
                translator.checkEntriesFit(highlightCount, 4);
                for (uint16_t h = 0; h < highlightCount; ++h) {
                    auto& highlight = *category.add_highlights();
                    highlight.set_highlight_id(reader.readUInt16());
                    highlight.set_text(reader.readString16().toStdString());
                }
            }
            break;
        }
        case SUMMARY: {
            // Unlike the highlights, the summary is created before its list is read, so it is
            // present even without errors.
            auto& summary = *payload.mutable_summary_data();
            summary.set_auction_fee(reader.readUInt16());
            const uint8_t count = reader.readUInt8();
            translator.checkEntriesFit(count, 2);
            for (uint8_t i = 0; i < count; ++i)
                summary.add_errors(reader.readString16().toStdString());
            break;
        }
        default:
            break;
        }
    }

    void readMarketStatistics(TProtobufServerMessageTranslator& translator, GameserverMessageMarketStatistics& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // Two bytes of type and eight of price; the optional tier byte comes on top.
        translator.checkEntriesFit(count, 10);
        for (uint16_t i = 0; i < count; ++i) {
            auto& price = *payload.add_average_prices();
            translator.readTypeWithTier(price);
            price.set_average_price(reader.readUInt64());
        }
    }

    void readMarketEnter(TProtobufServerMessageTranslator& translator, GameserverMessageMarketEnter& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_active_offer_count(reader.readUInt8());
        const uint16_t count = reader.readUInt16();
        // Two bytes of type and two of count, again without the optional tier byte.
        translator.checkEntriesFit(count, 4);
        for (uint16_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_depot_objects();
            translator.readAppearanceTypeUpgradeable(*entry.mutable_appearance_type());
            entry.set_count(reader.readUInt16());
        }
    }

    // A day has a fixed size of 28 bytes, 4 for the transaction count and 3 times 8 for the
    // prices. readMarketDays relies on that number, so a field added here must be added there too.
    void readMarketDayStatistics(shared::TIODeviceReader& reader, MarketTransactionStatisticsForOneDay& day)
    {
        day.set_transaction_count(reader.readUInt32());
        day.set_total_price(reader.readUInt64());
        day.set_highest_price(reader.readUInt64());
        day.set_lowest_price(reader.readUInt64());
    }

    void readMarketDays(TProtobufServerMessageTranslator& translator,
        google::protobuf::RepeatedPtrField<MarketTransactionStatisticsForOneDay>& days)
    {
        const uint8_t count = translator.deviceReader().readUInt8();
        // Entries have no optional part, so this is their exact size: the largest count, 255,
        // needs 7140 bytes.
        translator.checkEntriesFit(count, 28);
        for (uint8_t i = 0; i < count; ++i)
            readMarketDayStatistics(translator.deviceReader(), *days.Add());
    }

    void readMarketDetail(TProtobufServerMessageTranslator& translator, GameserverMessageMarketDetail& payload)
    {
        // The asset texts in their wire order.
        static constexpr std::array<std::string* (MarketAssetInfo::*)(), 22> assetTexts { &MarketAssetInfo::mutable_armor,
            &MarketAssetInfo::mutable_attack, &MarketAssetInfo::mutable_capacity, &MarketAssetInfo::mutable_defence,
            &MarketAssetInfo::mutable_description, &MarketAssetInfo::mutable_expires_after,
            &MarketAssetInfo::mutable_protection, &MarketAssetInfo::mutable_minimum_level,
            &MarketAssetInfo::mutable_minimum_magic_level, &MarketAssetInfo::mutable_vocations,
            &MarketAssetInfo::mutable_spell, &MarketAssetInfo::mutable_skill_boost, &MarketAssetInfo::mutable_charges,
            &MarketAssetInfo::mutable_weapon_type, &MarketAssetInfo::mutable_weight,
            &MarketAssetInfo::mutable_imbuement_slots, &MarketAssetInfo::mutable_magic_shield_capacity,
            &MarketAssetInfo::mutable_cleave, &MarketAssetInfo::mutable_damage_reflection,
            &MarketAssetInfo::mutable_maximum_range_bonus, &MarketAssetInfo::mutable_classification,
            &MarketAssetInfo::mutable_tier };
        auto& reader = translator.deviceReader();
        translator.readAppearanceTypeUpgradeable(*payload.mutable_object_type());
        auto& info = *payload.mutable_asset_info();
        // The order of the table is the order of the stream. Each of the 22 texts is read even if
        // empty, so moving or removing an entry would put later texts into the wrong fields.
        for (const auto text : assetTexts)
            *(info.*text)() = reader.readString16().toStdString();
        // Each list brings its own count byte, and the buy offers come first.
        readMarketDays(translator, *payload.mutable_buy_offer_statistics());
        readMarketDays(translator, *payload.mutable_sell_offer_statistics());
    }

    void readMarketOffers(TProtobufServerMessageTranslator& translator, const GameserverMessageMarketBrowse& browse,
        google::protobuf::RepeatedPtrField<MarketOffer>& offers)
    {
        auto& reader = translator.deviceReader();
        // The kind comes from the payload and not from the stream, so readMarketBrowse must have
        // set browse_type, and the object type of a single-object list, before calling this.
        const uint8_t kind = browse.browse_type();
        // A negative count means no offers.
        const int32_t count = reader.readInt32();
        // Leaving here also keeps the later cast to uint32_t in range; a count of -1 would become
        // 4294967295.
        if (count <= 0)
            return;
        // Offer id, amount and price, then the type for the own and the ended offers, then state, nothing or bidder.
        const bool offersNameTheirTypes = kind == EXPIRED_OFFER || kind == ACTIVE_OFFER;
        // The 16 common bytes include 2 for the amount and 8 for the price, which leaves 6 for the
        // offer id. An ended offer adds 2 for its type and 1 for its state, making 19; an active
        // one adds only the type, making 18; any other adds the 2 length bytes of the bidder's
        // name, also 18.
        const uint32_t entryBytes
            = 16 + (offersNameTheirTypes ? 2 : 0) + (kind == ACTIVE_OFFER ? 0 : kind == EXPIRED_OFFER ? 1 : 2);
        translator.checkEntriesFit(static_cast<uint32_t>(count), entryBytes);
        for (int32_t i = 0; i < count; ++i) {
            auto& offer = *offers.Add();
            translator.readMarketOfferID(*offer.mutable_offer_id());
            // A list of one object type names the type once, for every offer; a list of any other kind names
            // none, and its offers are of type 0.
            if (offersNameTheirTypes) {
                translator.readAppearanceTypeUpgradeable(*offer.mutable_object_type());
            } else {
                *offer.mutable_object_type() = browse.object_type();
                // The copy carries the tier along with the id. Setting the id once more writes the
                // field explicitly, even if the browse message holds no object type.
                offer.mutable_object_type()->set_type_id(browse.object_type().type_id());
            }
            offer.set_amount(reader.readUInt16());
            offer.set_piece_price(reader.readUInt64());
            if (kind == EXPIRED_OFFER)
                offer.set_end_state(protocolEnumAsRead<EMarketOfferEnd>(reader.readUInt8()));
            else if (kind != ACTIVE_OFFER)
                offer.set_bidder(reader.readString16().toStdString());
        }
    }

    void readMarketBrowse(TProtobufServerMessageTranslator& translator, GameserverMessageMarketBrowse& payload)
    {
        // The kind decides how every offer is laid out: with or without its own object type, then a state, nothing
        // or a bidder. Any other kind lays them out as a list of one object does, without naming the object.
        const uint8_t kind = translator.deviceReader().readUInt8();
        payload.set_browse_type(protocolEnumAsRead<EMarketBrowseType>(kind));
        if (kind == SINGLE_OBJECT)
            translator.readAppearanceTypeUpgradeable(*payload.mutable_object_type());
        // The payload is read for its kind and object type while one of its own lists grows, which
        // works because these are separate fields. If the buy count is 0 or less, the sell count
        // follows directly in the stream.
        readMarketOffers(translator, payload, *payload.mutable_buy_offers());
        readMarketOffers(translator, payload, *payload.mutable_sell_offers());
    }

} // namespace

std::vector<TServerMessageReader> tradeMessageReaders()
{
    // The template arguments make the compiler check that a reader fits its payload type, and the
    // braces reject a constant opcode that does not fit in uint8_t. Whether the opcode belongs to
    // that payload is not checked, so a new entry needs care there. The two trade offers use the
    // same reader template, once for each payload type.
    return {
        { GAMESERVER_MESSAGE_TYPE_NPCOFFER, readPayload<GameserverMessageNPCOffer, readNpcOffer> },
        { GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, readPayload<GameserverMessagePlayerGoods, readPlayerGoods> },
        { GAMESERVER_MESSAGE_TYPE_CLOSENPCTRADE, readEmptyPayload<GameserverMessageCloseNPCTrade> },
        { GAMESERVER_MESSAGE_TYPE_OWNOFFER,
            readPayload<GameserverMessageOwnOffer, readTradeOffer<GameserverMessageOwnOffer>> },
        { GAMESERVER_MESSAGE_TYPE_COUNTEROFFER,
            readPayload<GameserverMessageCounterOffer, readTradeOffer<GameserverMessageCounterOffer>> },
        { GAMESERVER_MESSAGE_TYPE_CLOSETRADE, readEmptyPayload<GameserverMessageCloseTrade> },
        { GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION,
            readPayload<GameserverMessageCharacterTradeConfiguration, readCharacterTradeConfiguration> },
        { GAMESERVER_MESSAGE_TYPE_MARKETSTATISTICS,
            readPayload<GameserverMessageMarketStatistics, readMarketStatistics> },
        { GAMESERVER_MESSAGE_TYPE_MARKETENTER, readPayload<GameserverMessageMarketEnter, readMarketEnter> },
        { GAMESERVER_MESSAGE_TYPE_MARKETLEAVE, readEmptyPayload<GameserverMessageMarketLeave> },
        { GAMESERVER_MESSAGE_TYPE_MARKETDETAIL, readPayload<GameserverMessageMarketDetail, readMarketDetail> },
        { GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, readPayload<GameserverMessageMarketBrowse, readMarketBrowse> },
    };
}

} // namespace quarn::protocol
