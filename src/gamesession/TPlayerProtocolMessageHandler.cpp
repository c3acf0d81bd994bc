/*
 * Applies server messages about the player to the shared player data, cooldown and outfit dialog
 * storages, and turns movement calls into client messages sent as signals. Handlers for dialogs
 * store their data first and then emit a signal without a payload, so listeners read the storage.
 * Entering the world and switching presets publish game actions instead of changing state here.
 * The movement intent handler is optional and is set after construction; without it, snap-back and
 * stop messages act directly on the player creature.
 */
#include "gamesession/TPlayerProtocolMessageHandler.h"

#include "appearances/ECreatureLookDirection.h"
#include "creatures/TCreatureStorage.h"
#include "game/TConfigureBossPodiumData.h"
#include "game/TCooldownStorage.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TPlayerData.h"
#include "game/TSelectOutfitDialogData.h"
#include "gamesession/PlayerEnumRanges.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionTryToSwitchHotkeySet.h"
#include "input/gameplay/TPlayerMovementIntentHandler.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/IClockService.h"

#include <array>
#include <set>
#include <stdexcept>

namespace quarn::game {

namespace {

using namespace protobuf::protocol;

// Let every player inspect the character, or stop doing so.
constexpr int32_t allowInspectionByAllAction = 18;
// Both numbers are keys in the dispatch table of TPlayerGameActionHandler. Changing one here
// without the other side would make the published action go unhandled or reach a different
// handler.
constexpr int32_t disallowInspectionByAllAction = 19;

// The skills of the player skills message in the order they are written.
struct TPlayerSkillField {
    // Pairs the key under which a skill is stored with a function that reads it from the message,
    // so one loop can copy the skills.
    EPlayerEntryKind kind;
    TSkillValue (*read)(const GameserverMessagePlayerSkills& message);
};
using TSkills = GameserverMessagePlayerSkills;
// The size is written out, so it must match the number of entries. With too few, the rest would be
// zero-filled and handlePlayerSkillsMessage would call a null read pointer; too many do not
// compile.
const std::array<TPlayerSkillField, 14> playerSkillFields { {
    { PLAYER_ENTRY_MAGIC_LEVEL, [](const TSkills& m) { return skillValue(m.magic_level()); } },
    { PLAYER_ENTRY_AXE_FIGHTING, [](const TSkills& m) { return skillValue(m.axe_fighting()); } },
    { PLAYER_ENTRY_CLUB_FIGHTING, [](const TSkills& m) { return skillValue(m.club_fighting()); } },
    { PLAYER_ENTRY_DISTANCE_FIGHTING, [](const TSkills& m) { return skillValue(m.distance_fighting()); } },
    { PLAYER_ENTRY_FIST_FIGHTING, [](const TSkills& m) { return skillValue(m.fist_fighting()); } },
    { PLAYER_ENTRY_SHIELDING, [](const TSkills& m) { return skillValue(m.shielding()); } },
    { PLAYER_ENTRY_SWORD_FIGHTING, [](const TSkills& m) { return skillValue(m.sword_fighting()); } },
    { PLAYER_ENTRY_FISHING, [](const TSkills& m) { return skillValue(m.fishing()); } },
    { PLAYER_ENTRY_CRITICAL_HIT_CHANCE, [](const TSkills& m) { return skillValue(m.critical_hit_chance()); } },
    { PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE, [](const TSkills& m) { return skillValue(m.critical_extra_damage()); } },
    { PLAYER_ENTRY_LIFE_LEECH_CHANCE, [](const TSkills& m) { return skillValue(m.life_leech_chance()); } },
    { PLAYER_ENTRY_LIFE_LEECH_AMOUNT, [](const TSkills& m) { return skillValue(m.life_leech_amount()); } },
    { PLAYER_ENTRY_MANA_LEECH_CHANCE, [](const TSkills& m) { return skillValue(m.mana_leech_chance()); } },
    { PLAYER_ENTRY_MANA_LEECH_AMOUNT, [](const TSkills& m) { return skillValue(m.mana_leech_amount()); } },
} };

// The step direction of each move direction, north first and then clockwise.
constexpr std::array<EStepDirection, 8> stepDirections { STEP_DIRECTION_NORTH, STEP_DIRECTION_NORTHEAST,
    STEP_DIRECTION_EAST, STEP_DIRECTION_SOUTHEAST, STEP_DIRECTION_SOUTH, STEP_DIRECTION_SOUTHWEST, STEP_DIRECTION_WEST,
    STEP_DIRECTION_NORTHWEST };

// The hotkey set of each vocation that the server switches to.
const std::array<QString, 5> hotkeySetOfVocation { QString(), QStringLiteral("Knight"), QStringLiteral("Paladin"),
    QStringLiteral("Sorcerer"), QStringLiteral("Druid") };

} // namespace

// The inspection setting is copied and stays fixed for the life of the object. The storages and
// the clock are used later without null checks, whereas the movement intent handler starts out
// null.
TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> playerData,
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage, std::shared_ptr<TCooldownStorage> cooldownStorage,
    std::shared_ptr<TOutfitDialogStorage> outfitDialogStorage, std::shared_ptr<::shared::IClockService> clock,
    bool inspectPlayerAllowAllEnabled)
    : QObject(nullptr)
    , m_playerData(std::move(playerData))
    , m_creatureStorage(std::move(creatureStorage))
    , m_cooldownStorage(std::move(cooldownStorage))
    , m_outfitDialogStorage(std::move(outfitDialogStorage))
    , m_clock(std::move(clock))
    , m_inspectPlayerAllowAllEnabled(inspectPlayerAllowAllEnabled)
{
    // Qt needs the type registered to carry it through queued connections, and the fully qualified
    // name makes it findable by that spelling.
    qRegisterMetaType<std::shared_ptr<TSelectOutfitDialogData>>("std::shared_ptr<quarn::game::TSelectOutfitDialogData>");
}

