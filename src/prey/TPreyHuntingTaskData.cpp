/*
 * Stores one slot's state, races, unlock option and task numbers, writing the fields before the
 * change signal goes out so that listeners read the new values.
 */
#include "prey/TPreyHuntingTaskData.h"

namespace quarn::prey {

TPreyHuntingTaskData::TPreyHuntingTaskData(TPreyHuntingTaskID slotId)
    : m_slotId(slotId)
{
}

void TPreyHuntingTaskData::setSlot(EPreyHuntingTaskState state, std::vector<TPreyHuntingTaskRaceInfo> races,
    EPreyUnlockOption unlockOption, const TTask& task)
{
    m_state = state;
    m_races = std::move(races);
    m_unlockOption = unlockOption;
    m_task = task;
    emit preyHuntingTaskChanged();
}

void TPreyHuntingTaskData::setFreeListRerollTime(uint32_t moment)
{
    if (moment == m_freeListRerollTime)
        return;
    m_freeListRerollTime = moment;
    emit preyHuntingTaskChanged();
}

// Every mark is rewritten, so a race missing from the set loses an earlier mark and an empty set
// clears them all.
void TPreyHuntingTaskData::flagPreySelectedRaces(const std::unordered_set<TMonsterRaceID>& races)
{
    for (TPreyHuntingTaskRaceInfo& race : m_races)
        race.isPreySelected = races.count(race.raceId) > 0;
    emit preyHuntingTaskChanged();
}

} // namespace quarn::prey
