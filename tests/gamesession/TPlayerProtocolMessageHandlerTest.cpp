/*
 * Feeds server messages to a TPlayerProtocolMessageHandler and checks where their values end up:
 * in the player data, the cooldowns, the player's creature or the outfit dialog storage, or in a
 * signal. The fixture shares these stores with the handler, so a test can prepare them, pass a
 * message and read the result directly. Changes to the player data are announced in an event-loop
 * turn, which noticesOfOneTurn runs and counts. Several tests send a value outside the known enum
 * range and check how much of the message still takes effect. The last ones go the other way, from
 * a movement request to the message sent.
 */
#include "gamesession/TPlayerProtocolMessageHandler.h"

#include "creatures/TCreatureStorage.h"
#include "game/TConfigureBossPodiumData.h"
#include "game/TCooldownStorage.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TPlayerData.h"
#include "game/TSelectOutfitDialogData.h"
#include "game/TSpellInfoStorage.h"
#include "input/TGameActionTryToSwitchHotkeySet.h"
#include "input/gameplay/TPlayerMovementIntentHandler.h"
#include "config/TClientOptions.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "game/TPlayerMovementIntentHandlerConfiguration.h"
#include "worldmap/TWorldMapStorage.h"
#include "support/TFakeClockService.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::game {
namespace {

using namespace protobuf::protocol;

constexpr uint32_t playerId = 0x10000042;

// Owns the stores and the fake clock that the handler works on. gtest builds a new fixture for
// each test, so no player data, cooldown or published action carries over.
class PlayerProtocolMessageHandler : public ::testing::Test {
protected:
    // Published actions are gathered for all tests; the other signals are connected or spied on in
    // the tests that need them.
    PlayerProtocolMessageHandler()
    {
        QObject::connect(&handler, &TPlayerProtocolMessageHandler::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
    }

    // One event-loop turn, in which the player data announces what changed.
    int noticesOfOneTurn()
    {
        // Dropping the earlier count makes the result that of this turn alone. Changes made since
        // the last turn are still waiting and are announced together, so a message that sets many
        // values gives 1. A test that changes player data while preparing calls this once to use
        // up that notice.
        changed.clear();
        QCoreApplication::processEvents();
        return changed.count();
    }
    // Called by the tests and not by the constructor, because some of them first check what a
    // message does while the player has no creature. The id is set along with the creature so that
    // the storage can tell which one is the player's.
    std::shared_ptr<creatures::TCreature> addPlayerCreature()
    {
        creatures->setPlayerId(playerId);
        return creatures->createCreature(playerId);
    }

    // The cast comes before the multiplication because the product, 50,000,000,000, doesn't fit a
    // 32-bit int.
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(int64_t(50'000) * 1'000'000);
    // The cooldown storage gets plain pointers to this and to the next member. Both are declared
    // before it, so they are built first and destroyed after it.
    TSpellInfoStorage spells;
    TPassiveAbilityInfoStorage passiveAbilities;
    std::shared_ptr<TPlayerData> player = std::make_shared<TPlayerData>();
    std::shared_ptr<creatures::TCreatureStorage> creatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TCooldownStorage> cooldowns = std::make_shared<TCooldownStorage>(&spells, &passiveAbilities, clock);
    std::shared_ptr<TOutfitDialogStorage> outfitDialog = std::make_shared<TOutfitDialogStorage>();
    // The last argument is the inspection option: with true, entering the world publishes action
    // type 18, with false type 19.
    TPlayerProtocolMessageHandler handler { player, creatures, cooldowns, outfitDialog, clock, true };
    // Declared after player, since the spy attaches to that object as it is built.
    QSignalSpy changed { player.get(), &TPlayerData::playerDataChanged };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(PlayerProtocolMessageHandler, CurrentDataWithoutFieldsSetsZerosOnce)
{
    player->setHitPoints(5);
    player->setExperienceGain({ 1, 0, 0, 1, 0.25 });
    // Uses up the notice of the two setters above, so that the next count belongs to the message.
    noticesOfOneTurn();
    // Unset protobuf fields read as 0, so an empty message overwrites hit points and the first
    // four parts of the experience gain. The fifth part isn't in this message and stays at 0.25.
    handler.handlePlayerDataCurrentMessage(GameserverMessagePlayerDataCurrent());
    EXPECT_EQ(noticesOfOneTurn(), 1);
    EXPECT_EQ(player->getHitPoints(), 0u);
    EXPECT_EQ(player->getExperienceGain(), (TExperienceGain { 0, 0, 0, 0, 0.25 })) << "the tournament part is kept";
    // The same zeros again change nothing, so nothing is announced.
    handler.handlePlayerDataCurrentMessage(GameserverMessagePlayerDataCurrent());
    EXPECT_EQ(noticesOfOneTurn(), 0);
}

TEST_F(PlayerProtocolMessageHandler, CurrentDataFillsEveryValue)
{
    GameserverMessagePlayerDataCurrent message;
    message.set_hitpoints(90);
    message.set_max_hitpoints(100);
    message.set_free_capacity(12345);
    // Needs 36 bits, so an experience value cut to 32 bits would come out as 0.
    message.set_experience(uint64_t(1) << 35);
    message.set_level(300);
    message.set_level_percent(42);
    message.set_base_xp_gain_percent(150);
    message.set_low_level_bonus_percent(20);
    message.set_store_boost_percent(50);
    message.set_stamina_factor_percent(100);
    message.set_mana(7);
    message.set_max_mana(8);
    message.set_soul_points(100);
    message.set_stamina_minutes(2520);
    message.set_base_speed(230);
    message.set_food_seconds(600);
    message.set_offline_training_minutes(720);
    message.set_store_boost_seconds(3600);
    message.set_can_buy_xp_boost(true);
    message.set_mana_shield(30);
    message.set_max_mana_shield(60);
    handler.handlePlayerDataCurrentMessage(message);
    EXPECT_EQ(noticesOfOneTurn(), 1);
    EXPECT_EQ(player->getFreeCapacity(), 12345u);
    EXPECT_EQ(player->getExperience(), uint64_t(1) << 35);
    EXPECT_EQ(player->getLevel(), 300);
    // 150 + 20 + 50 = 220, with a stamina factor of 100 percent that leaves the sum as it is.
    EXPECT_DOUBLE_EQ(player->getExperienceGain().totalPercent(), 220);
    // The base speed fills the second and third value. The first is the creature's current speed,
    // which this message doesn't carry.
    EXPECT_EQ(player->getSpeed(), (TSpeedInfo { 0, 230, 230, 0 }));
    EXPECT_EQ(player->getStamina(), TPlayerMinutes(2520));
    EXPECT_EQ(player->getFoodTime(), TPlayerSeconds(600));
    EXPECT_EQ(player->getOfflineTraining(), TPlayerMinutes(720));
    EXPECT_EQ(player->getExperienceBoostTime(), TPlayerSeconds(3600));
    EXPECT_TRUE(player->isExperienceBoostFlagSet());
    // 30 of 60 is 50 percent.
    EXPECT_EQ(player->getManaShieldPercent(), 50);
}

TEST_F(PlayerProtocolMessageHandler, BasicDataReplacesTheKnownSpellsEveryTime)
{
    GameserverMessagePlayerDataBasic message;
    message.set_vocation(VOCATION_DRUID);
    message.set_is_promoted(true);
    message.add_spell_ids(1);
    message.add_spell_ids(0x10004); // taken as 16 bits
    // Not in the message, so it has to be gone afterwards: the list is replaced, not added to.
    player->addKnownSpell(99);
    handler.handlePlayerDataBasicMessage(message);
    // 0x10004 loses its upper bits and becomes spell 4.
    EXPECT_EQ(player->getKnownSpells(), (std::unordered_set<uint16_t> { 1, 4 }));
    EXPECT_EQ(player->getVocation(), 4);
    EXPECT_TRUE(player->isBasicDataFlag6Set());
    EXPECT_EQ(noticesOfOneTurn(), 1);
    handler.handlePlayerDataBasicMessage(message);
    EXPECT_EQ(noticesOfOneTurn(), 1) << "the same list again still notifies";
}

TEST_F(PlayerProtocolMessageHandler, SkillsLandInTheirKinds)
{
    GameserverMessagePlayerSkills message;
    // Each skill field gets its own field number as level, so a swapped row shows.
    using TSkillSetter = SkillInfo* (GameserverMessagePlayerSkills::*)();
    // Pairs the generated mutable accessor of a message field with the kind under which the player
    // data keeps it. Filling and checking both walk this table.
    const std::vector<std::pair<TSkillSetter, EPlayerEntryKind>> skillFields = {
        { &GameserverMessagePlayerSkills::mutable_magic_level, PLAYER_ENTRY_MAGIC_LEVEL },
        { &GameserverMessagePlayerSkills::mutable_fist_fighting, PLAYER_ENTRY_FIST_FIGHTING },
        { &GameserverMessagePlayerSkills::mutable_club_fighting, PLAYER_ENTRY_CLUB_FIGHTING },
        { &GameserverMessagePlayerSkills::mutable_sword_fighting, PLAYER_ENTRY_SWORD_FIGHTING },
        { &GameserverMessagePlayerSkills::mutable_axe_fighting, PLAYER_ENTRY_AXE_FIGHTING },
        { &GameserverMessagePlayerSkills::mutable_distance_fighting, PLAYER_ENTRY_DISTANCE_FIGHTING },
        { &GameserverMessagePlayerSkills::mutable_shielding, PLAYER_ENTRY_SHIELDING },
        { &GameserverMessagePlayerSkills::mutable_fishing, PLAYER_ENTRY_FISHING },
        { &GameserverMessagePlayerSkills::mutable_critical_hit_chance, PLAYER_ENTRY_CRITICAL_HIT_CHANCE },
        { &GameserverMessagePlayerSkills::mutable_critical_extra_damage, PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE },
        { &GameserverMessagePlayerSkills::mutable_life_leech_chance, PLAYER_ENTRY_LIFE_LEECH_CHANCE },
        { &GameserverMessagePlayerSkills::mutable_mana_leech_chance, PLAYER_ENTRY_MANA_LEECH_CHANCE },
    };
    // Levels count up from 10 in table order, so magic level gets 10 and mana leech chance, the
    // twelfth row, gets 21. The other values are the same in all rows; the level is what tells
    // rows apart.
    uint32_t level = 10;
    for (const auto& [field, kind] : skillFields) {
        SkillInfo& skill = *(message.*field)();
        skill.set_level(level++);
        skill.set_base_level(1);
        skill.set_loyalty_level(2);
        // 0.5 and the other fractions used here are exact in binary, so they survive the step from
        // float to double and can be compared with ==.
        skill.set_percent(0.5f);
    }
    message.mutable_life_leech_amount()->set_value(1.5f);
    message.mutable_life_leech_amount()->set_base_value(2.5f);
    message.mutable_mana_leech_amount()->set_value(3.5f);
    message.mutable_onslaught()->set_value(4.5f);
    message.mutable_momentum()->set_base_value(6.5f);
    message.mutable_capacity()->set_level(9000);
    message.mutable_capacity()->set_base_level(8000);
    CharacterInfoMagicSkillBoost* boost = message.add_magic_skill_boosts();
    boost->set_damage_type(TYPE_ICE);
    boost->set_boost(3);
    handler.handlePlayerSkillsMessage(message);

    // Starts at 10 again and has to advance once per row, as the filling loop did.
    level = 10;
    for (const auto& [field, kind] : skillFields)
        EXPECT_EQ(player->getSkill(kind), (TSkillValue { double(level++), 1, 2, 0.5 })) << "kind " << kind;
    // These fields have a value and a base value but no loyalty level, so the base value fills the
    // third place too: 1.5 and 2.5 become { 1.5, 2.5, 2.5, 0 }. A part that wasn't set, like the
    // base of the mana leech amount, reads as 0.
    EXPECT_EQ(player->getSkill(PLAYER_ENTRY_LIFE_LEECH_AMOUNT), (TSkillValue { 1.5, 2.5, 2.5, 0 }));
    EXPECT_EQ(player->getSkill(PLAYER_ENTRY_MANA_LEECH_AMOUNT), (TSkillValue { 3.5, 0, 0, 0 }));
    EXPECT_EQ(player->getOnslaught(), (TSkillValue { 4.5, 0, 0, 0 }));
    // Absent from the message, so it ends up as a default value.
    EXPECT_EQ(player->getRuse(), TSkillValue());
    EXPECT_EQ(player->getMomentum(), (TSkillValue { 0, 6.5, 6.5, 0 }));
    EXPECT_EQ(player->getTotalCapacity(), 9000u);
    EXPECT_EQ(player->getBaseCapacity(), 8000u);
    // TYPE_ICE is kept under the client's number 4, with the boost of 3 as its value.
    EXPECT_EQ(player->getMagicSkillBoosts(), (TMagicSkillBoosts { { 4, 3 } }));
    EXPECT_EQ(noticesOfOneTurn(), 1);
    handler.handlePlayerSkillsMessage(message);
    EXPECT_EQ(noticesOfOneTurn(), 0);
}

TEST_F(PlayerProtocolMessageHandler, DelaysStartOnTheSessionClock)
{
    const int64_t now = clock->milliseconds();
    GameserverMessageSpellDelay spell;
    spell.set_spell_id(1);
    spell.set_delay(800);
    handler.handleSpellDelayMessage(spell);
    // The values are the time left, the whole length and the end. A spell delay of 800 gets a
    // length of 1000, while the 1500 and 2000 further down keep their own length.
    EXPECT_EQ(cooldowns->getSpellCooldown(1, now), (TCooldownInfo { 800, 1000, now + 800 }));
    // A delay of 0 ends the running cooldown now, even where a later end would be refused.
    spell.set_delay(0);
    handler.handleSpellDelayMessage(spell);
    EXPECT_EQ(cooldowns->getSpellCooldown(1, now), TCooldownInfo());
    // One millisecond earlier there is still 1 left, so the end was moved to exactly now and the
    // cooldown wasn't simply erased.
    EXPECT_EQ(cooldowns->getSpellCooldown(1, now - 1).remaining, 1);

    GameserverMessageSpellGroupDelay group;
    group.set_spell_group(protobuf::protocol::SPELL_GROUP_HEALING);
    group.set_delay(1500);
    handler.handleSpellGroupDelayMessage(group);
    // SPELL_GROUP_HEALING is looked up under the client's number 2.
    EXPECT_EQ(cooldowns->getSpellGroupCooldown(2, now), (TCooldownInfo { 1500, 1500, now + 1500 }));

    GameserverMessageMultiUseDelay multiUse;
    multiUse.set_delay(2000);
    handler.handleMultiUseDelayMessage(multiUse);
    // Asked 500 later than it began: 2000 - 500 = 1500 are left, while length and end stay the
    // same.
    EXPECT_EQ(cooldowns->getMultiUseCooldown(now + 500), (TCooldownInfo { 1500, 2000, now + 2000 }));
}

TEST_F(PlayerProtocolMessageHandler, PassiveAbilityDataByItsKind)
{
    GameserverMessagePassiveAbilityData cooldown;
    cooldown.set_ability(GIFT_OF_LIFE);
    // The display value decides which half of the message is read: this one takes the cooldown
    // fields, COUNTER takes the counter fields.
    cooldown.set_display(INTERRUPTEDCOOLDOWN);
    cooldown.set_cooldown_seconds(30);
    cooldown.set_second_cooldown_seconds(3600);
    cooldown.set_cooldown_flag(true);
    handler.handlePassiveAbilityDataMessage(cooldown);
    // Seconds become milliseconds, 30 to 30000 and 3600 to 3600000. The third value is the start,
    // taken from the fake clock's date and time, so it can be compared exactly.
    EXPECT_EQ(cooldowns->getPassiveAbilityCooldown(1),
        (TPassiveAbilityCooldown { 30000, 3600000, clock->currentDateTime().toMSecsSinceEpoch(), true }));

    GameserverMessagePassiveAbilityData counter;
    counter.set_ability(GIFT_OF_LIFE);
    counter.set_display(COUNTER);
    counter.set_counter_value(2);
    counter.set_second_counter_value(5);
    // Sent for the same ability 1 that already has a cooldown, to show that the two are kept side
    // by side.
    handler.handlePassiveAbilityDataMessage(counter);
    EXPECT_EQ(cooldowns->getPassiveAbilityCounter(1), (TPassiveAbilityCounter { 2, 5 }));
    EXPECT_EQ(cooldowns->getPassiveAbilityCooldown(1).total, 3600000) << "a counter leaves the cooldown";
}

TEST_F(PlayerProtocolMessageHandler, BadBlessingsChangeNothing)
{
    // Starting values that differ from what the messages would set, so a partial update would be
    // seen.
    player->setBlessings({ 2 });
    player->setBlessingCompletion(1);
    GameserverMessageBlessings message;
    message.add_blessings(BLESSING_ADVENTURER);
    // The bad entry comes second, after a good one. That the stored set stays { 2 } shows that the
    // whole list is translated before it replaces the old one.
    message.add_blessings(BLESSING_NONE);
    EXPECT_THROW(handler.handleBlessingsMessage(message), std::invalid_argument);
    EXPECT_EQ(player->getBlessings(), (std::set<int32_t> { 2 }));

    message.clear_blessings();
    message.add_blessings(BLESSING_TWIST_OF_FATE);
    message.add_blessings(BLESSING_ADVENTURER);
    // A completion the client does not know: read from bytes, it could only be left unset, so it
    // is forced past the generated setter.
    message.set_completion(static_cast<EBlessingCompletion>(0));
    try {
        // Here both blessings are good and the completion is bad. The set still has to stay, so
        // the blessings can't be stored before the completion has been translated.
        handler.handleBlessingsMessage(message);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid enum value");
    }
    EXPECT_EQ(player->getBlessings(), (std::set<int32_t> { 2 }));
    EXPECT_EQ(player->getBlessingCompletion(), 1);

    message.set_completion(BLESSING_COMPLETION_FULL_BLESSINGS);
    // The same message with a known completion is taken whole, which shows that the completion
    // alone caused the refusal.
    handler.handleBlessingsMessage(message);
    EXPECT_EQ(player->getBlessings(), (std::set<int32_t> { 1, 2 }));
    EXPECT_TRUE(player->hasAdventurerBlessing());
    EXPECT_EQ(player->getBlessingCompletion(), 2);
}

// A mode the client does not know leaves the one shown; the rest of the tactics are taken.
TEST_F(PlayerProtocolMessageHandler, AnUnknownTacticsModeLeavesTheShownOne)
{
    GameserverMessageSetTactics message;
    // Forced in by a cast, as 0 is no mode the client knows. The player keeps attack mode 2, which
    // it had from the start, while the chase flag and the pvp mode of the same message are taken.
    message.set_attack_mode(static_cast<EAttackMode>(0));
    message.set_chase_mode(false);
    message.set_pvp_mode(TACTICS_PVP_MODE_RED_FIST);
    handler.handleSetTacticsMessage(message);
    EXPECT_EQ(player->getAttackMode(), 2);
    EXPECT_FALSE(player->isChaseModeEnabled());
    EXPECT_EQ(player->getPvpMode(), 3);

    message.set_attack_mode(ATTACK_MODE_OFFENSIVE);
    message.set_chase_mode(true);
    message.set_pvp_mode(static_cast<ETacticsPvpMode>(4));
    handler.handleSetTacticsMessage(message);
    EXPECT_EQ(player->getAttackMode(), 1);
    EXPECT_TRUE(player->isChaseModeEnabled());
    EXPECT_EQ(player->getPvpMode(), 3) << "the pvp mode shown before";

    // The message object is reused and still carries the unknown pvp mode 4, so 3 has to survive
    // this call as well. The secure mode was never set in it and reads as false.
    message.set_attack_mode(ATTACK_MODE_DEFENSIVE);
    message.set_chase_mode(false);
    handler.handleSetTacticsMessage(message);
    EXPECT_EQ(player->getAttackMode(), 3);
    EXPECT_FALSE(player->isChaseModeEnabled());
    EXPECT_FALSE(player->isSecureModeEnabled());
    EXPECT_EQ(player->getPvpMode(), 3);
}

TEST_F(PlayerProtocolMessageHandler, SwitchPresetPublishesTheVocationsHotkeySet)
{
    // An empty name marks the vocations for which nothing may be published: VOCATION_NONE and the
    // number 5, which the client doesn't know.
    const std::vector<std::pair<EVocation, QString>> cases = { { VOCATION_NONE, QString() },
        { VOCATION_KNIGHT, "Knight" }, { VOCATION_PALADIN, "Paladin" }, { VOCATION_SORCERER, "Sorcerer" },
        { VOCATION_DRUID, "Druid" }, { static_cast<EVocation>(5), QString() } };
    for (const auto& [vocation, hotkeySet] : cases) {
        // Has to be emptied for each case, since the check below wants exactly one action.
        published.clear();
        GameserverMessageSwitchPreset message;
        message.set_vocation(vocation);
        handler.handleSwitchPresetMessage(message);
        if (hotkeySet.isEmpty()) {
            EXPECT_TRUE(published.empty()) << vocation;
            continue;
        }
        // ASSERT ends the test here, because the next line reads the first element.
        ASSERT_EQ(published.size(), 1u) << vocation;
        const auto action = std::dynamic_pointer_cast<input::TGameActionTryToSwitchHotkeySet>(published[0]);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->getHotkeySetName(), hotkeySet);
        EXPECT_TRUE(action->getAnnounce());
    }
}

TEST_F(PlayerProtocolMessageHandler, WorldEnteredSetsInspectionOfTheOption)
{
    // Attached to the fixture's handler alone, so it counts 1 although a second handler gets the
    // same message below.
    QSignalSpy entered(&handler, &TPlayerProtocolMessageHandler::worldEntered);
    handler.handleWorldEnteredMessage(GameserverMessageWorldEntered());
    // The same stores with the option turned off. Its actions go to the same list after the first
    // handler's, so index 0 belongs to true and index 1 to false.
    TPlayerProtocolMessageHandler forbidding { player, creatures, cooldowns, outfitDialog, clock, false };
    QObject::connect(&forbidding, &TPlayerProtocolMessageHandler::publishGameAction,
        [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
    forbidding.handleWorldEnteredMessage(GameserverMessageWorldEntered());
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0]->getType(), 18);
    EXPECT_EQ(published[1]->getType(), 19);
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(PlayerProtocolMessageHandler, SpeedOnlyOfThePlayersCreature)
{
    GameserverMessageCreatureSpeed message;
    message.mutable_creature()->set_creature_id(playerId);
    message.mutable_creature()->set_speed(300);
    message.set_base_speed(220);
    // The id in the message is already the right one, but the storage has no player creature to
    // compare it with, so the speed is left alone.
    handler.handleCreatureSpeedMessage(message);
    EXPECT_EQ(player->getSpeed(), TSpeedInfo()) << "no player creature yet";
    addPlayerCreature();
    message.mutable_creature()->set_creature_id(playerId + 1);
    handler.handleCreatureSpeedMessage(message);
    EXPECT_EQ(player->getSpeed(), TSpeedInfo()) << "another creature";
    message.mutable_creature()->set_creature_id(playerId);
    handler.handleCreatureSpeedMessage(message);
    // The creature's speed of 300 comes first, and the base speed of 220 fills the second and
    // third value.
    EXPECT_EQ(player->getSpeed(), (TSpeedInfo { 300, 220, 220, 0 }));
}

TEST_F(PlayerProtocolMessageHandler, SnapBackAndStopHaltThePlayersCreature)
{
    GameserverMessageSnapBack snapBack;
    snapBack.set_direction(CREATURE_DIRECTION_WEST);
    // Without a player creature both messages have to pass without effect or failure.
    handler.handleSnapBackMessage(snapBack);
    handler.handleStopMessage(GameserverMessageStop());

    const std::shared_ptr<creatures::TCreature> creature = addPlayerCreature();
    // The spy can't be set up before the creature exists. It counts the updates that halting the
    // creature sets off, one for the snap back and one more for the stop.
    QSignalSpy halted(creature.get(), &creatures::TCreature::positionWasUpdated);
    handler.handleSnapBackMessage(snapBack);
    // CREATURE_DIRECTION_WEST becomes the client's look direction 3.
    EXPECT_EQ(creature->getLookDirection(), 3);
    EXPECT_EQ(halted.count(), 1);
    handler.handleStopMessage(GameserverMessageStop());
    EXPECT_EQ(halted.count(), 2);
}

TEST_F(PlayerProtocolMessageHandler, ASnapBackInADirectionTheClientDoesNotKnowKeepsTheDirection)
{
    const std::shared_ptr<creatures::TCreature> creature = addPlayerCreature();
    // Gives the creature a known direction, so that keeping it can be told from setting it.
    creature->setLookDirection(1);
    QSignalSpy halted(creature.get(), &creatures::TCreature::positionWasUpdated);
    GameserverMessageSnapBack snapBack;
    // 4 lies outside the directions the client knows. Only the turn is dropped; the halt still has
    // to happen, or the creature would walk on after a refused step.
    snapBack.set_direction(static_cast<ECreatureDirection>(4));
    handler.handleSnapBackMessage(snapBack);
    EXPECT_EQ(creature->getLookDirection(), 1);
    EXPECT_EQ(halted.count(), 1) << "the player is still halted";
}

// The live session's walking: the server's answers reach the movement intent handler, which re-plans after a refused
// step or ends the walk; the player's creature is left to it.
TEST_F(PlayerProtocolMessageHandler, SnapBackAndStopGoToTheMovementIntentHandler)
{
    // Writes down the calls in their order and doesn't pass them to the base class, so nothing
    // turns or halts the creature behind the test's back.
    class TRecordingMovement : public input::TPlayerMovementIntentHandler {
    public:
        using TPlayerMovementIntentHandler::TPlayerMovementIntentHandler;
        // std::to_string takes the uint8_t as an int and gives digits, so direction 3 appears as
        // "3" and not as a character.
        void onSnapBack(uint8_t direction) override { received.push_back("snap back " + std::to_string(direction)); }
        void clearWalkTarget() override { received.push_back("walk ended"); }
        std::vector<std::string> received;
    };
    const auto speeds = std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    const auto movement = std::make_shared<TRecordingMovement>(
        std::make_shared<TPlayerMovementIntentHandlerConfiguration>(), std::make_shared<config::TClientOptions>(),
        clock, std::make_shared<worldmap::TWorldMapStorage>(speeds, clock), creatures, speeds, nullptr, player);
    // Once this is set, snap back and stop go to it. Tests that leave it unset see the protocol
    // handler turn and halt the creature itself.
    handler.setPlayerMovementIntentHandler(movement);
    const std::shared_ptr<creatures::TCreature> creature = addPlayerCreature();
    creature->setLookDirection(1);
    QSignalSpy halted(creature.get(), &creatures::TCreature::positionWasUpdated);

    GameserverMessageSnapBack snapBack;
    snapBack.set_direction(CREATURE_DIRECTION_WEST);
    handler.handleSnapBackMessage(snapBack);
    // A direction the client does not know is the one the player faces.
    snapBack.set_direction(static_cast<ECreatureDirection>(4));
    handler.handleSnapBackMessage(snapBack);
    handler.handleStopMessage(GameserverMessageStop());
    // The second entry says 1 and not 3: the recorder never turned the creature to the west, so it
    // still faces 1 when the unknown direction is replaced by the one it faces.
    EXPECT_EQ(movement->received, (std::vector<std::string> { "snap back 3", "snap back 1", "walk ended" }));
    EXPECT_EQ(halted.count(), 0) << "the handler, not the protocol, halts the creature";
}

TEST_F(PlayerProtocolMessageHandler, DialogDataIsStoredThenAnnounced)
{
    QSignalSpy outfitShown(&handler, &TPlayerProtocolMessageHandler::showSelectOutfitDialog);
    QSignalSpy podiumShown(&handler, &TPlayerProtocolMessageHandler::showConfigureBossPodiumDialog);
    GameserverMessageOutfit outfit;
    // 9 is no window mode the client knows. The message has to fail before anything is stored or
    // announced, or a dialog would open without data.
    outfit.set_window_mode(static_cast<EOutfitWindowMode>(9));
    EXPECT_THROW(handler.handleOutfitMessage(outfit), std::runtime_error);
    EXPECT_FALSE(outfitDialog->selectOutfitDialogData);
    EXPECT_EQ(outfitShown.count(), 0);

    outfit.set_window_mode(TRY_MOUNT);
    handler.handleOutfitMessage(outfit);
    ASSERT_TRUE(outfitDialog->selectOutfitDialogData);
    // TRY_MOUNT is kept as the client's mode 2.
    EXPECT_EQ(outfitDialog->selectOutfitDialogData->mode, 2);
    EXPECT_EQ(outfitShown.count(), 1);

    GameserverMessageConfigureBossPodium podium;
    podium.set_boss_race_id(1234);
    handler.handleConfigureBossPodiumMessage(podium);
    ASSERT_TRUE(outfitDialog->configureBossPodiumData);
    EXPECT_EQ(outfitDialog->configureBossPodiumData->selectedBossRaceId, 1234);
    EXPECT_EQ(podiumShown.count(), 1);
}

TEST_F(PlayerProtocolMessageHandler, BalancesLoginAndTournamentValues)
{
    GameserverMessageResourceBalance balance;
    balance.set_resource_type(RESOURCE_GUILD_BANK_GOLD_BALANCE);
    // Needs more than 32 bits, so a cut amount would show as 0.
    balance.set_amount(uint64_t(1) << 40);
    handler.handleResourceBalanceMessage(balance);
    balance.set_resource_type(RESOURCE_BANK_GOLD_BALANCE);
    balance.set_amount(5);
    handler.handleResourceBalanceMessage(balance);
    balance.set_resource_type(RESOURCE_PREY_WILDCARDS);
    balance.set_amount(7);
    handler.handleResourceBalanceMessage(balance);
    EXPECT_EQ(player->getGuildBankGold(), int64_t(1) << 40);
    EXPECT_TRUE(player->isGuildBankGoldKnown());
    // The total is the bank's 5. Neither the guild bank's gold nor the 7 wildcards, which arrive
    // in the same message type, count towards it.
    EXPECT_EQ(player->getTotalGold(), 5);

    GameserverMessageLoginSuccess login;
    login.set_player_data_flag(true);
    // The percent value can be negative: -25 becomes -0.25 in the fifth part of the experience
    // gain. The first four parts keep their starting values 1, 0, 0 and 1.
    login.set_player_factor_percent(-25);
    handler.handleLoginSuccessMessage(login);
    EXPECT_TRUE(player->isExpertModeEnabled());
    EXPECT_EQ(player->getExperienceGain(), (TExperienceGain { 1, 0, 0, 1, -0.25 }));

    GameserverMessagePlayerDataTournament tournament;
    tournament.set_playtime_type(TOURNAMENT_PLAYTIME_ENTIRE_ONLY);
    tournament.set_remaining_entire_seconds(90);
    handler.handlePlayerDataTournamentMessage(tournament);
    // TOURNAMENT_PLAYTIME_ENTIRE_ONLY is kept as the client's mode 1.
    EXPECT_EQ(player->getTournamentPlaytimeMode(), 1);
    EXPECT_EQ(player->getEntireRemainingTournamentPlaytime(), TPlayerSeconds(90));

    GameserverMessageTournamentInformation information;
    // Sent once without the playtime part, which has to read as false, and then again with the
    // flag set.
    handler.handleTournamentInformationMessage(information);
    EXPECT_FALSE(player->getPlaytimeCountsOnlyInFight());
    information.mutable_playtime()->set_playtime_reduction_on_active_battlesign(true);
    handler.handleTournamentInformationMessage(information);
    EXPECT_TRUE(player->getPlaytimeCountsOnlyInFight());
    // The flag alone isn't enough: the reduction is active only during a fight, and this player
    // isn't in one.
    EXPECT_FALSE(player->isPlaytimeReductionActive()) << "not fighting";

    std::vector<std::pair<uint32_t, uint32_t>> hireling;
    // Both arguments are uint32_t, so swapping them would compile. The different values 77 and 88
    // show their order.
    QObject::connect(&handler, &TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration,
        [&](uint32_t creatureId, uint32_t objectId) { hireling.emplace_back(creatureId, objectId); });
    GameserverMessageHirelingNameChange nameChange;
    nameChange.set_creature_id(77);
    nameChange.set_object_instance_id(88);
    handler.handleHirelingNameChangeMessage(nameChange);
    EXPECT_EQ(hireling, (std::vector<std::pair<uint32_t, uint32_t>> { { 77, 88 } }));
}

TEST_F(PlayerProtocolMessageHandler, GoPathMapsEveryDirection)
{
    std::vector<GameclientMessageGoPath> sent;
    // Stores copies, because the references handed to the slot need not outlast the signal.
    QObject::connect(&handler, &TPlayerProtocolMessageHandler::sendGoPath,
        [&](const GameclientMessageGoPath& message) { sent.push_back(message); });
    // An empty path is still sent, as a message without steps.
    handler.goPath({});
    handler.goPath({ creatures::MOVE_DIRECTION_NORTH, creatures::MOVE_DIRECTION_NORTH_EAST,
        creatures::MOVE_DIRECTION_EAST, creatures::MOVE_DIRECTION_SOUTH_EAST, creatures::MOVE_DIRECTION_SOUTH,
        creatures::MOVE_DIRECTION_SOUTH_WEST, creatures::MOVE_DIRECTION_WEST, creatures::MOVE_DIRECTION_NORTH_WEST });
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].steps_size(), 0);
    // The protocol counts the directions from east as 1 and runs counterclockwise: north-east 2,
    // north 3, up to south-east 8. The client's list above runs clockwise from north, so a plain
    // cast of the number would not do.
    EXPECT_EQ(std::vector<int>(sent[1].steps().begin(), sent[1].steps().end()),
        (std::vector<int> { 3, 2, 1, 8, 7, 6, 5, 4 }));
    try {
        // The bad step follows a good one. Since the count of sent messages stays at 2, the whole
        // path is refused and its first step isn't sent alone.
        handler.goPath({ creatures::MOVE_DIRECTION_NORTH, static_cast<creatures::ECreatureMoveDirection>(8) });
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid direction");
    }
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(PlayerProtocolMessageHandler, EachMovementRequestSendsItsMessage)
{
    std::vector<QString> sent;
    // The inner lambda takes its argument as auto, so one definition fits the different message
    // types. It copies name, because the parameter of the outer lambda is gone when the signal
    // fires.
    const auto record = [&](const char* name) { return [&sent, name](const auto&) { sent.push_back(name); }; };
    using H = TPlayerProtocolMessageHandler;
    // All signals are connected before the first request, so a request that sends the wrong
    // message is caught under that message's name.
    QObject::connect(&handler, &H::sendGoNorth, record("GoNorth"));
    QObject::connect(&handler, &H::sendGoEast, record("GoEast"));
    QObject::connect(&handler, &H::sendGoSouth, record("GoSouth"));
    QObject::connect(&handler, &H::sendGoWest, record("GoWest"));
    QObject::connect(&handler, &H::sendGoNorthEast, record("GoNorthEast"));
    QObject::connect(&handler, &H::sendGoSouthEast, record("GoSouthEast"));
    QObject::connect(&handler, &H::sendGoSouthWest, record("GoSouthWest"));
    QObject::connect(&handler, &H::sendGoNorthWest, record("GoNorthWest"));
    QObject::connect(&handler, &H::sendRotateNorth, record("RotateNorth"));
    QObject::connect(&handler, &H::sendRotateEast, record("RotateEast"));
    QObject::connect(&handler, &H::sendRotateSouth, record("RotateSouth"));
    QObject::connect(&handler, &H::sendRotateWest, record("RotateWest"));
    QObject::connect(&handler, &H::sendStop, record("Stop"));
    QObject::connect(&handler, &H::sendCancel, record("Cancel"));
    // Pairs each request method with the name its signal is recorded under. The names have to
    // match those in the connections above.
    const std::vector<std::pair<void (H::*)(), QString>> requests = { { &H::goNorth, "GoNorth" },
        { &H::goEast, "GoEast" }, { &H::goSouth, "GoSouth" }, { &H::goWest, "GoWest" },
        { &H::goNorthEast, "GoNorthEast" }, { &H::goSouthEast, "GoSouthEast" }, { &H::goSouthWest, "GoSouthWest" },
        { &H::goNorthWest, "GoNorthWest" }, { &H::rotateNorth, "RotateNorth" }, { &H::rotateEast, "RotateEast" },
        { &H::rotateSouth, "RotateSouth" }, { &H::rotateWest, "RotateWest" }, { &H::stop, "Stop" },
        { &H::cancel, "Cancel" } };
    for (const auto& [request, name] : requests) {
        sent.clear();
        (handler.*request)();
        // Compares the whole list, so a request that sends a second message fails too.
        EXPECT_EQ(sent, std::vector<QString> { name });
    }
}

} // namespace
} // namespace quarn::game
