/*
 * Checks that hex-written server messages about the player's data, skills, blessings, spells and
 * combat state translate into the expected protobuf messages. Three tables pair the bytes, opcode
 * first, with a lambda that fills the expected message, and one TEST per table passes its rows to
 * expectTranslations. Skills recur in a few fixed byte shapes, so each shape has a byte string and
 * a matching function that fills the expected fields; the two must change together. The last test
 * covers a list count larger than the message. Multi-byte numbers are little-endian.
 */
#include "ServerMessageFixtures.h"
#include "TranslatorTestSupport.h"

#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// Level 10, base 9, loyalty 8, 12.34 percent.
const std::string FullSkill = "0A00 0900 0800 D204 ";
// Level 5, base 4.
const std::string PlainSkill = "0500 0400 ";
// 1.23 and 2.00.
const std::string PercentagePair = "7B00 C800 ";

// D204 is 1234, a percentage sent in hundredths. The expected value is written as the float
// division 1234 / 100, as 12.34 has no exact binary form.
void expectFullSkill(SkillInfo& skill)
{
    skill.set_level(10);
    skill.set_base_level(9);
    skill.set_loyalty_level(8);
    skill.set_percent(1234 / 100.0f);
}

// The bytes carry only level and base. The loyalty level is expected to equal the base, 4, and the
// percentage to be 0, although neither is sent.
void expectPlainSkill(SkillInfo& skill)
{
    skill.set_level(5);
    skill.set_base_level(4);
    skill.set_loyalty_level(4);
    skill.set_percent(0.0f);
}

// Both numbers arrive as hundredths in two bytes: 7B00 is 123 and C800 is 200.
void expectPercentagePair(PercentSkillInfo& skill)
{
    skill.set_value(123 / 100.0f);
    skill.set_base_value(200 / 100.0f);
}

