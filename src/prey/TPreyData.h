/*
 * Pairs each changeable property of a slot with a setter and a change signal, so that a view can
 * follow the slot by connecting to it. The bonus differs in shape: it is set as one record, read
 * through three getters and announced by one signal. Times come in two forms: timeLeft is a
 * duration in seconds, freeListRerollTime a fixed moment in seconds since 1970, so a countdown to
 * the reroll has to subtract the current time itself.
 */
#pragma once
// One prey slot as the server last described it. Only the prey storage writes it; each setter announces a real
// change only.

#include "prey/PreyRecords.h"

#include <QObject>

#include <unordered_set>
#include <vector>

namespace quarn::prey {

class TPreyData : public QObject {
    Q_OBJECT

public:
    explicit TPreyData(TPreyId preyId);

    TPreyId preyId() const { return m_preyId; }
    EPreyState state() const { return m_state; }
    EPreyUnlockOption unlockOption() const { return m_unlockOption; }
    int64_t timeLeft() const { return m_timeLeft; }
    EPreyBonusType bonusType() const { return m_bonus.type; }
    uint16_t bonusValue() const { return m_bonus.value; }
    uint8_t bonusGrade() const { return m_bonus.grade; }
    const TPreyMonsterInformation& monsterInformation() const { return m_monsterInformation; }
    uint32_t freeListRerollTime() const { return m_freeListRerollTime; }
    // This and the other container getters return references into the object: the next setter call
    // can change what they show, so copy the container to keep its contents.
    const std::vector<TPreyMonsterInformation>& monsterList() const { return m_monsterList; }
    const std::vector<TMonsterRaceID>& monsterRaceList() const { return m_monsterRaceList; }
    EPreyAutomaticExtendType automaticExtendType() const { return m_automaticExtendType; }
    const std::unordered_set<TMonsterRaceID>& huntingTaskRaces() const { return m_huntingTaskRaces; }

    void setState(EPreyState state);
    void setUnlockOption(EPreyUnlockOption option);
    void setTimeLeft(int64_t seconds);
    void setBonus(const TPreyBonus& bonus);
    void setMonsterInformation(const TPreyMonsterInformation& information);
    // Takes the moment as freeListRerollMoment computes it, with 0 for no reroll, not the seconds
    // left.
    void setFreeListRerollTime(uint32_t moment);
    void setMonsterList(const std::vector<TPreyMonsterInformation>& monsters);
    void setMonsterRaceList(const std::vector<TMonsterRaceID>& races);
    void setAutomaticExtendType(EPreyAutomaticExtendType type);
    void setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID>& races);
    // Empties every detail a state brings; the state, free reroll, extension and task races stay.
    void clearSlotDetails();

signals:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    // Goes out when the stored moment changes, not as the time runs down.
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterInformationChanged();
    void monsterListChanged();
    void monsterRaceListChanged();
    void huntingTaskRacesChanged();

private:
    // Fixed for the object's life: it stands for the same slot through every change of state.
    const TPreyId m_preyId;
    EPreyState m_state = EPreyState::INACTIVE;
    EPreyUnlockOption m_unlockOption = EPreyUnlockOption::NONE;
    int64_t m_timeLeft = 0;
    TPreyBonus m_bonus;
    TPreyMonsterInformation m_monsterInformation;
    uint32_t m_freeListRerollTime = 0;
    std::vector<TPreyMonsterInformation> m_monsterList;
    std::vector<TMonsterRaceID> m_monsterRaceList;
    EPreyAutomaticExtendType m_automaticExtendType = EPreyAutomaticExtendType::NOT_EXTENDING;
    std::unordered_set<TMonsterRaceID> m_huntingTaskRaces;
};

} // namespace quarn::prey