TPlayerProtocolMessageHandler::~TPlayerProtocolMessageHandler() = default;

void TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage(const GameserverMessagePlayerDataBasic& message)
{
    // A vocation the protocol does not declare is none: nothing of another vocation is offered.
    m_playerData->setVocation(
        EVocation_IsValid(message.vocation()) ? protocol::convertProtocolVocation(message.vocation()) : 0);
    m_playerData->setBasicDataFlag6(message.is_promoted());
    m_playerData->setBasicDataFlag4(message.has_prey_and_daily_rewards());
    m_playerData->setBasicDataFlag7(message.show_mana_shield());
    // The message brings the complete list of spells. Without clearing first, spells known from an
    // earlier message would remain although the new list lacks them.
    m_playerData->clearKnownSpells();
    for (uint32_t spellId : message.spell_ids())
        m_playerData->addKnownSpell(static_cast<uint16_t>(spellId));
}

// Copies one snapshot of the player's values. The casts narrow the protocol's wider integers to
// the widths of the setters: 16 bits for level and speed, 8 bits for level percent and soul
// points.
void TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(const GameserverMessagePlayerDataCurrent& message)
{
    TPlayerData& data = *m_playerData;
    data.setHitPoints(message.hitpoints());
    data.setMaxHitPoints(message.max_hitpoints());
    data.setFreeCapacity(message.free_capacity());
    data.setExperience(message.experience());
    data.setLevel(static_cast<uint16_t>(message.level()));
    data.setLevelPercent(static_cast<uint8_t>(message.level_percent()));
    // The current gain is read, changed and written back because its tournament factor comes from
    // handleLoginSuccessMessage. Starting from an empty struct would wipe that factor with each
    // update.
    TExperienceGain gain = data.getExperienceGain();
    // Percentages become factors, so 150 turns into 1.5. The divisor is a double on purpose:
    // integer division would cut 150 / 100 down to 1.
    gain.base = message.base_xp_gain_percent() / 100.0;
    gain.lowLevelBonus = message.low_level_bonus_percent() / 100.0;
    gain.storeBoost = message.store_boost_percent() / 100.0;
    gain.huntingFactor = message.stamina_factor_percent() / 100.0;
    data.setExperienceGain(gain);
    data.setMana(message.mana());
    data.setMaxMana(message.max_mana());
    data.setSoulPoints(static_cast<uint8_t>(message.soul_points()));
    data.setBaseSpeed(static_cast<uint16_t>(message.base_speed()));
    // Units differ from field to field: stamina and offline training arrive in minutes, food and
    // the store boost in seconds. The wrapper types keep them apart.
    data.setStamina(TPlayerMinutes(static_cast<int32_t>(message.stamina_minutes())));
    data.setFoodTime(TPlayerSeconds(message.food_seconds()));
    data.setOfflineTraining(TPlayerMinutes(static_cast<int32_t>(message.offline_training_minutes())));
    data.setExperienceBoostTime(TPlayerSeconds(message.store_boost_seconds()));
    data.setExperienceBoostFlag(message.can_buy_xp_boost());
    data.setManaShield(message.mana_shield());
    data.setMaxManaShield(message.max_mana_shield());
}

