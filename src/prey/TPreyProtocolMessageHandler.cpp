/*
 * Translates between protocol messages and the two prey storages. Incoming messages are converted
 * field by field and passed to the storage setter that fits their state; prey and hunting-task
 * data then go through exchangeRaces(), which keeps each storage informed of the other's races.
 * Outgoing requests pass through sendPrey() or sendHuntingTask(), which fill in slot and action
 * and emit the message as a signal. The hunting-task base data has to be handled before the slots'
 * data, because race records copy their rewards from the storage while they are built.
 */
#include "prey/TPreyProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"

#include <stdexcept>
#include <unordered_map>

namespace quarn::prey {

namespace pp = protobuf::protocol;

namespace {
[[noreturn]] void refuseEnumValue()
{
    throw std::invalid_argument("Invalid enum value");
}

// Checks the range before the cast, because a static_cast alone would let 3 through as if it were
// a valid type; 0, 1 and 2 pass.
EPreyAutomaticExtendType toExtendType(int32_t value)
{
    if (value < 0 || value > 2)
        refuseEnumValue();
    return static_cast<EPreyAutomaticExtendType>(value);
}

// Yields one of two options and never NONE, so a TPreyStorage::setLocked() call with the result
// ends in LOCKED and not in its INACTIVE fallback.
EPreyUnlockOption toUnlockOption(int32_t value)
{
    return protocol::convertProtocolPreyUnlockOption(value) ? EPreyUnlockOption::STORE
                                                            : EPreyUnlockOption::PREMIUM_OR_STORE;
}

// The converter's result is cast straight across, so EPreyBonusType has to keep the same numbering
// as that converter.
EPreyBonusType toBonusType(int32_t value)
{
    return static_cast<EPreyBonusType>(protocol::convertProtocolPreyBonusType(value));
}

// Serves both the race list and the reward table of the base data, so that getReward() compares
// difficulties on the same scale.
EMonsterDifficulty toDifficulty(int32_t value)
{
    return static_cast<EMonsterDifficulty>(protocol::convertProtocolMonsterDifficulty(value));
}
} // namespace

TPreyProtocolMessageHandler::TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> preyStorage,
    std::shared_ptr<TPreyHuntingTaskStorage> huntingTaskStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory)
    : m_preyStorage(std::move(preyStorage))
    , m_huntingTaskStorage(std::move(huntingTaskStorage))
    , m_instanceFactory(std::move(instanceFactory))
{
}

// The message comes by value, so fields a caller has already filled in, such as a list index or a
// race id, survive while slot and action are set here. Requests without extra fields use the empty
// default.
void TPreyProtocolMessageHandler::sendPrey(
    TPreyId preyId, pp::EPreyAction action, pp::GameclientMessagePreyAction message)
{
    message.set_prey_slot(preyId);
    message.set_action(action);
    emit sendPreyAction(message);
}

// Works as sendPrey() does. Sending leaves the storages untouched; a slot changes when a data
// message from the server is handled, not when the request goes out.
void TPreyProtocolMessageHandler::sendHuntingTask(
    TPreyHuntingTaskID slotId, pp::EPreyHuntingTaskAction action, pp::GameclientMessagePreyHuntingTaskAction message)
{
    message.set_slot(slotId);
    message.set_action(action);
    emit sendPreyHuntingTaskAction(message);
}

void TPreyProtocolMessageHandler::sendBonusReroll(TPreyId preyId)
{
    sendPrey(preyId, pp::PREY_BONUS_REROLL);
}

void TPreyProtocolMessageHandler::sendListReroll(TPreyId preyId)
{
    sendPrey(preyId, pp::PREY_LIST_REROLL);
}

void TPreyProtocolMessageHandler::sendSelectMonsterFromList(TPreyId preyId, uint8_t index)
{
    pp::GameclientMessagePreyAction message;
    message.set_monster_index(index);
    sendPrey(preyId, pp::PREY_SELECT_MONSTER_FROM_LIST, message);
}

void TPreyProtocolMessageHandler::sendFreezeAndShowBestiaryMonsters(TPreyId preyId)
{
    sendPrey(preyId, pp::PREY_FREEZE_AND_SHOW_BESTIARY_MONSTER);
}

void TPreyProtocolMessageHandler::sendSelectBestiaryMonster(TPreyId preyId, TMonsterRaceID raceId)
{
    pp::GameclientMessagePreyAction message;
    message.set_race_id(raceId);
    sendPrey(preyId, pp::PREY_SELECT_BESTIARY_MONSTER, message);
}