// The skills row joins the strings above while this table is being constructed, so they must stay
// defined before it.
const TTranslationTable playerDataAndSkillsDecodeTheirBytesExactlyRows({
    { "basic data of a promoted character: vocation 13 is 3", "9F 01 80510100 0D 01 0200 0A00 0B00 00",
        [](GameserverMessage& m) {
            auto& basic = expectPayload<GameserverMessagePlayerDataBasic>(m, GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
            basic.set_is_premium(true);
            // 80510100 is 0x00015180, which is 86400.
            basic.set_premium_until(86400);
            // One vocation byte yields two fields: 0D is 13, expected as vocation 3 plus the
            // promoted flag. The next row sends 04, which stays 4 and leaves the flag false.
            basic.set_vocation(static_cast<EVocation>(3));
            basic.set_is_promoted(true);
            basic.set_has_prey_and_daily_rewards(true);
            // 0200 counts the two-byte spell ids. The mana shield byte comes after the list, so
            // its place depends on the count; in the next row the count is 0 and the byte follows
            // at once.
            basic.add_spell_ids(10);
            basic.add_spell_ids(11);
            basic.set_show_mana_shield(false);
        } },
    { "basic data of an unpromoted character", "9F 00 00000000 04 00 0000 01",
        [](GameserverMessage& m) {
            auto& basic = expectPayload<GameserverMessagePlayerDataBasic>(m, GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
            basic.set_is_premium(false);
            basic.set_premium_until(0);
            basic.set_vocation(static_cast<EVocation>(4));
            basic.set_is_promoted(false);
            basic.set_has_prey_and_daily_rewards(false);
            basic.set_show_mana_shield(true);
        } },
    { "current data", fixtures::PlayerDataCurrent,
        [](GameserverMessage& m) {
            // The bytes for these values are held in the shared fixture, so a change to
            // fixtures::PlayerDataCurrent needs the same change here.
            auto& current
                = expectPayload<GameserverMessagePlayerDataCurrent>(m, GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
            current.set_hitpoints(100);
            current.set_max_hitpoints(200);
            current.set_free_capacity(10000);
            current.set_experience(1);
            current.set_level(8);
            current.set_level_percent(50);
            current.set_base_xp_gain_percent(100);
            current.set_low_level_bonus_percent(50);
            current.set_store_boost_percent(0);
            current.set_stamina_factor_percent(150);
            current.set_mana(30);
            current.set_max_mana(40);
            current.set_soul_points(100);
            current.set_stamina_minutes(1000);
            current.set_base_speed(220);
            current.set_food_seconds(300);
            current.set_offline_training_minutes(0);
            current.set_store_boost_seconds(0);
            current.set_can_buy_xp_boost(true);
            current.set_mana_shield(5);
            current.set_max_mana_shield(10);
        } },
    { "skills: full, plain, percentages, magic boosts and capacity",
        "A1 " + FullSkill + FullSkill + FullSkill + FullSkill + FullSkill + FullSkill + FullSkill + FullSkill
            + PlainSkill + PlainSkill + PlainSkill + PercentagePair + PlainSkill + PercentagePair
            + "02 01FEFF 030500 " + PercentagePair + PercentagePair + PercentagePair + "40420F00 A0860100",
        [](GameserverMessage& m) {
            auto& skills = expectPayload<GameserverMessagePlayerSkills>(m, GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS);
            // The loops group the fields by shape, not by their place in the message. After the
            // eight full skills the bytes hold three plain ones, a percentage pair, one more plain
            // skill and another pair; the last three pairs come only after the magic boosts.
            for (SkillInfo* skill : { skills.mutable_magic_level(), skills.mutable_fist_fighting(),
                     skills.mutable_club_fighting(), skills.mutable_sword_fighting(),
                     skills.mutable_axe_fighting(), skills.mutable_distance_fighting(),
                     skills.mutable_shielding(), skills.mutable_fishing() })
                expectFullSkill(*skill);
            for (SkillInfo* skill : { skills.mutable_critical_hit_chance(), skills.mutable_critical_extra_damage(),
                     skills.mutable_life_leech_chance(), skills.mutable_mana_leech_chance() })
                expectPlainSkill(*skill);
            for (PercentSkillInfo* skill : { skills.mutable_life_leech_amount(), skills.mutable_mana_leech_amount(),
                     skills.mutable_onslaught(), skills.mutable_ruse(), skills.mutable_momentum() })
                expectPercentagePair(*skill);
            // 02 counts the boosts. Each is one byte of damage type and a signed two-byte value,
            // so FEFF is -2 and 0500 is 5.
            auto& fire = *skills.add_magic_skill_boosts();
            fire.set_damage_type(TYPE_FIRE);
            fire.set_boost(-2);
            auto& energy = *skills.add_magic_skill_boosts();
            energy.set_damage_type(TYPE_ENERGY);
            energy.set_boost(5);
            // Capacity uses four-byte values, unlike the skills: 40420F00 is 0x000F4240 = 1000000,
            // and A0860100 is 100000.
            skills.mutable_capacity()->set_level(1000000);
            skills.mutable_capacity()->set_base_level(100000);
        } },
    { "state bits beyond 26 are ignored", "A2 01000080",
        [](GameserverMessage& m) {
            // 01000080 is 0x80000001, so bits 0 and 31 are set. Bit 31 lies past the last state
            // and adds no entry.
            expectPayload<GameserverMessagePlayerState>(m, GAMESERVER_MESSAGE_TYPE_PLAYERSTATE)
                .add_states(static_cast<EPlayerState>(0));
        } },
    { "states in ascending order", "A2 05000004",
        [](GameserverMessage& m) {
            auto& state = expectPayload<GameserverMessagePlayerState>(m, GAMESERVER_MESSAGE_TYPE_PLAYERSTATE);
            // States are bit numbers, not masks: 05000004 is 0x04000005, with bits 0, 2 and 26
            // set, and they are listed from the lowest up.
            state.add_states(static_cast<EPlayerState>(0));
            state.add_states(static_cast<EPlayerState>(2));
            state.add_states(PLAYER_STATE_MANA_SHIELD_LIMITED_CAPACITY);
        } },
    { "experience gains are signed", "AF FFFFFFFFFFFFFFFF 0A00000000000000",
        [](GameserverMessage& m) {
            auto& gain = expectPayload<GameserverMessageXpChanged>(m, GAMESERVER_MESSAGE_TYPE_XPCHANGED);
            // Eight bytes of FF are -1 in two's complement; read as unsigned, this loss would
            // become an enormous gain.
            gain.set_base_experience_gained(-1);
            gain.set_experience_gained(10);
        } },
});

TEST(PlayerMessages, PlayerDataAndSkillsDecodeTheirBytesExactly)
{
    expectTranslations(playerDataAndSkillsDecodeTheirBytesExactlyRows.cases);
}

const TTranslationTable blessingsAndPremiumDecodeTheirBytesExactlyRows({
    { "every blessing, in the listing order", "9C FF01 03",
        [](GameserverMessage& m) {
            auto& blessings = expectPayload<GameserverMessageBlessings>(m, GAMESERVER_MESSAGE_TYPE_BLESSINGS);
            // FF01 is 0x01FF, with all nine bits set, but the list does not follow bit order: 32
            // and 64 come right after 1, and 2 comes just before 128. The field is repeated, so
            // this order is part of the expected result.
            for (const int flag : { 1, 32, 64, 16, 4, 8, 2, 128, 256 })
                blessings.add_blessings(static_cast<EBlessing>(flag));
            blessings.set_completion(BLESSING_COMPLETION_FULL_BLESSINGS);
        } },
    { "bits above the blessings are ignored", "9C 00FE 01",
        [](GameserverMessage& m) {
            // 00FE is 0xFE00, which sets only bits 9 to 15, above the highest blessing flag, 256.
            // The list stays empty, while the completion byte still counts.
            expectPayload<GameserverMessageBlessings>(m, GAMESERVER_MESSAGE_TYPE_BLESSINGS)
                .set_completion(BLESSING_COMPLETION_NO_BLESSINGS);
        } },
    { "blessings dialog: a whole backpack lost in PvP, 57 percent in PvE",
        "9B 02 0100 03 01 0001 00 00 01 1E 0A 28 05 FF 39 00 01 01 64000000 02 0300 616263",
        [](GameserverMessage& m) {
            auto& dialog
                = expectPayload<GameserverMessageBlessingsDialog>(m, GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG);
            auto& adventurer = *dialog.add_blessings();
            // A blessing is sent as its two-byte flag and not as an index: 0100 is 1, and the 0001
            // of the second entry is 0x0100 = 256. One byte of charges and one of store charges
            // follow.
            adventurer.set_blessing(BLESSING_ADVENTURER);
            adventurer.set_charges(3);
            adventurer.set_charges_from_store(1);
            auto& blood = *dialog.add_blessings();
            blood.set_blessing(BLESSING_BLOOD_OF_THE_MOUNTAIN);
            blood.set_charges(0);
            blood.set_charges_from_store(0);
            dialog.set_is_promoted(true);
            dialog.set_promotion_loss_reduction_percent(30);
            dialog.set_pvp_death_min_percent(10);
            dialog.set_pvp_death_max_percent(40);
            dialog.set_pve_death_percent(5);
            // One byte per case yields two figures. For PvP it is FF, expected as 100 for backpack
            // and items alike. For PvE it is 39 = 57, expected as 57 for the backpack and 5 for
            // the items, a figure with no byte of its own.
            dialog.set_pvp_backpack_loss_percent(100);
            dialog.set_pvp_item_loss_percent(100);
            dialog.set_pve_backpack_loss_percent(57);
            dialog.set_pve_item_loss_percent(5);
            dialog.set_has_skull(false);
            dialog.set_show_amulet_of_loss(true);
            // The history has a one-byte count; an entry is a four-byte time, a usage byte and a
            // text, here 616263 for "abc".
            auto& entry = *dialog.add_history();
            entry.set_timestamp(100);
            entry.set_usage(BLESSING_USAGE_GIVEN_BY_CHARM);
            entry.set_description("abc");
        } },
    { "premium triggers", "9E 02 01 05",
        [](GameserverMessage& m) {
            auto& triggers
                = expectPayload<GameserverMessagePremiumTrigger>(m, GAMESERVER_MESSAGE_TYPE_PREMIUMTRIGGER);
            triggers.add_triggers(static_cast<EPremiumTrigger>(1));
            triggers.add_triggers(static_cast<EPremiumTrigger>(5));
        } },
    { "preset switch", "9D 02000000",
        [](GameserverMessage& m) {
            // The vocation takes four bytes in this message, against one in the basic data.
            expectPayload<GameserverMessageSwitchPreset>(m, GAMESERVER_MESSAGE_TYPE_SWITCHPRESET)
                .set_vocation(static_cast<EVocation>(2));
        } },
});

TEST(PlayerMessages, BlessingsAndPremiumDecodeTheirBytesExactly)
{
    expectTranslations(blessingsAndPremiumDecodeTheirBytesExactlyRows.cases);
}

const TTranslationTable spellsCombatAndStatusDecodeTheirBytesExactlyRows({
    { "spell delay", "A4 0A00 E8030000",
        [](GameserverMessage& m) {
            auto& delay = expectPayload<GameserverMessageSpellDelay>(m, GAMESERVER_MESSAGE_TYPE_SPELLDELAY);
            // The spell id takes two bytes and the delay four. In the next row the spell group
            // takes a single byte, so the two messages cannot share a layout.
            delay.set_spell_id(10);
            delay.set_delay(1000);
        } },
    { "spell group delay", "A5 02 D0070000",
        [](GameserverMessage& m) {
            auto& delay
                = expectPayload<GameserverMessageSpellGroupDelay>(m, GAMESERVER_MESSAGE_TYPE_SPELLGROUPDELAY);
            delay.set_spell_group(SPELL_GROUP_HEALING);
            delay.set_delay(2000);
        } },
    { "multi-use delay", "A6 E8030000",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageMultiUseDelay>(m, GAMESERVER_MESSAGE_TYPE_MULTIUSEDELAY).set_delay(1000);
        } },
    { "target cleared", "A3 0A000010",
        [](GameserverMessage& m) {
            // 0A000010 is the little-endian form of 0x1000000A.
            expectPayload<GameserverMessageClearTarget>(m, GAMESERVER_MESSAGE_TYPE_CLEARTARGET)
                .set_creature_id(0x1000000A);
        } },
    { "spell data modifications", "60 0200 0A00 00 FBFFFFFF 0B00 01 E8030000",
        [](GameserverMessage& m) {
            auto& modifications = expectPayload<GameserverMessageSpellDataModification>(
                m, GAMESERVER_MESSAGE_TYPE_SPELLDATAMODIFICATION);
            auto& mana = *modifications.add_modifications();
            mana.set_spell_id(10);
            mana.set_modification(SPELL_MODIFICATION_MANA);
            // The value is signed, so FBFFFFFF is -5. A record is seven bytes long: two for the
            // spell id, one for the kind of modification and four for the value.
            mana.set_value(-5);
            auto& cooldown = *modifications.add_modifications();
            cooldown.set_spell_id(11);
            cooldown.set_modification(SPELL_MODIFICATION_COOLDOWN_MILLISECONDS);
            cooldown.set_value(1000);
        } },
    { "a passive ability's cooldown", "5E 01 00 0A000000 14000000 01",
        [](GameserverMessage& m) {
            auto& ability = expectPayload<GameserverMessagePassiveAbilityData>(
                m, GAMESERVER_MESSAGE_TYPE_PASSIVEABILITYDATA);
            ability.set_ability(GIFT_OF_LIFE);
            // The display byte decides the layout. With 00, two four-byte times and a flag follow;
            // with 01, as in the next row, two one-byte counters. The fields of the other layout
            // stay unset.
            ability.set_display(INTERRUPTEDCOOLDOWN);
            ability.set_cooldown_seconds(10);
            ability.set_second_cooldown_seconds(20);
            ability.set_cooldown_flag(true);
        } },
    { "a passive ability's counter", "5E 01 01 03 04",
        [](GameserverMessage& m) {
            auto& ability = expectPayload<GameserverMessagePassiveAbilityData>(
                m, GAMESERVER_MESSAGE_TYPE_PASSIVEABILITYDATA);
            ability.set_ability(GIFT_OF_LIFE);
            ability.set_display(COUNTER);
            ability.set_counter_value(3);
            ability.set_second_counter_value(4);
        } },
    { "tactics", "A7 02 01 00 03",
        [](GameserverMessage& m) {
            auto& tactics = expectPayload<GameserverMessageSetTactics>(m, GAMESERVER_MESSAGE_TYPE_SETTACTICS);
            tactics.set_attack_mode(ATTACK_MODE_BALANCED);
            tactics.set_chase_mode(true);
            tactics.set_secure_mode(false);
            tactics.set_pvp_mode(TACTICS_PVP_MODE_RED_FIST);
        } },
    { "resting area", "A9 01 00 0300 616263",
        [](GameserverMessage& m) {
            auto& resting
                = expectPayload<GameserverMessageRestingAreaState>(m, GAMESERVER_MESSAGE_TYPE_RESTINGAREASTATE);
            resting.set_is_in_resting_area(true);
            resting.set_is_resting_bonus_active(false);
            // The text is sent even though the bonus flag before it is 00, so reading it must not
            // depend on that flag.
            resting.set_resting_bonus_text("abc");
        } },
    { "wait", "B6 E803",
        [](GameserverMessage& m) {
            // The duration takes two bytes here, unlike the four-byte delays above.
            expectPayload<GameserverMessageWait>(m, GAMESERVER_MESSAGE_TYPE_WAIT).set_wait_duration(1000);
        } },
    { "open PvP situations", "B8 03",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessagePvpSituations>(m, GAMESERVER_MESSAGE_TYPE_PvpSITUATIONS)
                .set_open_situations(3);
        } },
    { "exiva suppressed", "C9",
        [](GameserverMessage& m) {
            // The opcode is the whole message, so naming the payload type is all there is to
            // expect.
            expectPayload<GameserverMessageExivaSuppressed>(m, GAMESERVER_MESSAGE_TYPE_EXIVASUPPRESSED);
        } },
    { "a regular death with its fair-fight share", "28 00 32 01",
        [](GameserverMessage& m) {
            auto& dead = expectPayload<GameserverMessageDead>(m, GAMESERVER_MESSAGE_TYPE_DEAD);
            dead.set_death_type(REGULAR);
            // Only death type 00 carries this byte, 32 = 50. The next row has type 01, and its 00
            // is already the blessing flag; taken as a share, it would leave no byte for that
            // flag.
            dead.set_fair_fight_percent(50);
            dead.set_can_buy_subsequent_blessing(true);
        } },
    { "any other death has no fair-fight byte", "28 01 00",
        [](GameserverMessage& m) {
            auto& dead = expectPayload<GameserverMessageDead>(m, GAMESERVER_MESSAGE_TYPE_DEAD);
            dead.set_death_type(PVP_WITH_BLESSING);
            dead.set_can_buy_subsequent_blessing(false);
        } },
});

TEST(PlayerMessages, SpellsCombatAndStatusDecodeTheirBytesExactly)
{
    expectTranslations(spellsCombatAndStatusDecodeTheirBytesExactlyRows.cases);
}

TEST(PlayerMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    // FFFF claims 65535 spell ids of two bytes, and the message ends there. The expected error
    // reports 0 bytes left, so the count itself is refused before a first id is read. Opcode 159
    // is 9F.
    expectMalformed({
        { "more spells than bytes", "9F 00 00000000 04 00 FFFF",
            "GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC (opcode 159): 65535 entries of at least 2 bytes do not fit in "
            "the 0 bytes left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
