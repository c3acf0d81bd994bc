/*
 * Turns the bytes of the store and balance messages into their protobuf payloads. The table at the
 * end ties message types to readers, and those hand shared pieces such as opening parameters,
 * pictures and counted strings to the helpers above them. All of them pull from the one device
 * reader of the translator, so the order of the reads is the wire layout: a read that is skipped,
 * added or moved shifts the meaning of the bytes after it. List readers pass their count and a
 * smallest entry size to the translator before they add entries.
 */
#include "protocol/StoreMessageReaders.h"

#include "protobuf/server_balances.pb.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_store.pb.h"
#include "protocol/ChatMessageReaders.h"
#include "protocol/ContainerMessageReaders.h"

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // The two offer lists that end with more than their offers; compared with their exact letter case.
    const std::string HomeCategory = "Home";
    // The name read at the start of an offers message is compared with this after the offers are
    // read, so a different spelling would leave the closing flag of a search result unread.
    const std::string SearchCategory = "Search";

    // Shared by the store button message and by the featured offers of the home page, so a change
    // of this layout affects both messages.
    void readStoreOpenParameters(TProtobufServerMessageTranslator& translator, StoreOpenParameters& parameters)
    {
        auto& reader = translator.deviceReader();
        // The target picks the link that follows (a category, a name, an offer or an id); the main page, or any
        // other target, has none.
        const uint8_t target = reader.readUInt8();
        parameters.set_open_target(protocolEnumAsRead<EStoreOpenTarget>(target));
        // The switch works on the raw byte and not on the converted enum, so a value without a
        // case of its own falls to the default and takes no link bytes.
        switch (target) {
        case STORE_CATEGORY_DEEPLINK:
            parameters.set_category_deeplink(protocolEnumAsRead<EStoreCategoryDeeplink>(reader.readUInt8()));
            break;
        case STORE_CATEGORY_NAME_DEEPLINK: {
            // This link is made of two strings in a row, the category first and the filter tag
            // second, and both are read even when one is empty.
            auto& category = *parameters.mutable_category_and_filter();
            category.set_category_name(reader.readString16().toStdString());
            category.set_filter_tag(reader.readString16().toStdString());
            break;
        }
        case STORE_OFFER_DEEPLINK:
            parameters.set_offer_deeplink(protocolEnumAsRead<EStoreOfferDeeplink>(reader.readUInt8()));
            break;
        case STORE_OFFERID_DEEPLINK:
            parameters.set_store_offer_id(reader.readUInt32());
            break;
        case STORE_OFFER_NAME_SEARCH_DEEPLINK:
            parameters.set_search_text(reader.readString16().toStdString());
            break;
        default:
            break;
        }
        // These two bytes close the parameters for every target. A target without a link therefore
        // takes three bytes in all: target, sort order and source.
        parameters.set_sort_order(protocolEnumAsRead<EStoreSortOrder>(reader.readUInt8()));
        parameters.set_deeplink_source(protocolEnumAsRead<EStoreDeeplinkSource>(reader.readUInt8()));
    }

    // Used for an offer and again for each product within it, so both share this layout. The
    // record has no length of its own; where it ends follows only from the kind byte and the
    // picture read for it.
    void readStoreVisualisation(TProtobufServerMessageTranslator& translator, StoreVisualisation& visualisation)
    {
        auto& reader = translator.deviceReader();
        // The kind picks the picture that follows (an image, a mount, an outfit, an object or both genders'
        // outfits); any other kind has none.
        const uint8_t kind = reader.readUInt8();
        visualisation.set_visualisation_type(protocolEnumAsRead<EStoreVisualisation>(kind));
        switch (kind) {
        case STORE_VISUALISATION_GRAPHIC:
            visualisation.set_image_identifier(reader.readString16().toStdString());
            break;
        case STORE_VISUALISATION_MOUNT_APPEARANCE:
            visualisation.set_mount_id(reader.readUInt16());
            break;
        case STORE_VISUALISATION_OUTFIT_APPEARANCE: {
            // The store's short outfit form: a type id and four colour bytes, kept even when all are 0.
            auto& outfit = *visualisation.mutable_outfit();
            outfit.set_outfit_id(reader.readUInt16());
            translator.readOutfitColor(*outfit.mutable_colors());
            break;
        }
        case STORE_VISUALISATION_OBJECT_APPEARANCE:
            visualisation.set_object_type_id(reader.readUInt16());
            break;
        case STORE_VISUALISATION_BOTH_GENDER_OUTFIT: {
            // One shared set of colours follows the two outfit ids, so both genders are drawn from
            // the same colours. The gender to show comes first, and both ids are present whichever
            // gender it names.
            auto& outfits = *visualisation.mutable_both_gender_outfits();
            outfits.set_gender_to_show(protocolEnumAsRead<ECreatureSex>(reader.readUInt8()));
            outfits.set_male_outfit_id(reader.readUInt16());
            outfits.set_female_outfit_id(reader.readUInt16());
            translator.readOutfitColor(*outfits.mutable_colors());
            break;
        }
        default:
            break;
        }
    }

    void readSetStoreButtonDeeplink(
        TProtobufServerMessageTranslator& translator, GameserverMessageSetStoreButtonDeeplink& payload)
    {
        readStoreOpenParameters(translator, *payload.mutable_store_open_parameters());
    }

    // Reads a counted list of strings and appends them to the field. The caller names the width of
    // the count through the template argument, because the lists differ: filter tags have a
    // one-byte count, disabled reasons a two-byte one.
    template <typename Count>
    void readStrings(TProtobufServerMessageTranslator& translator, google::protobuf::RepeatedPtrField<std::string>& texts)
    {
        auto& reader = translator.deviceReader();
        // Only the chosen branch runs, so exactly one prefix is taken from the stream. With
        // uint8_t the byte 3 means three strings, and the next read is the length of the first.
        const Count count = sizeof(Count) == 1 ? reader.readUInt8() : reader.readUInt16();
        // Two bytes is the size of an empty string, which is just its 16-bit length. Three strings
        // thus need at least 6 bytes.
        translator.checkEntriesFit(count, 2);
        // The index has the same type as the count and stops on reaching it, so even a full
        // one-byte count of 255 ends the loop without wrapping round.
        for (Count i = 0; i < count; ++i)
            texts.Add(reader.readString16().toStdString());
    }

    void readStoreCategories(TProtobufServerMessageTranslator& translator, GameserverMessageStoreCategories& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // The smallest category is 6 bytes: 2 for an empty name, 1 for the state, 1 for an image
        // count of zero and 2 for an empty parent name.
        translator.checkEntriesFit(count, 6);
        for (uint16_t i = 0; i < count; ++i) {
            auto& category = *payload.add_categories();
            category.set_name(reader.readString16().toStdString());
            category.set_highlight_state(protocolEnumAsRead<EStoreOfferState>(reader.readUInt8()));
            readStrings<uint8_t>(translator, *category.mutable_image_identifiers());
            // The categories arrive as a flat list. A child refers to its parent by name, and
            // nothing here requires the parent to come before it.
            category.set_parent_category_name(reader.readString16().toStdString());
        }
    }

    // Reads one purchasable quantity of an offer. Its length varies with two values read on the
    // way, the disabled flag and the highlight state, so each of them must be tested before the
    // next field is read.
    void readQuantityConfiguration(
        TProtobufServerMessageTranslator& translator, StoreOfferQuantityConfiguration& configuration)
    {
        auto& reader = translator.deviceReader();
        configuration.set_store_offer_id(reader.readUInt32());
        configuration.set_quantity(reader.readUInt16());
        configuration.set_price(reader.readUInt32());
        configuration.set_currency(protocolEnumAsRead<EStoreCurrency>(reader.readUInt8()));
        const bool disabled = reader.readBool();
        // The wire says whether the purchase is disabled while the field says whether it is
        // possible, hence the negation. A byte of 1 gives false here and is followed by the list
        // of reasons; a byte of 0 gives true and no list, not even a count.
        configuration.set_can_be_bought(!disabled);
        if (disabled) {
            const uint8_t count = reader.readUInt8();
            translator.checkEntriesFit(count, 2);
            for (uint8_t i = 0; i < count; ++i)
                configuration.add_disabled_reason_indexes(reader.readUInt16());
        }
        // Only a sale carries its end and its former price: any other byte is followed by the next field.
        const uint8_t state = reader.readUInt8();
        configuration.set_highlight_state(protocolEnumAsRead<EStoreOfferState>(state));
        // A sale adds two 32-bit values, 8 bytes. A configuration that is disabled for two reasons
        // and on sale takes 13 + 1 + 4 + 8 = 26 bytes.
        if (state == STORE_OFFER_STATE_SALE) {
            configuration.set_sale_end_timestamp(reader.readUInt32());
            configuration.set_base_price(reader.readUInt32());
        }
    }

    void readStoreOffer(TProtobufServerMessageTranslator& translator, StoreOffer& offer)
    {
        auto& reader = translator.deviceReader();
        offer.set_name(reader.readString16().toStdString());
        const uint8_t configurationCount = reader.readUInt8();
        // The 13 bytes are the shortest configuration: id 4, quantity 2, price 4, currency 1,
        // disabled flag 1 and state 1, with neither reasons nor sale data.
        translator.checkEntriesFit(configurationCount, 13);
        for (uint8_t i = 0; i < configurationCount; ++i)
            readQuantityConfiguration(translator, *offer.add_quantity_configurations());
        readStoreVisualisation(translator, *offer.mutable_visualisation());
        offer.set_try_on(protocolEnumAsRead<EStoreTryOn>(reader.readUInt8()));
        offer.set_filter_tag(reader.readString16().toStdString());
        offer.set_popularity(reader.readUInt16());
        offer.set_recency(reader.readUInt32());
        offer.set_needs_user_configuration(reader.readBool());
        // The products close the offer, so the next offer starts right after the last product's
        // picture. A count of zero is valid and leaves the list empty.
        const uint16_t productCount = reader.readUInt16();
        translator.checkEntriesFit(productCount, 5);
        for (uint16_t i = 0; i < productCount; ++i) {
            auto& product = *offer.add_products();
            product.set_name(reader.readString16().toStdString());
            readStoreVisualisation(translator, *product.mutable_visualisation());
        }
    }

    // Reads the page of one category: its heading, the filter tags, the reasons, the offers and
    // then an ending that depends on the category name. The reason texts come once for the whole
    // page, while the configurations inside the offers carry only 16-bit reason indexes.
    void readStoreOffers(TProtobufServerMessageTranslator& translator, GameserverMessageStoreOffers& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_category_name(reader.readString16().toStdString());
        const uint32_t preselected = reader.readUInt32();
        // An id of 0 means that no offer is preselected. The field is left unset then, so a
        // consumer can test for its presence instead of comparing with 0.
        if (preselected != 0)
            payload.set_preselected_offer_id(preselected);
        payload.set_sort_order(protocolEnumAsRead<EStoreSortOrder>(reader.readUInt8()));
        readStrings<uint8_t>(translator, *payload.mutable_filter_tags());
        payload.set_active_filter_tag(reader.readString16().toStdString());
        readStrings<uint16_t>(translator, *payload.mutable_disabled_reasons());
        const uint16_t offerCount = reader.readUInt16();
        translator.checkEntriesFit(offerCount, 18);
        for (uint16_t i = 0; i < offerCount; ++i)
            readStoreOffer(translator, *payload.add_offers());
        // The ending can only be told from the name read at the start, as no byte announces it. A
        // category other than these two ends with its last offer.
        if (payload.category_name() == HomeCategory) {
            const uint8_t featuredCount = reader.readUInt8();
            // A featured offer takes at least 5 bytes: 2 for an empty image name and 3 for opening
            // parameters whose target has no link.
            translator.checkEntriesFit(featuredCount, 5);
            for (uint8_t i = 0; i < featuredCount; ++i) {
                auto& featured = *payload.add_featured_offers();
                featured.set_image_identifier(reader.readString16().toStdString());
                readStoreOpenParameters(translator, *featured.mutable_open_parameters());
            }
            // The display time stands once after the list, not in each entry, and is read even
            // when the list is empty.
            payload.set_featured_offer_display_time(reader.readUInt8());
        } else if (payload.category_name() == SearchCategory) {
            payload.set_more_search_results_available(reader.readBool());
        }
    }

    void readOfferDescription(TProtobufServerMessageTranslator& translator, GameserverMessageOfferDescription& payload)
    {
        payload.set_offer_id(translator.deviceReader().readUInt32());
        payload.set_description(translator.deviceReader().readString16().toStdString());
    }

    // Reads the choices for moving a character: the worlds on offer, then five flags for the
    // conditions of the transfer. The flags are present even without a single world, so the
    // shortest form is 1 + 1 + 5 = 7 bytes.
    void readWorldTransfer(TProtobufServerMessageTranslator& translator, StoreServiceTypeCharacterWorldTransfer& transfer)
    {
        auto& reader = translator.deviceReader();
        transfer.set_express_transfer(reader.readBool());
        const uint8_t count = reader.readUInt8();
        // A world needs at least 5 bytes: 2 for an empty name, two flags and the PvP type.
        translator.checkEntriesFit(count, 5);
        for (uint8_t i = 0; i < count; ++i) {
            auto& world = *transfer.add_target_worlds();
            world.set_name(reader.readString16().toStdString());
            world.set_premium_only(reader.readBool());
            world.set_locked_for_transfer(reader.readBool());
            world.set_pvp_type(protocolEnumAsRead<EPvpType>(reader.readUInt8()));
        }
        // The five flags have no count or mask. Each takes a whole byte and is known only by its
        // place, so their order must stay as it is.
        auto& conditions = *transfer.mutable_conditions();
        conditions.set_red_skull(reader.readBool());
        conditions.set_black_skull(reader.readBool());
        conditions.set_guild_leader(reader.readBool());
        conditions.set_house_owner(reader.readBool());
        conditions.set_coin_offers(reader.readBool());
    }

    // Three lists stand between the character name and the closing flag, each with its own
    // one-byte count. An empty list still sends its count, so the shortest ticket is 2 + 1 + 1 + 1
    // + 1 = 6 bytes.
    void readTournamentTicket(
        TProtobufServerMessageTranslator& translator, StoreServiceTypeRestrictedTournamentTicket& ticket)
    {
        auto& reader = translator.deviceReader();
        ticket.set_character_name(reader.readString16().toStdString());
        readStrings<uint8_t>(translator, *ticket.mutable_regions());
        const uint8_t vocationCount = reader.readUInt8();
        // A vocation is a single byte here, so the count is also the exact size of the list. In
        // the main character list of the purchase data the vocation is a string instead.
        translator.checkEntriesFit(vocationCount, 1);
        for (uint8_t i = 0; i < vocationCount; ++i)
            ticket.add_vocations(protocolEnumAsRead<EVocation>(reader.readUInt8()));
        readStrings<uint8_t>(translator, *ticket.mutable_starting_locations());
        ticket.set_late_registration(reader.readBool());
    }

    void readRequestPurchaseData(
        TProtobufServerMessageTranslator& translator, GameserverMessageRequestPurchaseData& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_offer_id(reader.readUInt32());
        // The offer type picks the data the purchase needs; the other types, declared or not, need none.
        const uint8_t kind = reader.readUInt8();
        payload.set_offer_type(protocolEnumAsRead<EStoreOfferType>(kind));
        // The cases test the raw byte, so an offer type without a case ends the message right
        // after its type, with only the id and the type set.
        switch (kind) {
        case CHARACTER_WORLD_CHANGE:
            readWorldTransfer(translator, *payload.mutable_world_transfer_data());
            break;
        case MAIN_CHARACTER_CHANGE: {
            const uint8_t count = reader.readUInt8();
            // Three empty strings of 2 bytes each and the 16-bit level make 8 bytes, the smallest
            // entry.
            translator.checkEntriesFit(count, 8);
            for (uint8_t i = 0; i < count; ++i) {
                auto& character = *payload.add_possible_main_characters();
                character.set_character_name(reader.readString16().toStdString());
                character.set_world_name(reader.readString16().toStdString());
                character.set_vocation(reader.readString16().toStdString());
                character.set_level(reader.readUInt16());
            }
            break;
        }
        case TOURNAMENT_TICKET:
            readTournamentTicket(translator, *payload.mutable_tournament_ticket_data());
            break;
        case CONFIRMATION_NEEDED:
            payload.set_confirmation_text(reader.readString16().toStdString());
            break;
        default:
            break;
        }
    }

    // Reads one page of the history. The page number and page count are stored just as sent,
    // without any shift between counting from 0 and from 1.
    void readTransactionHistory(
        TProtobufServerMessageTranslator& translator, GameserverMessageTransactionHistory& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_current_page(reader.readUInt32());
        payload.set_page_count(reader.readUInt32());
        const uint8_t count = reader.readUInt8();
        // The smallest entry is 17 bytes: id 4, time 4, type 1, change 4, currency 1, empty
        // description 2 and details flag 1.
        translator.checkEntriesFit(count, 17);
        for (uint8_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_entries();
            entry.set_transaction_id(reader.readUInt32());
            entry.set_timestamp(reader.readUInt32());
            entry.set_history_type(protocolEnumAsRead<EHistoryType>(reader.readUInt8()));
            // The change is signed, since an entry can lower the balance as well as raise it. It
            // is 32 bits wide here, while the child transactions of the details message use 64
            // bits.
            entry.set_balance_change(reader.readInt32());
            // The currency comes before the description on the wire.
            entry.set_currency(protocolEnumAsRead<EStoreCurrency>(reader.readUInt8()));
            entry.set_description(reader.readString16().toStdString());
            entry.set_details_available(reader.readBool());
        }
    }

    void readTransactionDetails(
        TProtobufServerMessageTranslator& translator, GameserverMessageTransactionDetails& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_transaction_id(reader.readUInt32());
        // The kind picks one transaction's or several transactions' details; any other kind carries neither.
        const uint8_t kind = reader.readUInt8();
        payload.set_transaction_kind(protocolEnumAsRead<ETransactionKind>(kind));
        // The two forms share no layout after the kind byte, so this branch returns as soon as its
        // own fields are read.
        if (kind == SINGLE_TRANSACTION) {
            auto& single = *payload.mutable_single_transaction();
            single.set_timestamp(reader.readUInt32());
            single.set_description(reader.readString16().toStdString());
            single.set_character_name(reader.readString16().toStdString());
            // The widths differ within these three fields: the coin change is a signed 32-bit
            // value, the piece price an unsigned 64-bit one and the gold change a signed 64-bit
            // one.
            single.set_coin_balance_change(reader.readInt32());
            single.set_piece_price(reader.readUInt64());
            single.set_gold_balance_change(reader.readInt64());
            return;
        }
        if (kind != MULTI_TRANSACTION)
            return;
        // The totals come before the list of child transactions. Asking for the mutable record
        // also marks it as present, which is why this happens only once the kind is known.
        auto& multi = *payload.mutable_multi_transaction();
        multi.set_character_name(reader.readString16().toStdString());
        multi.set_total_coins(reader.readUInt32());
        multi.set_sold_coins(reader.readUInt32());
        multi.set_coins_remaining_in_market(reader.readUInt32());
        multi.set_piece_price(reader.readUInt64());
        multi.set_received_gold(reader.readUInt64());
        const uint16_t count = reader.readUInt16();
        // A child needs at least 15 bytes: time 4, empty description 2, currency 1 and a 64-bit
        // change 8.
        translator.checkEntriesFit(count, 15);
        for (uint16_t i = 0; i < count; ++i) {
            auto& child = *multi.add_child_transactions();
            child.set_timestamp(reader.readUInt32());
            child.set_description(reader.readString16().toStdString());
            // This currency belongs to a different enum than the one in the history entries, so
            // the two bytes must not be converted by the same type.
            child.set_currency(protocolEnumAsRead<ECurrency>(reader.readUInt8()));
            child.set_balance_change(reader.readInt64());
        }
    }

    void readCreditBalance(TProtobufServerMessageTranslator& translator, GameserverMessageCreditBalance& payload)
    {
        auto& reader = translator.deviceReader();
        const bool valid = reader.readBool();
        payload.set_balance_valid(valid);
        // An invalid balance ends after the flag. The balance record then stays absent, which
        // keeps an unknown balance apart from one whose amounts are all 0.
        if (valid) {
            auto& balance = *payload.mutable_balance();
            balance.set_total_coins(reader.readInt32());
            balance.set_confirmed_coins(reader.readInt32());
            balance.set_reserved_coins(reader.readInt32());
            balance.set_tournament_coins(reader.readInt32());
        }
    }

    void readUpdatingShopBalance(
        TProtobufServerMessageTranslator& translator, GameserverMessageUpdatingShopBalance& payload)
    {
        // The wire byte is the negation of the field.
        payload.set_balance_updating(!translator.deviceReader().readBool());
    }

    void readResourceBalance(TProtobufServerMessageTranslator& translator, GameserverMessageResourceBalance& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t resource = reader.readUInt8();
        payload.set_resource_type(protocolEnumAsRead<EResource>(resource));
        // The resource decides both sign and width: these three send 4 signed bytes, any other
        // value, declared or not, sends 8 unsigned ones. Just one of the two amount fields is set,
        // so a consumer has to make the same distinction.
        if (resource == RESOURCE_MONSTER_BONUSEFFECT_POINTS || resource == RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT
            || resource == RESOURCE_UNSPENT_SKILL_POINTS)
            payload.set_signed_amount(reader.readInt32());
        else
            payload.set_amount(reader.readUInt64());
    }

} // namespace

