/*
 * Decodes a group of character-related server messages from the translator's byte stream into
 * protobuf payloads. The table at the end pairs message types with payload readers, which read
 * fields in stream order and hand nested records to smaller helpers on the same translator. No
 * field carries a tag or a length of its own, so the reads must keep their exact order and width:
 * one wrong read shifts everything after it. Counted lists follow one pattern: read the count,
 * pass it to checkEntriesFit with the smallest byte size of an entry, then loop. Bytes that choose
 * a layout are compared raw, while their enum form is what the payload stores.
 */
#include "protocol/CharacterMessageReaders.h"

#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_outfits.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/ContainerMessageReaders.h"
#include "protocol/PlayerMessageReaders.h"
#include "protocol/TProtobufServerMessageTranslator.h"

#include <array>

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // The smallest available outfit entry: look type, empty name, ownership byte.
    constexpr uint32_t AvailableOutfitBytes = 2 + 2 + 1;

    // Fills the record for the plain character kind. It has no count and no branch, so the
    // statement order alone defines the layout.
    void readBaseInformation(TProtobufServerMessageTranslator& translator, CharacterInfoBaseInformation& base)
    {
        auto& reader = translator.deviceReader();
        base.set_name(reader.readString16().toStdString());
        base.set_vocation_name(reader.readString16().toStdString());
        base.set_level(reader.readUInt16());
        translator.readOutfit(*base.mutable_outfit(), true, true, true);
        base.set_is_tournament_character(reader.readBool());
        base.set_is_own_character(reader.readBool());
        base.set_title(reader.readString16().toStdString());
    }

    // A long fixed run of numbers followed by two counted lists. Widths differ between
    // neighbouring fields, so a field's width cannot be inferred from the one before it.
    void readGeneralStatistics(TProtobufServerMessageTranslator& translator, CharacterInfoGeneralStatistics& statistics)
    {
        auto& reader = translator.deviceReader();
        statistics.set_experience(reader.readUInt64());
        statistics.set_level(reader.readUInt16());
        statistics.set_level_percent(reader.readUInt8());
        statistics.set_base_xp_gain_rate(reader.readUInt16());
        // Read as a signed four-byte value, unlike the unsigned rates around it, so it may be
        // negative.
        statistics.set_tournament_xp_factor(reader.readInt32());
        statistics.set_low_level_bonus(reader.readUInt16());
        statistics.set_store_xp_boost(reader.readUInt16());
        statistics.set_stamina_multiplier(reader.readUInt16());
        statistics.set_store_xp_boost_remaining_seconds(reader.readUInt16());
        statistics.set_can_buy_xp_boost(reader.readBool());
        statistics.set_hit_points(reader.readUInt32());
        statistics.set_max_hit_points(reader.readUInt32());
        statistics.set_mana(reader.readUInt32());
        statistics.set_max_mana(reader.readUInt32());
        statistics.set_soul_points(reader.readUInt8());
        statistics.set_stamina_minutes(reader.readUInt16());
        statistics.set_food_seconds(reader.readUInt16());
        statistics.set_offline_training_minutes(reader.readUInt16());
        // Speed and carry capacity both arrive as a current level followed by a base level, but
        // speed uses two bytes per value and capacity four. Repeated mutable calls return the same
        // nested record, so the second call adds to the first instead of replacing it.
        statistics.mutable_speed()->set_level(reader.readUInt16());
        statistics.mutable_speed()->set_base_level(reader.readUInt16());
        statistics.mutable_carry_capacity()->set_level(reader.readUInt32());
        statistics.mutable_carry_capacity()->set_base_level(reader.readUInt32());
        statistics.set_free_capacity(reader.readUInt32());
        const uint8_t skillCount = reader.readUInt8();
        // Nine bytes are one for the skill type and eight for what readFullSkill takes. With the
        // largest count a byte can hold, 255, that makes at least 2295 bytes of entries.
        translator.checkEntriesFit(skillCount, 9);
        for (uint8_t i = 0; i < skillCount; ++i) {
            auto& skill = *statistics.add_skills();
            skill.set_skill_type(protocolEnumAsRead<ECharacterInfoSkillType>(reader.readUInt8()));
            readFullSkill(reader, *skill.mutable_skill());
        }
        const uint8_t boostCount = reader.readUInt8();
        // A boost entry is one byte of damage type plus a two-byte amount, hence 3.
        translator.checkEntriesFit(boostCount, 3);
        for (uint8_t i = 0; i < boostCount; ++i) {
            auto& boost = *statistics.add_magic_skill_boosts();
            boost.set_damage_type(protocolEnumAsRead<EDamageType>(reader.readUInt8()));
            // The amount is signed: the bits 0xFFFB give -5, not 65531.
            boost.set_boost(reader.readInt16());
        }
    }

    // Reads three differently shaped runs through loops, then single values, then two counted
    // lists. The loops rely on their lists being in stream order.
    void readCombatStatistics(TProtobufServerMessageTranslator& translator, CharacterInfoCombatStatistics& statistics)
    {
        using TCountSetter = void (CharacterInfoCombatStatistics::*)(uint32_t);
        // Setters for a run of two-byte values, in the order the values arrive. Moving an entry
        // would store a value under the wrong field without any compile error. A field belongs
        // here only if its setter takes uint32_t, because the array's element type is that exact
        // member pointer.
        static constexpr std::array<TCountSetter, 9> combatValues {
            &CharacterInfoCombatStatistics::set_cleave_percent,
            &CharacterInfoCombatStatistics::set_magic_shield_capacity_flat,
            &CharacterInfoCombatStatistics::set_magic_shield_capacity_percent,
            &CharacterInfoCombatStatistics::set_perfect_shot_damage_range1,
            &CharacterInfoCombatStatistics::set_perfect_shot_damage_range2,
            &CharacterInfoCombatStatistics::set_perfect_shot_damage_range3,
            &CharacterInfoCombatStatistics::set_perfect_shot_damage_range4,
            &CharacterInfoCombatStatistics::set_perfect_shot_damage_range5,
            &CharacterInfoCombatStatistics::set_damage_reflection_amount,
        };
        auto& reader = translator.deviceReader();
        // A braced list is evaluated left to right, so the skills are read in the order written.
        // All the mutable calls run before the first read, which marks these nested records as
        // present even when their values are 0.
        for (SkillInfo* skill : { statistics.mutable_critical_hit_chance(), statistics.mutable_critical_extra_damage(),
                 statistics.mutable_life_leech_chance(), statistics.mutable_life_leech_amount(),
                 statistics.mutable_mana_leech_chance(), statistics.mutable_mana_leech_amount() })
            readPlainSkill(reader, *skill);
        // These use another record type and another helper than the skills above, so they cannot
        // join that loop.
        for (PercentSkillInfo* skill :
            { statistics.mutable_onslaught(), statistics.mutable_ruse(), statistics.mutable_momentum() })
            readPercentagePair(reader, *skill);
        // Calls each stored setter on this record. The two-byte value widens to the setter's
        // uint32_t without loss, and nine values take 18 bytes of the stream.
        for (const TCountSetter set : combatValues)
            (statistics.*set)(reader.readUInt16());
        statistics.set_active_blessings(reader.readUInt8());
        statistics.set_max_blessings(reader.readUInt8());
        statistics.set_attack_value(reader.readUInt16());
        statistics.set_attack_damage_type(protocolEnumAsRead<EDamageType>(reader.readUInt8()));
        statistics.set_conversion_percent(reader.readUInt8());
        statistics.set_conversion_damage_type(protocolEnumAsRead<EDamageType>(reader.readUInt8()));
        statistics.set_armor_value(reader.readUInt16());
        statistics.set_defense_value(reader.readUInt16());
        statistics.set_mitigation_percent(reader.readDouble());
        const uint8_t reductionCount = reader.readUInt8();
        // One byte of damage type and one byte of percentage make up an entry.
        translator.checkEntriesFit(reductionCount, 2);
        for (uint8_t i = 0; i < reductionCount; ++i) {
            auto& reduction = *statistics.add_damage_reductions();
            reduction.set_damage_type(protocolEnumAsRead<EDamageType>(reader.readUInt8()));
            // Signed, so a reduction can be negative: the byte 0xF6 is stored as -10, where an
            // unsigned read would give 246.
            reduction.set_reduction_percent(reader.readInt8());
        }
        const uint8_t concoctionCount = reader.readUInt8();
        // Two two-byte values, the type id and the remaining seconds, make 4.
        translator.checkEntriesFit(concoctionCount, 4);
        for (uint8_t i = 0; i < concoctionCount; ++i) {
            auto& concoction = *statistics.add_concoctions();
            concoction.set_type_id(reader.readUInt16());
            concoction.set_remaining_seconds(reader.readUInt16());
        }
    }

    // Takes the whole payload rather than a nested record, because the page numbers and the death
    // entries are fields of the payload itself. The count covers the entries in this message; it
    // is separate from the page count.
    void readDeaths(TProtobufServerMessageTranslator& translator, GameserverMessageCyclopediaCharacterInfo& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_current_page(reader.readUInt16());
        payload.set_page_count(reader.readUInt16());
        const uint16_t count = reader.readUInt16();
        // Four bytes of timestamp plus the two-byte length that even an empty description has,
        // hence 6. Longer descriptions only add to that.
        translator.checkEntriesFit(count, 6);
        for (uint16_t i = 0; i < count; ++i) {
            auto& death = *payload.add_deaths();
            death.set_timestamp(reader.readUInt32());
            death.set_description(reader.readString16().toStdString());
        }
    }

    // Same page header as the deaths, and stored in the same two payload fields, so the data type
    // is what tells whose pages they count.
    void readKills(TProtobufServerMessageTranslator& translator, GameserverMessageCyclopediaCharacterInfo& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_current_page(reader.readUInt16());
        payload.set_page_count(reader.readUInt16());
        const uint16_t count = reader.readUInt16();
        // One more than for a death: 4 for the timestamp, 2 for an empty description and 1 for the
        // status byte.
        translator.checkEntriesFit(count, 7);
        for (uint16_t i = 0; i < count; ++i) {
            auto& kill = *payload.add_kills();
            kill.set_timestamp(reader.readUInt32());
            kill.set_description(reader.readString16().toStdString());
            kill.set_unjustified_status(protocolEnumAsRead<EUnjustifiedStatus>(reader.readUInt8()));
        }
    }

    // Entries vary in length: an entry not flagged secret ends at its flag, and a secret one goes
    // on with its own texts and grade.
    void readAchievements(TProtobufServerMessageTranslator& translator, CharacterInfoAchievements& achievements)
    {
        auto& reader = translator.deviceReader();
        achievements.set_achievement_points(reader.readUInt16());
        achievements.set_total_secret_achievements(reader.readUInt16());
        const uint16_t count = reader.readUInt16();
        // The size of an entry that is not secret: 2 for the id, 4 for the timestamp, 1 for the
        // flag. A secret entry needs at least 12, with two empty strings and a grade, but the
        // check must use the smaller size or it would overstate what a valid list needs.
        translator.checkEntriesFit(count, 7);
        for (uint16_t i = 0; i < count; ++i) {
            auto& achievement = *achievements.add_achievements();
            achievement.set_achievement_id(reader.readUInt16());
            achievement.set_unlock_timestamp(reader.readUInt32());
            const bool secret = reader.readBool();
            achievement.set_secret(secret);
            // For other achievements these three fields are not in the stream, and the payload
            // leaves them unset. Reading them unconditionally would consume the start of the next
            // entry.
            if (secret) {
                achievement.set_name(reader.readString16().toStdString());
                achievement.set_description(reader.readString16().toStdString());
                achievement.set_grade(reader.readUInt8());
            }
        }
    }

    // Reads several lists of the same shape back to back, each with its own count. With every list
    // empty, the record is still ten bytes: five counts of two bytes.
    void readItemList(TProtobufServerMessageTranslator& translator, CharacterInfoItemList& items)
    {
        auto& reader = translator.deviceReader();
        // The list order is the stream order and is the only thing that tells the item locations
        // apart, as no entry names its location.
        for (auto* list : { items.mutable_inventory_items(), items.mutable_store_inbox_items(),
                 items.mutable_stash_items(), items.mutable_depot_items(), items.mutable_inbox_items() }) {
            const uint16_t count = reader.readUInt16();
            // Four of the six bytes are the amount, which leaves two for the least that
            // readTypeWithTier takes.
            translator.checkEntriesFit(count, 6);
            for (uint16_t i = 0; i < count; ++i) {
                auto& item = *list->Add();
                translator.readTypeWithTier(item);
                item.set_amount(reader.readUInt32());
            }
        }
    }

    // The character page's appearances: an addons byte for outfits only, then the source and an offer id.
    void readOwnedAppearances(TProtobufServerMessageTranslator& translator,
        google::protobuf::RepeatedPtrField<AvailableOutfitData>& appearances, bool withAddons)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // Without addons an entry is 2 for the id, 2 for an empty name, 1 for the source and 4 for
        // the offer id, which is 9; the addons byte makes it 10. Here the offer id is present
        // whatever the source is, unlike in readAvailableOutfits.
        translator.checkEntriesFit(count, withAddons ? 10 : 9);
        for (uint16_t i = 0; i < count; ++i) {
            auto& appearance = *appearances.Add();
            appearance.set_outfit_id(reader.readUInt16());
            appearance.set_name(reader.readString16().toStdString());
            if (withAddons)
                appearance.set_addons(reader.readUInt8());
            appearance.set_source(protocolEnumAsRead<EAcquisitionSource>(reader.readUInt8()));
            appearance.set_store_offer_id(reader.readUInt32());
        }
    }

    // Outfits and mounts are each followed by one set of colours for the whole list; summon skins
    // have none. Only the outfits are read with an addons byte, and passing the wrong flag would
    // misplace every field after the first name.
    void readOutfitsMountsSummons(
        TProtobufServerMessageTranslator& translator, CharacterInfoOutfitsMountsSummonSkins& appearances)
    {
        readOwnedAppearances(translator, *appearances.mutable_outfits(), true);
        translator.readOutfitColor(*appearances.mutable_outfit_colors());
        readOwnedAppearances(translator, *appearances.mutable_mounts(), false);
        translator.readOutfitColor(*appearances.mutable_mount_colors());
        readOwnedAppearances(translator, *appearances.mutable_summon_skins(), false);
    }

    // Mixes single values with several counted lists whose counts differ in width: one byte for
    // all but the house items, which use two. If every list is empty the record takes 18 bytes.
    void readStorePurchases(TProtobufServerMessageTranslator& translator, CharacterInfoStorePurchases& purchases)
    {
        auto& reader = translator.deviceReader();
        // Four bytes here, while the field of the same name in the general statistics is read as
        // two.
        purchases.set_store_xp_boost_remaining_seconds(reader.readUInt32());
        purchases.set_daily_reward_xp_boost_remaining_seconds(reader.readUInt32());
        const uint8_t blessingCount = reader.readUInt8();
        translator.checkEntriesFit(blessingCount, 3);
        for (uint8_t i = 0; i < blessingCount; ++i) {
            auto& blessing = *purchases.add_store_blessings();
            blessing.set_name(reader.readString16().toStdString());
            blessing.set_count(reader.readUInt8());
        }
        purchases.set_prey_slots(reader.readUInt8());
        purchases.set_prey_wildcards(reader.readUInt8());
        purchases.set_collection_tokens(reader.readUInt8());
        purchases.set_has_charm_expansion(reader.readBool());
        purchases.set_hireling_count(reader.readUInt8());
        const uint8_t jobCount = reader.readUInt8();
        // An entry is a single enum byte, so the count is also the exact size of the list.
        translator.checkEntriesFit(jobCount, 1);
        for (uint8_t i = 0; i < jobCount; ++i)
            purchases.add_hireling_jobs(protocolEnumAsRead<EHirelingJob>(reader.readUInt8()));
        const uint8_t outfitCount = reader.readUInt8();
        translator.checkEntriesFit(outfitCount, 3);
        for (uint8_t i = 0; i < outfitCount; ++i) {
            auto& outfit = *purchases.add_hireling_outfits();
            outfit.set_name(reader.readString16().toStdString());
            outfit.set_count(reader.readUInt8());
        }
        const uint16_t houseItemCount = reader.readUInt16();
        // 2 for the type id, 2 for an empty name and 1 for the count.
        translator.checkEntriesFit(houseItemCount, 5);
        for (uint16_t i = 0; i < houseItemCount; ++i) {
            auto& item = *purchases.add_house_items();
            item.set_type_id(reader.readUInt16());
            item.set_name(reader.readString16().toStdString());
            item.set_count(reader.readUInt8());
        }
    }

    // The first flag decides whether anything else follows.
    void readAccountInformation(TProtobufServerMessageTranslator& translator, CharacterInfoAccountInfos& account)
    {
        auto& reader = translator.deviceReader();
        const bool shown = reader.readBool();
        account.set_can_show_account_infos(shown);
        // The stream holds nothing more for a hidden account, so reading on would run past this
        // record. The flag is already stored, which lets a reader of the payload tell hidden
        // details from empty ones.
        if (!shown)
            return;
        account.set_is_online(reader.readBool());
        account.set_is_premium(reader.readBool());
        account.set_loyalty_title(reader.readString16().toStdString());
        const uint8_t count = reader.readUInt8();
        translator.checkEntriesFit(count, 6);
        for (uint8_t i = 0; i < count; ++i) {
            auto& badge = *account.add_badges();
            badge.set_badge_id(reader.readUInt32());
            badge.set_badge_name(reader.readString16().toStdString());
        }
    }

    // Title ids are one byte, both for the current title and in the entries. The current id is
    // stored as read and is not looked up in the list that follows.
    void readTitles(TProtobufServerMessageTranslator& translator, CharacterInfoTitles& titles)
    {
        auto& reader = translator.deviceReader();
        titles.set_current_title_id(reader.readUInt8());
        const uint8_t count = reader.readUInt8();
        // 1 for the id, 2 for each of the two empty strings and 1 for each of the two flags.
        translator.checkEntriesFit(count, 7);
        for (uint8_t i = 0; i < count; ++i) {
            auto& title = *titles.add_titles();
            title.set_title_id(reader.readUInt8());
            title.set_name(reader.readString16().toStdString());
            title.set_description(reader.readString16().toStdString());
            title.set_is_permanent(reader.readBool());
            title.set_is_unlocked(reader.readBool());
        }
    }

    // Reads a two-byte header, the kind and then the error, and dispatches on it. Each nested
    // record is created by a mutable call inside its own case, so the payload holds only the
    // record that was sent.
    void readCyclopediaCharacterInfo(
        TProtobufServerMessageTranslator& translator, GameserverMessageCyclopediaCharacterInfo& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t kind = reader.readUInt8();
        const uint8_t error = reader.readUInt8();
        payload.set_error(protocolEnumAsRead<ECharacterinfoError>(error));
        // Any error, named or not, ends the message, whatever its kind.
        if (error != CHARACTERINFO_ERROR_NO_ERROR) {
            payload.set_data_type(protocolEnumAsRead<ECharacterInfoDataType>(kind));
            return;
        }
        // Without one, the kind picks the record that follows; the skill wheel, and any other kind, has none.
        payload.set_data_type(protocolEnumAsRead<ECharacterInfoDataType>(kind));
        // Switches on the raw byte instead of the stored enum, so the choice of layout does not
        // depend on how protocolEnumAsRead treats a value without a name. A new kind with a body
        // needs a case here, or its bytes stay unread.
        switch (kind) {
        case CHARACTERINFO_DATA_CHARACTER:
            readBaseInformation(translator, *payload.mutable_base_information());
            break;
        case CHARACTERINFO_DATA_GENERALSTATS:
            readGeneralStatistics(translator, *payload.mutable_general_statistics());
            break;
        case CHARACTERINFO_DATA_COMBATSTATS:
            readCombatStatistics(translator, *payload.mutable_combat_statistics());
            break;
        case CHARACTERINFO_DATA_DEATHS:
            readDeaths(translator, payload);
            break;
        case CHARACTERINFO_DATA_KILLS:
            readKills(translator, payload);
            break;
        case CHARACTERINFO_DATA_ACHIEVEMENTS:
            readAchievements(translator, *payload.mutable_achievements());
            break;
        case CHARACTERINFO_DATA_ITEMS:
            readItemList(translator, *payload.mutable_items());
            break;
        case CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS:
            readOutfitsMountsSummons(translator, *payload.mutable_outfits_mounts_summons());
            break;
        case CHARACTERINFO_DATA_STORE_PURCHASES:
            readStorePurchases(translator, *payload.mutable_store_purchases());
            break;
        case CHARACTERINFO_DATA_INSPECT_CHARACTER:
            // The inspected objects go through a shared helper that is not specific to this
            // message; the layout behind the final flag is defined there.
            readInspectedObjects(translator, *payload.mutable_inspected_objects(), true);
            break;
        case CHARACTERINFO_DATA_ACCOUNTINFOS:
            readAccountInformation(translator, *payload.mutable_account_information());
            break;
        case CHARACTERINFO_DATA_TITLES:
            readTitles(translator, *payload.mutable_titles());
            break;
        default:
            // The skill wheel of an inspected character carries nothing more.
            break;
        }
    }

    // The outfit dialog's entries: an addons byte in the first list only, an offer id for what the store sells.
    void readAvailableOutfits(TProtobufServerMessageTranslator& translator,
        google::protobuf::RepeatedPtrField<AvailableOutfitData>& outfits, bool withAddons)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // The base size of 5 becomes 6 with the addons byte. The four-byte offer id is left out
        // because only some entries have it.
        translator.checkEntriesFit(count, AvailableOutfitBytes + (withAddons ? 1 : 0));
        for (uint16_t i = 0; i < count; ++i) {
            auto& outfit = *outfits.Add();
            outfit.set_outfit_id(reader.readUInt16());
            outfit.set_name(reader.readString16().toStdString());
            if (withAddons)
                outfit.set_addons(reader.readUInt8());
            // Only what the store sells carries its offer.
            const uint8_t ownership = reader.readUInt8();
            // The raw byte is kept in a local because the comparison below needs it as well as the
            // payload.
            outfit.set_ownership(protocolEnumAsRead<EOutfitOwnership>(ownership));
            if (ownership == STORE_SOLD)
                outfit.set_store_offer_id(reader.readUInt32());
        }
    }

    // Shared by the outfit dialog and the boss podium message, so a change to its layout affects
    // both. The target is the map position, then the object's type id and stack position; the
    // display options follow it.
    void readShowOffSocketConfiguration(
        TProtobufServerMessageTranslator& translator, ShowOffSocketConfiguration& configuration)
    {
        auto& reader = translator.deviceReader();
        auto& target = *configuration.mutable_target();
        translator.readMapCoordinate(*target.mutable_coordinate());
        target.set_type_id(reader.readUInt16());
        target.set_stack_position(reader.readUInt8());
        configuration.set_show_socket(reader.readBool());
        configuration.set_show_outfit(reader.readBool());
        configuration.set_direction(protocolEnumAsRead<ECreatureDirection>(reader.readUInt8()));
    }

    // Reads the current appearance, then the lists to choose from, then a tail that depends on the
    // window mode. The mode byte comes before the mounted flag, although the fields it selects
    // come after it.
    void readOutfitDialog(TProtobufServerMessageTranslator& translator, GameserverMessageOutfit& payload)
    {
        auto& reader = translator.deviceReader();
        translator.readOutfit(*payload.mutable_current_outfit(), true, true);
        // The mount's colours are kept even when all four are 0.
        payload.mutable_current_mount()->set_outfit_id(reader.readUInt16());
        translator.readOutfitColor(*payload.mutable_current_mount()->mutable_colors());
        payload.set_current_summon_id(reader.readUInt16());
        // The three lists share one entry layout apart from the addons byte, so their order and
        // the flag are all that distinguishes them.
        readAvailableOutfits(translator, *payload.mutable_outfits(), true);
        readAvailableOutfits(translator, *payload.mutable_mounts(), false);
        readAvailableOutfits(translator, *payload.mutable_summons(), false);
        // The mode picks what follows the mounted flag (a flag, a hireling, the outfits of both genders and a
        // socket), or nothing.
        const uint8_t mode = reader.readUInt8();
        payload.set_window_mode(protocolEnumAsRead<EOutfitWindowMode>(mode));
        payload.set_is_mounted(reader.readBool());
        // The raw mode byte picks the tail, and the tail has no marker of its own, so a mode
        // handled by the wrong case would misread the end of the message.
        switch (mode) {
        case REGULAR_SELECTION:
            payload.set_random_mount(reader.readBool());
            break;
        case HIRELING_SELECT_OUTFIT:
            payload.set_hireling_id(reader.readUInt32());
            break;
        case HIRELING_TRY_OUTFIT:
        // Trying a hireling outfit and configuring a socket both start with the outfit pairs, so
        // they share this case. The braces are needed because count is initialised inside the
        // switch and a later label may not jump past it.
        case CONFIGURE_SHOW_OFF_SOCKET: {
            const uint16_t count = reader.readUInt16();
            // A pair is two two-byte ids, male first.
            translator.checkEntriesFit(count, 4);
            for (uint16_t i = 0; i < count; ++i) {
                auto& outfits = *payload.add_both_gender_outfits();
                outfits.set_male_outfit_id(reader.readUInt16());
                outfits.set_female_outfit_id(reader.readUInt16());
            }
            // Only this mode goes on with the socket; after a hireling's outfit pairs the message
            // ends.
            if (mode == CONFIGURE_SHOW_OFF_SOCKET)
                readShowOffSocketConfiguration(translator, *payload.mutable_show_off_socket());
            break;
        }
        default:
            // Trying an outfit or a mount on, or any other mode, ends with the mounted flag.
            break;
        }
    }

    // Reads the podium's current outfit and boss, then the skins to choose from, and finally the
    // shared socket configuration, which must come last.
    void readConfigureBossPodium(
        TProtobufServerMessageTranslator& translator, GameserverMessageConfigureBossPodium& payload)
    {
        auto& reader = translator.deviceReader();
        translator.readOutfit(*payload.mutable_outfit(), true, true, true);
        // The current boss's race id takes two bytes, but the race id in each skin entry below
        // takes four.
        payload.set_boss_race_id(reader.readUInt16());
        const uint16_t count = reader.readUInt16();
        // An empty name takes 2 and the race id 4, which leaves 4 for the shortest outfit that
        // readOutfit accepts with these flags.
        translator.checkEntriesFit(count, 10);
        for (uint16_t i = 0; i < count; ++i) {
            auto& skin = *payload.add_boss_skins();
            skin.set_name(reader.readString16().toStdString());
            skin.set_race_id(reader.readUInt32());
            translator.readOutfit(*skin.mutable_outfit(), true, true, true);
        }
        readShowOffSocketConfiguration(translator, *payload.mutable_podium_configuration());
    }

    // Two blocks of the same shape: prices for the base, one-addon and full outfit, then the
    // owners of each in that order. Golden prices are single four-byte amounts, while token prices
    // are pairs of two-byte amounts, silver before gold. With no owners at all the message is 36
    // bytes: 12 of golden prices, 12 of token prices and six empty counts.
    void readOutfitMemorial(TProtobufServerMessageTranslator& translator, GameserverMessageOutfitMemorial& payload)
    {
        auto& reader = translator.deviceReader();
        // Appends one counted list of names. It captures the reader by reference, so each call
        // continues where the previous read stopped, and the calls below must stay in stream
        // order.
        const auto readOwners = [&](google::protobuf::RepeatedPtrField<std::string>& owners) {
            const uint16_t count = reader.readUInt16();
            // An owner is just a string, and an empty one still takes its two-byte length.
            translator.checkEntriesFit(count, 2);
            for (uint16_t i = 0; i < count; ++i)
                owners.Add(reader.readString16().toStdString());
        };
        payload.set_golden_outfit_base_cost(reader.readUInt32());
        payload.set_golden_outfit_one_addon_cost(reader.readUInt32());
        payload.set_golden_outfit_full_cost(reader.readUInt32());
        readOwners(*payload.mutable_golden_outfit_base_owners());
        readOwners(*payload.mutable_golden_outfit_one_addon_owners());
        readOwners(*payload.mutable_golden_outfit_full_owners());
        payload.set_token_outfit_base_silver_tokens(reader.readUInt16());
        payload.set_token_outfit_base_gold_tokens(reader.readUInt16());
        payload.set_token_outfit_one_addon_silver_tokens(reader.readUInt16());
        payload.set_token_outfit_one_addon_gold_tokens(reader.readUInt16());
        payload.set_token_outfit_full_silver_tokens(reader.readUInt16());
        payload.set_token_outfit_full_gold_tokens(reader.readUInt16());
        readOwners(*payload.mutable_token_outfit_base_owners());
        readOwners(*payload.mutable_token_outfit_one_addon_owners());
        readOwners(*payload.mutable_token_outfit_full_owners());
    }

    // A fixed message of seven bytes: two for each of the three periods, then the skull duration.
    void readUnjustifiedPoints(TProtobufServerMessageTranslator& translator, GameserverMessageUnjustifiedPoints& payload)
    {
        auto& reader = translator.deviceReader();
        // Day, week and month are told apart only by this order. The periods are present in the
        // payload even when all their values are 0.
        for (UnjustifiedPointsInfo* period : { payload.mutable_day(), payload.mutable_week(), payload.mutable_month() }) {
            period->set_progress_percent(reader.readUInt8());
            period->set_kills_to_next_skull(reader.readUInt8());
        }
        payload.set_skull_duration(reader.readUInt8());
    }

    // Two four-byte ids, the creature first; swapping the lines would exchange them without any
    // error, since both have the same width.
    void readHirelingNameChange(
        TProtobufServerMessageTranslator& translator, GameserverMessageHirelingNameChange& payload)
    {
        payload.set_creature_id(translator.deviceReader().readUInt32());
        payload.set_object_instance_id(translator.deviceReader().readUInt32());
    }

} // namespace