void TPreyProtocolMessageHandler::sendAutomaticExtendType(TPreyId preyId, EPreyAutomaticExtendType type)
{
    pp::GameclientMessagePreyAction message;
    // The checked number is cast on to the protocol's enum, so both enums must agree on what 0, 1
    // and 2 mean.
    message.set_extend_type(static_cast<pp::EPreyExtendType>(toExtendType(static_cast<int32_t>(type))));
    sendPrey(preyId, pp::PREY_SET_AUTO_PREY_EXTEND_TYPE, message);
}

void TPreyProtocolMessageHandler::sendHuntingTaskListReroll(TPreyHuntingTaskID slotId)
{
    sendHuntingTask(slotId, pp::PREY_HUNTING_TASK_LIST_REROLL);
}

void TPreyProtocolMessageHandler::sendHuntingTaskRaceSelection(TPreyHuntingTaskID slotId)
{
    sendHuntingTask(slotId, pp::PREY_HUNTING_TASK_ENABLE_RACE_SELECTION);
}

// The race travels as an id and not as a position, so the request does not depend on the order of
// the slot's races.
void TPreyProtocolMessageHandler::sendHuntingTaskStart(
    TPreyHuntingTaskID slotId, TMonsterRaceID raceId, bool bigHuntAmount)
{
    pp::GameclientMessagePreyHuntingTaskAction message;
    message.set_bigger_kill_amount(bigHuntAmount);
    message.set_race_id(raceId);
    sendHuntingTask(slotId, pp::PREY_HUNTING_TASK_START_TASK, message);
}

void TPreyProtocolMessageHandler::sendHuntingTaskCancel(TPreyHuntingTaskID slotId)
{
    sendHuntingTask(slotId, pp::PREY_HUNTING_TASK_CANCEL_TASK);
}

void TPreyProtocolMessageHandler::sendHuntingTaskRewardReroll(TPreyHuntingTaskID slotId)
{
    sendHuntingTask(slotId, pp::PREY_HUNTING_TASK_REWARD_REROLL);
}

void TPreyProtocolMessageHandler::sendHuntingTaskClaimReward(TPreyHuntingTaskID slotId)
{
    sendHuntingTask(slotId, pp::PREY_HUNTING_TASK_CLAIM_REWARD);
}

// Without an instance factory just the name is filled in and the appearance keeps its default. The
// name is capitalized here, so a later lookup by name, as in TPreyStorage::getActivePreyRaces(),
// has to ignore case.
TPreyMonsterInformation TPreyProtocolMessageHandler::makeMonsterInformation(const pp::NameAndOutfit& record)
{
    TPreyMonsterInformation information;
    information.name = ::shared::capitalizeWords(QString::fromStdString(record.name()));
    if (m_instanceFactory)
        information.appearance = m_instanceFactory->createOutfitInstanceFromProtocol(
            record.outfit(), appearances::ECreatureLookDirection::SOUTH);
    return information;
}

// Keeps the message's order. No monsters give an empty list, which the grid selection setters of
// the storage turn into INACTIVE.
std::vector<TPreyMonsterInformation> TPreyProtocolMessageHandler::makeMonsterList(
    const pp::GameserverMessagePreyData& message)
{
    std::vector<TPreyMonsterInformation> monsters;
    for (const pp::NameAndOutfit& record : message.monsters())
        monsters.push_back(makeMonsterInformation(record));
    return monsters;
}

void TPreyProtocolMessageHandler::handlePreyTimeLeftMessage(const pp::GameserverMessagePreyTimeLeft& message)
{
    m_preyStorage->setTimeLeft(static_cast<TPreyId>(message.slot_index()), message.seconds_left());
}

