/*
 * Routes the setters through one helper that stores the new value before the signal goes out, so a
 * directly connected slot already reads the new value from the getter.
 */
#include "prey/TPreyData.h"

namespace quarn::prey {

namespace {
// T needs operator==, which for the monster and bonus records is their own, field by field.
template <typename T> bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
} // namespace

TPreyData::TPreyData(TPreyId preyId)
    : m_preyId(preyId)
{
}

void TPreyData::setState(EPreyState state)
{
    if (assign(m_state, state))
        emit stateChanged();
}

void TPreyData::setUnlockOption(EPreyUnlockOption option)
{
    if (assign(m_unlockOption, option))
        emit unlockOptionChanged();
}

void TPreyData::setTimeLeft(int64_t seconds)
{
    if (assign(m_timeLeft, seconds))
        emit timeLeftChanged();
}

void TPreyData::setBonus(const TPreyBonus& bonus)
{
    if (assign(m_bonus, bonus))
        emit bonusChanged();
}

void TPreyData::setMonsterInformation(const TPreyMonsterInformation& information)
{
    // The appearance compares by pointer, so another instance counts as a change even under the
    // same name.
    if (assign(m_monsterInformation, information))
        emit monsterInformationChanged();
}

void TPreyData::setFreeListRerollTime(uint32_t moment)
{
    if (assign(m_freeListRerollTime, moment))
        emit timeUntilFreeListRerollChanged();
}

void TPreyData::setMonsterList(const std::vector<TPreyMonsterInformation>& monsters)
{
    if (assign(m_monsterList, monsters))
        emit monsterListChanged();
}

void TPreyData::setMonsterRaceList(const std::vector<TMonsterRaceID>& races)
{
    if (assign(m_monsterRaceList, races))
        emit monsterRaceListChanged();
}

void TPreyData::setAutomaticExtendType(EPreyAutomaticExtendType type)
{
    if (assign(m_automaticExtendType, type))
        emit automaticExtendTypeChanged();
}

void TPreyData::setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID>& races)
{
    if (assign(m_huntingTaskRaces, races))
        emit huntingTaskRacesChanged();
}

// Goes through the setters, so only details that held something emit. Each signal goes out while
// later details still hold their old values: on unlockOptionChanged the bonus is not yet cleared.
void TPreyData::clearSlotDetails()
{
    setUnlockOption(EPreyUnlockOption::NONE);
    setBonus({});
    setMonsterInformation({});
    setMonsterList({});
    setMonsterRaceList({});
    setTimeLeft(0);
}

} // namespace quarn::prey
