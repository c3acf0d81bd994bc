#pragma once
// The session's three hunting-task slots, their prices, the character's task tokens, the races' difficulties and
// the reward table. Only the prey protocol handler writes it.

#include "prey/TPreyHuntingTaskData.h"

#include <QObject>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace shared {
class IClockService;
}

namespace quarn::prey {

class TPreyHuntingTaskStorage : public QObject {
    Q_OBJECT

public:
    // Without a clock the free reroll moments are counted from the system's time.
    explicit TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> clockService = {});

    virtual std::vector<std::shared_ptr<TPreyHuntingTaskData>> getSlots() const;
    virtual void setSelection(TPreyHuntingTaskID slotId, std::vector<TPreyHuntingTaskRaceInfo> races, bool fromGrid);
    virtual void setTaskActive(TPreyHuntingTaskID slotId, const TPreyHuntingTaskRaceInfo& race,
        bool bigHuntAmountSelected, uint16_t amountToHunt, uint16_t amountHunted, uint8_t rewardRating, bool finished);
    virtual void setLocked(TPreyHuntingTaskID slotId, EPreyUnlockOption option);
    virtual void setExhausted(TPreyHuntingTaskID slotId);
    virtual void setTimeUntilFreeListReroll(TPreyHuntingTaskID slotId, int64_t seconds);
    // Announced every time, changed or not.
    virtual void setPrices(uint32_t goldRerollPrice, uint32_t raceSelectionPrice, uint32_t cancelHuntingTaskPrice,
        uint32_t rerollRewardPrice);
    virtual uint32_t getGoldRerollPrice() const;
    virtual uint32_t getRaceSelectionPrice() const;
    virtual uint32_t getCancelHuntingTaskPrice() const;
    virtual uint32_t getRerollRewardPrice() const;
    virtual void setPreyHuntingTaskTokensAmount(uint32_t amount);
    virtual uint32_t getPreyHuntingTaskTokensAmount() const;
    virtual void setRaceDifficulties(std::unordered_map<TMonsterRaceID, EMonsterDifficulty>&& difficulties);
    virtual EMonsterDifficulty getRaceDifficulty(TMonsterRaceID raceId) const;
    virtual void setRewardTable(std::vector<TPreyHuntingTaskReward>&& rewards);
    // The last entry of that difficulty and rating, else the default entry.
    virtual TPreyHuntingTaskReward getReward(EMonsterDifficulty difficulty, uint8_t rating) const;
    virtual void flagPreySelectedRaces(const std::unordered_set<TMonsterRaceID>& races);
    // The first race of every running task (a finished one does not count).
    virtual std::unordered_set<TMonsterRaceID> getRunningTaskRaces() const;

signals:
    void preyHuntingTaskTokensAmountChanged();
    void pricesChanged();

private:
    TPreyHuntingTaskData* slot(TPreyHuntingTaskID slotId) const;

    std::shared_ptr<::shared::IClockService> m_clockService;
    std::vector<std::shared_ptr<TPreyHuntingTaskData>> m_slots;
    uint32_t m_goldRerollPrice = 0;
    uint32_t m_raceSelectionPrice = 0;
    uint32_t m_cancelHuntingTaskPrice = 0;
    uint32_t m_rerollRewardPrice = 0;
    std::unordered_map<TMonsterRaceID, EMonsterDifficulty> m_raceDifficulties;
    std::vector<TPreyHuntingTaskReward> m_rewardTable;
    uint32_t m_preyHuntingTaskTokensAmount = 0;
};

} // namespace quarn::prey
