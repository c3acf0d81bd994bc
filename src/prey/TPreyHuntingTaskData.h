#pragma once
// One hunting-task slot as the server last described it. Only the hunting-task storage writes it; it announces
// every state it is given, changed or not.

#include "prey/PreyRecords.h"

#include <QObject>

#include <unordered_set>
#include <vector>

namespace quarn::prey {

class TPreyHuntingTaskData : public QObject {
    Q_OBJECT

public:
    struct TTask {
        bool bigHuntAmountSelected = false;
        uint16_t amountToHunt = 0;
        uint16_t amountHunted = 0;
        uint8_t rewardRating = 0;
    };

    explicit TPreyHuntingTaskData(TPreyHuntingTaskID slotId);

    TPreyHuntingTaskID slotId() const { return m_slotId; }
    EPreyHuntingTaskState state() const { return m_state; }
    std::vector<TPreyHuntingTaskRaceInfo> getRaces() const { return m_races; }
    EPreyUnlockOption unlockOption() const { return m_unlockOption; }
    bool bigHuntAmountSelected() const { return m_task.bigHuntAmountSelected; }
    uint16_t amountToHunt() const { return m_task.amountToHunt; }
    uint16_t amountHunted() const { return m_task.amountHunted; }
    uint8_t rewardRating() const { return m_task.rewardRating; }
    uint32_t freeListRerollTime() const { return m_freeListRerollTime; }

    // Replaces everything but the free reroll moment and announces it.
    void setSlot(EPreyHuntingTaskState state, std::vector<TPreyHuntingTaskRaceInfo> races,
        EPreyUnlockOption unlockOption, const TTask& task);
    void setFreeListRerollTime(uint32_t moment);
    // Marks the races that an active prey slot hunts and announces the slot.
    void flagPreySelectedRaces(const std::unordered_set<TMonsterRaceID>& races);

signals:
    void preyHuntingTaskChanged();

private:
    const TPreyHuntingTaskID m_slotId;
    EPreyHuntingTaskState m_state = EPreyHuntingTaskState::EXHAUSTED;
    std::vector<TPreyHuntingTaskRaceInfo> m_races;
    EPreyUnlockOption m_unlockOption = EPreyUnlockOption::NONE;
    TTask m_task;
    uint32_t m_freeListRerollTime = 0;
};

} // namespace quarn::prey