void TPlayerProtocolMessageHandler::handlePlayerStateMessage(const GameserverMessagePlayerState& message)
{
    // The list is handed over as a whole, not merged, so a message without states passes an empty
    // list.
    m_playerData->setPlayerStates(std::vector<int32_t>(message.states().begin(), message.states().end()));
}

void TPlayerProtocolMessageHandler::handleCreatureSpeedMessage(const GameserverMessageCreatureSpeed& message)
{
    // A speed that arrives before the player's creature is known cannot be the player's.
    const std::shared_ptr<creatures::TCreature> player = m_creatureStorage->getPlayerCreature();
    // The message names a creature by id, and speeds of creatures other than the player are
    // dropped here.
    if (!player || player->getId() != message.creature().creature_id())
        return;
    m_playerData->setSpeedAndBaseSpeed(
        static_cast<uint16_t>(message.creature().speed()), static_cast<uint16_t>(message.base_speed()));
}

void TPlayerProtocolMessageHandler::setPlayerMovementIntentHandler(
    std::shared_ptr<input::TPlayerMovementIntentHandler> handler)
{
    // May be called at any time. From then on the handler receives snap-backs and stops; passing
    // null returns both to the direct path.
    m_playerMovementIntentHandler = std::move(handler);
}

void TPlayerProtocolMessageHandler::handleSnapBackMessage(const GameserverMessageSnapBack& message)
{
    const std::shared_ptr<creatures::TCreature> player = m_creatureStorage->getPlayerCreature();
    // A direction the client does not know leaves the player facing as before.
    const auto facing = player ? static_cast<appearances::ECreatureLookDirection>(player->getLookDirection())
                               : appearances::ECreatureLookDirection::NORTH;
    // The fallback is the player's present direction, or north when there is no player creature,
    // so a value exists even if the message's direction is unknown.
    const auto direction = static_cast<uint8_t>(appearances::lookDirectionOr(message.direction(), facing));
    if (m_playerMovementIntentHandler) {
        // The intent handler takes over the whole reaction, so the creature is left untouched on
        // this path. It is told even when no player creature exists.
        m_playerMovementIntentHandler->onSnapBack(direction);
    } else if (player) {
        // Without an intent handler, the running movement is ended first and the creature is then
        // turned to the direction chosen above.
        player->resetMovement();
        player->setLookDirection(direction);
    }
}

void TPlayerProtocolMessageHandler::handleStopMessage(const GameserverMessageStop&)
{
    // Follows the same preference as a snap-back: the intent handler if there is one, else the
    // creature. With neither, the message has no effect.
    if (m_playerMovementIntentHandler)
        m_playerMovementIntentHandler->clearWalkTarget();
    else if (const std::shared_ptr<creatures::TCreature> player = m_creatureStorage->getPlayerCreature())
        player->resetMovement();
}

