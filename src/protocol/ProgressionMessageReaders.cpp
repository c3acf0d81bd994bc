/*
 * Turns the bytes of server messages about prey, hunting tasks, imbuements, item tiers, bosses,
 * the skill grid and Exiva options into protobuf payloads. The list at the end ties each message
 * type to a reader, and that reader pulls fields from the translator's device reader straight into
 * its payload. Nothing in the bytes marks where a field begins, so the order and width of the
 * reads are the format: one byte too many or too few shifts all that follows. Where a flag, state
 * or type id decides what comes next, it is read first and then branched on. Every entry count
 * taken from a message goes to checkEntriesFit, with the fewest bytes one entry can take, before
 * its loop adds anything.
 */
#include "protocol/ProgressionMessageReaders.h"

#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_forge.pb.h"
#include "protobuf/server_imbuing.pb.h"
#include "protobuf/server_prey.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/TProtobufServerMessageTranslator.h"

#include <array>
#include <type_traits>

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // The skill grid always lists this many slots, without a count.
    constexpr int SkillGridSlotCount = 36;

    // Takes four bytes: type, a 16-bit value, grade. The active state and both change-monster
    // states share this block, so a change here alters the layout of all three.
    void readPreyBonus(shared::TIODeviceReader& reader, GameserverMessagePreyData& payload)
    {
        payload.set_bonus_type(protocolEnumAsRead<EPreyBonus>(reader.readUInt8()));
        payload.set_bonus_value(reader.readUInt16());
        payload.set_bonus_grade(reader.readUInt8());
    }

    // The body passes through two selections on the same state byte, first the switch and then the
    // list test, before the shared tail of reroll time and extend type. For
    // PREY_STATE_GRID_SELECTION_CHANGE_MONSTER that means four bonus bytes, an 8-bit count with
    // its monsters, then the five tail bytes. A new state with a body has to be placed in the
    // right selection, or its bytes would be taken for the tail.
    void readPreyData(TProtobufServerMessageTranslator& translator, GameserverMessagePreyData& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_slot_index(reader.readUInt8());
        // Each state has a body of its own (an unlock option, the active prey, a list of monsters or of
        // races), or none: an inactive slot and one of any other state go on with the reroll time.
        const uint8_t state = reader.readUInt8();
        payload.set_state(protocolEnumAsRead<EPreyState>(state));
        // Branches on the raw byte, not on the converted enum, so a value without a case simply
        // reaches the default and reads no body.
        switch (state) {
        case PREY_STATE_LOCKED:
            payload.set_unlock_option(protocolEnumAsRead<EPreyOnlockOption>(reader.readUInt8()));
            break;
        case PREY_STATE_ACTIVE:
            // The active prey is a single monster sent without a count, stored in the same
            // repeated field that the selection lists fill. Consumers tell the two apart by the
            // state.
            translator.readNameAndOutfit(*payload.add_monsters());
            readPreyBonus(reader, payload);
            payload.set_seconds_left(reader.readUInt16());
            break;
        // These two states send the bonus ahead of their list. They match again in the test below
        // the switch, which reads the list itself, so the bonus has to be taken here first.
        case PREY_STATE_GRID_SELECTION_CHANGE_MONSTER:
        case PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER:
            readPreyBonus(reader, payload);
            break;
        default:
            break;
        }
        if (state == PREY_STATE_GRID_SELECTION || state == PREY_STATE_GRID_SELECTION_CHANGE_MONSTER) {
            const uint8_t count = reader.readUInt8();
            // Six bytes is the least one name with its outfit is reckoned to take. A count of 9
            // therefore needs at least 54 more bytes.
            translator.checkEntriesFit(count, 6);
            for (uint8_t i = 0; i < count; ++i)
                translator.readNameAndOutfit(*payload.add_monsters());
        } else if (state == PREY_STATE_BESTIARY_SELECTION || state == PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER) {
            // The race list has a 16-bit count where the monster list has an 8-bit one. Merging
            // the two branches would misread one of them.
            const uint16_t count = reader.readUInt16();
            translator.checkEntriesFit(count, 2);
            for (uint16_t i = 0; i < count; ++i)
                payload.add_race_ids(reader.readUInt16());
        }
        payload.set_seconds_until_free_list_reroll(reader.readUInt32());
        payload.set_auto_extend_type(protocolEnumAsRead<EPreyExtendType>(reader.readUInt8()));
    }

    // A three-byte update for one slot. The time is 16 bits wide, as in the active state of the
    // full prey data, so it tops out at 65535 seconds, a little over 18 hours.
    void readPreyTimeLeft(TProtobufServerMessageTranslator& translator, GameserverMessagePreyTimeLeft& payload)
    {
        payload.set_slot_index(translator.deviceReader().readUInt8());
        payload.set_seconds_left(translator.deviceReader().readUInt16());
    }

    // Sixteen bytes of mixed widths: the two list rerolls and the task cancellation take 32 bits,
    // the other four prices one byte. The prey prices come before the hunting task prices.
    void readPreyPrices(TProtobufServerMessageTranslator& translator, GameserverMessagePreyPrices& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_list_reroll_price(reader.readUInt32());
        payload.set_bonus_reroll_price(reader.readUInt8());
        payload.set_choose_prey_price(reader.readUInt8());
        payload.set_hunting_task_list_reroll_price(reader.readUInt32());
        payload.set_hunting_task_cancel_price(reader.readUInt32());
        payload.set_hunting_task_race_selection_price(reader.readUInt8());
        payload.set_hunting_task_reward_reroll_price(reader.readUInt8());
    }

    void readHuntingReward(shared::TIODeviceReader& reader, PreyHuntingTaskAmountReward& reward)
    {
        reward.set_amount(reader.readUInt16());
        reward.set_reward(reader.readUInt16());
    }

    // Two independent lists: the races with their difficulty, then the rewards for each pairing of
    // difficulty and rating. The first count has 16 bits and the second 8.
    void readPreyHuntingTaskBaseData(
        TProtobufServerMessageTranslator& translator, GameserverMessagePreyHuntingTaskBaseData& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t raceCount = reader.readUInt16();
        translator.checkEntriesFit(raceCount, 3);
        for (uint16_t i = 0; i < raceCount; ++i) {
            auto& race = *payload.add_races();
            race.set_race_id(reader.readUInt16());
            race.set_difficulty(protocolEnumAsRead<EMonsterDifficulty>(reader.readUInt8()));
        }
        const uint8_t ratingCount = reader.readUInt8();
        // Ten bytes per rating: difficulty and rating take one each, and the small and big hunt
        // rewards take four each. The size is fixed, so 15 ratings fill exactly 150 bytes.
        translator.checkEntriesFit(ratingCount, 10);
        for (uint8_t i = 0; i < ratingCount; ++i) {
            auto& rating = *payload.add_reward_ratings();
            rating.set_difficulty(protocolEnumAsRead<EMonsterDifficulty>(reader.readUInt8()));
            rating.set_reward_rating(reader.readUInt8());
            readHuntingReward(reader, *rating.mutable_small_hunt());
            readHuntingReward(reader, *rating.mutable_big_hunt());
        }
    }

    // Unlike the prey data, one switch covers every body here, and the tail is the reroll time
    // alone, with no extend type after it.
    void readPreyHuntingTaskData(
        TProtobufServerMessageTranslator& translator, GameserverMessagePreyHuntingTaskData& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_slot_index(reader.readUInt8());
        // Each state has a body of its own (an unlock option, a list of races, the active task), or none: an
        // exhausted slot and one of any other state go on with the reroll time.
        const uint8_t state = reader.readUInt8();
        payload.set_state(protocolEnumAsRead<EPreyHuntingTaskState>(state));
        switch (state) {
        case PREY_HUNTING_TASK_STATE_LOCKED:
            payload.set_unlock_option(protocolEnumAsRead<EPreyOnlockOption>(reader.readUInt8()));
            break;
        case PREY_HUNTING_TASK_STATE_SELECTION_GRID:
        // Both selection states share one layout with a 16-bit count, even for the grid. Each race
        // takes three bytes, its id and the flag for the big hunt.
        case PREY_HUNTING_TASK_STATE_SELECTION_ALL: {
            const uint16_t count = reader.readUInt16();
            translator.checkEntriesFit(count, 3);
            for (uint16_t i = 0; i < count; ++i) {
                auto& race = *payload.add_races();
                race.set_race_id(reader.readUInt16());
                race.set_big_hunt_unlocked(reader.readBool());
            }
            break;
        }
        case PREY_HUNTING_TASK_STATE_RUNNING:
        case PREY_HUNTING_TASK_STATE_FINISHED: {
            // The running or finished task is one race without a count, put in the same repeated
            // field as the selectable races.
            auto& race = *payload.add_races();
            race.set_race_id(reader.readUInt16());
            // The message has no unlocked flag in these states. The bool that follows the race id
            // tells which hunt was selected and belongs to the payload, so the race gets a fixed
            // false instead of a read.
            race.set_big_hunt_unlocked(false);
            payload.set_big_hunt_selected(reader.readBool());
            payload.set_amount_to_hunt(reader.readUInt16());
            payload.set_amount_hunted(reader.readUInt16());
            payload.set_reward_rating(reader.readUInt8());
            break;
        }
        default:
            break;
        }
        payload.set_seconds_until_free_list_reroll(reader.readUInt32());
    }

    void readImbuementDurations(
        TProtobufServerMessageTranslator& translator, GameserverMessageImbuementDurations& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // An item takes at least four bytes: its position, two for the smallest object and the
        // count of its imbuement slots. The object itself can be longer, since its length is left
        // to readAppearanceInstance.
        translator.checkEntriesFit(count, 4);
        for (uint8_t i = 0; i < count; ++i) {
            auto& item = *payload.add_items();
            item.set_inventory_position(protocolEnumAsRead<EInventoryPosition>(reader.readUInt8()));
            translator.readAppearanceInstance(*item.mutable_object());
            const uint8_t imbuementCount = reader.readUInt8();
            // One byte per slot is the minimum because an empty slot is just its occupied flag. An
            // occupied one with an empty name takes ten: flag 1, name length 2, icon 2, duration
            // 4, last flag 1.
            translator.checkEntriesFit(imbuementCount, 1);
            for (uint8_t k = 0; k < imbuementCount; ++k) {
                auto& imbuement = *item.add_imbuements();
                const bool occupied = reader.readBool();
                imbuement.set_occupied(occupied);
                if (occupied) {
                    imbuement.set_name(reader.readString16().toStdString());
                    imbuement.set_icon_id(reader.readUInt16());
                    imbuement.set_remaining_duration(reader.readUInt32());
                    imbuement.set_flag(reader.readBool());
                }
            }
        }
    }

    // Shared by the occupied slots and the list of available imbuements, so both must keep this
    // one layout. The costs and success rate come after the variable list of sources and can be
    // reached only by reading every source.
    void readImbuement(TProtobufServerMessageTranslator& translator, ImbuementData& imbuement)
    {
        auto& reader = translator.deviceReader();
        imbuement.set_imbuement_id(reader.readUInt32());
        imbuement.set_name(reader.readString16().toStdString());
        imbuement.set_description(reader.readString16().toStdString());
        imbuement.set_category(reader.readString16().toStdString());
        imbuement.set_icon_id(reader.readUInt16());
        imbuement.set_duration(reader.readUInt32());
        imbuement.set_premium_only(reader.readBool());
        const uint8_t count = reader.readUInt8();
        // Six bytes per source: type id, the length of an empty name, and count. The name sits
        // between the two object fields on the wire, which is why the object is filled in two
        // steps around it.
        translator.checkEntriesFit(count, 6);
        for (uint8_t i = 0; i < count; ++i) {
            auto& source = *imbuement.add_astral_sources();
            source.mutable_object()->set_type_id(reader.readUInt16());
            source.set_name(reader.readString16().toStdString());
            source.mutable_object()->set_count(reader.readUInt16());
        }
        imbuement.set_gold_cost(reader.readUInt32());
        imbuement.set_success_rate(reader.readUInt8());
        imbuement.set_protection_gold_cost(reader.readUInt32());
    }

    // The smallest imbuement: id, three empty texts, icon, duration, premium flag, no sources,
    // gold cost, success rate and protection cost.
    constexpr uint32_t ImbuementBytes = 4 + 3 * 2 + 2 + 4 + 1 + 1 + 4 + 1 + 4;

    // Covers the item, its slots, the imbuements on offer and the owned sources, in that order.
    // The three counts grow from 8 to 16 to 32 bits.
    void readImbuingDialogRefresh(
        TProtobufServerMessageTranslator& translator, GameserverMessageImbuingDialogRefresh& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t typeId = reader.readUInt16();
        payload.set_object_type_id(typeId);
        // The tier byte is present just for upgradeable types, and nothing in the message says so.
        // The type id has to be read first and looked up; a wrong answer would make the tier pass
        // for the slot count, or the reverse.
        if (translator.specialAppearances().isUpgradeable(typeId))
            payload.set_object_tier(reader.readUInt8());
        const uint8_t slotCount = reader.readUInt8();
        translator.checkEntriesFit(slotCount, 1);
        for (uint8_t i = 0; i < slotCount; ++i) {
            auto& slot = *payload.add_imbuement_slots();
            const bool occupied = reader.readBool();
            slot.set_occupied(occupied);
            if (occupied) {
                // An occupied slot holds a complete imbuement followed by its remaining time and
                // clearing cost, eight bytes more. An empty slot ends after its flag.
                readImbuement(translator, *slot.mutable_imbuement());
                slot.set_remaining_duration(reader.readUInt32());
                slot.set_clearing_gold_cost(reader.readUInt32());
            }
        }
        const uint16_t imbuementCount = reader.readUInt16();
        // ImbuementBytes adds up to 27, so 10 available imbuements need at least 270 bytes. The
        // sum has to follow readImbuement: if it grew larger than a real entry, valid messages
        // would fail to fit.
        translator.checkEntriesFit(imbuementCount, ImbuementBytes);
        for (uint16_t i = 0; i < imbuementCount; ++i)
            readImbuement(translator, *payload.add_available_imbuements());
        const uint32_t sourceCount = reader.readUInt32();
        translator.checkEntriesFit(sourceCount, 4);
        // The index is as wide as the 32-bit count. A 16-bit index would wrap to 0 after 65535 and
        // never reach a count of 70000.
        for (uint32_t i = 0; i < sourceCount; ++i) {
            auto& source = *payload.add_owned_astral_sources();
            source.set_type_id(reader.readUInt16());
            source.set_count(reader.readUInt16());
        }
    }

    // Reads the gold costs group by group, then a fixed run of eleven single bytes that the setter
    // table spreads over the payload.
    void readExaltationBaseData(
        TProtobufServerMessageTranslator& translator, GameserverMessageExaltationBaseData& payload)
    {
        using TSetter = void (GameserverMessageExaltationBaseData::*)(uint32_t);
        // The order of this table is the wire order, one byte per setter, so swapping two lines
        // swaps two values without a compile error. The array size of 11 must follow the table: a
        // larger size would leave null member pointers at the end, and calling through one is
        // undefined.
        static constexpr std::array<TSetter, 11> trailingValues {
            &GameserverMessageExaltationBaseData::set_dust_per_sliver,
            &GameserverMessageExaltationBaseData::set_slivers_per_conversion,
            &GameserverMessageExaltationBaseData::set_slivers_per_core,
            &GameserverMessageExaltationBaseData::set_dust_limit_cost_offset,
            &GameserverMessageExaltationBaseData::set_current_dust_limit,
            &GameserverMessageExaltationBaseData::set_maximum_dust_limit,
            &GameserverMessageExaltationBaseData::set_fusion_dust_cost,
            &GameserverMessageExaltationBaseData::set_transfer_dust_cost,
            &GameserverMessageExaltationBaseData::set_fusion_success_chance,
            &GameserverMessageExaltationBaseData::set_fusion_success_chance_bonus,
            &GameserverMessageExaltationBaseData::set_improved_tier_loss_chance,
        };
        auto& reader = translator.deviceReader();
        const uint8_t groupCount = reader.readUInt8();
        // Two bytes is a group with its key and a count of zero. Such a group adds no cost, so its
        // key leaves no trace in the payload.
        translator.checkEntriesFit(groupCount, 2);
        // The groups are flattened: each cost carries its group's key.
        for (uint8_t group = 0; group < groupCount; ++group) {
            const uint8_t key = reader.readUInt8();
            const uint8_t count = reader.readUInt8();
            // Nine bytes per cost: the tier and a 64-bit price. Two groups of three costs thus
            // take 2 * (2 + 27) = 58 bytes.
            translator.checkEntriesFit(count, 9);
            for (uint8_t i = 0; i < count; ++i) {
                auto& cost = *payload.add_gold_costs();
                cost.set_classification(key);
                cost.set_tier(reader.readUInt8());
                cost.set_gold_cost(reader.readUInt64());
            }
        }
        for (const TSetter set : trailingValues)
            (payload.*set)(reader.readUInt8());
    }

    // Count is the type of the count on the wire, 8 or 16 bits, and callers must name it since it
    // can't be deduced. The fusion groups use the short form and the transfer sources the long
    // one; the entries are the same in both.
    template <typename Count>
    void readUpgradeableCounts(TProtobufServerMessageTranslator& translator,
        google::protobuf::RepeatedPtrField<UpgradeableAppearanceTypeAndCount>& entries)
    {
        auto& reader = translator.deviceReader();
        // The size of Count picks which read runs; the other is not evaluated, so just one count
        // leaves the stream. Any type not one byte wide takes the 16-bit read.
        const Count count = sizeof(Count) == 1 ? reader.readUInt8() : reader.readUInt16();
        // Four bytes are a type id and a 16-bit count. A tier, where the type has one, comes on
        // top, so this is a lower bound and not the exact size.
        translator.checkEntriesFit(count, 4);
        for (Count i = 0; i < count; ++i) {
            auto& entry = *entries.Add();
            translator.readAppearanceTypeUpgradeable(*entry.mutable_appearance_type());
            entry.set_count(reader.readUInt16());
        }
    }

    void readExaltationDialogRefresh(
        TProtobufServerMessageTranslator& translator, GameserverMessageExaltationDialogRefresh& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t fusionCount = reader.readUInt16();
        // A fusion group without objects is no more than its own 8-bit count, hence one byte.
        translator.checkEntriesFit(fusionCount, 1);
        for (uint16_t i = 0; i < fusionCount; ++i)
            readUpgradeableCounts<uint8_t>(translator, *payload.add_fusion_groups()->mutable_objects());
        const uint8_t transferCount = reader.readUInt8();
        // A transfer group holds two lists, sources and targets, each with a 16-bit count. With
        // both empty it still takes four bytes.
        translator.checkEntriesFit(transferCount, 4);
        for (uint8_t i = 0; i < transferCount; ++i) {
            auto& group = *payload.add_transfer_groups();
            readUpgradeableCounts<uint16_t>(translator, *group.mutable_sources());
            const uint16_t targetCount = reader.readUInt16();
            translator.checkEntriesFit(targetCount, 4);
            // Targets are read as plain type id and count, with no tier, so readUpgradeableCounts
            // can't serve here: it would look for a tier byte on upgradeable types.
            for (uint16_t t = 0; t < targetCount; ++t) {
                auto& target = *group.add_targets();
                target.set_type_id(reader.readUInt16());
                target.set_count(reader.readUInt16());
            }
        }
        payload.set_current_dust_limit(reader.readUInt8());
    }

    void readExaltationHistory(TProtobufServerMessageTranslator& translator, GameserverMessageExaltationHistory& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_current_page(reader.readUInt16());
        payload.set_page_count(reader.readUInt16());
        const uint8_t count = reader.readUInt8();
        // Eight bytes per entry with empty details: timestamp 4, action 1, text length 2,
        // highlight flag 1. The action stays a plain number here, while the result message
        // converts its own to an enum.
        translator.checkEntriesFit(count, 8);
        for (uint8_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_entries();
            entry.set_timestamp(reader.readUInt32());
            entry.set_action(reader.readUInt8());
            entry.set_details(reader.readString16().toStdString());
            entry.set_highlighted(reader.readBool());
        }
    }

    // Both objects are read whether or not the attempt succeeded; the success flag does not change
    // the layout. Only the bonus byte does.
    void readExaltationResult(TProtobufServerMessageTranslator& translator, GameserverMessageExaltationResult& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_action(protocolEnumAsRead<EExaltationAction>(reader.readUInt8()));
        payload.set_success(reader.readBool());
        translator.readAppearanceTypeUpgradeable(*payload.mutable_input_object());
        translator.readAppearanceTypeUpgradeable(*payload.mutable_result_object());
        // The bonus picks what follows it: a core count, an object, or nothing for the others, declared or not.
        const uint8_t bonus = reader.readUInt8();
        payload.set_fusion_bonus(protocolEnumAsRead<EExaltationFusionBonus>(bonus));
        // The tests use the raw byte and a range of enum values, so the numbering of
        // EExaltationFusionBonus matters: a value added between the two bounds would be read with
        // an object after it.
        if (bonus == EXALTATION_FUSION_BONUS_NO_CORE_COST)
            payload.set_core_count(reader.readUInt8());
        else if (bonus >= EXALTATION_FUSION_BONUS_DOWNGRADE_RESOURCE_OBJECT
            && bonus <= EXALTATION_FUSION_BONUS_TIER_LOSS_PREVENTION_TRIGGERED)
            translator.readAppearanceTypeUpgradeable(*payload.mutable_bonus_object());
    }

    // Reads three 16-bit values in the order prowess, expertise, mastery, and stores them as kills
    // or as points depending on Record. The setters have different names in the two messages, so
    // the choice must be made with if constexpr; with a plain if, both branches would have to
    // compile for each type.
    template <typename Record> void readGradeTriple(shared::TIODeviceReader& reader, Record& record)
    {
        const uint16_t prowess = reader.readUInt16();
        const uint16_t expertise = reader.readUInt16();
        const uint16_t mastery = reader.readUInt16();
        if constexpr (std::is_same_v<Record, BosstiaryUnlockKills>) {
            record.set_kills_for_prowess(prowess);
            record.set_kills_for_expertise(expertise);
            record.set_kills_for_mastery(mastery);
        } else {
            record.set_points_for_prowess(prowess);
            record.set_points_for_expertise(expertise);
            record.set_points_for_mastery(mastery);
        }
    }

    // A fixed 36 bytes: six triples of six bytes each. The kills for bane, archfoe and nemesis all
    // come before the points for the same three, so the two loops can't be joined into one per
    // rarity.
    void readBosstiaryStaticData(
        TProtobufServerMessageTranslator& translator, GameserverMessageBosstiaryStaticData& payload)
    {
        auto& reader = translator.deviceReader();
        for (BosstiaryUnlockKills* kills : { payload.mutable_bane_unlock_kills(), payload.mutable_archfoe_unlock_kills(),
                 payload.mutable_nemesis_unlock_kills() })
            readGradeTriple(reader, *kills);
        for (BosstiaryBossPointsGranted* points : { payload.mutable_bane_points_granted(),
                 payload.mutable_archfoe_points_granted(), payload.mutable_nemesis_points_granted() })
            readGradeTriple(reader, *points);
    }

    // Five bytes, used by the bosstiary list and the selectable bosses. The race id is 32 bits
    // wide here, against 16 bits in the prey and hunting task lists.
    void readBossDetail(shared::TIODeviceReader& reader, BosstiaryBossDetail& boss)
    {
        boss.set_race_id(reader.readUInt32());
        boss.set_rarity(protocolEnumAsRead<EBossRarity>(reader.readUInt8()));
    }

    void readBosstiary(TProtobufServerMessageTranslator& translator, GameserverMessageBosstiary& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // Ten bytes per boss: five for the detail, four for the kill count and one for the grade.
        translator.checkEntriesFit(count, 10);
        for (uint16_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_bosses();
            readBossDetail(reader, *entry.mutable_boss());
            entry.set_kill_count(reader.readUInt32());
            entry.set_unlock_grade(protocolEnumAsRead<EBossUnlockGrade>(reader.readUInt8()));
        }
    }

    // Has three lengths: a locked slot takes 5 bytes (flag and unlock points), an unlocked empty
    // one also 5 (flag and a zero race id), and a filled one 19. The early returns leave the
    // remaining fields unset, so a consumer has to check the flag and the race id before using
    // them.
    void readBossSlot(shared::TIODeviceReader& reader, BossSlotData& slot)
    {
        const bool unlocked = reader.readBool();
        slot.set_unlocked(unlocked);
        if (!unlocked) {
            slot.set_unlock_points(reader.readUInt32());
            return;
        }
        const uint32_t raceId = reader.readUInt32();
        // Stored before the zero test, so even an empty slot has a boss record, with race id 0.
        // The presence of the record does not mean that a boss is set.
        slot.mutable_boss()->set_race_id(raceId);
        // An unlocked slot without a boss ends with the empty race id.
        if (raceId == 0)
            return;
        slot.mutable_boss()->set_rarity(protocolEnumAsRead<EBossRarity>(reader.readUInt8()));
        slot.set_kill_count(reader.readUInt32());
        slot.set_loot_bonus(reader.readUInt16());
        slot.set_kill_bonus(reader.readUInt8());
        slot.set_unlock_grade(protocolEnumAsRead<EBossUnlockGrade>(reader.readUInt8()));
        slot.set_reset_price(reader.readUInt32());
        slot.set_boosted(reader.readBool());
    }

    void readBossSlots(TProtobufServerMessageTranslator& translator, GameserverMessageBossSlots& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_current_boss_points(reader.readUInt32());
        payload.set_maximum_boss_points(reader.readUInt32());
        payload.set_current_loot_bonus(reader.readUInt16());
        payload.set_next_loot_bonus(reader.readUInt16());
        // The slots follow one another without an index, so their order in this list decides which
        // slot receives which bytes. Because a slot varies in length, the next one can be found
        // only by reading this one through.
        for (BossSlotData* slot : { payload.mutable_first_slot(), payload.mutable_second_slot(),
                 payload.mutable_boosted_slot() })
            readBossSlot(reader, *slot);
        // The list of selectable bosses is optional. When the flag is false there is no count
        // either, and the message ends here.
        if (reader.readBool()) {
            const uint16_t count = reader.readUInt16();
            translator.checkEntriesFit(count, 5);
            for (uint16_t i = 0; i < count; ++i)
                readBossDetail(reader, *payload.add_selectable_bosses());
        }
    }

    void readBosstiaryHighlight(
        TProtobufServerMessageTranslator& translator, GameserverMessageBosstiaryHighlight& payload)
    {
        payload.set_highlight(translator.deviceReader().readUInt32());
    }

    // When the flag after the player id is false, nothing else follows: the payload holds the id
    // alone and no tile points. Otherwise the points of all slots follow in slot order, so the
    // index in tile_points is the slot, from 0 to 35.
    void readSkillGrid(TProtobufServerMessageTranslator& translator, GameserverMessageSkillGrid& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_player_id(reader.readUInt32());
        if (!reader.readBool())
            return;
        payload.set_open_mode(protocolEnumAsRead<ESkillGirdOpenMode>(reader.readUInt8()));
        payload.set_vocation(protocolEnumAsRead<EVocation>(reader.readUInt8()));
        payload.set_total_skill_points(reader.readUInt16());
        for (int slot = 0; slot < SkillGridSlotCount; ++slot)
            payload.add_tile_points(reader.readUInt16());
    }

    // Six flags and then four lists of names, each with its own 16-bit count. With all lists empty
    // that is 6 + 4 * 2 = 14 bytes.
    void readUpdateExivaOptions(
        TProtobufServerMessageTranslator& translator, GameserverMessageUpdateExivaOptions& payload)
    {
        auto& reader = translator.deviceReader();
        auto& options = *payload.mutable_options();
        options.set_allow_everyone(reader.readBool());
        options.set_allow_guild(reader.readBool());
        options.set_allow_party(reader.readBool());
        options.set_allow_vips(reader.readBool());
        options.set_allow_character_whitelist(reader.readBool());
        options.set_allow_guild_whitelist(reader.readBool());
        // The lists differ only by position, added before removed and characters before guilds.
        // Reordering them would still compile and would put names in the wrong list.
        for (auto* names : { options.mutable_added_characters(), options.mutable_removed_characters(),
                 options.mutable_added_guilds(), options.mutable_removed_guilds() }) {
            const uint16_t count = reader.readUInt16();
            translator.checkEntriesFit(count, 2);
            for (uint16_t i = 0; i < count; ++i)
                names->Add(reader.readString16().toStdString());
        }
    }

} // namespace

