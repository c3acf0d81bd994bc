/*
 * Checks that hex-written server messages about the bestiary, the cyclopedia map and houses
 * translate into the expected protobuf messages. A table row holds a title, the bytes starting
 * with the opcode, and a lambda that fills the expected message; the TEST bodies hand the rows to
 * expectTranslations. The race rows join shared byte blocks and call expectRace, so bytes and
 * expected fields grow together by unlock grade. The last test feeds a list count that cannot fit
 * and gives the error expected for it. Numbers are little-endian, so 6400 is 100, and a string is
 * a two-byte length followed by its characters.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_bestiary.pb.h"
#include "protobuf/server_cyclopedia_map.pb.h"
#include "protobuf/server_houses.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// The blocks of a race's description, one per unlock grade.
const std::string RaceKills = "0100 0100 61 %1 0A000000 0100 0200 0300 ";
// Difficulty 5, rarity 3, then a loot count of 2. The first item has type 100, rarity 2, the event
// flag, the name "l" (6C) and drop count 1. The second has type 0 and stops after its rarity and
// event flag.
const std::string RaceLoot = "05 03 02 6400 02 01 0100 6C 01 0000 00 00 ";
// Five bonus points, ranged, spellcaster, 100 hitpoints, 200 experience, speed 220 and armor 10.
// The last five bytes are a decimal number: 02 gives the decimals, and 95000080 reads as
// 0x80000095, which less 0x7FFFFFFF is 150, so the mitigation is 150 / 100 = 1.5.
const std::string RaceCombat = "0500 01 01 64000000 C8000000 DC00 0A00 02 95000080 ";
// One resistance, counted in one byte, with the signed percentage F6FF = -10, then one location,
// counted in two bytes, named "h" (68).
const std::string RaceHabitat = "01 01 F6FF 0100 0100 68 ";

// Joins the opcode, the kill block and the caller's further blocks. Nothing here ties the blocks
// to the grade, so the caller must pass the matching ones in order: grade 2 needs RaceLoot +
// RaceCombat.
std::string raceHex(int grade, const std::string& blocks)
{
    // The grade has to fill exactly one byte, so it is written in base 16 and padded to two
    // digits: 4 becomes 04.
    return "D7 " + QString::fromStdString(RaceKills).arg(grade, 2, 16, QChar('0')).toStdString() + blocks;
}

// Fills the race's fields up to the given unlock grade.
GameserverMessageMonsterCyclopediaRace& expectRace(GameserverMessage& m, int grade)
{
    // The reference is returned at the end, so a row can go on to add what only its own grade has,
    // as the grade 4 rows do.
    auto& race
        = expectPayload<GameserverMessageMonsterCyclopediaRace>(m, GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_RACE);
    race.set_race_id(1);
    race.set_classification_name("a");
    race.set_unlock_grade(static_cast<EMonsterUnlock>(grade));
    race.set_kill_count(10);
    race.set_kills_for_details1(1);
    race.set_kills_for_details2(2);
    race.set_kills_for_full_unlock(3);
    // The thresholds are cumulative: a higher grade keeps everything the lower ones set. The
    // enumerator names lag the number by one, as grade 2 is the first to reach
    // MONSTER_UNLOCK_DETAIL_GRADE1 and grade 3 the first to reach MONSTER_UNLOCK_DETAIL_GRADE2.
    if (grade >= MONSTER_UNLOCK_ONE_OR_MORE) {
        race.set_difficulty(MONSTER_DIFFICULTY_CHALLENGING);
        race.set_rarity(MONSTER_RARITY_VERYRARE);
        auto& seen = *race.add_loot();
        seen.set_type_id(100);
        seen.set_rarity(LOOT_RARITY_SEMIRARE);
        seen.set_special_event_only(true);
        seen.set_name("l");
        seen.set_drop_count(LOOT_DROP_SEVERAL);
        // Name and drop count stay unset here, because the record of an unseen item has no bytes
        // for them.
        auto& unseen = *race.add_loot();
        unseen.set_type_id(0);
        unseen.set_rarity(LOOT_RARITY_COMMON);
        unseen.set_special_event_only(false);
    }
    if (grade >= MONSTER_UNLOCK_DETAIL_GRADE1) {
        race.set_bonus_points_on_unlock(5);
        race.set_attack_range(MONSTER_ATTACK_RANGE_RANGED);
        race.set_is_spellcaster(true);
        race.set_hitpoints(100);
        race.set_experience(200);
        race.set_speed(220);
        race.set_armor(10);
        // 150 / 100 is exactly 1.5 in binary, so no rounding can disturb the comparison.
        race.set_mitigation(1.5);
    }
    if (grade >= MONSTER_UNLOCK_DETAIL_GRADE2) {
        auto& fire = *race.add_resistances();
        fire.set_damage_type(TYPE_FIRE);
        fire.set_damage_percent(-10);
        race.add_locations("h");
    }
    return race;
}

// Sets up the payload shared by the map rows. They all use opcode DD, and the byte after it is the
// kind that decides which part of the payload gets filled. Called on its own, this leaves the
// payload empty, which is what kinds 11 and 255 expect.
GameserverMessageCyclopediaMapData& expectMapData(GameserverMessage& m)
{
    return expectPayload<GameserverMessageCyclopediaMapData>(m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA);
}

// The table is built during static initialisation, and raceHex runs then. The block strings must
// stay defined above it, because the globals of one source file are constructed from top to
// bottom.
const TTranslationTable bestiaryDecodesItsBytesExactlyRows({
    { "classes", "D5 0100 0100 61 0A00 0500",
        [](GameserverMessage& m) {
            auto& classification = *expectPayload<GameserverMessageMonsterCyclopedia>(
                m, GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA).add_classifications();
            classification.set_name("a");
            classification.set_total_monsters(10);
            classification.set_known_monsters(5);
        } },
    { "the monsters of a class: a rarity only once unlocked", "D6 0100 61 0200 0100 00 0200 04 03",
        [](GameserverMessage& m) {
            auto& monsters = expectPayload<GameserverMessageMonsterCyclopediaMonsters>(
                m, GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS);
            monsters.set_classification_name("a");
            // State 00 ends this record, so the following 0200 is already the id of the second
            // race. That one has state 04, and only then does a rarity byte, 03, follow.
            auto& unknown = *monsters.add_races();
            unknown.set_race_id(1);
            unknown.set_unlock_state(MONSTER_UNLOCK_UNKOWN);
            auto& known = *monsters.add_races();
            known.set_race_id(2);
            known.set_unlock_state(MONSTER_UNLOCK_DETAIL_GRADE3);
            known.set_rarity(MONSTER_RARITY_VERYRARE);
        } },
    { "race of grade 0: the kills only", raceHex(0, ""), [](GameserverMessage& m) { expectRace(m, 0); } },
    { "race of grade 1: difficulty, rarity and loot, unseen loot is four bytes", raceHex(1, RaceLoot),
        [](GameserverMessage& m) { expectRace(m, 1); } },
    { "race of grade 2: the combat values", raceHex(2, RaceLoot + RaceCombat),
        [](GameserverMessage& m) { expectRace(m, 2); } },
    { "race of grade 3: resistances and locations", raceHex(3, RaceLoot + RaceCombat + RaceHabitat),
        [](GameserverMessage& m) { expectRace(m, 3); } },
    { "race of grade 4 with its bonus effect", raceHex(4, RaceLoot + RaceCombat + RaceHabitat + "01 02 2C010000"),
        [](GameserverMessage& m) {
            // After the habitat block, 01 announces an effect, 02 is its id and 2C010000 its cost
            // of 300. No race id is sent with the assignment, so it stays unset. In the rows
            // without an effect the flag is 00, and a single byte for can_assign_bonus_effect
            // follows instead.
            auto& effect = *expectRace(m, 4).mutable_bonus_effect();
            effect.set_id(2);
            effect.mutable_assignment()->set_unassign_cost(300);
        } },
    { "race of grade 4 without a bonus effect", raceHex(4, RaceLoot + RaceCombat + RaceHabitat + "00 01"),
        [](GameserverMessage& m) { expectRace(m, 4).set_can_assign_bonus_effect(true); } },
    // A grade beyond the declared ones ends the message nowhere before the end, as the last one does.
    { "race of undeclared grade 5: every block", raceHex(5, RaceLoot + RaceCombat + RaceHabitat + "00 01"),
        [](GameserverMessage& m) { expectRace(m, 5).set_can_assign_bonus_effect(true); } },
    { "bonus effects: 255 leaves the remaining assignments absent",
        "D8 FBFFFFFF 02 01 0100 61 0100 64 00 6400 01 01 0500 2C010000 02 0000 0000 02 0000 00 00 FF 0100 0500",
        [](GameserverMessage& m) {
            auto& effects = expectPayload<GameserverMessageMonsterCyclopediaBonusEffects>(
                m, GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS);
            effects.set_bonus_points(-5);
            auto& assigned = *effects.add_bonus_effects();
            assigned.set_id(1);
            assigned.set_name("a");
            assigned.set_description("d");
            assigned.set_bonus_type(MONSTER_BONUS_TYPE_OFFENSIVE);
            assigned.set_unlock_price(100);
            assigned.set_unlocked(true);
            // The flag 01 after the unlocked byte brings race id 5 and the cost 300. The second
            // effect has 00 there and its record ends, so mutable_assignment() must not be called
            // on it: the call alone would mark an assignment as present.
            assigned.mutable_assignment()->set_race_id(5);
            assigned.mutable_assignment()->set_unassign_cost(300);
            auto& free = *effects.add_bonus_effects();
            free.set_id(2);
            free.set_name("");
            free.set_description("");
            free.set_bonus_type(MONSTER_BONUS_TYPE_PASSIVE);
            free.set_unlock_price(0);
            free.set_unlocked(false);
            // The byte FF just before this list takes the place of the remaining count, so
            // remaining_assignable_effects is left unset instead of becoming 255.
            effects.add_fully_unlocked_race_ids(5);
        } },
    { "bonus effects: 0 remaining assignments is stored", "D8 00000000 00 00 0000",
        [](GameserverMessage& m) {
            auto& effects = expectPayload<GameserverMessageMonsterCyclopediaBonusEffects>(
                m, GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS);
            effects.set_bonus_points(0);
            // Set explicitly, because a stored 0 is a different result from the absent field in
            // the row above.
            effects.set_remaining_assignable_effects(0);
        } },
    { "new details", "D9 0700",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageMonsterCyclopediaNewDetails>(
                m, GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_NEWDETAILS)
                .set_race_id(7);
        } },
});

TEST(CyclopediaMessages, BestiaryDecodesItsBytesExactly)
{
    expectTranslations(bestiaryDecodesItsBytesExactlyRows.cases);
}

const TTranslationTable mapDataDecodesEveryKindExactlyRows({
    { "static marker", "DD 00 6400 6500 07 03 0100 64",
        [](GameserverMessage& m) {
            // 6400 6500 07 is the position 100, 101, 7. Positions in this table all have this
            // form: two bytes each for x and y, one for z.
            auto& marker = *expectMapData(m).mutable_static_marker();
            setCoordinate(*marker.mutable_position(), 100, 101, 7);
            marker.set_icon(3);
            marker.set_description("d");
        } },
    { "area unlock", "DD 01 0100 0500 02 32 0100 0700 0100 0800",
        [](GameserverMessage& m) {
            auto& unlock = *expectMapData(m).mutable_area_unlock();
            auto& area = *unlock.add_unlocked_areas();
            area.set_area_id(5);
            area.set_explore_grade(EXPLORE_GRADE_TWO);
            // The byte 32 is 50, a percentage that is stored as the fraction 0.5.
            area.set_explored_fraction(50 / 100.0f);
            // Completed and unlockable sub-areas are separate lists, each with its own two-byte
            // count. Their ids differ, 7 and 8, so swapped lists would not match.
            unlock.add_completed_subarea_ids(7);
            unlock.add_unlockable_subarea_ids(8);
        } },
    { "raid", "DD 02 6400 6500 07 01",
        [](GameserverMessage& m) {
            auto& raid = *expectMapData(m).mutable_raid();
            setCoordinate(*raid.mutable_position(), 100, 101, 7);
            raid.set_change(RAID_CHANGE_REMOVE);
        } },
    { "an imminent raid in an area", "DD 03 0500 02",
        [](GameserverMessage& m) {
            auto& raid = *expectMapData(m).mutable_imminent_raid();
            // Kinds 03 and 04 fill the same record and are told apart only by the id that is set:
            // area_id for 03, subarea_id for 04 in the next row.
            raid.set_area_id(5);
            raid.set_warning_level(2);
        } },
    { "an imminent raid in a sub-area, the same record", "DD 04 0600 03",
        [](GameserverMessage& m) {
            auto& raid = *expectMapData(m).mutable_imminent_raid();
            raid.set_subarea_id(6);
            raid.set_warning_level(3);
        } },
    { "viewpoints", "DD 05 0700 03 01 6400 6500 07 01",
        [](GameserverMessage& m) {
            auto& viewpoints = *expectMapData(m).mutable_viewpoints();
            viewpoints.set_subarea_id(7);
            // The figure 3 is a value of its own and not the length of the list; the next byte,
            // 01, counts the positions that follow.
            viewpoints.set_viewpoint_count(3);
            auto& found = *viewpoints.add_viewpoints();
            setCoordinate(*found.mutable_position(), 100, 101, 7);
            found.set_viewpoint_type(VIEWPOINT_TYPE_REACHED);
        } },
    { "a passage", "DD 06 6400 6500 07 02 0100 0200",
        [](GameserverMessage& m) {
            // No count of passages precedes the position, so this message adds one entry to the
            // repeated field. The 02 after the position counts the reachable sub-areas.
            auto& passage = *expectMapData(m).add_passages();
            setCoordinate(*passage.mutable_position(), 100, 101, 7);
            passage.add_reachable_subarea_ids(1);
            passage.add_reachable_subarea_ids(2);
        } },
    { "the monsters of sub-areas", "DD 07 01 0300 01 0500 01 02",
        [](GameserverMessage& m) {
            // Two nested lists, each with a one-byte count: one sub-area with id 3, holding one
            // race with id 5, the known flag and occurrence 02.
            auto& subArea = *expectMapData(m).add_subarea_monsters();
            subArea.set_subarea_id(3);
            auto& race = *subArea.add_races();
            race.set_race_id(5);
            race.set_known(true);
            race.set_occurrence(MONSTER_OCCURRENCES_IN_VICINITY_DYNAMIC);
        } },
    { "monster knowledge", "DD 08 0500 01",
        [](GameserverMessage& m) {
            auto& knowledge = *expectMapData(m).mutable_monster_knowledge();
            knowledge.set_race_id(5);
            knowledge.set_known(true);
        } },
    { "area donations", "DD 09 E803000000000000 01 0500 01 6400000000000000",
        [](GameserverMessage& m) {
            auto& donations = *expectMapData(m).mutable_area_donations();
            // The threshold takes eight bytes, as does the area value further on, while the area
            // id between them takes two.
            donations.set_donation_threshold(1000);
            auto& donation = *donations.add_area_donations();
            donation.set_area_id(5);
            donation.set_donation_flag(true);
            donation.set_area_value(100);
        } },
    { "the player's area", "DD 0A 0500",
        [](GameserverMessage& m) { expectMapData(m).mutable_player_area()->set_area_id(5); } },
    { "kind 11 ends the message with an empty payload", "DD 0B", [](GameserverMessage& m) { expectMapData(m); } },
    { "kind 255 ends the message with an empty payload", "DD FF", [](GameserverMessage& m) { expectMapData(m); } },
});

TEST(CyclopediaMessages, MapDataDecodesEveryKindExactly)
{
    expectTranslations(mapDataDecodesEveryKindExactlyRows.cases);
}

const TTranslationTable housesDecodeTheirBytesExactlyRows({
    { "a bid with result 0 carries one more byte", "C3 05000000 01 00 01",
        [](GameserverMessage& m) {
            auto& result = expectPayload<GameserverMessageCyclopediaHouseActionResult>(
                m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT);
            result.set_house_id(5);
            result.set_action(HOUSE_ACTION_BID);
            result.set_result(0);
            // This byte is present only for action 01 with result 0. The next two rows each change
            // one of these conditions, and their messages end right after the result.
            result.set_outbid(true);
        } },
    { "a bid with another result does not", "C3 05000000 01 01",
        [](GameserverMessage& m) {
            auto& result = expectPayload<GameserverMessageCyclopediaHouseActionResult>(
                m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT);
            result.set_house_id(5);
            result.set_action(HOUSE_ACTION_BID);
            result.set_result(1);
        } },
    { "another action with result 0 does not", "C3 05000000 02 00",
        [](GameserverMessage& m) {
            auto& result = expectPayload<GameserverMessageCyclopediaHouseActionResult>(
                m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT);
            result.set_house_id(5);
            result.set_action(HOUSE_ACTION_MOVEOUT);
            result.set_result(0);
        } },
    { "static house data", "C6 E8030000 01 02 03 04 05 06 01 07000000 0100 08000000",
        [](GameserverMessage& m) {
            auto& data = expectPayload<GameserverMessageCyclopediaStaticHouseData>(
                m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIASTATICHOUSEDATA);
            // After the four-byte value come six single bytes, three counts and then three limits.
            // The values 1 to 6 are all different, so a swapped pair of fields would show.
            data.set_character_house_value(1000);
            data.set_house_count_all(1);
            data.set_house_count_regular(2);
            data.set_house_count_guildhall(3);
            data.set_house_limit_all(4);
            data.set_house_limit_regular(5);
            data.set_house_limit_guildhall(6);
            // The first list is counted in one byte (01), the second in two (0100); the ids in
            // both take four.
            data.add_linked_house_ids(7);
            data.add_second_linked_house_ids(8);
        } },
    { "current houses in every state",
        "C7 0600 "
        "01000000 01 00 0100 62 01 00 10000000 6400000000000000 C800000000000000 "
        "02000000 01 00 0000 00 03 "
        "03000000 00 01 "
        "04000000 00 02 0100 72 20000000 01 01 02 "
        "05000000 00 03 0100 72 20000000 01 01 02 30000000 0100 6E 01 6400000000000000 01 03 04 05 "
        "06000000 00 04 0100 72 20000000 00 40000000",
        [](GameserverMessage& m) {
            // 0600 counts six houses. Each starts with id, rentable flag and state, and the state
            // decides what follows. The records carry no length, so one byte too many or too few
            // would misplace all the houses after it.
            auto& data = expectPayload<GameserverMessageCyclopediaCurrentHouseData>(
                m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACURRENTHOUSEDATA);
            // Adds a house with its three leading fields and returns it for the fields of its
            // state. The reference stays valid while more houses are added, because protobuf
            // allocates the messages of a repeated field one by one.
            const auto addHouse = [&data](uint32_t id, bool rentable, EHouseState state) -> HouseData& {
                auto& house = *data.add_houses();
                house.set_house_id(id);
                house.set_is_rentable(rentable);
                house.set_state(state);
                return house;
            };
            auto& bidFor = addHouse(1, true, HOUSE_STATE_AUCTIONED);
            bidFor.set_highest_bidder_name("b");
            bidFor.set_own_bid_limit_set(true);
            bidFor.set_bid_disabled_reason(0);
            // 10000000 is 0x10, hence 16; the later times 20, 30 and 40 are 32, 48 and 64 in the
            // same way.
            bidFor.set_auction_end_timestamp(16);
            bidFor.set_highest_bid(100);
            bidFor.set_own_bid_limit(200);
            // With an empty bidder name and no own limit, the record ends after the reason byte
            // 03. End time, highest bid and own limit have no bytes and stay unset.
            auto& noBid = addHouse(2, true, HOUSE_STATE_AUCTIONED);
            noBid.set_highest_bidder_name("");
            noBid.set_own_bid_limit_set(false);
            noBid.set_bid_disabled_reason(3);
            addHouse(3, false, HOUSE_STATE_UNOCCUPIED);
            // Fills the tenancy fields shared by the rented, transfer and move-out states. The two
            // reason bytes exist only when the own-house flag is 01; for house 6 it is 00, and the
            // move-out time follows directly.
            const auto setRented = [](HouseData& house, bool own) {
                house.set_renter_name("r");
                house.set_paid_until_timestamp(32);
                house.set_is_own_house(own);
                if (own) {
                    house.set_move_out_disabled_reason(1);
                    house.set_transfer_disabled_reason(2);
                }
            };
            setRented(addHouse(4, false, HOUSE_STATE_RENTED), true);
            // A pending transfer repeats the rented block and appends its own: time 48, new owner
            // "n", the accepted flag, an eight-byte price, the offered-to-me flag, and the reasons
            // 3, 4 and 5 for accept, reject and cancel.
            auto& transfer = addHouse(5, false, HOUSE_STATE_TRANSFERPENDING);
            setRented(transfer, true);
            transfer.set_transfer_timestamp(48);
            transfer.set_new_owner_name("n");
            transfer.set_has_new_owner_accepted(true);
            transfer.set_transfer_price(100);
            transfer.set_is_house_offered_to_me(true);
            transfer.set_accept_transfer_disabled_reason(3);
            transfer.set_reject_transfer_disabled_reason(4);
            transfer.set_cancel_transfer_disabled_reason(5);
            auto& moveOut = addHouse(6, false, HOUSE_STATE_MOVEOUTPENDING);
            setRented(moveOut, false);
            moveOut.set_move_out_timestamp(64);
        } },
});

TEST(CyclopediaMessages, HousesDecodeTheirBytesExactly)
{
    expectTranslations(housesDecodeTheirBytesExactlyRows.cases);
}

TEST(CyclopediaMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    // The first list claims 2 ids of 4 bytes, 8 in all, but 07000000 0000 leaves only 6. The
    // expected error counts the bytes left right after the count, so the list is refused before an
    // id is read; after one id, 2 bytes would remain. Opcode 198 is C6.
    expectMalformed({
        { "more linked houses than bytes", "C6 E8030000 01 02 03 04 05 06 02 07000000 0000",
            "GAMESERVER_MESSAGE_TYPE_CYCLOPEDIASTATICHOUSEDATA (opcode 198): 2 entries of at least 4 bytes do not fit "
            "in the 6 bytes left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
