/*
 * Feeds the bytes of quest, daily reward and hunting messages to the translator and compares the
 * result with messages built by hand. A row holds a name, the bytes in hex and a function that
 * fills in the expected message; each test hands one table of rows to expectTranslations. In the
 * bytes the first is the opcode, numbers are little-endian, and strings carry a 16-bit length in
 * front. Two helpers fill the fields that several rows share, and the last test checks the error
 * text for a count that the remaining bytes cannot hold.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_bestiary.pb.h"
#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_hunting.pb.h"
#include "protobuf/server_questlog.pb.h"
#include "protobuf/server_reward_wall.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// Fills the fields that the reward wall rows have in common, for the bytes 01, 10000000 (16), 02
// and the closing 0700 (7). The two enum arguments decide which further bytes a row has, and the
// caller adds those fields through the returned reference. On the wire the streak length comes
// last, after those optional values; the order of the setters here does not matter.
GameserverMessageOpenRewardWall& expectRewardWall(
    GameserverMessage& m, EDailyRewardCollectability collectability, EDailyRewardStreak streak)
{
    auto& wall = expectPayload<GameserverMessageOpenRewardWall>(m, GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL);
    wall.set_is_using_reward_shrine(true);
    wall.set_next_reward_unlock_time(16);
    wall.set_next_reward_position(2);
    wall.set_collectability(collectability);
    wall.set_streak_state(streak);
    wall.set_reward_streak_length(7);
    return wall;
}

// Sets the kind byte and the 32-bit amount, 64000000 for 100. Healing ends there, while the two
// damage kinds carry more, which their rows set on the returned message.
GameserverMessageImpactTracking& expectImpact(GameserverMessage& m, EImpactmessage kind)
{
    auto& impact = expectPayload<GameserverMessageImpactTracking>(m, GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING);
    impact.set_impact_type(kind);
    impact.set_amount(100);
    return impact;
}

const TTranslationTable questLogAndTrackerDecodeTheirBytesExactlyRows({
    { "quest log", "F0 0100 0500 0100 71 01",
        [](GameserverMessage& m) {
            // After F0 comes a 16-bit count, 0100, then the line: id 0500, the name as length 0100
            // and byte 71, and a completed byte.
            auto& line = *expectPayload<GameserverMessageQuestLog>(m, GAMESERVER_MESSAGE_TYPE_QUESTLOG)
                              .add_quest_lines();
            line.set_quest_line_id(5);
            line.set_name("q");
            line.set_completed(true);
        } },
    { "quest line", "F1 0500 01 0700 0100 66 0100 64",
        [](GameserverMessage& m) {
            // The count of flags here is a single byte, unlike the 16-bit count in the quest log
            // row. The line id comes before it.
            auto& line = expectPayload<GameserverMessageQuestLine>(m, GAMESERVER_MESSAGE_TYPE_QUESTLINE);
            line.set_quest_line_id(5);
            auto& flag = *line.add_quest_flags();
            flag.set_questflag_id(7);
            flag.set_name("f");
            flag.set_description("d");
        } },
    { "a single tracked flag: one entry of a u16 and two strings", "D0 00 0700 0100 70 0100 64",
        [](GameserverMessage& m) {
            // The byte after D0 selects the form. With 00 there is neither an allowance nor a
            // count, just one entry, and quest_line_name stays unset because the bytes do not hold
            // it.
            auto& flag = *expectPayload<GameserverMessageTrackQuestflags>(
                m, GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS).add_tracked_questflags();
            flag.set_questflag_id(7);
            flag.set_quest_line_part("p");
            flag.set_description("d");
        } },
    { "the full list: a counted list of three strings each",
        "D0 01 05 02 0700 0100 6C 0100 70 0100 64 0800 0000 0000 0000",
        [](GameserverMessage& m) {
            // With 01 the allowance (05) and a one-byte count (02) follow, and each entry gains
            // the quest line name in front of the other two strings.
            auto& tracked = expectPayload<GameserverMessageTrackQuestflags>(
                m, GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS);
            tracked.set_full_list(true);
            tracked.set_tracking_allowance(5);
            auto& first = *tracked.add_tracked_questflags();
            first.set_questflag_id(7);
            first.set_quest_line_name("l");
            first.set_quest_line_part("p");
            first.set_description("d");
            // Three zero lengths follow the id 0800. They are strings that are present but empty,
            // so the expected entry sets them explicitly instead of leaving them out.
            auto& second = *tracked.add_tracked_questflags();
            second.set_questflag_id(8);
            second.set_quest_line_name("");
            second.set_quest_line_part("");
            second.set_description("");
        } },
});

TEST(QuestMessages, QuestLogAndTrackerDecodeTheirBytesExactly)
{
    expectTranslations(questLogAndTrackerDecodeTheirBytesExactlyRows.cases);
}

const TTranslationTable dailyRewardsDecodeTheirBytesExactlyRows({
    { "collection state", "DE 01",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageDailyRewardCollectionState>(
                m, GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE)
                .set_ready_to_pick_up(true);
        } },
    { "fully collectable, streak collected: neither text nor streak values", "E2 01 10000000 02 00 00 0700",
        [](GameserverMessage& m) {
            // Collectability 00 is followed directly by streak state 00 and the length, so the
            // expected message has nothing beyond the shared fields.
            expectRewardWall(m, DAILY_REWARD_FULLY_COLLECTABLE, DAILY_REWARD_STREAK_ALREADY_COLLECTED);
        } },
    { "a streak that expired needs jokers", "E2 01 10000000 02 01 0100 74 01 0300 0700",
        [](GameserverMessage& m) {
            // Collectability 01 brings the text 0100 74, and streak state 01 brings a 16-bit joker
            // count, 0300, but no expiry time.
            auto& wall = expectRewardWall(m, DAILY_REWARD_PARTIAL_COLLECTABLE, DAILY_REWARD_STREAK_EXPIRED);
            wall.set_collectability_text("t");
            wall.set_jokers_needed(3);
        } },
    { "a running streak expires", "E2 01 10000000 02 02 0100 74 02 20000000 0300 0700",
        [](GameserverMessage& m) {
            // Streak state 02 puts a 32-bit expiry time, 20000000 for 32, in front of the joker
            // count.
            auto& wall = expectRewardWall(m, DAILY_REWARD_NOT_COLLECTABLE, DAILY_REWARD_STREAK_RUNNING);
            wall.set_collectability_text("t");
            wall.set_streak_expiry_time(32);
            wall.set_jokers_needed(3);
        } },
    { "close the reward wall", "E3",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCloseRewardWall>(m, GAMESERVER_MESSAGE_TYPE_CLOSEREWARDWALL);
        } },
    { "rewards: picked objects carry their type id only; wildcards and boosts are summed, unknown entries skipped",
        "E4 02 "
        "01 02 01 B90B 0100 61 0A000000 "
        "02 05 02 02 02 03 03 1E00 07 01 BD0B 0100 62 04 "
        "02 00 "
        "02 00 "
        "01 0100 72 03 05",
        [](GameserverMessage& m) {
            // The leading 02 counts reward sets, and each set holds a free reward followed by a
            // premium one. A reward starts with its kind: 01 lets the player pick, 02 is fixed.
            auto& basic = expectPayload<GameserverMessageDailyRewardBasic>(m, GAMESERVER_MESSAGE_TYPE_DAILYREWARDBASIC);
            auto& first = *basic.add_reward_sets();
            auto& pick = *first.mutable_free_reward();
            pick.set_items_type(DAILY_REWARD_PICK_ITEMS);
            pick.set_pick_count(2);
            auto& picked = *pick.add_objects();
            // B90B is followed at once by the name length. In the looted object row further down
            // the same type has a count byte after it, so reading this one as a full object would
            // shift all that follows.
            picked.mutable_object()->set_type_id(CumulativeType);
            picked.set_name("a");
            picked.set_weight(10);
            // The five entries are 02 02, 02 03, 03 1E00, 07 and 01 BD0B 0100 62 04. The two
            // wildcard entries add up to 5, the boost is 30, the lone 07 leaves no trace in the
            // result, and the last is the object with count 4.
            auto& fixed = *first.mutable_premium_reward();
            fixed.set_items_type(DAILY_REWARD_FIXED_ITEMS);
            auto& object = *fixed.add_objects();
            object.mutable_object()->set_type_id(UpgradeableType);
            object.set_name("b");
            object.set_count(4);
            fixed.set_prey_wildcards(5);
            fixed.set_xp_boost(30);
            auto& second = *basic.add_reward_sets();
            // Both rewards of the second set are 02 00, fixed with no entries. The sums are still
            // written as zero, so the expected message has to set them too.
            for (DailyReward* empty : { second.mutable_free_reward(), second.mutable_premium_reward() }) {
                empty->set_items_type(DAILY_REWARD_FIXED_ITEMS);
                empty->set_prey_wildcards(0);
                empty->set_xp_boost(0);
            }
            auto& bonus = *basic.add_resting_area_bonuses();
            bonus.set_name("r");
            bonus.set_reward_streak_length(3);
            basic.set_streak_bonus_threshold(5);
        } },
    { "reward history", "E5 01 10000000 02 0100 64 0300",
        [](GameserverMessage& m) {
            auto& entry = *expectPayload<GameserverMessageDailyRewardHistory>(
                m, GAMESERVER_MESSAGE_TYPE_DAILYREWARDHISTORY).add_entries();
            entry.set_timestamp(16);
            entry.set_kind(DAILY_REWARD_HISTORY_GAINJOKER);
            entry.set_description("d");
            entry.set_new_reward_streak_length(3);
        } },
});

TEST(QuestMessages, DailyRewardsDecodeTheirBytesExactly)
{
    expectTranslations(dailyRewardsDecodeTheirBytesExactlyRows.cases);
}

const TTranslationTable huntingTrackersDecodeTheirBytesExactlyRows([] {
    // Four 64-bit numbers, 1 to 4, for gain, waste, damage and healing in that order. Distinct
    // values expose a swap.
    const std::string memberValues = "0100000000000000 0200000000000000 0300000000000000 0400000000000000 ";
    return std::vector<TTranslationCase> {
        { "party hunt with member names",
            "2B 10000000 05000000 01 01 05000000 01 " + memberValues + "01 01 05000000 0100 61",
            [](GameserverMessage& m) {
                auto& party
                    = expectPayload<GameserverMessagePartyHuntAnalyser>(m, GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER);
                party.set_session_duration(16);
                party.set_leader_id(5);
                party.set_loot_price_type(PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
                auto& member = *party.add_member_stats();
                member.set_character_id(5);
                member.set_is_in_party(true);
                member.set_gain(1);
                member.set_waste(2);
                member.set_damage(3);
                member.set_healing(4);
                // The names form a second list after the member values, behind a byte that says
                // whether it is there. Entries are tied to members by character id, 5 in both
                // lists.
                auto& name = *party.add_member_names();
                name.set_character_id(5);
                name.set_name("a");
            } },
        { "party hunt without member names", "2B 10000000 05000000 00 00 00",
            [](GameserverMessage& m) {
                auto& party
                    = expectPayload<GameserverMessagePartyHuntAnalyser>(m, GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER);
                party.set_session_duration(16);
                party.set_leader_id(5);
                party.set_loot_price_type(PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
            } },
        { "bestiary tracker", "B9 01 0500 0A000000 0100 0200 0300 01",
            [](GameserverMessage& m) {
                auto& race = *expectPayload<GameserverMessageBestiaryTracker>(
                    m, GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER).add_tracked_races();
                race.set_race_id(5);
                race.set_kill_count(10);
                race.set_kills_for_details1(1);
                race.set_kills_for_details2(2);
                race.set_kills_for_details3(3);
                race.set_fully_unlocked(true);
            } },
        { "boss tracking keeps the low 32 bits", "BD 0100 05000000 0A00000001000000",
            [](GameserverMessage& m) {
                auto& boss = *expectPayload<GameserverMessageBossTracking>(m, GAMESERVER_MESSAGE_TYPE_BOSSTRACKING)
                                  .add_tracked_bosses();
                boss.set_race_id(5);
                // The 64-bit value is 0x10000000A. Its low half is 10 and the set bit above it is
                // dropped.
                boss.set_cooldown_end(10);
            } },
        { "healing is five bytes", "CC 00 64000000",
            [](GameserverMessage& m) { expectImpact(m, IMPACTMESSAGE_HEALING); } },
        { "damage done adds the damage type", "CC 01 64000000 01",
            [](GameserverMessage& m) { expectImpact(m, IMPACTMESSAGE_DAMAGE_DONE).set_damage_type(TYPE_FIRE); } },
        { "damage taken adds its source", "CC 02 64000000 03 0100 73",
            [](GameserverMessage& m) {
                auto& impact = expectImpact(m, IMPACTMESSAGE_DAMAGE_TAKEN);
                impact.set_damage_type(TYPE_ENERGY);
                impact.set_source_name("s");
            } },
        { "an object wasted", "CE 6400",
            [](GameserverMessage& m) {
                expectPayload<GameserverMessageItemWasted>(m, GAMESERVER_MESSAGE_TYPE_ITEMWASTED).set_object_type_id(100);
            } },
        { "an object looted", "CF B90B 03 0100 61",
            [](GameserverMessage& m) {
                auto& looted = expectPayload<GameserverMessageItemLooted>(m, GAMESERVER_MESSAGE_TYPE_ITEMLOOTED);
                looted.mutable_object()->set_type_id(CumulativeType);
                looted.mutable_object()->MutableExtension(cumulative_object)->set_count(3);
                looted.set_object_name("a");
            } },
        { "a kill with its loot", "D1 0300 410042 0000 6400 01 B90B 02",
            [](GameserverMessage& m) {
                auto& kill = expectPayload<GameserverMessageKillTracking>(m, GAMESERVER_MESSAGE_TYPE_KILLTRACKING);
                // The length is 3 and the bytes are 41 00 42, yet the expected name is "A": the
                // text ends at the zero byte, while all three bytes are consumed so that the
                // outfit after them is read from the right place.
                kill.mutable_creature()->set_name("A");
                kill.mutable_creature()->mutable_outfit()->set_object_type_id(100);
                auto& loot = *kill.add_objects();
                loot.set_type_id(CumulativeType);
                loot.MutableExtension(cumulative_object)->set_count(2);
            } },
    };
}());

TEST(QuestMessages, HuntingTrackersDecodeTheirBytesExactly)
{
    expectTranslations(huntingTrackersDecodeTheirBytesExactlyRows.cases);
}

TEST(QuestMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    // The count says 2 but one entry of 4 + 8 = 12 bytes follows. Two would need 24, so the count
    // itself is refused, even though the first entry would fit. Opcode 189 is BD.
    expectMalformed({
        { "more bosses than bytes", "BD 0200 05000000 0A00000001000000",
            "GAMESERVER_MESSAGE_TYPE_BOSSTRACKING (opcode 189): 2 entries of at least 12 bytes do not fit in the 12 "
            "bytes left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
