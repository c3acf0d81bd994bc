/*
 * Decodes the bodies of quest, daily reward, hunting and tracking messages from the server's byte
 * stream into protobuf payloads. questMessageReaders pairs each message type with a reader, and
 * the reader pulls fields from the translator's device reader and stores them in the payload.
 * Reading consumes the stream, so the order of the read calls is the wire layout: a field skipped,
 * added or moved shifts everything after it. Lists start with a count, which goes through
 * checkEntriesFit before the loop that reads the entries. Where a kind byte decides what follows,
 * the raw byte steers the branches, not the converted enum.
 */
#include "protocol/QuestMessageReaders.h"

#include "protobuf/server_bestiary.pb.h"
#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_hunting.pb.h"
#include "protobuf/server_questlog.pb.h"
#include "protobuf/server_reward_wall.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/TProtobufServerMessageTranslator.h"

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // The entry kinds of a fixed daily reward; a kind not listed is an entry without data.
    enum EFixedRewardEntryKind : uint8_t {
        // These numbers are compared with the raw entry byte in readFixedItems, so they are part
        // of the wire format and cannot be renumbered freely.
        RewardObjectEntry = 1,
        PreyWildcardsEntry = 2,
        XpBoostEntry = 3,
    };

    void readQuestLog(TProtobufServerMessageTranslator& translator, GameserverMessageQuestLog& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // An entry takes at least 5 bytes: 2 for the id, 2 for the length of an empty name and 1
        // for the flag. This number has to follow when a field is added to the entry.
        translator.checkEntriesFit(count, 5);
        for (uint16_t i = 0; i < count; ++i) {
            // The payload owns the new entry; the reference lets the fields be written in place.
            // The same pattern serves the other lists below.
            auto& line = *payload.add_quest_lines();
            line.set_quest_line_id(reader.readUInt16());
            line.set_name(reader.readString16().toStdString());
            line.set_completed(reader.readBool());
        }
    }

    // Answers for one quest line, whose id comes before the flags. The count is a single byte
    // here, against two in the quest log, so at most 255 flags fit.
    void readQuestLine(TProtobufServerMessageTranslator& translator, GameserverMessageQuestLine& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_quest_line_id(reader.readUInt16());
        const uint8_t count = reader.readUInt8();
        // At least 6 bytes per flag: 2 for the id and 2 for the length of each of the two texts.
        translator.checkEntriesFit(count, 6);
        for (uint8_t i = 0; i < count; ++i) {
            auto& flag = *payload.add_quest_flags();
            flag.set_questflag_id(reader.readUInt16());
            flag.set_name(reader.readString16().toStdString());
            flag.set_description(reader.readString16().toStdString());
        }
    }

    // A full list of tracked quest flags names each flag's quest line; a single update does not.
    void readTrackQuestflags(TProtobufServerMessageTranslator& translator, GameserverMessageTrackQuestflags& payload)
    {
        auto& reader = translator.deviceReader();
        const bool fullList = reader.readBool();
        // A single update sends no count, so the loop below runs once on this preset value.
        uint8_t count = 1;
        if (fullList) {
            // The allowance and count bytes exist only in a full list. Reading them for a single
            // update would swallow the flag's id.
            payload.set_tracking_allowance(reader.readUInt8());
            count = reader.readUInt8();
            payload.set_full_list(true);
        }
        // The quest line name adds at least its 2 length bytes, hence 8 for a full list against 6.
        // A full list of 3 flags thus needs 24 bytes or more.
        translator.checkEntriesFit(count, fullList ? 8 : 6);
        for (uint8_t i = 0; i < count; ++i) {
            auto& flag = *payload.add_tracked_questflags();
            flag.set_questflag_id(reader.readUInt16());
            // The name sits between the id and the quest line part, so it has to be read at this
            // point and not after the other texts.
            if (fullList)
                flag.set_quest_line_name(reader.readString16().toStdString());
            flag.set_quest_line_part(reader.readString16().toStdString());
            flag.set_description(reader.readString16().toStdString());
        }
    }

    // The whole body is one flag byte.
    void readDailyRewardCollectionState(
        TProtobufServerMessageTranslator& translator, GameserverMessageDailyRewardCollectionState& payload)
    {
        payload.set_ready_to_pick_up(translator.deviceReader().readBool());
    }

    // Two parts of this body vary in length, the collectability text and the streak data. Both are
    // decided by a byte read just before them, and the streak length at the end is found correctly
    // only if both were followed exactly.
    void readOpenRewardWall(TProtobufServerMessageTranslator& translator, GameserverMessageOpenRewardWall& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_is_using_reward_shrine(reader.readBool());
        payload.set_next_reward_unlock_time(reader.readUInt32());
        payload.set_next_reward_position(reader.readUInt8());
        // Every byte but "fully collectable" is followed by its text, whatever it means.
        const uint8_t collectability = reader.readUInt8();
        payload.set_collectability(protocolEnumAsRead<EDailyRewardCollectability>(collectability));
        if (collectability != DAILY_REWARD_FULLY_COLLECTABLE)
            payload.set_collectability_text(reader.readString16().toStdString());
        // The streak's state says whether its expiry and the jokers it needs follow; any other state brings neither.
        const uint8_t streak = reader.readUInt8();
        payload.set_streak_state(protocolEnumAsRead<EDailyRewardStreak>(streak));
        // A running streak brings 4 bytes of expiry time and then 2 bytes of jokers; an expired
        // one brings only the 2. The expiry test must stay ahead of the jokers test to keep that
        // order.
        if (streak == DAILY_REWARD_STREAK_RUNNING)
            payload.set_streak_expiry_time(reader.readUInt32());
        if (streak == DAILY_REWARD_STREAK_EXPIRED || streak == DAILY_REWARD_STREAK_RUNNING)
            payload.set_jokers_needed(reader.readUInt16());
        payload.set_reward_streak_length(reader.readUInt16());
    }

    void readPickItems(TProtobufServerMessageTranslator& translator, DailyReward& reward)
    {
        auto& reader = translator.deviceReader();
        // Two separate bytes: the first is only stored, the second gives the number of objects
        // that follow.
        reward.set_pick_count(reader.readUInt8());
        const uint8_t count = reader.readUInt8();
        // At least 8 bytes per object: 2 for the type id, 2 for an empty name and 4 for the
        // weight.
        translator.checkEntriesFit(count, 8);
        for (uint8_t i = 0; i < count; ++i) {
            auto& object = *reward.add_objects();
            // The type id alone: no object data follows, whatever the type.
            object.mutable_object()->set_type_id(reader.readUInt16());
            object.set_name(reader.readString16().toStdString());
            object.set_weight(reader.readUInt32());
        }
    }

    void readFixedItems(TProtobufServerMessageTranslator& translator, DailyReward& reward)
    {
        auto& reader = translator.deviceReader();
        // Wildcards and boosts are summed over the entries and do not appear as objects. With at
        // most 255 entries, the boost can reach 255 * 65535 = 16711425, which a uint32_t holds
        // easily.
        uint32_t wildcards = 0;
        uint32_t xpBoost = 0;
        const uint8_t count = reader.readUInt8();
        // Only the kind byte is certain, since an unlisted kind has nothing after it.
        translator.checkEntriesFit(count, 1);
        for (uint8_t i = 0; i < count; ++i) {
            switch (reader.readUInt8()) {
            case RewardObjectEntry: {
                auto& object = *reward.add_objects();
                object.mutable_object()->set_type_id(reader.readUInt16());
                object.set_name(reader.readString16().toStdString());
                object.set_count(reader.readUInt8());
                break;
            }
            case PreyWildcardsEntry:
                // Adds to the total, so entries of 5 and 3 wildcards give 8; a plain assignment
                // would keep only the last.
                wildcards += reader.readUInt8();
                break;
            case XpBoostEntry:
                xpBoost += reader.readUInt16();
                break;
            default:
                break;
            }
        }
        // Both totals are set after the loop even when no such entry came, in which case they are
        // 0.
        reward.set_prey_wildcards(wildcards);
        reward.set_xp_boost(xpBoost);
    }

    // Reads one reward, free or premium alike. The body readers fetch the device reader from the
    // same translator, so they carry on right after the kind byte.
    void readDailyReward(TProtobufServerMessageTranslator& translator, DailyReward& reward)
    {
        // The kind picks the reward's body, objects to pick or fixed items; any other kind has none.
        const uint8_t kind = translator.deviceReader().readUInt8();
        reward.set_items_type(protocolEnumAsRead<EDailyRewardItemsType>(kind));
        if (kind == DAILY_REWARD_PICK_ITEMS)
            readPickItems(translator, reward);
        else if (kind == DAILY_REWARD_FIXED_ITEMS)
            readFixedItems(translator, reward);
    }

    void readDailyRewardBasic(TProtobufServerMessageTranslator& translator, GameserverMessageDailyRewardBasic& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t setCount = reader.readUInt8();
        translator.checkEntriesFit(setCount, 4);
        for (uint8_t i = 0; i < setCount; ++i) {
            auto& set = *payload.add_reward_sets();
            // The free reward comes first on the wire. Both have the same layout, so swapping the
            // two calls would still parse but would exchange the rewards.
            readDailyReward(translator, *set.mutable_free_reward());
            readDailyReward(translator, *set.mutable_premium_reward());
        }
        const uint8_t bonusCount = reader.readUInt8();
        // At least 3 bytes per bonus: 2 for an empty name and 1 for the streak length, which is a
        // single byte here although the reward wall and the history send two.
        translator.checkEntriesFit(bonusCount, 3);
        for (uint8_t i = 0; i < bonusCount; ++i) {
            auto& bonus = *payload.add_resting_area_bonuses();
            bonus.set_name(reader.readString16().toStdString());
            bonus.set_reward_streak_length(reader.readUInt8());
        }
        payload.set_streak_bonus_threshold(reader.readUInt8());
    }

    void readDailyRewardHistory(
        TProtobufServerMessageTranslator& translator, GameserverMessageDailyRewardHistory& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // At least 9 bytes per entry: 4 for the time, 1 for the kind, 2 for an empty description
        // and 2 for the streak length.
        translator.checkEntriesFit(count, 9);
        for (uint8_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_entries();
            entry.set_timestamp(reader.readUInt32());
            entry.set_kind(protocolEnumAsRead<EDailyRewardHistory>(reader.readUInt8()));
            entry.set_description(reader.readString16().toStdString());
            entry.set_new_reward_streak_length(reader.readUInt16());
        }
    }

    void readPartyHuntAnalyser(TProtobufServerMessageTranslator& translator, GameserverMessagePartyHuntAnalyser& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_session_duration(reader.readUInt32());
        payload.set_leader_id(reader.readUInt32());
        payload.set_loot_price_type(protocolEnumAsRead<EPartyLootPrice>(reader.readUInt8()));
        const uint8_t count = reader.readUInt8();
        // The entry has a fixed size: 4 for the id, 1 for the party flag and four 64-bit totals of
        // 8 bytes each, 37 together.
        translator.checkEntriesFit(count, 37);
        for (uint8_t i = 0; i < count; ++i) {
            auto& member = *payload.add_member_stats();
            member.set_character_id(reader.readUInt32());
            member.set_is_in_party(reader.readBool());
            member.set_gain(reader.readUInt64());
            member.set_waste(reader.readUInt64());
            member.set_damage(reader.readUInt64());
            member.set_healing(reader.readUInt64());
        }
        // Names are optional and form a list of their own, tied to the statistics by character id
        // and not by position. Without the flag, no name count follows either.
        if (reader.readBool()) {
            const uint8_t nameCount = reader.readUInt8();
            translator.checkEntriesFit(nameCount, 6);
            for (uint8_t i = 0; i < nameCount; ++i) {
                auto& name = *payload.add_member_names();
                name.set_character_id(reader.readUInt32());
                name.set_name(reader.readString16().toStdString());
            }
        }
    }

    void readBestiaryTracker(TProtobufServerMessageTranslator& translator, GameserverMessageBestiaryTracker& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // The fixed entry size: 2 for the race, 4 for the kills, three thresholds of 2 each and 1
        // for the flag, 13 in all.
        translator.checkEntriesFit(count, 13);
        for (uint8_t i = 0; i < count; ++i) {
            auto& race = *payload.add_tracked_races();
            race.set_race_id(reader.readUInt16());
            race.set_kill_count(reader.readUInt32());
            race.set_kills_for_details1(reader.readUInt16());
            race.set_kills_for_details2(reader.readUInt16());
            race.set_kills_for_details3(reader.readUInt16());
            race.set_fully_unlocked(reader.readBool());
        }
    }

    void readBossTracking(TProtobufServerMessageTranslator& translator, GameserverMessageBossTracking& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // 4 bytes of race id and 8 of cooldown make 12. The race id is twice as wide as in the
        // bestiary tracker, so the two loops cannot share an entry reader.
        translator.checkEntriesFit(count, 12);
        for (uint16_t i = 0; i < count; ++i) {
            auto& boss = *payload.add_tracked_bosses();
            boss.set_race_id(reader.readUInt32());
            // The wire sends 64 bits; the cooldown's end keeps the low 32.
            boss.set_cooldown_end(static_cast<uint32_t>(reader.readUInt64()));
        }
    }

    // Healing ends after the kind and the amount, 5 bytes in all. Other kinds add a damage type
    // byte, and damage taken adds the source text after that.
    void readImpactTracking(TProtobufServerMessageTranslator& translator, GameserverMessageImpactTracking& payload)
    {
        auto& reader = translator.deviceReader();
        // Every kind is laid out alike: the damage type unless it is healing, the source only for damage taken.
        const uint8_t kind = reader.readUInt8();
        payload.set_impact_type(protocolEnumAsRead<EImpactmessage>(kind));
        payload.set_amount(reader.readUInt32());
        if (kind != IMPACTMESSAGE_HEALING)
            payload.set_damage_type(protocolEnumAsRead<EDamageType>(reader.readUInt8()));
        if (kind == IMPACTMESSAGE_DAMAGE_TAKEN)
            payload.set_source_name(reader.readString16().toStdString());
    }

    void readItemWasted(TProtobufServerMessageTranslator& translator, GameserverMessageItemWasted& payload)
    {
        payload.set_object_type_id(translator.deviceReader().readUInt16());
    }

    // The translator reads the object with whatever data belongs to it, and the name starts where
    // that call stops, so the two steps cannot change places.
    void readItemLooted(TProtobufServerMessageTranslator& translator, GameserverMessageItemLooted& payload)
    {
        translator.readAppearanceInstance(*payload.mutable_object());
        payload.set_object_name(translator.deviceReader().readString16().toStdString());
    }

    // The creature's name and outfit come before the object count. The objects carry no separate
    // names, unlike the one in readItemLooted.
    void readKillTracking(TProtobufServerMessageTranslator& translator, GameserverMessageKillTracking& payload)
    {
        translator.readNameAndOutfit(*payload.mutable_creature());
        const uint8_t count = translator.deviceReader().readUInt8();
        translator.checkEntriesFit(count, 2);
        for (uint8_t i = 0; i < count; ++i)
            translator.readAppearanceInstance(*payload.add_objects());
    }

} // namespace

