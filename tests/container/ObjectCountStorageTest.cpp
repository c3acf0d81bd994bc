/*
 * Checks the storage of object counts per type and tier, and the stash storage that adds a number
 * of remaining slots to it. Both announce a change by signal only if the stored state really
 * differs. The signals arrive during the setter call, so the spies are read right after it without
 * running an event loop. A spy is created, or cleared, after the preparing calls so that it counts
 * just the step under test.
 */
#include "container/TObjectCountStorage.h"
#include "container/TStashStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace quarn::container::tests {
namespace {

// Each key is a type id with a tier, mapped to a count: type 3100 is held four times at tier 0 and
// once at tier 2.
const TObjectCounts swordsAndShields { { { 3100, 0 }, 4 }, { { 3100, 2 }, 1 }, { { 3410, 0 }, 12 } };

struct TObjectCountsChangeCase {
    const char* name;
    TObjectCounts next;
    bool announced;
};

TEST(TObjectCountStorage, OnlyADifferentMapIsStoredAndAnnounced)
{
    TObjectCounts otherCount = swordsAndShields;
    otherCount[{ 3410, 0 }] = 13;
    TObjectCounts otherTier = swordsAndShields;
    otherTier.erase({ 3100, 2 });
    otherTier[{ 3100, 1 }] = 1;
    // Looking up 3500 gives 0 with or without this entry, but the maps differ, and it is the maps
    // that are compared.
    TObjectCounts extraZero = swordsAndShields;
    extraZero[{ 3500, 0 }] = 0;
    const std::vector<TObjectCountsChangeCase> cases {
        { "same counts", swordsAndShields, false },
        { "one count differs", otherCount, true },
        { "one tier differs", otherTier, true },
        { "a kind with count 0 added", extraZero, true },
        { "empty", {}, true },
    };
    for (const TObjectCountsChangeCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new storage per case makes each one start from the same map instead of the result of
        // the case before.
        TObjectCountStorage storage;
        storage.setObjectCounts(swordsAndShields);
        QSignalSpy changed(&storage, &TObjectCountStorage::objectCountsChanged);

        storage.setObjectCounts(test.next);

        EXPECT_EQ(changed.count(), test.announced ? 1 : 0);
        EXPECT_EQ(storage.getObjectCounts(), test.next) << "the storage holds exactly the map it received";
    }
}

TEST(TObjectCountStorage, ClearingAnnouncesOnlyWhenSomethingWasHeld)
{
    TObjectCountStorage storage;
    QSignalSpy changed(&storage, &TObjectCountStorage::objectCountsChanged);
    storage.clearObjectCounts();
    EXPECT_EQ(changed.count(), 0);

    storage.setObjectCounts(swordsAndShields);
    storage.clearObjectCounts();
    storage.clearObjectCounts();

    // One announcement for the set and one for the first clear; the second clear finds the map
    // already empty.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(storage.getObjectCounts().empty());
}

TEST(TObjectCountStorage, ACountIsFoundOnlyUnderItsOwnTypeAndTier)
{
    TObjectCountStorage storage;
    TObjectCounts counts = swordsAndShields;
    counts[{ 3600, 2 }] = 9;
    storage.setObjectCounts(counts);
    struct TCountLookup {
        uint16_t typeId;
        std::optional<uint8_t> tier;
        uint32_t expected;
    };
    // Without a tier the lookup means tier 0 and neither sums nor searches the tiers: 3100 gives 4
    // and not 5, and 3600, held only at tier 2, gives 0.
    for (const TCountLookup& lookup : std::vector<TCountLookup> { { 3100, 0, 4 }, { 3100, 2, 1 },
             { 3100, std::nullopt, 4 }, { 3410, std::nullopt, 12 }, { 3600, 2, 9 }, { 3600, 0, 0 },
             { 3600, std::nullopt, 0 }, { 9999, 0, 0 }, { 3100, 1, 0 } }) {
        // In the trace 255 stands for a lookup without a tier. The cast to int prints a number
        // where a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << lookup.typeId << " tier " << int(lookup.tier.value_or(255)));
        EXPECT_EQ(
            lookup.tier ? storage.getObjectCount(lookup.typeId, *lookup.tier) : storage.getObjectCount(lookup.typeId),
            lookup.expected);
    }
}

TEST(TStashStorage, RemainingSlotsAreAnnouncedOnlyWhenTheyChange)
{
    struct TSlotsStep {
        uint16_t value;
        bool announced;
        bool unlimited;
    };
    TStashStorage stash;
    EXPECT_EQ(stash.getRemainingDepotStashSlots(), 0);
    EXPECT_FALSE(stash.hasUnlimitedSize());
    QSignalSpy changed(&stash, &TStashStorage::remainingDepotStashSlotsChanged);
    uint16_t seenInSlot = 0;
    // Reads the stash while the signal is being emitted, so the check below holds only if the
    // setter stores the value before it announces it.
    QObject::connect(&stash, &TStashStorage::remainingDepotStashSlotsChanged,
        [&] { seenInSlot = stash.getRemainingDepotStashSlots(); });
    // The steps run on one stash, each judged against the value left by the one before. The first
    // 0 equals the initial value and stays silent. Only 0xFFFF means unlimited; 0xFFFE is an
    // ordinary number.
    const std::vector<TSlotsStep> steps {
        { 0, false, false },
        { 5, true, false },
        { 5, false, false },
        { 0xFFFF, true, true },
        { 0xFFFF, false, true },
        { 0, true, false },
        { 0xFFFE, true, false },
    };
    for (const TSlotsStep& step : steps) {
        SCOPED_TRACE(step.value);
        changed.clear();

        stash.setRemainingDepotStashSlots(step.value);

        EXPECT_EQ(changed.count(), step.announced ? 1 : 0);
        EXPECT_EQ(stash.getRemainingDepotStashSlots(), step.value);
        EXPECT_EQ(stash.hasUnlimitedSize(), step.unlimited);
        if (step.announced) {
            EXPECT_EQ(seenInSlot, step.value) << "receivers read the new value";
        }
    }
}

TEST(TStashStorage, TheStashKeepsItsCountsApartFromItsSlots)
{
    TStashStorage stash;
    QSignalSpy counts(&stash, &TObjectCountStorage::objectCountsChanged);
    QSignalSpy slotsChanged(&stash, &TStashStorage::remainingDepotStashSlotsChanged);

    stash.setObjectCounts(swordsAndShields);
    stash.setRemainingDepotStashSlots(30);

    // Both setters were called on the same object, and each raised its own signal once without
    // setting off the other.
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(slotsChanged.count(), 1);
    EXPECT_EQ(stash.getObjectCount(3410), 12u);
}

} // namespace
} // namespace quarn::container::tests