// Builds the table that connects this code to message dispatch. The readers above have internal
// linkage, so the table is the way they are reached from elsewhere.
std::vector<TServerMessageReader> characterMessageReaders()
{
    // Each entry pairs a message type with a readPayload instance, which takes the payload type
    // and the reader as template arguments. The reader's second parameter must match that payload
    // type. A new message needs both a reader above and an entry here.
    return {
        { GAMESERVER_MESSAGE_TYPE_OUTFITMEMORIAL, readPayload<GameserverMessageOutfitMemorial, readOutfitMemorial> },
        { GAMESERVER_MESSAGE_TYPE_UNJUSTIFIEDPOINTS,
            readPayload<GameserverMessageUnjustifiedPoints, readUnjustifiedPoints> },
        { GAMESERVER_MESSAGE_TYPE_CONFIGUREBOSSPODIUM,
            readPayload<GameserverMessageConfigureBossPodium, readConfigureBossPodium> },
        { GAMESERVER_MESSAGE_TYPE_OUTFIT, readPayload<GameserverMessageOutfit, readOutfitDialog> },
        { GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO,
            readPayload<GameserverMessageCyclopediaCharacterInfo, readCyclopediaCharacterInfo> },
        { GAMESERVER_MESSAGE_TYPE_HIRELING_NAMECHANGE,
            readPayload<GameserverMessageHirelingNameChange, readHirelingNameChange> },
    };
}

} // namespace quarn::protocol
