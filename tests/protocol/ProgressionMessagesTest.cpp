/*
 * Checks that server messages written as hex decode to the expected protobuf messages for prey,
 * hunting tasks, imbuing, exaltation, bosses, the skill grid and exiva. A row in the three tables
 * pairs a title and its bytes, opcode first, with a lambda that builds the expected message, and
 * the tests pass the tables to expectTranslations. The expect helpers fill in values that several
 * rows share and mirror the hex constants, so bytes and helper must change together. Numbers are
 * little-endian, so 2C01 is 300, and a string follows its two-byte length. The last test covers
 * input that must be refused with an exact error text.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_forge.pb.h"
#include "protobuf/server_imbuing.pb.h"
#include "protobuf/server_prey.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// An XP bonus of 50 at grade 5.
const std::string PreyBonus = "02 3200 05 ";
// Reroll in 10 seconds, then the extension byte.
const std::string PreyTail = "0A000000 ";
// Imbuement 1 "a", "d", "c", icon 7, 16 s, premium, one source "s" (100 x5), 1000 gold, 50 %, 500 gold.
const std::string Imbuement = "01000000 0100 61 0100 64 0100 63 0700 10000000 01 01 6400 0100 73 0500 E8030000 32 F4010000 ";

// Fills in what the prey data rows have in common: slot 1 from the byte after the opcode, the
// state, and the two values at the end of the row. The 10 seconds mirror PreyTail, so a new value
// there needs the same change here and in expectHuntingTask. The payload is returned by reference
// so that a row can add the fields its state carries.
GameserverMessagePreyData& expectPrey(GameserverMessage& m, EPreyState state, EPreyExtendType extension)
{
    auto& prey = expectPayload<GameserverMessagePreyData>(m, GAMESERVER_MESSAGE_TYPE_PREYDATA);
    prey.set_slot_index(1);
    prey.set_state(state);
    prey.set_seconds_until_free_list_reroll(10);
    prey.set_auto_extend_type(extension);
    return prey;
}

// The expected side of PreyBonus: 02 is the XP bonus, 3200 is 0x0032 = 50, and 05 is the grade.
// Rows whose state carries no bonus must not call it.
void expectPreyBonus(GameserverMessagePreyData& prey)
{
    prey.set_bonus_type(PREY_BONUS_XP_BONUS);
    prey.set_bonus_value(50);
    prey.set_bonus_grade(5);
}

// The expected side of the Imbuement constant, used twice in the dialog row: once for an occupied
// slot and once for the list of available imbuements. Both uses append the same bytes, so one
// change to the constant affects both.
void expectImbuement(ImbuementData& imbuement)
{
    imbuement.set_imbuement_id(1);
    imbuement.set_name("a");
    imbuement.set_description("d");
    imbuement.set_category("c");
    imbuement.set_icon_id(7);
    imbuement.set_duration(16);
    imbuement.set_premium_only(true);
    // On the wire the name sits between the two numbers of a source: 6400 is type 100, then "s",
    // then 0500 is count 5. In the message the type and the count go into the nested object, while
    // the name belongs to the source itself.
    auto& source = *imbuement.add_astral_sources();
    source.mutable_object()->set_type_id(100);
    source.set_name("s");
    source.mutable_object()->set_count(5);
    imbuement.set_gold_cost(1000);
    imbuement.set_success_rate(50);
    imbuement.set_protection_gold_cost(500);
}

// Same idea as expectPrey, for opcode BB. These rows end right after the four reroll bytes of
// PreyTail, with no extension byte, which is why there is no extension parameter.
GameserverMessagePreyHuntingTaskData& expectHuntingTask(GameserverMessage& m, EPreyHuntingTaskState state)
{
    auto& task = expectPayload<GameserverMessagePreyHuntingTaskData>(m, GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
    task.set_slot_index(1);
    task.set_state(state);
    task.set_seconds_until_free_list_reroll(10);
    return task;
}

// Covers the start that the result rows share: 8A, action 00 for fuse, 01 for success, the two
// objects, then the bonus byte. Tiers are left to the caller, because type 100 has no tier byte in
// these rows while UpgradeableType (BD0B) has one. What follows the bonus byte depends on its
// value, so the rows add that through the returned reference.
GameserverMessageExaltationResult& expectExaltation(
    GameserverMessage& m, uint32_t inputType, uint32_t resultType, EExaltationFusionBonus bonus)
{
    auto& result = expectPayload<GameserverMessageExaltationResult>(m, GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT);
    result.set_action(EXALTATION_ACTION_FUSE);
    result.set_success(true);
    result.mutable_input_object()->set_type_id(inputType);
    result.mutable_result_object()->set_type_id(resultType);
    result.set_fusion_bonus(bonus);
    return result;
}

// The rows splice in PreyBonus and PreyTail while this table is being constructed. Objects at
// namespace scope in one source file are initialised from top to bottom, so those strings must
// stay defined above the table.
const TTranslationTable preyAndHuntingTasksDecodeTheirBytesExactlyRows({
    { "a locked slot names how to unlock it", "E8 01 00 01 " + PreyTail + "00",
        [](GameserverMessage& m) {
            // After state 00 comes one byte for the unlock option, here 01 for the store, and then
            // the common tail.
            expectPrey(m, PREY_STATE_LOCKED, PREY_NOT_EXTENDING).set_unlock_option(PREY_ONLOCK_OPTION_STORE);
        } },
    { "an active slot: one creature cut at its NUL, the bonus and the time left",
        "E8 01 02 0300 410042 8000 00000000 00 " + PreyBonus + "2C01 " + PreyTail + "01",
        [](GameserverMessage& m) {
            // The name has length 3 and holds the bytes 41 00 42, yet the expected name is just
            // "A". The length still decides how far to read: stopping at the NUL would leave 42
            // behind and shift the outfit id 8000 (128) and what comes after it.
            auto& prey = expectPrey(m, PREY_STATE_ACTIVE, PREY_AUTO_BONUS_REROLL);
            auto& monster = *prey.add_monsters();
            monster.set_name("A");
            monster.mutable_outfit()->set_outfit_id(128);
            expectPreyBonus(prey);
            // 2C01 is 0x012C = 300. It has two bytes and sits between the bonus and the tail,
            // whereas the reroll time in the tail has four.
            prey.set_seconds_left(300);
        } },
    { "changing the creature from the grid: the bonus, then the creatures",
        "E8 01 04 " + PreyBonus + "01 0100 61 0000 6400 " + PreyTail + "02",
        [](GameserverMessage& m) {
            // State 04 puts the bonus ahead of the creatures, the reverse of the active slot
            // above. The creature count is a single byte here.
            auto& prey = expectPrey(m, PREY_STATE_GRID_SELECTION_CHANGE_MONSTER, PREY_LOCK_PREY);
            expectPreyBonus(prey);
            auto& monster = *prey.add_monsters();
            monster.set_name("a");
            // An outfit id of 0000 means an object type follows instead of the outfit details:
            // 6400 is type 100. Compare the active slot, where the non-zero id 8000 is followed by
            // five more bytes.
            monster.mutable_outfit()->set_object_type_id(100);
        } },
    { "changing the creature from the bestiary: the bonus, then race ids",
        "E8 01 06 " + PreyBonus + "0200 0100 0200 " + PreyTail + "00",
        [](GameserverMessage& m) {
            // The race ids come after a two-byte count (0200), unlike the one-byte count of the
            // grid states. The two empty selection rows below pin the same difference: 00 for the
            // grid, 0000 for the bestiary.
            auto& prey = expectPrey(m, PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER, PREY_NOT_EXTENDING);
            expectPreyBonus(prey);
            prey.add_race_ids(1);
            prey.add_race_ids(2);
        } },
    { "an inactive slot", "E8 01 01 " + PreyTail + "00",
        [](GameserverMessage& m) { expectPrey(m, PREY_STATE_INACTIVE, PREY_NOT_EXTENDING); } },
    { "an empty grid", "E8 01 03 00 " + PreyTail + "00",
        [](GameserverMessage& m) { expectPrey(m, PREY_STATE_GRID_SELECTION, PREY_NOT_EXTENDING); } },
    { "an empty bestiary selection", "E8 01 05 0000 " + PreyTail + "00",
        [](GameserverMessage& m) { expectPrey(m, PREY_STATE_BESTIARY_SELECTION, PREY_NOT_EXTENDING); } },
    { "time left", "E7 01 2C01",
        [](GameserverMessage& m) {
            auto& left = expectPayload<GameserverMessagePreyTimeLeft>(m, GAMESERVER_MESSAGE_TYPE_PREYTIMELEFT);
            left.set_slot_index(1);
            left.set_seconds_left(300);
        } },
    { "prices", "E9 E8030000 01 02 03000000 04000000 05 06",
        [](GameserverMessage& m) {
            // The field widths are mixed: 1000, 3 and 4 take four bytes, while 1, 2, 5 and 6 take
            // one. The distinct values make a swapped or wrongly sized field show up.
            auto& prices = expectPayload<GameserverMessagePreyPrices>(m, GAMESERVER_MESSAGE_TYPE_PREYPRICES);
            prices.set_list_reroll_price(1000);
            prices.set_bonus_reroll_price(1);
            prices.set_choose_prey_price(2);
            prices.set_hunting_task_list_reroll_price(3);
            prices.set_hunting_task_cancel_price(4);
            prices.set_hunting_task_race_selection_price(5);
            prices.set_hunting_task_reward_reroll_price(6);
        } },
    { "hunting task base data", "BA 0100 0500 03 01 04 02 0A00 0100 1400 0200",
        [](GameserverMessage& m) {
            // Two lists follow each other with different count widths: 0100 announces one race (id
            // 5, difficulty byte 03), then 01 announces one reward rating.
            auto& base = expectPayload<GameserverMessagePreyHuntingTaskBaseData>(
                m, GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASKS_BASE_DATA);
            auto& race = *base.add_races();
            race.set_race_id(5);
            race.set_difficulty(MONSTER_DIFFICULTY_MEDIUM);
            // The rating reads 04 for hard, 02 for the rating, then two pairs of two-byte numbers:
            // 0A00 0100 is 10 kills for reward 1 in the small hunt, and 1400 0200 is 20 for reward
            // 2 in the big one.
            auto& rating = *base.add_reward_ratings();
            rating.set_difficulty(MONSTER_DIFFICULTY_HARD);
            rating.set_reward_rating(2);
            rating.mutable_small_hunt()->set_amount(10);
            rating.mutable_small_hunt()->set_reward(1);
            rating.mutable_big_hunt()->set_amount(20);
            rating.mutable_big_hunt()->set_reward(2);
        } },
    { "a locked hunting task", "BB 01 00 01 " + PreyTail,
        [](GameserverMessage& m) {
            expectHuntingTask(m, PREY_HUNTING_TASK_STATE_LOCKED).set_unlock_option(PREY_ONLOCK_OPTION_STORE);
        } },
    { "a hunting task selection", "BB 01 02 0100 0500 01 " + PreyTail,
        [](GameserverMessage& m) {
            // A two-byte count leads the list, and a race is three bytes: 0500 for id 5 and 01 for
            // the unlocked flag.
            auto& race = *expectHuntingTask(m, PREY_HUNTING_TASK_STATE_SELECTION_GRID).add_races();
            race.set_race_id(5);
            race.set_big_hunt_unlocked(true);
        } },
    { "a running hunting task: hunted after the amount to hunt", "BB 01 04 0500 01 6400 0A00 03 " + PreyTail,
        [](GameserverMessage& m) {
            // A running task has exactly one race and sends no count for it. The single flag after
            // the id, 01, goes to the big hunt being selected on the task, so the race's own
            // unlocked flag is expected to be false.
            auto& task = expectHuntingTask(m, PREY_HUNTING_TASK_STATE_RUNNING);
            auto& race = *task.add_races();
            race.set_race_id(5);
            race.set_big_hunt_unlocked(false);
            task.set_big_hunt_selected(true);
            // Both amounts are two bytes wide, so only their order tells them apart: 6400 (100) is
            // the goal and 0A00 (10) the progress.
            task.set_amount_to_hunt(100);
            task.set_amount_hunted(10);
            task.set_reward_rating(3);
        } },
    { "an exhausted hunting task", "BB 01 01 " + PreyTail,
        [](GameserverMessage& m) { expectHuntingTask(m, PREY_HUNTING_TASK_STATE_EXHAUSTED); } },
});

TEST(ProgressionMessages, PreyAndHuntingTasksDecodeTheirBytesExactly)
{
    expectTranslations(preyAndHuntingTasksDecodeTheirBytesExactlyRows.cases);
}

const TTranslationTable imbuingAndExaltationDecodeTheirBytesExactlyRows({
    { "imbuement durations: an empty and an occupied slot", "5D 01 05 6400 02 00 01 0100 61 0700 10000000 01",
        [](GameserverMessage& m) {
            // One item in position 05, type 100 without a tier byte, then 02 slots. The empty slot
            // is the single byte 00, and the next slot starts right after it.
            auto& item = *expectPayload<GameserverMessageImbuementDurations>(
                m, GAMESERVER_MESSAGE_TYPE_IMBUEMENTDURATIONS).add_items();
            item.set_inventory_position(INVENTORY_POSITION_RIGHT_HAND);
            item.mutable_object()->set_type_id(100);
            item.add_imbuements()->set_occupied(false);
            auto& occupied = *item.add_imbuements();
            occupied.set_occupied(true);
            occupied.set_name("a");
            occupied.set_icon_id(7);
            occupied.set_remaining_duration(16);
            occupied.set_flag(true);
        } },
    { "imbuing dialog: a tier for the upgradeable type, a four-byte count last",
        "EB BD0B 02 02 00 01 " + Imbuement + "20000000 30000000 0100 " + Imbuement + "01000000 6400 0500",
        [](GameserverMessage& m) {
            // BD0B is UpgradeableType, so a tier byte (02) comes before the slot count. Read
            // without it, the tier would be taken for the count.
            auto& dialog = expectPayload<GameserverMessageImbuingDialogRefresh>(
                m, GAMESERVER_MESSAGE_TYPE_IMBUINGDIALOGREFRESH);
            dialog.set_object_type_id(UpgradeableType);
            dialog.set_object_tier(2);
            dialog.add_imbuement_slots()->set_occupied(false);
            auto& slot = *dialog.add_imbuement_slots();
            slot.set_occupied(true);
            expectImbuement(*slot.mutable_imbuement());
            // The remaining duration (20000000, 32) and the clearing cost (30000000, 48) follow
            // the imbuement of an occupied slot. The available imbuement further on has neither,
            // which is why expectImbuement does not set them.
            slot.set_remaining_duration(32);
            slot.set_clearing_gold_cost(48);
            expectImbuement(*dialog.add_available_imbuements());
            // The owned sources are counted in four bytes (01000000), while the slots use one byte
            // and the available imbuements two. An entry is four bytes, type and count, with no
            // name.
            auto& source = *dialog.add_owned_astral_sources();
            source.set_type_id(100);
            source.set_count(5);
        } },
    { "exaltation base data: two groups of three flatten to six costs",
        "86 02 01 03 00 0A00000000000000 01 0B00000000000000 02 0C00000000000000 "
        "02 03 00 0D00000000000000 01 0E00000000000000 02 0F00000000000000 01 02 03 04 05 06 07 08 09 0A 0B",
        [](GameserverMessage& m) {
            auto& base = expectPayload<GameserverMessageExaltationBaseData>(
                m, GAMESERVER_MESSAGE_TYPE_EXALTATIONBASEDATA);
            // The wire nests the tiers in a group per classification, but the message holds one
            // flat list, so the classification is repeated on each cost. The loops must run in
            // wire order, with the classification outside and the tier inside.
            for (uint32_t key = 1; key <= 2; ++key)
                for (uint32_t tier = 0; tier < 3; ++tier) {
                    auto& cost = *base.add_gold_costs();
                    cost.set_classification(key);
                    cost.set_tier(tier);
                    // Reproduces the eight-byte costs 0A to 0F: classification 1, tier 0 gives 10
                    // + 0 + 0 = 10 (0A), and classification 2, tier 2 gives 10 + 3 + 2 = 15 (0F).
                    cost.set_gold_cost(10 + (key - 1) * 3 + tier);
                }
            // The eleven values from here on are single bytes, 01 to 0B, in wire order. Being
            // distinct, they reveal any two fields that trade places.
            base.set_dust_per_sliver(1);
            base.set_slivers_per_conversion(2);
            base.set_slivers_per_core(3);
            base.set_dust_limit_cost_offset(4);
            base.set_current_dust_limit(5);
            base.set_maximum_dust_limit(6);
            base.set_fusion_dust_cost(7);
            base.set_transfer_dust_cost(8);
            base.set_fusion_success_chance(9);
            base.set_fusion_success_chance_bonus(10);
            base.set_improved_tier_loss_chance(11);
        } },
    { "exaltation dialog", "87 0100 01 BD0B 01 0200 01 0100 6400 0300 0100 6400 0100 05",
        [](GameserverMessage& m) {
            auto& dialog = expectPayload<GameserverMessageExaltationDialogRefresh>(
                m, GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH);
            // 0100 counts the fusion groups and 01 the objects in the group. The object is BD0B
            // with tier 01, then its count 0200.
            auto& fusion = *dialog.add_fusion_groups()->add_objects();
            fusion.mutable_appearance_type()->set_type_id(UpgradeableType);
            fusion.mutable_appearance_type()->set_tier(1);
            fusion.set_count(2);
            // The sources and targets have two-byte counts of their own. Both use type 100, which
            // has no tier byte, so the count follows the type directly: 6400 0300 is 3 of type
            // 100, and 6400 0100 is 1.
            auto& transfer = *dialog.add_transfer_groups();
            auto& source = *transfer.add_sources();
            source.mutable_appearance_type()->set_type_id(100);
            source.set_count(3);
            auto& target = *transfer.add_targets();
            target.set_type_id(100);
            target.set_count(1);
            dialog.set_current_dust_limit(5);
        } },
    { "exaltation history", "88 0100 0200 01 10000000 03 0100 64 01",
        [](GameserverMessage& m) {
            // The page number and page count take two bytes each, while the number of entries
            // takes one. The entry holds a four-byte timestamp (16), the action, a string and a
            // flag.
            auto& history
                = expectPayload<GameserverMessageExaltationHistory>(m, GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY);
            history.set_current_page(1);
            history.set_page_count(2);
            auto& entry = *history.add_entries();
            entry.set_timestamp(16);
            entry.set_action(3);
            entry.set_details("d");
            entry.set_highlighted(true);
        } },
    { "exaltation result: no gold cost ends after the bonus", "8A 00 01 BD0B 01 BD0B 02 03",
        [](GameserverMessage& m) {
            // Both objects are upgradeable, so each brings its own tier byte, 01 going in and 02
            // coming out. Bonus 03 is the last byte of the message.
            auto& result = expectExaltation(m, UpgradeableType, UpgradeableType, EXALTATION_FUSION_BONUS_NO_GOLD_COST);
            result.mutable_input_object()->set_tier(1);
            result.mutable_result_object()->set_tier(2);
        } },
    { "exaltation result: no core cost adds the core count", "8A 00 01 6400 6400 02 05",
        [](GameserverMessage& m) {
            // Bonus 02 is followed by one more byte, the core count 05.
            expectExaltation(m, 100, 100, EXALTATION_FUSION_BONUS_NO_CORE_COST).set_core_count(5);
        } },
    { "exaltation result: a downgraded resource adds an object", "8A 00 01 6400 6400 04 6400",
        [](GameserverMessage& m) {
            // Bonus 04 is followed by an object, here the bare type 6400 since type 100 has no
            // tier.
            expectExaltation(m, 100, 100, EXALTATION_FUSION_BONUS_DOWNGRADE_RESOURCE_OBJECT)
                .mutable_bonus_object()
                ->set_type_id(100);
        } },
    { "exaltation result: a prevented tier loss adds an object", "8A 00 01 6400 6400 08 BD0B 03",
        [](GameserverMessage& m) {
            // Bonus 08 also adds an object, this time an upgradeable one, so the tier byte 03 must
            // be read after BD0B. Together with the row above this covers a bonus object both with
            // and without a tier.
            auto& bonus = *expectExaltation(m, 100, 100, EXALTATION_FUSION_BONUS_TIER_LOSS_PREVENTION_TRIGGERED)
                               .mutable_bonus_object();
            bonus.set_type_id(UpgradeableType);
            bonus.set_tier(3);
        } },
    { "close the exaltation dialog", "89",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCloseExaltationDialog>(m, GAMESERVER_MESSAGE_TYPE_CLOSEEXALTATIONDIALOG);
        } },
    { "close the imbuing dialog", "EC",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCloseImbuingDialog>(m, GAMESERVER_MESSAGE_TYPE_CLOSEIMBUINGDIALOG);
        } },
});

TEST(ProgressionMessages, ImbuingAndExaltationDecodeTheirBytesExactly)
{
    expectTranslations(imbuingAndExaltationDecodeTheirBytesExactlyRows.cases);
}

// A lambda called on the spot builds this table, because two of its rows need byte strings made in
// loops. The strings are copied into the rows as these are built; the lambdas in the rows capture
// nothing, so they stay valid after the locals are gone.
const TTranslationTable bosstiarySkillGridAndExivaDecodeTheirBytesExactlyRows([] {
    std::string eighteen;
    // Writes 1 to 18 as two-byte numbers, " 01 00" up to " 12 00". The values fit in one byte, so
    // the high byte can be a fixed 00. arg() gives lower-case digits ("0a"), so whatever reads the
    // rows must accept both cases.
    for (int value = 1; value <= 18; ++value)
        eighteen += QString(" %1 00").arg(value, 2, 16, QChar('0')).toStdString();
    std::string gridSlots;
    // Slot n holds n points, from " 00 00" to " 23 00", so a skipped or swapped tile changes the
    // result. 36 slots of two bytes make 72 bytes.
    for (int slot = 0; slot < 36; ++slot)
        gridSlots += QString(" %1 00").arg(slot, 2, 16, QChar('0')).toStdString();
    return std::vector<TTranslationCase> {
        { "bosstiary static data", "61" + eighteen,
            [](GameserverMessage& m) {
                auto& data = expectPayload<GameserverMessageBosstiaryStaticData>(
                    m, GAMESERVER_MESSAGE_TYPE_BOSSTIARYSTATICDATA);
                // One running counter mirrors the numbers 1 to 18 in the bytes. The nine kill
                // thresholds take 1 to 9 and the nine point rewards 10 to 18, so the order of the
                // lists and of the setters is the wire order being checked. Archfoe kills, for
                // instance, are 4, 5 and 6.
                uint32_t value = 1;
                for (BosstiaryUnlockKills* kills : { data.mutable_bane_unlock_kills(),
                         data.mutable_archfoe_unlock_kills(), data.mutable_nemesis_unlock_kills() }) {
                    kills->set_kills_for_prowess(value++);
                    kills->set_kills_for_expertise(value++);
                    kills->set_kills_for_mastery(value++);
                }
                for (BosstiaryBossPointsGranted* points : { data.mutable_bane_points_granted(),
                         data.mutable_archfoe_points_granted(), data.mutable_nemesis_points_granted() }) {
                    points->set_points_for_prowess(value++);
                    points->set_points_for_expertise(value++);
                    points->set_points_for_mastery(value++);
                }
            } },
        { "bosstiary", "73 0100 05000000 02 0A000000 03",
            [](GameserverMessage& m) {
                auto& entry
                    = *expectPayload<GameserverMessageBosstiary>(m, GAMESERVER_MESSAGE_TYPE_BOSSTIARY).add_bosses();
                entry.mutable_boss()->set_race_id(5);
                entry.mutable_boss()->set_rarity(BOSS_RARITY_NEMESIS);
                entry.set_kill_count(10);
                entry.set_unlock_grade(BOSS_UNLOCK_GRADE_MASTERY);
            } },
        { "boss slots: a boss, an empty unlocked slot of five bytes, a locked slot",
            "62 64000000 C8000000 0A00 1400 01 05000000 01 0A000000 1400 02 03 E8030000 01 01 00000000 00 F4010000 01 "
            "0100 07000000 00",
            [](GameserverMessage& m) {
                auto& bossSlots = expectPayload<GameserverMessageBossSlots>(m, GAMESERVER_MESSAGE_TYPE_BOSSSLOTS);
                bossSlots.set_current_boss_points(100);
                bossSlots.set_maximum_boss_points(200);
                bossSlots.set_current_loot_bonus(10);
                bossSlots.set_next_loot_bonus(20);
                // An unlocked slot with a non-zero race id carries its full details: rarity 01, 10
                // kills in four bytes, loot bonus 1400 (20), kill bonus 02, grade 03, price
                // E8030000 (1000) and the boosted flag.
                auto& first = *bossSlots.mutable_first_slot();
                first.set_unlocked(true);
                first.mutable_boss()->set_race_id(5);
                first.mutable_boss()->set_rarity(BOSS_RARITY_ARCHFOE);
                first.set_kill_count(10);
                first.set_loot_bonus(20);
                first.set_kill_bonus(2);
                first.set_unlock_grade(BOSS_UNLOCK_GRADE_MASTERY);
                first.set_reset_price(1000);
                first.set_boosted(true);
                // Race id 0 marks an unlocked slot without a boss and ends it after five bytes, 01
                // and 00000000. Reading on for a rarity would eat into the next slot. The id is
                // still set on the expected boss.
                auto& second = *bossSlots.mutable_second_slot();
                second.set_unlocked(true);
                second.mutable_boss()->set_race_id(0);
                // A locked slot has the flag 00 and then a four-byte number that is the points
                // needed, F4010000 = 500, where an unlocked slot has its race id.
                auto& boosted = *bossSlots.mutable_boosted_slot();
                boosted.set_unlocked(false);
                boosted.set_unlock_points(500);
                // The list has a two-byte count, 0100, with an 01 byte before it that sets no
                // field in the expected message. An entry is a four-byte race id and a rarity
                // byte, 00 being bane.
                auto& selectable = *bossSlots.add_selectable_bosses();
                selectable.set_race_id(7);
                selectable.set_rarity(BOSS_RARITY_BANE);
            } },
        { "bosstiary highlight", "E6 05000000",
            [](GameserverMessage& m) {
                expectPayload<GameserverMessageBosstiaryHighlight>(m, GAMESERVER_MESSAGE_TYPE_BOSSTIARYHIGHLIGHT)
                    .set_highlight(5);
            } },
        { "a skill grid that stays closed is five bytes", "5F 0A000010 00",
            [](GameserverMessage& m) {
                // The five bytes leave out the opcode: four for the player id and the 00 that says
                // the grid is not opened. Nothing but the id is expected.
                expectPayload<GameserverMessageSkillGrid>(m, GAMESERVER_MESSAGE_TYPE_SKILLGRID).set_player_id(0x1000000A);
            } },
        { "an open skill grid is 81 bytes", "5F 0A000010 01 01 03 0A00" + gridSlots,
            [](GameserverMessage& m) {
                // The 81 bytes again leave out the opcode: id 4, open flag 1, mode 1, vocation 1,
                // points 2, and 72 for the tiles, so 9 + 72 = 81.
                auto& grid = expectPayload<GameserverMessageSkillGrid>(m, GAMESERVER_MESSAGE_TYPE_SKILLGRID);
                grid.set_player_id(0x1000000A);
                grid.set_open_mode(SKILL_GIRD_OPEN_MODE_EDIT);
                grid.set_vocation(static_cast<EVocation>(3));
                grid.set_total_skill_points(10);
                for (uint32_t slot = 0; slot < 36; ++slot)
                    grid.add_tile_points(slot);
            } },
        { "exiva options", "CA 01 00 01 00 01 00 0100 0100 61 0000 0100 0100 67 0000",
            [](GameserverMessage& m) {
                // Six flag bytes come first, alternating 01 and 00 so that a shift by one would
                // flip them. Four lists with two-byte counts follow, and the 0000 after each name
                // is an empty list that adds nothing to the message.
                auto& options = *expectPayload<GameserverMessageUpdateExivaOptions>(
                    m, GAMESERVER_MESSAGE_TYPE_UPDATEEXIVAOPTIONS).mutable_options();
                options.set_allow_everyone(true);
                options.set_allow_guild(false);
                options.set_allow_party(true);
                options.set_allow_vips(false);
                options.set_allow_character_whitelist(true);
                options.set_allow_guild_whitelist(false);
                options.add_added_characters("a");
                options.add_added_guilds("g");
            } },
    };
}());

TEST(ProgressionMessages, BosstiarySkillGridAndExivaDecodeTheirBytesExactly)
{
    expectTranslations(bosstiarySkillGridAndExivaDecodeTheirBytesExactlyRows.cases);
}

TEST(ProgressionMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    // Type 100 has no tier byte, so 00 is the slot count, 0000 the available imbuements and
    // 00000080 the source count, 0x80000000 = 2147483648. An entry needs at least four bytes, two
    // for the type and two for the count, and none are left. The count must be checked against the
    // remaining bytes before memory is set aside for it. The text is compared as given, with
    // opcode EB shown as 235.
    expectMalformed({
        { "an astral source count of 2^31 reserves nothing", "EB 6400 00 0000 00000080",
            "GAMESERVER_MESSAGE_TYPE_IMBUINGDIALOGREFRESH (opcode 235): 2147483648 entries of at least 4 bytes do not "
            "fit in the 0 bytes left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
