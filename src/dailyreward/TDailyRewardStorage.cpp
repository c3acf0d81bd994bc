/*
 * Keeps the daily reward state of a session and tells listeners about part of it. Balances,
 * history, streak state, needed jokers and the ready flag are compared with the stored value and
 * signalled on a change; the other setters store silently, so their readers need another cue, such
 * as the action published when the wall opens. Rewards are built in steps: startAddReward, one add
 * call for each half, then finishAddReward, with the unfinished pair kept apart from the finished
 * list. Getters return copies.
 */
#include "dailyreward/TDailyRewardStorage.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace quarn::dailyreward {

namespace {

// Stores `value` and emits `changed` only when it differs from what was stored.
template <typename T, typename TSignal>
void setAndAnnounce(TDailyRewardStorage* storage, T& stored, const T& value, TSignal changed)
{
    // The comparison includes the initial value: setting a joker amount of 0 on a new storage
    // emits nothing.
    if (stored == value)
        return;
    // Stored before the signal, which carries no argument, so that a slot calling the getter reads
    // the new value.
    stored = value;
    emit(storage->*changed)();
}

} // namespace

TDailyRewardStorage::TDailyRewardStorage() = default;
TDailyRewardStorage::~TDailyRewardStorage() = default;

void TDailyRewardStorage::setInstantRewardAccessAmount(const uint32_t& amount)
{
    setAndAnnounce(this, m_instantRewardAccessAmount, amount, &TDailyRewardStorage::instantRewardAccessAmountChanged);
}

uint32_t TDailyRewardStorage::getInstantRewardAccessAmount() const
{
    return m_instantRewardAccessAmount;
}

void TDailyRewardStorage::setDailyRewardJokerAmount(const uint16_t& amount)
{
    setAndAnnounce(this, m_dailyRewardJokerAmount, amount, &TDailyRewardStorage::dailyRewardJokerAmountChanged);
}

uint16_t TDailyRewardStorage::getDailyRewardJokerAmount() const
{
    return m_dailyRewardJokerAmount;
}

void TDailyRewardStorage::clearRestingAreaBonuses()
{
    m_restingAreaBonuses.clear();
}

std::vector<TRestingAreaBonus> TDailyRewardStorage::getRestingAreaBonuses() const
{
    return m_restingAreaBonuses;
}

void TDailyRewardStorage::addRestingAreaBonus(uint16_t neededRewardStreakLength, const QString& name)
{
    m_restingAreaBonuses.push_back({ neededRewardStreakLength, name });
    // Sorting after each insertion keeps the list ordered at any time: adding 3 to 2 and 5 gives
    // 2, 3, 5. The sort is not stable, so bonuses with equal lengths have no guaranteed order.
    std::sort(m_restingAreaBonuses.begin(), m_restingAreaBonuses.end(),
        [](const TRestingAreaBonus& left, const TRestingAreaBonus& right) {
            return left.neededRewardStreakLength < right.neededRewardStreakLength;
        });
}

void TDailyRewardStorage::setMaxFreeRewardStreakLength(const uint16_t& length)
{
    m_maxFreeRewardStreakLength = length;
}

uint16_t TDailyRewardStorage::getMaxFreeRewardStreakLength() const
{
    return m_maxFreeRewardStreakLength;
}

void TDailyRewardStorage::setRewardStreakLength(const uint16_t& length)
{
    m_rewardStreakLength = length;
}

uint16_t TDailyRewardStorage::getRewardStreakLength() const
{
    return m_rewardStreakLength;
}

void TDailyRewardStorage::setRewardStreakExpiryTime(const uint32_t& time)
{
    m_rewardStreakExpiryTime = time;
}

uint32_t TDailyRewardStorage::getRewardStreakExpiryTime() const
{
    return m_rewardStreakExpiryTime;
}

void TDailyRewardStorage::clearDailyRewards()
{
    // Removes the finished pairs only; a pending pair is untouched.
    m_dailyRewards.clear();
}

std::vector<TDailyRewardPair> TDailyRewardStorage::getDailyRewards() const
{
    // The vector is a copy, but its pointers lead to the stored reward objects, so a change made
    // through them shows up here too.
    return m_dailyRewards;
}

void TDailyRewardStorage::startAddReward()
{
    // Drops whatever an unfinished earlier pair left behind, so that its half cannot slip into the
    // new one.
    m_pendingRewardPair = {};
}

void TDailyRewardStorage::finishAddReward()
{
    // When this throws, the finished list and the pending pair are both unchanged.
    if (!m_pendingRewardPair.freeReward || !m_pendingRewardPair.premiumReward)
        throw std::logic_error("Both free and premium reward must be set before finishAddReward");
    // With 255 pairs the last position is 254; the next pair is logged as position 255 and
    // dropped, without an exception, so the rest of a long message is still processed.
    if (m_dailyRewards.size() < maximumRewardPositions)
        m_dailyRewards.push_back(m_pendingRewardPair);
    else
        qWarning().noquote() << QStringLiteral("Daily reward position %1 dropped: the wall holds %2 positions.")
                                    .arg(m_dailyRewards.size())
                                    .arg(maximumRewardPositions);
    // Emptied in the dropped case too. A second finish without new halves therefore throws instead
    // of adding the same pair twice.
    m_pendingRewardPair = {};
}