// Applies one prey slot's whole record. The state's setter runs first because it clears the slot's
// details; the reroll moment and the extend type follow for every accepted state, and the race
// exchange comes last because the active preys may have changed.
void TPreyProtocolMessageHandler::handlePreyDataMessage(const pp::GameserverMessagePreyData& message)
{
    const auto preyId = static_cast<TPreyId>(message.slot_index());
    // Converted ahead of the switch, so a bad extend type throws while the slot is still
    // untouched.
    const EPreyAutomaticExtendType extendType = toExtendType(message.auto_extend_type());
    const auto bonusValue = static_cast<uint16_t>(message.bonus_value());
    const auto bonusGrade = static_cast<uint8_t>(message.bonus_grade());
    const std::vector<TMonsterRaceID> races(message.race_ids().begin(), message.race_ids().end());
    switch (message.state()) {
    case pp::PREY_STATE_LOCKED:
        m_preyStorage->setLocked(preyId, toUnlockOption(message.unlock_option()));
        break;
    case pp::PREY_STATE_INACTIVE:
        m_preyStorage->setInactive(preyId);
        break;
    case pp::PREY_STATE_ACTIVE: {
        // The bonus type is converted just in the three states that pass a bonus on, and before
        // the storage is called.
        const EPreyBonusType bonusType = toBonusType(message.bonus_type());
        // An active slot without its monster (a recording from elsewhere) has nothing to show.
        if (message.monsters().empty()) {
            m_preyStorage->setInactive(preyId);
            break;
        }
        m_preyStorage->setActive(
            preyId, bonusType, bonusValue, bonusGrade, makeMonsterInformation(message.monsters(0)));
        // Has to follow setActive(), which clears the slot's details before it fills in the new
        // ones.
        m_preyStorage->setTimeLeft(preyId, message.seconds_left());
        break;
    }
    case pp::PREY_STATE_GRID_SELECTION:
        m_preyStorage->setGridSelection(preyId, makeMonsterList(message));
        break;
    case pp::PREY_STATE_GRID_SELECTION_CHANGE_MONSTER: {
        const EPreyBonusType bonusType = toBonusType(message.bonus_type());
        m_preyStorage->setGridSelectionChangeMonster(
            preyId, bonusType, bonusValue, bonusGrade, makeMonsterList(message));
        break;
    }
    case pp::PREY_STATE_BESTIARY_SELECTION:
        m_preyStorage->setBestiarySelection(preyId, races);
        break;
    case pp::PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER: {
        const EPreyBonusType bonusType = toBonusType(message.bonus_type());
        m_preyStorage->setBestiarySelectionChangeMonster(preyId, bonusType, bonusValue, bonusGrade, races);
        break;
    }
    // Throwing here also skips the calls after the switch, so an unknown state changes nothing in
    // either storage.
    default:
        refuseEnumValue();
    }
    m_preyStorage->setTimeUntilFreeListReroll(preyId, message.seconds_until_free_list_reroll());
    m_preyStorage->setAutomaticExtendType(preyId, extendType);
    exchangeRaces();
}

// The three prey prices are announced one by one and just when they differ, whereas the four
// hunting-task prices go over together and are announced each time.
void TPreyProtocolMessageHandler::handlePreyPricesMessage(const pp::GameserverMessagePreyPrices& message)
{
    m_preyStorage->setListRerollPrice(message.list_reroll_price());
    m_preyStorage->setBonusRerollPrice(message.bonus_reroll_price());
    m_preyStorage->setChoosePreyPrice(message.choose_prey_price());
    m_huntingTaskStorage->setPrices(message.hunting_task_list_reroll_price(),
        message.hunting_task_race_selection_price(), message.hunting_task_cancel_price(),
        message.hunting_task_reward_reroll_price());
}

// Balances of other resource types are ignored. As an example of the narrowing, an amount of
// 4294967298 is kept as 2.
void TPreyProtocolMessageHandler::handleResourceBalanceMessage(const pp::GameserverMessageResourceBalance& message)
{
    // Wildcards and tokens keep the balance's low 32 bits.
    const auto amount = static_cast<uint32_t>(message.amount());
    if (message.resource_type() == pp::RESOURCE_PREY_WILDCARDS)
        m_preyStorage->setPreyWildcardAmount(amount);
    else if (message.resource_type() == pp::RESOURCE_PREY_HUNTING_TASK_TOKENS)
        m_huntingTaskStorage->setPreyHuntingTaskTokensAmount(amount);
}

// Passes on the text of the two prey dialog types and ignores dialogs of other types.
void TPreyProtocolMessageHandler::handleShowMessageDialogMessage(const pp::GameserverMessageShowMessageDialog& message)
{
    if (message.dialog_type() == pp::MESSAGE_PREY_MESSAGE || message.dialog_type() == pp::MESSAGE_PREY_ERROR)
        emit requestShowMessageDialog(QString::fromStdString(message.text()));
}