// The way into this code from outside: the readers above have internal linkage, so one without an
// entry here is never called. Each entry pairs a message type with readPayload, instantiated for
// the payload and its reader. The two close messages use readEmptyPayload, as they have no fields
// to read.
std::vector<TServerMessageReader> progressionMessageReaders()
{
    return {
        { GAMESERVER_MESSAGE_TYPE_IMBUEMENTDURATIONS,
            readPayload<GameserverMessageImbuementDurations, readImbuementDurations> },
        { GAMESERVER_MESSAGE_TYPE_SKILLGRID, readPayload<GameserverMessageSkillGrid, readSkillGrid> },
        { GAMESERVER_MESSAGE_TYPE_BOSSTIARYSTATICDATA,
            readPayload<GameserverMessageBosstiaryStaticData, readBosstiaryStaticData> },
        { GAMESERVER_MESSAGE_TYPE_BOSSSLOTS, readPayload<GameserverMessageBossSlots, readBossSlots> },
        { GAMESERVER_MESSAGE_TYPE_BOSSTIARY, readPayload<GameserverMessageBosstiary, readBosstiary> },
        { GAMESERVER_MESSAGE_TYPE_EXALTATIONBASEDATA,
            readPayload<GameserverMessageExaltationBaseData, readExaltationBaseData> },
        { GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH,
            readPayload<GameserverMessageExaltationDialogRefresh, readExaltationDialogRefresh> },
        { GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY,
            readPayload<GameserverMessageExaltationHistory, readExaltationHistory> },
        { GAMESERVER_MESSAGE_TYPE_CLOSEEXALTATIONDIALOG, readEmptyPayload<GameserverMessageCloseExaltationDialog> },
        { GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT,
            readPayload<GameserverMessageExaltationResult, readExaltationResult> },
        { GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASKS_BASE_DATA,
            readPayload<GameserverMessagePreyHuntingTaskBaseData, readPreyHuntingTaskBaseData> },
        { GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA,
            readPayload<GameserverMessagePreyHuntingTaskData, readPreyHuntingTaskData> },
        { GAMESERVER_MESSAGE_TYPE_UPDATEEXIVAOPTIONS,
            readPayload<GameserverMessageUpdateExivaOptions, readUpdateExivaOptions> },
        { GAMESERVER_MESSAGE_TYPE_BOSSTIARYHIGHLIGHT,
            readPayload<GameserverMessageBosstiaryHighlight, readBosstiaryHighlight> },
        { GAMESERVER_MESSAGE_TYPE_PREYTIMELEFT, readPayload<GameserverMessagePreyTimeLeft, readPreyTimeLeft> },
        { GAMESERVER_MESSAGE_TYPE_PREYDATA, readPayload<GameserverMessagePreyData, readPreyData> },
        { GAMESERVER_MESSAGE_TYPE_PREYPRICES, readPayload<GameserverMessagePreyPrices, readPreyPrices> },
        { GAMESERVER_MESSAGE_TYPE_IMBUINGDIALOGREFRESH,
            readPayload<GameserverMessageImbuingDialogRefresh, readImbuingDialogRefresh> },
        { GAMESERVER_MESSAGE_TYPE_CLOSEIMBUINGDIALOG, readEmptyPayload<GameserverMessageCloseImbuingDialog> },
    };
}

} // namespace quarn::protocol
