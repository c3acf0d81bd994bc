/*
 * Checks the reward storage from its defaults to its lists. Scalar values and the history signal
 * only a real change, and bonuses come back ordered by needed streak. Daily rewards are built in a
 * fixed sequence: startAddReward opens a pending pair, one add call fills the free or the premium
 * half, and finishAddReward moves the pair to the wall. Each test builds its own storage, so no
 * state passes between them.
 */
#include "dailyreward/TDailyRewardStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::dailyreward {
namespace {

TObjectKey key(uint16_t typeId)
{
    TObjectKey key;
    key.typeId = typeId;
    return key;
}

TEST(DailyRewardStorage, ANewStorageIsFrozenAtPositionZero)
{
    TDailyRewardStorage storage;
    EXPECT_EQ(storage.getDailyRewardStreakState(), EDailyRewardStreakState::Frozen);
    EXPECT_EQ(storage.getNextDailyRewardPosition(), 0);
    EXPECT_TRUE(storage.getDailyRewards().empty());
}

TEST(DailyRewardStorage, ValuesAnnounceOnlyAChange)
{
    // One row per property. The setter takes a plain int so that the same loop can drive values of
    // different types.
    struct TCase {
        const char* name;
        void (TDailyRewardStorage::*signal)();
        std::function<void(TDailyRewardStorage&, int)> set;
    };
    const std::vector<TCase> cases {
        { "instant accesses", &TDailyRewardStorage::instantRewardAccessAmountChanged,
            [](TDailyRewardStorage& s, int v) { s.setInstantRewardAccessAmount(static_cast<uint32_t>(v)); } },
        { "jokers", &TDailyRewardStorage::dailyRewardJokerAmountChanged,
            [](TDailyRewardStorage& s, int v) { s.setDailyRewardJokerAmount(static_cast<uint16_t>(v)); } },
        { "jokers needed", &TDailyRewardStorage::jokersNeededForCollectingChanged,
            [](TDailyRewardStorage& s, int v) { s.setJokersNeededForCollecting(static_cast<uint16_t>(v)); } },
        { "streak state", &TDailyRewardStorage::dailyRewardStreakStateChanged,
            [](TDailyRewardStorage& s, int v) {
                // As in the other rows, 0 has to map to the value of a new storage and 1 to a
                // different one, or the signal counts below would not hold.
                s.setDailyRewardStreakState(v ? EDailyRewardStreakState::Running : EDailyRewardStreakState::Frozen);
            } },
        { "ready", &TDailyRewardStorage::dailyRewardReadyToPickUpChanged,
            [](TDailyRewardStorage& s, int v) { s.setDailyRewardReadyToPickUp(v != 0); } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDailyRewardStorage storage;
        QSignalSpy changed(&storage, c.signal);
        c.set(storage, 0);
        // Writing the initial value is not a change, so nothing is announced.
        EXPECT_EQ(changed.count(), 0);
        c.set(storage, 1);
        c.set(storage, 1);
        // The first write of 1 changes the value and signals; the repeated write does not.
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(DailyRewardStorage, BonusesAreSortedByTheStreakTheyNeed)
{
    TDailyRewardStorage storage;
    // Added as 7, 2, 3, which is neither ascending nor descending, so insertion order or its
    // reverse cannot pass for sorting.
    storage.addRestingAreaBonus(7, "Seventh");
    storage.addRestingAreaBonus(2, "Second");
    storage.addRestingAreaBonus(3, "Third");
    const auto bonuses = storage.getRestingAreaBonuses();
    ASSERT_EQ(bonuses.size(), 3U);
    EXPECT_EQ(bonuses[0].neededRewardStreakLength, 2);
    EXPECT_EQ(bonuses[1].neededRewardStreakLength, 3);
    EXPECT_EQ(bonuses[2].neededRewardStreakLength, 7);
    EXPECT_EQ(bonuses[2].name, "Seventh");
}

TEST(DailyRewardStorage, APairNeedsBothHalves)
{
    TDailyRewardStorage storage;
    storage.startAddReward();
    storage.addPickItemsReward(false, 1, { key(10) });
    // EXPECT_THROW cannot look at the text, hence the explicit try and catch.
    try {
        storage.finishAddReward();
        FAIL() << "a pair without its premium half was added";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Both free and premium reward must be set before finishAddReward");
    }
    // The failed finish kept the free half, so adding only the premium half completes the pair.
    storage.addFixedItemsReward(true, 2, 50, { key(11) }, { 3 });
    storage.finishAddReward();
    const auto rewards = storage.getDailyRewards();
    ASSERT_EQ(rewards.size(), 1U);
    const auto fixed = std::dynamic_pointer_cast<TDailyRewardFixedItems>(rewards[0].premiumReward);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->items[0].count, 3);
    EXPECT_EQ(rewards[0].freeReward->getType(), EDailyRewardType::PickItems);
    // The pending pair is empty again.
    EXPECT_THROW(storage.finishAddReward(), std::logic_error);
}

TEST(DailyRewardStorage, FixedItemsNeedACountPerObject)
{
    TDailyRewardStorage storage;
    storage.startAddReward();
    try {
        storage.addFixedItemsReward(false, 0, 0, { key(1), key(2) }, { 1 });
        FAIL() << "unequal lists were taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Number of elements in ItemList do not match number of elements in ItemCounts.");
    }
    // With the premium half set, the throw below can only mean that the rejected call left no free
    // half behind.
    storage.addPickItemsReward(true, 1, {});
    EXPECT_THROW(storage.finishAddReward(), std::logic_error);
}

TEST(DailyRewardStorage, TheWallKeepsTheFirstPositionsItCanAddress)
{
    TDailyRewardStorage storage;
    for (int position = 0; position < 300; ++position) {
        storage.startAddReward();
        storage.addPickItemsReward(false, static_cast<uint8_t>(position), {});
        storage.addPickItemsReward(true, 0, {});
        // Positions 255 to 299 are dropped without an exception.
        storage.finishAddReward();
    }
    const auto rewards = storage.getDailyRewards();
    ASSERT_EQ(rewards.size(), 255U);
    // The pick count identifies the pair: 254 is the last of the first 255. Had later pairs been
    // kept, the last would show 299 - 256 = 43.
    EXPECT_EQ(std::static_pointer_cast<TDailyRewardPickItems>(rewards.back().freeReward)->pickCount, 254);
}

TEST(DailyRewardStorage, HistoryAnnouncesOnlyAChange)
{
    TDailyRewardStorage storage;
    QSignalSpy changed(&storage, &TDailyRewardStorage::dailyRewardHistoryChanged);
    std::vector<TDailyRewardHistoryEntry> history { { 100, EDailyRewardHistoryKind::Collection, "Took a lamp", 1 },
        { 200, EDailyRewardHistoryKind::JokerGained, "Joker", 1 } };
    storage.setDailyRewardHistory(history);
    storage.setDailyRewardHistory(history);
    EXPECT_EQ(changed.count(), 1);
    // Size, times and kinds stay equal, so the comparison has to reach the description.
    history[1].description = "Another joker";
    storage.setDailyRewardHistory(history);
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace quarn::dailyreward
