/*
 * Turns each slot state into one setSlot() call that carries the fields the state has and blanks
 * the rest, so apart from the free reroll moment nothing of the previous state lingers. Calls with
 * a slot id out of range are dropped. Difficulties and rewards are lookup tables that are read
 * when race records are built, and replacing them announces nothing. Races of running tasks go out
 * to the prey side, and the races of active preys come in as marks.
 */
#include "prey/TPreyHuntingTaskStorage.h"

namespace quarn::prey {

TPreyHuntingTaskStorage::TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> clockService)
    : m_clockService(std::move(clockService))
{
    // Ids are handed out in order, so a slot's id equals its index; slot() relies on that.
    for (TPreyHuntingTaskID id = 0; id < preySlotCount; ++id)
        m_slots.push_back(std::make_shared<TPreyHuntingTaskData>(id));
}

// Null for an id past the end: with three slots, ids 0 to 2 find one and 3 gives null, which the
// setters test before they write.
TPreyHuntingTaskData* TPreyHuntingTaskStorage::slot(TPreyHuntingTaskID slotId) const
{
    return slotId < m_slots.size() ? m_slots[slotId].get() : nullptr;
}

// The list is a copy, but its pointers share the live slots, so later changes show through them.
std::vector<std::shared_ptr<TPreyHuntingTaskData>> TPreyHuntingTaskStorage::getSlots() const
{
    return m_slots;
}

void TPreyHuntingTaskStorage::setSelection(
    TPreyHuntingTaskID slotId, std::vector<TPreyHuntingTaskRaceInfo> races, bool fromGrid)
{
    if (TPreyHuntingTaskData* data = slot(slotId))
        data->setSlot(fromGrid ? EPreyHuntingTaskState::SELECTION_GRID : EPreyHuntingTaskState::SELECTION_ALL,
            std::move(races), EPreyUnlockOption::NONE, {});
}

// The slot's list gets exactly one race, which is where getRunningTaskRaces() finds it. A finished
// task keeps its race and numbers but has another state, so it drops out of that set.
void TPreyHuntingTaskStorage::setTaskActive(TPreyHuntingTaskID slotId, const TPreyHuntingTaskRaceInfo& race,
    bool bigHuntAmountSelected, uint16_t amountToHunt, uint16_t amountHunted, uint8_t rewardRating, bool finished)
{
    if (TPreyHuntingTaskData* data = slot(slotId))
        data->setSlot(finished ? EPreyHuntingTaskState::FINISHED : EPreyHuntingTaskState::RUNNING, { race },
            EPreyUnlockOption::NONE, { bigHuntAmountSelected, amountToHunt, amountHunted, rewardRating });
}

void TPreyHuntingTaskStorage::setLocked(TPreyHuntingTaskID slotId, EPreyUnlockOption option)
{
    if (TPreyHuntingTaskData* data = slot(slotId))
        data->setSlot(EPreyHuntingTaskState::LOCKED, {}, option, {});
}

void TPreyHuntingTaskStorage::setExhausted(TPreyHuntingTaskID slotId)
{
    if (TPreyHuntingTaskData* data = slot(slotId))
        data->setSlot(EPreyHuntingTaskState::EXHAUSTED, {}, EPreyUnlockOption::NONE, {});
}

void TPreyHuntingTaskStorage::setTimeUntilFreeListReroll(TPreyHuntingTaskID slotId, int64_t seconds)
{
    if (TPreyHuntingTaskData* data = slot(slotId))
        data->setFreeListRerollTime(freeListRerollMoment(m_clockService.get(), seconds));
}

void TPreyHuntingTaskStorage::setPrices(
    uint32_t goldRerollPrice, uint32_t raceSelectionPrice, uint32_t cancelHuntingTaskPrice, uint32_t rerollRewardPrice)
{
    m_goldRerollPrice = goldRerollPrice;
    m_raceSelectionPrice = raceSelectionPrice;
    m_cancelHuntingTaskPrice = cancelHuntingTaskPrice;
    m_rerollRewardPrice = rerollRewardPrice;
    // Sent once after all four are stored, so a listener never reads a mix of old and new prices.
    emit pricesChanged();
}

uint32_t TPreyHuntingTaskStorage::getGoldRerollPrice() const
{
    return m_goldRerollPrice;
}
uint32_t TPreyHuntingTaskStorage::getRaceSelectionPrice() const
{
    return m_raceSelectionPrice;
}
uint32_t TPreyHuntingTaskStorage::getCancelHuntingTaskPrice() const
{
    return m_cancelHuntingTaskPrice;
}
uint32_t TPreyHuntingTaskStorage::getRerollRewardPrice() const
{
    return m_rerollRewardPrice;
}

void TPreyHuntingTaskStorage::setPreyHuntingTaskTokensAmount(uint32_t amount)
{
    if (amount == m_preyHuntingTaskTokensAmount)
        return;
    m_preyHuntingTaskTokensAmount = amount;
    emit preyHuntingTaskTokensAmountChanged();
}

uint32_t TPreyHuntingTaskStorage::getPreyHuntingTaskTokensAmount() const
{
    return m_preyHuntingTaskTokensAmount;
}

void TPreyHuntingTaskStorage::setRaceDifficulties(std::unordered_map<TMonsterRaceID, EMonsterDifficulty>&& difficulties)
{
    m_raceDifficulties = std::move(difficulties);
}

// A race the table lacks counts as UNKNOWN, and so does each race before a table has arrived.
EMonsterDifficulty TPreyHuntingTaskStorage::getRaceDifficulty(TMonsterRaceID raceId) const
{
    const auto found = m_raceDifficulties.find(raceId);
    return found == m_raceDifficulties.end() ? EMonsterDifficulty::UNKNOWN : found->second;
}

void TPreyHuntingTaskStorage::setRewardTable(std::vector<TPreyHuntingTaskReward>&& rewards)
{
    m_rewardTable = std::move(rewards);
}

TPreyHuntingTaskReward TPreyHuntingTaskStorage::getReward(EMonsterDifficulty difficulty, uint8_t rating) const
{
    TPreyHuntingTaskReward match;
    // Leaving the loop at the first hit would return the earlier of two duplicates instead.
    for (const TPreyHuntingTaskReward& reward : m_rewardTable) {
        if (reward.difficulty == difficulty && reward.rating == rating)
            match = reward;
    }
    return match;
}

// Runs over every slot, whatever its state, and each one emits its change signal even if no mark
// changed.
void TPreyHuntingTaskStorage::flagPreySelectedRaces(const std::unordered_set<TMonsterRaceID>& races)
{
    for (const auto& data : m_slots)
        data->flagPreySelectedRaces(races);
}

std::unordered_set<TMonsterRaceID> TPreyHuntingTaskStorage::getRunningTaskRaces() const
{
    std::unordered_set<TMonsterRaceID> races;
    for (const auto& data : m_slots) {
        if (data->state() == EPreyHuntingTaskState::RUNNING && !data->getRaces().empty())
            races.insert(data->getRaces().front().raceId);
    }
    return races;
}

} // namespace quarn::prey
