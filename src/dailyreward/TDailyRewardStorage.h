#pragma once
// The daily reward feature of one game session: the reward wall (a free and a premium reward per position), the
// streak, jokers and instant accesses, the resting-area bonuses, the history and whether a reward waits. Only the
// protocol handler writes it; the wall's dialogs read it when the wall opens.

#include "dailyreward/DailyRewardRecords.h"

#include <QObject>

namespace quarn::dailyreward {

class TDailyRewardStorage : public QObject {
    Q_OBJECT

public:
    // Positions are addressed with 8 bits: the wall holds at most this many.
    static constexpr size_t maximumRewardPositions = 255;

    TDailyRewardStorage();
    ~TDailyRewardStorage() override;

    virtual void setInstantRewardAccessAmount(const uint32_t& amount);
    virtual uint32_t getInstantRewardAccessAmount() const;
    virtual void setDailyRewardJokerAmount(const uint16_t& amount);
    virtual uint16_t getDailyRewardJokerAmount() const;
    virtual void clearRestingAreaBonuses();
    virtual std::vector<TRestingAreaBonus> getRestingAreaBonuses() const;
    // Keeps the bonuses sorted by the streak length they need.
    virtual void addRestingAreaBonus(uint16_t neededRewardStreakLength, const QString& name);
    virtual void setMaxFreeRewardStreakLength(const uint16_t& length);
    virtual uint16_t getMaxFreeRewardStreakLength() const;
    virtual void setRewardStreakLength(const uint16_t& length);
    virtual uint16_t getRewardStreakLength() const;
    virtual void setRewardStreakExpiryTime(const uint32_t& time);
    virtual uint32_t getRewardStreakExpiryTime() const;
    virtual void clearDailyRewards();
    virtual std::vector<TDailyRewardPair> getDailyRewards() const;
    virtual void startAddReward();
    // Throws std::logic_error unless both halves of the pending pair are set. A pair beyond the positions the wall
    // can address is logged and dropped.
    virtual void finishAddReward();
    virtual void addPickItemsReward(bool isPremium, uint8_t pickCount, const std::vector<TObjectKey>& objects);
    // Throws std::invalid_argument when the two lists differ in length.
    virtual void addFixedItemsReward(bool isPremium, uint32_t preyWildcards, int32_t xpBoost,
        const std::vector<TObjectKey>& itemList, const std::vector<uint8_t>& itemCounts);
    virtual void setDailyRewardHistory(const std::vector<TDailyRewardHistoryEntry>& history);
    virtual std::vector<TDailyRewardHistoryEntry> getDailyRewardHistory() const;
    virtual void setNextDailyRewardPosition(const uint8_t& position);
    virtual uint8_t getNextDailyRewardPosition() const;
    virtual void setNextDailyRewardUnlockTime(const uint32_t& time);
    virtual uint32_t getNextDailyRewardUnlockTime() const;
    virtual void setUsingRewardShrine(bool usingRewardShrine);
    virtual bool isUsingRewardShrine() const;
    virtual void setDailyRewardCollectability(EDailyRewardCollectability collectability, const QString& text);
    virtual EDailyRewardCollectability getDailyRewardCollectability() const;
    virtual QString getDailyRewardCollectabilityText() const;
    virtual void setJokersNeededForCollecting(const uint16_t& jokers);
    virtual uint16_t getJokersNeededForCollecting() const;
    virtual void setDailyRewardStreakState(const EDailyRewardStreakState& state);
    virtual EDailyRewardStreakState getDailyRewardStreakState() const;
    virtual void setDailyRewardReadyToPickUp(bool ready);
    virtual bool isDailyRewardReadyToPickUp() const;

signals:
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void dailyRewardHistoryChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();
    void dailyRewardReadyToPickUpChanged();

private:
    std::shared_ptr<TDailyRewardBasic>& pendingHalf(bool isPremium);

    uint32_t m_instantRewardAccessAmount = 0;
    uint16_t m_dailyRewardJokerAmount = 0;
    std::vector<TRestingAreaBonus> m_restingAreaBonuses;
    uint16_t m_maxFreeRewardStreakLength = 0;
    std::vector<TDailyRewardPair> m_dailyRewards;
    TDailyRewardPair m_pendingRewardPair;
    uint16_t m_rewardStreakLength = 0;
    uint32_t m_rewardStreakExpiryTime = 0;
    std::vector<TDailyRewardHistoryEntry> m_dailyRewardHistory;
    uint8_t m_nextDailyRewardPosition = 0;
    uint32_t m_nextDailyRewardUnlockTime = 0;
    bool m_usingRewardShrine = false;
    EDailyRewardCollectability m_collectability = EDailyRewardCollectability::FullyCollectable;
    QString m_collectabilityText;
    uint16_t m_jokersNeededForCollecting = 0;
    EDailyRewardStreakState m_streakState = EDailyRewardStreakState::Frozen;
    bool m_readyToPickUp = false;
};

} // namespace quarn::dailyreward