// Joins the message's race ids with the names from the race table and with the stored difficulties
// and rewards. The rewards are copies, so base data that arrives later does not reach records
// already built. The prey mark is not set here; exchangeRaces() sets it once the records are in
// the storage.
std::vector<TPreyHuntingTaskRaceInfo> TPreyProtocolMessageHandler::makeHuntingTaskRaceInfos(
    const pp::GameserverMessagePreyHuntingTaskData& message) const
{
    std::vector<TPreyHuntingTaskRaceInfo> races;
    for (const pp::PreyHuntingTaskRaceAndUnlockState& record : message.races()) {
        TPreyHuntingTaskRaceInfo race;
        race.raceId = static_cast<TMonsterRaceID>(record.race_id());
        race.name = ::shared::capitalizeWords(::shared::getMonsterRaceInfo(race.raceId).name);
        race.bigHuntAmountUnlocked = record.big_hunt_unlocked();
        const EMonsterDifficulty difficulty = m_huntingTaskStorage->getRaceDifficulty(race.raceId);
        // Fills ratings 1 to 5. A rating that the reward table lacks for this difficulty gets the
        // default entry, so all five are assigned.
        for (uint8_t rating = 1; rating <= 5; ++rating)
            race.rewards[rating] = m_huntingTaskStorage->getReward(difficulty, rating);
        races.push_back(std::move(race));
    }
    return races;
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskDataMessage(
    const pp::GameserverMessagePreyHuntingTaskData& message)
{
    const auto slotId = static_cast<TPreyHuntingTaskID>(message.slot_index());
    switch (message.state()) {
    case pp::PREY_HUNTING_TASK_STATE_LOCKED:
        m_huntingTaskStorage->setLocked(slotId, toUnlockOption(message.unlock_option()));
        break;
    case pp::PREY_HUNTING_TASK_STATE_EXHAUSTED:
        m_huntingTaskStorage->setExhausted(slotId);
        break;
    // Both selection states carry a race list and differ just in the flag that tells the storage
    // which one to set.
    case pp::PREY_HUNTING_TASK_STATE_SELECTION_GRID:
    case pp::PREY_HUNTING_TASK_STATE_SELECTION_ALL:
        m_huntingTaskStorage->setSelection(
            slotId, makeHuntingTaskRaceInfos(message), message.state() == pp::PREY_HUNTING_TASK_STATE_SELECTION_GRID);
        break;
    case pp::PREY_HUNTING_TASK_STATE_RUNNING:
    case pp::PREY_HUNTING_TASK_STATE_FINISHED: {
        const std::vector<TPreyHuntingTaskRaceInfo> races = makeHuntingTaskRaceInfos(message);
        // One race is kept, the first. If the list is empty a default record is used, so the slot
        // still takes its state and amounts.
        m_huntingTaskStorage->setTaskActive(slotId, races.empty() ? TPreyHuntingTaskRaceInfo {} : races.front(),
            message.big_hunt_selected(), static_cast<uint16_t>(message.amount_to_hunt()),
            static_cast<uint16_t>(message.amount_hunted()), static_cast<uint8_t>(message.reward_rating()),
            message.state() == pp::PREY_HUNTING_TASK_STATE_FINISHED);
        break;
    }
    // An unknown state is skipped here and not refused as in handlePreyDataMessage(): the slot
    // keeps its state and races, while the exchange and the reroll moment below still go ahead.
    default:
        break;
    }
    // Has to come after the switch, because newly built records carry no prey marks yet and the
    // set of running races may have changed.
    exchangeRaces();
    m_huntingTaskStorage->setTimeUntilFreeListReroll(slotId, message.seconds_until_free_list_reroll());
}

// Each table is built in full and then moved in as a whole, so no entry of earlier base data
// survives.
void TPreyProtocolMessageHandler::handlePreyHuntingTaskBaseDataMessage(
    const pp::GameserverMessagePreyHuntingTaskBaseData& message)
{
    std::unordered_map<TMonsterRaceID, EMonsterDifficulty> difficulties;
    // emplace() keeps the first difficulty of a race that is listed twice, while among duplicate
    // rewards the last entry wins.
    for (const pp::PreyHuntingTaskRaceAndDifficulty& record : message.races())
        difficulties.emplace(static_cast<TMonsterRaceID>(record.race_id()), toDifficulty(record.difficulty()));
    m_huntingTaskStorage->setRaceDifficulties(std::move(difficulties));

    std::vector<TPreyHuntingTaskReward> rewards;
    for (const pp::PreyHuntingTaskDifficultyRewardRating& record : message.reward_ratings()) {
        // The values are matched by position: difficulty, rating, then amount and reward of the
        // small hunt and of the big hunt. Members of TPreyHuntingTaskReward that are added or
        // moved must be followed here.
        rewards.push_back({ toDifficulty(record.difficulty()), static_cast<uint8_t>(record.reward_rating()),
            static_cast<uint16_t>(record.small_hunt().amount()), static_cast<uint16_t>(record.small_hunt().reward()),
            static_cast<uint16_t>(record.big_hunt().amount()), static_cast<uint16_t>(record.big_hunt().reward()) });
    }
    m_huntingTaskStorage->setRewardTable(std::move(rewards));
}

// Each direction hands over the complete set and not a difference, so a race that is no longer
// hunted drops out by being absent. Both data handlers call this, since either message can alter
// one of the sets or replace marked records.
void TPreyProtocolMessageHandler::exchangeRaces()
{
    m_preyStorage->setHuntingTaskRaces(m_huntingTaskStorage->getRunningTaskRaces());
    m_huntingTaskStorage->flagPreySelectedRaces(m_preyStorage->getActivePreyRaces());
}

} // namespace quarn::prey