void TPlayerProtocolMessageHandler::handleSetTacticsMessage(const GameserverMessageSetTactics& message)
{
    // The stored mode is passed as the fallback for a number outside the range. This differs from
    // the action handler, where such a mode throws: here one unknown mode does not keep the other
    // settings from being applied.
    m_playerData->setAttackMode(knownPlayerEnumValueOr(
        message.attack_mode(), lowestAttackMode, highestAttackMode, m_playerData->getAttackMode()));
    // Writes the player data only and emits nothing, so the server's tactics are not echoed back
    // to it.
    m_playerData->setChaseModeEnabled(message.chase_mode());
    m_playerData->setSecureModeEnabled(message.secure_mode());
    m_playerData->setPvpMode(
        knownPlayerEnumValueOr(message.pvp_mode(), lowestPvpMode, highestPvpMode, m_playerData->getPvpMode()));
}

void TPlayerProtocolMessageHandler::handleWorldEnteredMessage(const GameserverMessageWorldEntered&)
{
    // The server is told the inspection choice on every world entry, in either case, so a disabled
    // setting is sent explicitly too. This goes out before worldEntered is announced.
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(
        m_inspectPlayerAllowAllEnabled ? allowInspectionByAllAction : disallowInspectionByAllAction));
    emit worldEntered();
}

void TPlayerProtocolMessageHandler::handleOutfitMessage(const GameserverMessageOutfit& message)
{
    // The signal carries no data, so the storage must be filled before it is emitted; a directly
    // connected listener would otherwise find the previous dialog's data. Each message replaces
    // the stored object with a new one.
    m_outfitDialogStorage->selectOutfitDialogData = std::make_shared<TSelectOutfitDialogData>(message);
    emit showSelectOutfitDialog();
}

void TPlayerProtocolMessageHandler::handleConfigureBossPodiumMessage(
    const GameserverMessageConfigureBossPodium& message)
{
    // The same order as for the outfit dialog: store first, then signal.
    m_outfitDialogStorage->configureBossPodiumData = std::make_shared<TConfigureBossPodiumData>(message);
    emit showConfigureBossPodiumDialog();
}

void TPlayerProtocolMessageHandler::handlePlayerSkillsMessage(const GameserverMessagePlayerSkills& message)
{
    TPlayerData& data = *m_playerData;
    // Each entry reads its own field and stores it under its own kind, so adding a skill means
    // extending the table, not this loop.
    for (const TPlayerSkillField& field : playerSkillFields)
        data.setSkill(field.kind, field.read(message));
    // These three have setters of their own instead of an entry kind, which is why they are
    // missing from the table.
    data.setOnslaught(skillValue(message.onslaught()));
    data.setRuse(skillValue(message.ruse()));
    data.setMomentum(skillValue(message.momentum()));
    // For capacity, the level of the message is the total and its base level the part before
    // bonuses.
    data.setTotalCapacity(message.capacity().level());
    data.setBaseCapacity(message.capacity().base_level());
    // Collected afresh for each message and handed over as a whole, so boosts that the message no
    // longer lists are not carried along.
    TMagicSkillBoosts boosts;
    for (const CharacterInfoMagicSkillBoost& boost : message.magic_skill_boosts())
        boosts.emplace_back(protocol::convertProtocolDamageType(boost.damage_type()), boost.boost());
    data.setMagicSkillBoosts(std::move(boosts));
}

void TPlayerProtocolMessageHandler::handleSpellDelayMessage(const GameserverMessageSpellDelay& message)
{
    const int64_t now = m_clock->milliseconds();
    const auto spellId = static_cast<uint16_t>(message.spell_id());
    // A delay of zero takes the overwriting call with the present time, while any other delay sets
    // an end time. At clock 5000, a delay of 2000 gives 7000.
    if (message.delay() == 0)
        m_cooldownStorage->overwriteSpellCooldown(spellId, now);
    else
        m_cooldownStorage->setSpellCooldown(spellId, now + message.delay());
}

void TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage(const GameserverMessageSpellGroupDelay& message)
{
    // The clock is read once and used for both start and end, so the span equals the delay
    // exactly: at 10000 with a delay of 1000, the group gets 10000 and 11000. A second reading
    // could stretch it.
    const int64_t now = m_clock->milliseconds();
    m_cooldownStorage->setSpellGroupCooldown(static_cast<uint8_t>(message.spell_group()), now, now + message.delay());
}