// The readers above are local to this source file, so a new one takes effect only with an entry
// here. Payload type and reader are template arguments and have to match each other. Nothing is
// read while the table is built. The closing of the reward wall has no body and uses
// readEmptyPayload instead of a reader.
std::vector<TServerMessageReader> questMessageReaders()
{
    return {
        { GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER,
            readPayload<GameserverMessagePartyHuntAnalyser, readPartyHuntAnalyser> },
        { GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER, readPayload<GameserverMessageBestiaryTracker, readBestiaryTracker> },
        { GAMESERVER_MESSAGE_TYPE_BOSSTRACKING, readPayload<GameserverMessageBossTracking, readBossTracking> },
        { GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING, readPayload<GameserverMessageImpactTracking, readImpactTracking> },
        { GAMESERVER_MESSAGE_TYPE_ITEMWASTED, readPayload<GameserverMessageItemWasted, readItemWasted> },
        { GAMESERVER_MESSAGE_TYPE_ITEMLOOTED, readPayload<GameserverMessageItemLooted, readItemLooted> },
        { GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS,
            readPayload<GameserverMessageTrackQuestflags, readTrackQuestflags> },
        { GAMESERVER_MESSAGE_TYPE_KILLTRACKING, readPayload<GameserverMessageKillTracking, readKillTracking> },
        { GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE,
            readPayload<GameserverMessageDailyRewardCollectionState, readDailyRewardCollectionState> },
        { GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL, readPayload<GameserverMessageOpenRewardWall, readOpenRewardWall> },
        { GAMESERVER_MESSAGE_TYPE_CLOSEREWARDWALL, readEmptyPayload<GameserverMessageCloseRewardWall> },
        { GAMESERVER_MESSAGE_TYPE_DAILYREWARDBASIC,
            readPayload<GameserverMessageDailyRewardBasic, readDailyRewardBasic> },
        { GAMESERVER_MESSAGE_TYPE_DAILYREWARDHISTORY,
            readPayload<GameserverMessageDailyRewardHistory, readDailyRewardHistory> },
        { GAMESERVER_MESSAGE_TYPE_QUESTLOG, readPayload<GameserverMessageQuestLog, readQuestLog> },
        { GAMESERVER_MESSAGE_TYPE_QUESTLINE, readPayload<GameserverMessageQuestLine, readQuestLine> },
    };
}

} // namespace quarn::protocol
