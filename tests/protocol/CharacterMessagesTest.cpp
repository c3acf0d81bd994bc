/*
 * Pins the bytes of character-related server messages to the protobuf messages they should become.
 * Each table row pairs a hex string, whose first byte is the opcode, with a lambda that fills in
 * the expected message, and the tests hand whole tables to expectTranslations. The bytes and the
 * setters of a row describe the same data twice, in the same order, so a change to one side needs
 * the matching change on the other. Multi-byte numbers are little-endian and strings carry a
 * two-byte length, so 0100 61 is "a". A last test feeds in a list count that the remaining bytes
 * cannot hold and expects it to be refused with an exact text.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_outfits.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// The outfit dialog up to its mode: outfit 128 with colours and addons 3, mount 10 without
// colours, summon 5 and three empty lists.
const std::string OutfitDialogHead = "C8 8000 01020304 03 0A00 00000000 0500 0000 0000 0000 ";
// A show-off socket at (100, 101, 7), object 3000 on stack position 1, socket hidden, outfit shown, facing west.
const std::string ShowOffSocket = "6400 6500 07 B80B 01 00 01 03";

// Fills in what the character pages share: the two bytes after opcode DA are the page kind and the
// error, so DA 03 00 is the deaths page without an error. It returns a reference so that a row can
// go on adding its page's own data to the same payload.
GameserverMessageCyclopediaCharacterInfo& expectCharacterInfo(GameserverMessage& m, ECharacterInfoDataType kind)
{
    auto& info = expectPayload<GameserverMessageCyclopediaCharacterInfo>(
        m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO);
    info.set_data_type(kind);
    // No error is only the starting value. A row that expects one overwrites it through the
    // returned reference, as the first row of the table does.
    info.set_error(CHARACTERINFO_ERROR_NO_ERROR);
    return info;
}

// The expected counterpart of the ShowOffSocket bytes, shared by the outfit dialog's socket row
// and the boss podium row. Changing a value here means changing that string too, and affects both
// rows.
void expectShowOffSocket(ShowOffSocketConfiguration& configuration)
{
    auto& target = *configuration.mutable_target();
    setCoordinate(*target.mutable_coordinate(), 100, 101, 7);
    // 3000 is 0x0BB8, written B8 0B in the bytes.
    target.set_type_id(3000);
    target.set_stack_position(1);
    configuration.set_show_socket(false);
    configuration.set_show_outfit(true);
    // The cast takes the direction straight from its wire number, the final 03 of ShowOffSocket.
    configuration.set_direction(static_cast<ECreatureDirection>(3));
}

// The rows come from a lambda called on the spot, because the combat statistics bytes are
// assembled in loops before the list can be built. This runs during static initialisation, while
// the row lambdas run only when they are called later.
const TTranslationTable characterPagesDecodeTheirBytesExactlyRows([] {
    std::string combat;
    // Six skill pairs, critical hit chance through mana leech amount, each with 5 as its level and
    // 4 as its second value.
    for (int i = 0; i < 6; ++i)
        combat += "0500 0400 ";
    // Onslaught, ruse and momentum, each as two numbers in hundredths: 7B00 is 123, or 1.23, and
    // C800 is 200, or 2.00.
    for (int i = 0; i < 3; ++i)
        combat += "7B00 C800 ";
    // Nine two-byte numbers, 1 to 9, so the first pass appends "01 00 ". They differ so that two
    // swapped fields would show up as wrong values. The space after %1 also matters: QString reads
    // up to two digits as the marker number, so %100 would be taken as marker 10.
    for (int value = 1; value <= 9; ++value)
        combat += QString("%1 00 ").arg(value, 2, 16, QChar('0')).toStdString();
    // The rest of the page, from the blessings to the concoctions. The mitigation is 02 95000080:
    // two decimals, then 0x80000095. Less the offset 0x7FFFFFFF that leaves 150, which two
    // decimals turn into 1.5.
    combat += "05 08 6400 01 14 03 0A00 1400 02 95000080 01 04 F6 01 0100 3C00";
    return std::vector<TTranslationCase> {
        { "an error carries no data", "DA 00 01",
            [](GameserverMessage& m) {
                // The error byte 01 is the last byte of the message, so no character data is
                // expected beside it.
                expectCharacterInfo(m, CHARACTERINFO_DATA_CHARACTER).set_error(CHARACTERINFO_ERROR_NO_DATA);
            } },
        { "the character", "DA 00 00 0100 61 0100 76 6400 8000 01020304 03 01 00 0100 74",
            [](GameserverMessage& m) {
                // Here the colours and addons follow an outfit id that is not zero: 8000 is 128,
                // then four colour bytes and 03. The two flags come after them, tournament first
                // and own character second, with opposite values so that a mix-up shows.
                auto& base = *expectCharacterInfo(m, CHARACTERINFO_DATA_CHARACTER).mutable_base_information();
                base.set_name("a");
                base.set_vocation_name("v");
                base.set_level(100);
                base.mutable_outfit()->set_outfit_id(128);
                setOutfitColors(*base.mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
                base.mutable_outfit()->set_addons(3);
                base.set_is_tournament_character(true);
                base.set_is_own_character(false);
                base.set_title("t");
            } },
        { "general statistics: skills of four values each",
            "DA 01 00 0A00000000000000 0800 32 6400 FBFFFFFF 3200 0000 9600 0000 01 64000000 C8000000 1E000000 "
            "28000000 64 E803 2C01 0000 DC00 D200 40420F00 A0860100 10270000 01 01 0A00 0900 0800 D204 01 01 FEFF",
            [](GameserverMessage& m) {
                auto& statistics = *expectCharacterInfo(m, CHARACTERINFO_DATA_GENERALSTATS).mutable_general_statistics();
                statistics.set_experience(10);
                statistics.set_level(8);
                statistics.set_level_percent(50);
                statistics.set_base_xp_gain_rate(100);
                // FBFFFFFF is -5 as a signed 32-bit number. Read as unsigned it would be
                // 4294967291.
                statistics.set_tournament_xp_factor(-5);
                statistics.set_low_level_bonus(50);
                statistics.set_store_xp_boost(0);
                statistics.set_stamina_multiplier(150);
                statistics.set_store_xp_boost_remaining_seconds(0);
                statistics.set_can_buy_xp_boost(true);
                statistics.set_hit_points(100);
                statistics.set_max_hit_points(200);
                statistics.set_mana(30);
                statistics.set_max_mana(40);
                statistics.set_soul_points(100);
                statistics.set_stamina_minutes(1000);
                statistics.set_food_seconds(300);
                statistics.set_offline_training_minutes(0);
                // For speed and for capacity the current level comes before the base level: DC00
                // is 220 and D200 is 210.
                statistics.mutable_speed()->set_level(220);
                statistics.mutable_speed()->set_base_level(210);
                // Capacity is expected as sent, without scaling: 40420F00 is 1000000.
                statistics.mutable_carry_capacity()->set_level(1000000);
                statistics.mutable_carry_capacity()->set_base_level(100000);
                statistics.set_free_capacity(10000);
                // A count byte of 01 precedes the skill, whose type byte is followed by level,
                // base level, loyalty level and percent, two bytes each.
                auto& magic = *statistics.add_skills();
                magic.set_skill_type(CHARACTERINFO_SKILLTYPE_MAGIC);
                auto& skill = *magic.mutable_skill();
                skill.set_level(10);
                skill.set_base_level(9);
                skill.set_loyalty_level(8);
                // D204 is 1234 in hundredths, so 12.34. The float divisor keeps the fraction that
                // an integer division would drop.
                skill.set_percent(1234 / 100.0f);
                auto& boost = *statistics.add_magic_skill_boosts();
                boost.set_damage_type(TYPE_FIRE);
                // FEFF is a signed 16-bit number, -2, so a boost can also be a penalty.
                boost.set_boost(-2);
            } },
        { "combat statistics: skill pairs keep their second value twice", "DA 02 00 " + combat,
            [](GameserverMessage& m) {
                auto& statistics = *expectCharacterInfo(m, CHARACTERINFO_DATA_COMBATSTATS).mutable_combat_statistics();
                // The order in this list is not tested by the values, since the six pairs are
                // identical. Only 5 and 4 are in the bytes: the 4 serves as base level and as
                // loyalty level, and the percent, which has no bytes of its own, is expected as
                // zero.
                for (SkillInfo* skill : { statistics.mutable_critical_hit_chance(),
                         statistics.mutable_critical_extra_damage(), statistics.mutable_life_leech_chance(),
                         statistics.mutable_life_leech_amount(), statistics.mutable_mana_leech_chance(),
                         statistics.mutable_mana_leech_amount() }) {
                    skill->set_level(5);
                    skill->set_base_level(4);
                    skill->set_loyalty_level(4);
                    skill->set_percent(0.0f);
                }
                for (PercentSkillInfo* skill :
                    { statistics.mutable_onslaught(), statistics.mutable_ruse(), statistics.mutable_momentum() }) {
                    skill->set_value(123 / 100.0f);
                    skill->set_base_value(200 / 100.0f);
                }
                // From here to the damage reflection the values 1 to 9 follow the order of the
                // loop that built the bytes, so a setter moved out of order needs its number
                // changed.
                statistics.set_cleave_percent(1);
                statistics.set_magic_shield_capacity_flat(2);
                statistics.set_magic_shield_capacity_percent(3);
                statistics.set_perfect_shot_damage_range1(4);
                statistics.set_perfect_shot_damage_range2(5);
                statistics.set_perfect_shot_damage_range3(6);
                statistics.set_perfect_shot_damage_range4(7);
                statistics.set_perfect_shot_damage_range5(8);
                statistics.set_damage_reflection_amount(9);
                statistics.set_active_blessings(5);
                statistics.set_max_blessings(8);
                statistics.set_attack_value(100);
                // The damage type is a byte between the attack value and the conversion percent:
                // 01 gives fire here, and the 03 after the 20 percent gives energy.
                statistics.set_attack_damage_type(TYPE_FIRE);
                statistics.set_conversion_percent(20);
                statistics.set_conversion_damage_type(TYPE_ENERGY);
                statistics.set_armor_value(10);
                statistics.set_defense_value(20);
                statistics.set_mitigation_percent(1.5);
                auto& reduction = *statistics.add_damage_reductions();
                reduction.set_damage_type(TYPE_ICE);
                // F6 is a signed byte, -10: the reduction may be negative and then raises the
                // damage.
                reduction.set_reduction_percent(-10);
                auto& concoction = *statistics.add_concoctions();
                concoction.set_type_id(1);
                concoction.set_remaining_seconds(60);
            } },
        { "deaths", "DA 03 00 0100 0200 0100 10000000 0100 64",
            [](GameserverMessage& m) {
                // Both page numbers come before the entry count, so the three leading numbers are
                // page 1, of 2, with 1 entry. The entry is a four-byte timestamp and a string.
                auto& info = expectCharacterInfo(m, CHARACTERINFO_DATA_DEATHS);
                info.set_current_page(1);
                info.set_page_count(2);
                auto& death = *info.add_deaths();
                death.set_timestamp(16);
                death.set_description("d");
            } },
        { "kills", "DA 04 00 0100 0200 0100 10000000 0100 64 01",
            [](GameserverMessage& m) {
                // The layout of the deaths page with one more byte at the end of the entry, the 01
                // that becomes the unjustified status.
                auto& info = expectCharacterInfo(m, CHARACTERINFO_DATA_KILLS);
                info.set_current_page(1);
                info.set_page_count(2);
                auto& kill = *info.add_kills();
                kill.set_timestamp(16);
                kill.set_description("d");
                kill.set_unjustified_status(UNJUSTIFIED_STATUS_UNJUSTIFIED);
            } },
        { "achievements: only secret ones carry their texts",
            "DA 05 00 0A00 0200 0200 0100 10000000 00 0200 20000000 01 0100 6E 0100 64 03",
            [](GameserverMessage& m) {
                // The two 0200 in a row are different things: the total of secret achievements,
                // then the number of entries that follow.
                auto& achievements = *expectCharacterInfo(m, CHARACTERINFO_DATA_ACHIEVEMENTS).mutable_achievements();
                achievements.set_achievement_points(10);
                achievements.set_total_secret_achievements(2);
                // This entry ends at its secret flag 00, so name, description and grade stay
                // unset. Reading texts here would swallow the start of the next entry.
                auto& open = *achievements.add_achievements();
                open.set_achievement_id(1);
                open.set_unlock_timestamp(16);
                open.set_secret(false);
                auto& secret = *achievements.add_achievements();
                secret.set_achievement_id(2);
                secret.set_unlock_timestamp(32);
                secret.set_secret(true);
                secret.set_name("n");
                secret.set_description("d");
                secret.set_grade(3);
            } },
        { "items: a tier only for the upgradeable type",
            "DA 06 00 0200 BD0B 02 01000000 6400 05000000 0000 0000 0000 0100 6400 07000000",
            [](GameserverMessage& m) {
                // Five lists in a row, each with a two-byte count: the inventory holds two items,
                // the next three are empty, and the inbox holds one.
                auto& items = *expectCharacterInfo(m, CHARACTERINFO_DATA_ITEMS).mutable_items();
                auto& upgradeable = *items.add_inventory_items();
                // The bytes spell this type as BD0B, which is 3005, so the constant and the row
                // must agree.
                upgradeable.set_type_id(UpgradeableType);
                upgradeable.set_tier(2);
                upgradeable.set_amount(1);
                // Type 100 has no tier byte: its amount of four bytes follows the id directly, and
                // no tier is expected.
                auto& plain = *items.add_inventory_items();
                plain.set_type_id(100);
                plain.set_amount(5);
                auto& inbox = *items.add_inbox_items();
                inbox.set_type_id(100);
                inbox.set_amount(7);
            } },
        { "outfits, mounts and summons",
            "DA 07 00 0100 8000 0100 6F 03 02 05000000 01020304 0100 0A00 0100 6D 00 00000000 00000000 0000",
            [](GameserverMessage& m) {
                auto& appearances
                    = *expectCharacterInfo(m, CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS).mutable_outfits_mounts_summons();
                auto& outfit = *appearances.add_outfits();
                outfit.set_outfit_id(128);
                outfit.set_name("o");
                outfit.set_addons(3);
                outfit.set_source(STORE);
                outfit.set_store_offer_id(5);
                // The colours come once after the outfit list, not with each outfit, and the
                // mounts have their own set after their list. The final 0000 is an empty list of
                // summons.
                setOutfitColors(*appearances.mutable_outfit_colors(), 1, 2, 3, 4);
                auto& mount = *appearances.add_mounts();
                mount.set_outfit_id(10);
                mount.set_name("m");
                mount.set_source(STANDARD);
                // The offer id takes four bytes here even for a standard mount, where it is zero.
                // The outfit dialog differs: there an owned mount has no offer id at all.
                mount.set_store_offer_id(0);
                setOutfitColors(*appearances.mutable_mount_colors(), 0, 0, 0, 0);
            } },
        { "store purchases",
            "DA 08 00 10000000 20000000 01 0100 62 02 01 02 03 01 02 02 00 03 01 0100 68 01 0100 6400 0100 69 05",
            [](GameserverMessage& m) {
                auto& purchases = *expectCharacterInfo(m, CHARACTERINFO_DATA_STORE_PURCHASES).mutable_store_purchases();
                purchases.set_store_xp_boost_remaining_seconds(16);
                purchases.set_daily_reward_xp_boost_remaining_seconds(32);
                auto& blessing = *purchases.add_store_blessings();
                blessing.set_name("b");
                blessing.set_count(2);
                purchases.set_prey_slots(1);
                purchases.set_prey_wildcards(2);
                purchases.set_collection_tokens(3);
                purchases.set_has_charm_expansion(true);
                // The next two bytes are both 02, first the number of hirelings and then the
                // length of the job list, whose entries 00 and 03 are the banker and the steward.
                purchases.set_hireling_count(2);
                purchases.add_hireling_jobs(BANKER);
                purchases.add_hireling_jobs(STEWARD);
                auto& outfit = *purchases.add_hireling_outfits();
                outfit.set_name("h");
                outfit.set_count(1);
                // House items are counted with two bytes, whereas the blessings, jobs and hireling
                // outfits before them use one.
                auto& item = *purchases.add_house_items();
                item.set_type_id(100);
                item.set_name("i");
                item.set_count(5);
            } },
        { "inspecting a character: worn objects, then the character",
            "DA 09 00 01 05 0300 616263 6400 00 00 0400 6E616D65 0000 6400 00",
            [](GameserverMessage& m) {
                auto& info = expectCharacterInfo(m, CHARACTERINFO_DATA_INSPECT_CHARACTER);
                auto& worn = *info.add_inspected_objects();
                worn.set_inventory_position(INVENTORY_POSITION_RIGHT_HAND);
                worn.set_name("abc");
                worn.mutable_object()->set_type_id(100);
                // The character follows the counted objects and is not part of their count of 01,
                // yet it is expected as one more entry of the same list. It has no inventory
                // position, and an outfit in place of an object.
                auto& character = *info.add_inspected_objects();
                character.set_name("name");
                // An outfit id of 0000 is followed by an object type id, here 6400, instead of
                // colours and addons.
                character.mutable_outfit()->set_object_type_id(100);
            } },
        { "account information withheld is one byte", "DA 0A 00 00",
            [](GameserverMessage& m) {
                expectCharacterInfo(m, CHARACTERINFO_DATA_ACCOUNTINFOS)
                    .mutable_account_information()
                    ->set_can_show_account_infos(false);
            } },
        { "account information", "DA 0A 00 01 01 00 0100 74 01 05000000 0100 62",
            [](GameserverMessage& m) {
                // The leading 01 allows the details. Online and premium follow as 01 and 00, then
                // the title and a one-byte badge count, while the badge id takes four bytes.
                auto& account = *expectCharacterInfo(m, CHARACTERINFO_DATA_ACCOUNTINFOS).mutable_account_information();
                account.set_can_show_account_infos(true);
                account.set_is_online(true);
                account.set_is_premium(false);
                account.set_loyalty_title("t");
                auto& badge = *account.add_badges();
                badge.set_badge_id(5);
                badge.set_badge_name("b");
            } },
        { "titles", "DA 0B 00 02 01 03 0100 74 0100 64 01 00",
            [](GameserverMessage& m) {
                auto& titles = *expectCharacterInfo(m, CHARACTERINFO_DATA_TITLES).mutable_titles();
                // The current title, 2, precedes the list and need not appear in it: the only
                // listed title has id 3.
                titles.set_current_title_id(2);
                auto& title = *titles.add_titles();
                title.set_title_id(3);
                title.set_name("t");
                title.set_description("d");
                title.set_is_permanent(true);
                title.set_is_unlocked(false);
            } },
        { "an inspected skill wheel carries nothing more", "DA 0C 00",
            [](GameserverMessage& m) { expectCharacterInfo(m, CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL); } },
    };
}());

TEST(CharacterMessages, CharacterPagesDecodeTheirBytesExactly)
{
    expectTranslations(characterPagesDecodeTheirBytesExactlyRows.cases);
}

// The rows join OutfitDialogHead and ShowOffSocket while this table is being initialised. Both
// strings must stay above it in this file, because globals of one source file are initialised in
// order of definition.
const TTranslationTable outfitDialogAndOtherMessagesDecodeTheirBytesExactlyRows({
    { "regular selection: addons only in the first list, an offer id for the store's outfit",
        "C8 8000 01020304 03 0A00 00000000 0500 0100 8000 0100 6F 03 01 05000000 0100 0A00 0100 6D 00 0000 00 01 01",
        [](GameserverMessage& m) {
            // These bytes start like OutfitDialogHead but are written out, since that string ends
            // in three empty lists and this row fills the first two. After the third list come the
            // mode 00, the mounted flag and the random mount flag.
            auto& dialog = expectOutfitDialog(m, REGULAR_SELECTION);
            auto& outfit = *dialog.add_outfits();
            outfit.set_outfit_id(128);
            outfit.set_name("o");
            outfit.set_addons(3);
            outfit.set_ownership(STORE_SOLD);
            outfit.set_store_offer_id(5);
            // The ownership byte 00 ends the mount entry. Only the sold outfit above, with
            // ownership 01, is followed by a four-byte offer id.
            auto& mount = *dialog.add_mounts();
            mount.set_outfit_id(10);
            mount.set_name("m");
            mount.set_ownership(OWNED);
            dialog.set_is_mounted(true);
            dialog.set_random_mount(true);
        } },
    { "trying an outfit on ends with the mounted flag", OutfitDialogHead + "01 00",
        [](GameserverMessage& m) { expectOutfitDialog(m, TRY_OUTFIT); } },
    { "trying a mount on ends with the mounted flag", OutfitDialogHead + "02 00",
        [](GameserverMessage& m) { expectOutfitDialog(m, TRY_MOUNT); } },
    { "a hireling's outfit", OutfitDialogHead + "03 00 07000000",
        [](GameserverMessage& m) { expectOutfitDialog(m, HIRELING_SELECT_OUTFIT).set_hireling_id(7); } },
    { "trying a hireling's outfit: both genders, no socket", OutfitDialogHead + "04 00 0100 8000 8100",
        [](GameserverMessage& m) {
            // Each entry is a pair of ids, male before female: 8000 is 128 and 8100 is 129. The
            // message ends after the list, whereas the socket row below continues with the
            // socket's bytes.
            auto& outfits = *expectOutfitDialog(m, HIRELING_TRY_OUTFIT).add_both_gender_outfits();
            outfits.set_male_outfit_id(128);
            outfits.set_female_outfit_id(129);
        } },
    { "configuring a show-off socket", OutfitDialogHead + "05 00 0100 8000 8100 " + ShowOffSocket,
        [](GameserverMessage& m) {
            auto& dialog = expectOutfitDialog(m, CONFIGURE_SHOW_OFF_SOCKET);
            auto& outfits = *dialog.add_both_gender_outfits();
            outfits.set_male_outfit_id(128);
            outfits.set_female_outfit_id(129);
            expectShowOffSocket(*dialog.mutable_show_off_socket());
        } },
    { "boss podium", "C2 0000 6400 0500 0100 0100 73 07000000 8000 00000000 00 " + ShowOffSocket,
        [](GameserverMessage& m) {
            auto& podium = expectPayload<GameserverMessageConfigureBossPodium>(
                m, GAMESERVER_MESSAGE_TYPE_CONFIGUREBOSSPODIUM);
            // The outfit id is 0000, so 6400 is read as an object type id. The skin's outfit below
            // has id 128 and is followed by colours and addons, all zero in the bytes.
            podium.mutable_outfit()->set_object_type_id(100);
            podium.set_boss_race_id(5);
            auto& skin = *podium.add_boss_skins();
            skin.set_name("s");
            skin.set_race_id(7);
            skin.mutable_outfit()->set_outfit_id(128);
            expectShowOffSocket(*podium.mutable_podium_configuration());
        } },
    { "outfit memorial",
        "B0 01000000 02000000 03000000 0100 0100 61 0000 0000 0100 0200 0300 0400 0500 0600 0000 0000 0100 0100 62",
        [](GameserverMessage& m) {
            auto& memorial
                = expectPayload<GameserverMessageOutfitMemorial>(m, GAMESERVER_MESSAGE_TYPE_OUTFITMEMORIAL);
            memorial.set_golden_outfit_base_cost(1);
            memorial.set_golden_outfit_one_addon_cost(2);
            memorial.set_golden_outfit_full_cost(3);
            // Three owner lists follow the golden costs, for base, one addon and full. Only the
            // first has an entry, so an owner read into the wrong list would show.
            memorial.add_golden_outfit_base_owners("a");
            // The token prices are two bytes each, unlike the four-byte golden costs, and go
            // silver then gold for base, one addon and full. Their three owner lists are filled
            // only in the last one.
            memorial.set_token_outfit_base_silver_tokens(1);
            memorial.set_token_outfit_base_gold_tokens(2);
            memorial.set_token_outfit_one_addon_silver_tokens(3);
            memorial.set_token_outfit_one_addon_gold_tokens(4);
            memorial.set_token_outfit_full_silver_tokens(5);
            memorial.set_token_outfit_full_gold_tokens(6);
            memorial.add_token_outfit_full_owners("b");
        } },
    { "unjustified points", "B7 01 02 03 04 05 06 07",
        [](GameserverMessage& m) {
            auto& points
                = expectPayload<GameserverMessageUnjustifiedPoints>(m, GAMESERVER_MESSAGE_TYPE_UNJUSTIFIEDPOINTS);
            // The counter hands out the bytes in wire order: day gets 1 and 2, week 3 and 4, month
            // 5 and 6, which leaves 7 for the skull duration. Reordering the periods or the two
            // setters would shift the expected values.
            uint32_t value = 1;
            for (UnjustifiedPointsInfo* period :
                { points.mutable_day(), points.mutable_week(), points.mutable_month() }) {
                period->set_progress_percent(value++);
                period->set_kills_to_next_skull(value++);
            }
            points.set_skull_duration(7);
        } },
    { "hireling name change", "DB 01000000 02000000",
        [](GameserverMessage& m) {
            auto& change = expectPayload<GameserverMessageHirelingNameChange>(
                m, GAMESERVER_MESSAGE_TYPE_HIRELING_NAMECHANGE);
            change.set_creature_id(1);
            change.set_object_instance_id(2);
        } },
});

TEST(CharacterMessages, OutfitDialogAndOtherMessagesDecodeTheirBytesExactly)
{
    expectTranslations(outfitDialogAndOtherMessagesDecodeTheirBytesExactlyRows.cases);
}

TEST(CharacterMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    // FFFF announces 65535 deaths right at the end of the message. An entry needs at least 6
    // bytes, four for the timestamp and two for the length of an empty description, so the count
    // alone proves that the data cannot fit. The expected text names the message, its opcode 218
    // (DA), the count and the bytes left.
    expectMalformed({
        { "more deaths than bytes", "DA 03 00 0100 0200 FFFF",
            "GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO (opcode 218): 65535 entries of at least 6 bytes do not "
            "fit in the 0 bytes left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