void TPlayerProtocolMessageHandler::handleMultiUseDelayMessage(const GameserverMessageMultiUseDelay& message)
{
    // Multi-use has a single cooldown without an id, so each message addresses the same one. Start
    // and end again come from one clock reading.
    const int64_t now = m_clock->milliseconds();
    m_cooldownStorage->setMultiUseCooldown(now, now + message.delay());
}

void TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage(const GameserverMessagePassiveAbilityData& message)
{
    const auto abilityId = static_cast<uint8_t>(message.ability());
    // The display kind decides which fields of the message count. A cooldown is converted from
    // seconds to milliseconds, so 30 becomes 30000; a counter is taken as it is. Other kinds leave
    // the storage unchanged.
    switch (static_cast<uint8_t>(message.display())) {
    case INTERRUPTEDCOOLDOWN:
        // The products are 32-bit, as the server's seconds are.
        m_cooldownStorage->setPassiveAbilityCooldown(abilityId, uint32_t(message.cooldown_seconds() * 1000u),
            uint32_t(message.second_cooldown_seconds() * 1000u), message.cooldown_flag());
        break;
    case COUNTER:
        m_cooldownStorage->setPassiveAbilityCounter(abilityId, static_cast<int32_t>(message.counter_value()),
            static_cast<int32_t>(message.second_counter_value()));
        break;
    default:
        break;
    }
}

void TPlayerProtocolMessageHandler::handleBlessingsMessage(const GameserverMessageBlessings& message)
{
    // The set drops duplicates and makes the order in the message irrelevant.
    std::set<int32_t> blessings;
    for (int blessing : message.blessings())
        blessings.insert(protocol::convertProtocolBlessing(blessing));
    // The protocol counts completion from 1, the player data from 0: 1 to 3 become 0 to 2, while 0
    // and 4 are rejected.
    const int32_t completion = message.completion() - 1;
    // The check stands before both setters, so a bad completion leaves the stored blessings and
    // completion as they were.
    if (completion < 0 || completion > 2)
        throw std::invalid_argument("invalid enum value");
    m_playerData->setBlessings(std::move(blessings));
    m_playerData->setBlessingCompletion(completion);
}

void TPlayerProtocolMessageHandler::handleSwitchPresetMessage(const GameserverMessageSwitchPreset& message)
{
    const int32_t vocation = message.vocation();
    // Keeps the number within the table before it is used as an index. Vocation 1 picks Knight and
    // 4 picks Druid; 0, negative numbers and 5 upwards publish nothing. Converting the size to a
    // signed type avoids a comparison of signed with unsigned.
    if (vocation < 1 || vocation >= int32_t(hotkeySetOfVocation.size()))
        return;
    emit publishGameAction(std::make_shared<input::TGameActionTryToSwitchHotkeySet>(hotkeySetOfVocation[vocation], true));
}

void TPlayerProtocolMessageHandler::handleLoginSuccessMessage(const GameserverMessageLoginSuccess& message)
{
    m_playerData->setExpertModeEnabled(message.player_data_flag());
    // The counterpart to handlePlayerDataCurrentMessage: only the tournament factor is replaced,
    // and the four other parts written there are kept. A percentage of 100 gives 1.0.
    TExperienceGain gain = m_playerData->getExperienceGain();
    gain.tournament = message.player_factor_percent() / 100.0;
    m_playerData->setExperienceGain(gain);
}

void TPlayerProtocolMessageHandler::handleResourceBalanceMessage(const GameserverMessageResourceBalance& message)
{
    const auto amount = static_cast<int64_t>(message.amount());
    // One message type serves many resources. The three gold balances are stored separately, and
    // each message replaces just the one it names.
    switch (message.resource_type()) {
    case RESOURCE_BANK_GOLD_BALANCE:
        m_playerData->setBankGold(amount);
        break;
    case RESOURCE_INVENTORY_GOLD_BALANCE:
        m_playerData->setInventoryGold(amount);
        break;
    case RESOURCE_GUILD_BANK_GOLD_BALANCE:
        m_playerData->setGuildBankGold(amount);
        break;
    default:
        // The other resources belong to other features.
        break;
    }
}

void TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage(const GameserverMessageHirelingNameChange& message)
{
    // Nothing is stored; the two ids go straight to the listener, the creature id first and the
    // object instance id second.
    emit showHirelingNameChangeConfiguration(message.creature_id(), message.object_instance_id());
}

void TPlayerProtocolMessageHandler::handlePlayerDataTournamentMessage(
    const GameserverMessagePlayerDataTournament& message)
{
    // An unknown playtime type throws before the player data is touched, so no remaining time is
    // filed under a wrong mode.
    const int32_t mode = checkedPlayerEnumValue(message.playtime_type(), 0, 2);
    m_playerData->setRemainingTournamentPlaytime(
        mode, TPlayerSeconds(message.remaining_daily_seconds()), TPlayerSeconds(message.remaining_entire_seconds()));
}

void TPlayerProtocolMessageHandler::handleTournamentInformationMessage(
    const GameserverMessageTournamentInformation& message)
{
    // The nested playtime part is optional. Reading it when absent would yield the default false
    // and overwrite a flag set by an earlier message.
    if (message.has_playtime())
        m_playerData->setPlaytimeCountsOnlyInFight(message.playtime().playtime_reduction_on_active_battlesign());
}

// Converts a whole path into one message, keeping the order of steps. The move direction serves as
// index into the step table, so 0 then 2 becomes north then east.
void TPlayerProtocolMessageHandler::goPath(std::vector<creatures::ECreatureMoveDirection> directions)
{
    GameclientMessageGoPath path;
    for (creatures::ECreatureMoveDirection direction : directions) {
        // Guards the array access. A bad direction in the middle throws before the emit, so the
        // steps gathered so far are discarded and no partial path is sent. An empty list passes
        // the loop and sends a path without steps.
        if (direction >= stepDirections.size())
            throw std::invalid_argument("Invalid direction");
        path.add_steps(stepDirections[direction]);
    }
    emit sendGoPath(path);
}

// From here on, each method sends one message without any fields; the message type itself is the
// command. None of them moves or turns the player creature locally.
void TPlayerProtocolMessageHandler::goNorth() { emit sendGoNorth(GameclientMessageGoNorth()); }
void TPlayerProtocolMessageHandler::goEast() { emit sendGoEast(GameclientMessageGoEast()); }
void TPlayerProtocolMessageHandler::goSouth() { emit sendGoSouth(GameclientMessageGoSouth()); }
void TPlayerProtocolMessageHandler::goWest() { emit sendGoWest(GameclientMessageGoWest()); }
void TPlayerProtocolMessageHandler::stop() { emit sendStop(GameclientMessageStop()); }
void TPlayerProtocolMessageHandler::cancel() { emit sendCancel(GameclientMessageCancel()); }
void TPlayerProtocolMessageHandler::goNorthEast() { emit sendGoNorthEast(GameclientMessageGoNorthEast()); }
void TPlayerProtocolMessageHandler::goSouthEast() { emit sendGoSouthEast(GameclientMessageGoSouthEast()); }
void TPlayerProtocolMessageHandler::goSouthWest() { emit sendGoSouthWest(GameclientMessageGoSouthWest()); }
void TPlayerProtocolMessageHandler::goNorthWest() { emit sendGoNorthWest(GameclientMessageGoNorthWest()); }
// Turning exists in four directions, while single steps also have the diagonals.
void TPlayerProtocolMessageHandler::rotateNorth() { emit sendRotateNorth(GameclientMessageRotateNorth()); }
void TPlayerProtocolMessageHandler::rotateEast() { emit sendRotateEast(GameclientMessageRotateEast()); }
void TPlayerProtocolMessageHandler::rotateSouth() { emit sendRotateSouth(GameclientMessageRotateSouth()); }
void TPlayerProtocolMessageHandler::rotateWest() { emit sendRotateWest(GameclientMessageRotateWest()); }

} // namespace quarn::game