// Builds the table that makes the readers above reachable; a reader that no row names, directly or
// through another reader, is never called. Each call returns a new vector that belongs to the
// caller.
std::vector<TServerMessageReader> storeMessageReaders()
{
    // A row pairs a message type with readPayload, instantiated for the payload class and the
    // function that fills it. Payloads made of two flags, or of a result code and a text, need no
    // function of their own: the generic readers take the setters as template arguments.
    return {
        { GAMESERVER_MESSAGE_TYPE_STOREBUTTONINDICATORS,
            readPayload<GameserverMessageStoreButtonIndicators,
                readFlagPair<GameserverMessageStoreButtonIndicators,
                    &GameserverMessageStoreButtonIndicators::set_show_sale_indicator,
                    &GameserverMessageStoreButtonIndicators::set_show_new_indicator>> },
        { GAMESERVER_MESSAGE_TYPE_SETSTOREBUTTONDEEPLINK,
            readPayload<GameserverMessageSetStoreButtonDeeplink, readSetStoreButtonDeeplink> },
        { GAMESERVER_MESSAGE_TYPE_TRANSACTIONDETAILS,
            readPayload<GameserverMessageTransactionDetails, readTransactionDetails> },
        { GAMESERVER_MESSAGE_TYPE_CREDITBALANCE, readPayload<GameserverMessageCreditBalance, readCreditBalance> },
        { GAMESERVER_MESSAGE_TYPE_STOREERROR,
            readPayload<GameserverMessageStoreError,
                readResultWithText<GameserverMessageStoreError, EStoreError,
                    &GameserverMessageStoreError::set_error_type, &GameserverMessageStoreError::mutable_text>> },
        { GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA,
            readPayload<GameserverMessageRequestPurchaseData, readRequestPurchaseData> },
        { GAMESERVER_MESSAGE_TYPE_OFFERDESCRIPTION,
            readPayload<GameserverMessageOfferDescription, readOfferDescription> },
        { GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, readPayload<GameserverMessageResourceBalance, readResourceBalance> },
        { GAMESERVER_MESSAGE_TYPE_UPDATINGSHOPBALANCE,
            readPayload<GameserverMessageUpdatingShopBalance, readUpdatingShopBalance> },
        { GAMESERVER_MESSAGE_TYPE_STORECATEGORIES, readPayload<GameserverMessageStoreCategories, readStoreCategories> },
        { GAMESERVER_MESSAGE_TYPE_STOREOFFERS, readPayload<GameserverMessageStoreOffers, readStoreOffers> },
        { GAMESERVER_MESSAGE_TYPE_TRANSACTIONHISTORY,
            readPayload<GameserverMessageTransactionHistory, readTransactionHistory> },
        { GAMESERVER_MESSAGE_TYPE_STORESUCCESS,
            readPayload<GameserverMessageStoreSuccess,
                readResultWithText<GameserverMessageStoreSuccess, EStoreSuccess,
                    &GameserverMessageStoreSuccess::set_success_type, &GameserverMessageStoreSuccess::mutable_text>> },
    };
}

} // namespace quarn::protocol