std::shared_ptr<TDailyRewardBasic>& TDailyRewardStorage::pendingHalf(bool isPremium)
{
    // Returns a reference to the pointer itself, so that the add methods can assign the chosen
    // half in place.
    return isPremium ? m_pendingRewardPair.premiumReward : m_pendingRewardPair.freeReward;
}

void TDailyRewardStorage::addPickItemsReward(bool isPremium, uint8_t pickCount, const std::vector<TObjectKey>& objects)
{
    // Setting the same half again before finishing replaces the earlier reward.
    pendingHalf(isPremium) = std::make_shared<TDailyRewardPickItems>(pickCount, objects);
}

void TDailyRewardStorage::addFixedItemsReward(bool isPremium, uint32_t preyWildcards, int32_t xpBoost,
    const std::vector<TObjectKey>& itemList, const std::vector<uint8_t>& itemCounts)
{
    // Checked before anything is built, so the pending half keeps its value on failure. Two empty
    // lists are accepted and give a reward without items.
    if (itemList.size() != itemCounts.size())
        throw std::invalid_argument("Number of elements in ItemList do not match number of elements in ItemCounts.");
    TDailyRewardItemWithCountList items;
    items.reserve(itemList.size());
    // Joins the lists by index: the object at position 0 gets the count at position 0.
    for (size_t i = 0; i < itemList.size(); ++i)
        items.push_back({ itemList[i], itemCounts[i] });
    pendingHalf(isPremium) = std::make_shared<TDailyRewardFixedItems>(preyWildcards, xpBoost, std::move(items));
}

void TDailyRewardStorage::setDailyRewardHistory(const std::vector<TDailyRewardHistoryEntry>& history)
{
    // Compares the lists entry by entry, order included, so receiving the same history again emits
    // nothing.
    setAndAnnounce(this, m_dailyRewardHistory, history, &TDailyRewardStorage::dailyRewardHistoryChanged);
}

std::vector<TDailyRewardHistoryEntry> TDailyRewardStorage::getDailyRewardHistory() const
{
    return m_dailyRewardHistory;
}

void TDailyRewardStorage::setNextDailyRewardPosition(const uint8_t& position)
{
    m_nextDailyRewardPosition = position;
}

uint8_t TDailyRewardStorage::getNextDailyRewardPosition() const
{
    return m_nextDailyRewardPosition;
}

void TDailyRewardStorage::setNextDailyRewardUnlockTime(const uint32_t& time)
{
    m_nextDailyRewardUnlockTime = time;
}

uint32_t TDailyRewardStorage::getNextDailyRewardUnlockTime() const
{
    return m_nextDailyRewardUnlockTime;
}

void TDailyRewardStorage::setUsingRewardShrine(bool usingRewardShrine)
{
    m_usingRewardShrine = usingRewardShrine;
}

bool TDailyRewardStorage::isUsingRewardShrine() const
{
    return m_usingRewardShrine;
}

void TDailyRewardStorage::setDailyRewardCollectability(EDailyRewardCollectability collectability, const QString& text)
{
    // State and text are set in one call, so a text never stays behind from an earlier state.
    m_collectability = collectability;
    m_collectabilityText = text;
}

EDailyRewardCollectability TDailyRewardStorage::getDailyRewardCollectability() const
{
    return m_collectability;
}

QString TDailyRewardStorage::getDailyRewardCollectabilityText() const
{
    return m_collectabilityText;
}

void TDailyRewardStorage::setJokersNeededForCollecting(const uint16_t& jokers)
{
    setAndAnnounce(this, m_jokersNeededForCollecting, jokers, &TDailyRewardStorage::jokersNeededForCollectingChanged);
}

uint16_t TDailyRewardStorage::getJokersNeededForCollecting() const
{
    return m_jokersNeededForCollecting;
}

void TDailyRewardStorage::setDailyRewardStreakState(const EDailyRewardStreakState& state)
{
    // The initial state is Frozen, so a first message with Frozen emits no signal.
    setAndAnnounce(this, m_streakState, state, &TDailyRewardStorage::dailyRewardStreakStateChanged);
}

EDailyRewardStreakState TDailyRewardStorage::getDailyRewardStreakState() const
{
    return m_streakState;
}

void TDailyRewardStorage::setDailyRewardReadyToPickUp(bool ready)
{
    // Repeated messages with the same flag are silent here; listeners hear only the switch between
    // waiting and not waiting.
    setAndAnnounce(this, m_readyToPickUp, ready, &TDailyRewardStorage::dailyRewardReadyToPickUpChanged);
}

bool TDailyRewardStorage::isDailyRewardReadyToPickUp() const
{
    return m_readyToPickUp;
}

} // namespace quarn::dailyreward
