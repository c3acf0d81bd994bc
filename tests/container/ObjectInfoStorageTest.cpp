// The depot search detail list and the per-kind object information with its deferred announcement.
#include "appearances/EmptyAppearanceTypes.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::container::tests {
namespace {

using appearances::TObjectAppearanceInstanceTypeID;

// Covers two storages with different announcement rules. The per-kind information storage gathers
// changes to counts, names and values and announces them together once the event loop turns, so
// its tests must call runEventLoopTurn() between a change and reading the spy. The depot search
// storage announces at once, on every call. The helper here builds the keys of the first storage;
// its defaults describe a plain object, and tests set liquid, tier or count only where these
// matter.
TObjectAppearanceInstanceTypeID kind(uint16_t typeId, int32_t objectKind = TObjectAppearanceInstanceTypeID::KindPlain,
    uint8_t liquid = 0, uint8_t tier = 0, uint8_t count = 0)
{
    TObjectAppearanceInstanceTypeID key;
    key.typeId = typeId;
    key.kind = objectKind;
    key.liquid = liquid;
    key.tier = tier;
    key.count = count;
    return key;
}

// Lets the storage's zero-interval timer fire.
void runEventLoopTurn()
{
    // Needs a live QCoreApplication. The second pass gives a turn to work that was queued while
    // the first one ran.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(TObjectAppearanceInstanceInfoStorage, KeysIgnoreCountButNotLiquidOrTier)
{
    struct TCase {
        const char* name;
        TObjectAppearanceInstanceTypeID first;
        TObjectAppearanceInstanceTypeID second;
        bool sameKey;
    };
    // If two keys are the same, the second setCount overwrites the first: stack sizes 3 and 90 of
    // type 4201 share one entry, so both read 9. Liquids 5 and 7 keep separate entries with 4 and
    // 9.
    const std::vector<TCase> cases {
        { "liquids 5 and 7", kind(4200, TObjectAppearanceInstanceTypeID::KindLiquid, 5),
            kind(4200, TObjectAppearanceInstanceTypeID::KindLiquid, 7), false },
        { "two stack sizes", kind(4201, TObjectAppearanceInstanceTypeID::KindCumulative, 0, 0, 3),
            kind(4201, TObjectAppearanceInstanceTypeID::KindCumulative, 0, 0, 90), true },
        { "tiers 1 and 2", kind(4202, TObjectAppearanceInstanceTypeID::KindUpgradeable, 0, 1),
            kind(4202, TObjectAppearanceInstanceTypeID::KindUpgradeable, 0, 2), false },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TObjectAppearanceInstanceInfoStorage storage;
        storage.setCount(test.first, 4);
        storage.setCount(test.second, 9);
        EXPECT_EQ(storage.getCount(test.first), test.sameKey ? 9u : 4u);
        EXPECT_EQ(storage.getCount(test.second), 9u);
    }
}

TEST(TObjectAppearanceInstanceInfoStorage, ManyChangesInOneTurnAnnounceOnce)
{
    TObjectAppearanceInstanceInfoStorage storage;
    QSignalSpy changed(&storage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    // A hundred kinds, each with its own type id as the count; the unchanged count case below
    // relies on 4301 holding 4301.
    for (uint16_t typeId = 4300; typeId < 4400; ++typeId)
        storage.setCount(kind(typeId), typeId);
    EXPECT_EQ(changed.count(), 0) << "nothing is announced before the event loop turns";
    runEventLoopTurn();
    EXPECT_EQ(changed.count(), 1);

    struct TCase {
        const char* name;
        std::function<void()> change;
        int announcements;
    };
    // The order matters, as all cases share one storage: the second expects the name set by the
    // first. Setting the same name twice announces once. The reset sets a hundred nonzero counts
    // to 0 and still announces nothing.
    const std::vector<TCase> cases {
        { "the same name twice", [&] { storage.setName(kind(4300), "tin cup"); storage.setName(kind(4300), "tin cup"); }, 1 },
        { "the same name again", [&] { storage.setName(kind(4300), "tin cup"); }, 0 },
        { "an unchanged count", [&] { storage.setCount(kind(4301), 4301); }, 0 },
        { "a value", [&] { storage.setValue(kind(4301), 70000); }, 1 },
        { "a reset", [&] { storage.resetCounts(); }, 0 },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Cleared before the change and followed by a turn after it, so no announcement slips into
        // the next case.
        changed.clear();
        test.change();
        runEventLoopTurn();
        EXPECT_EQ(changed.count(), test.announcements);
    }
}

TEST(TObjectAppearanceInstanceInfoStorage, CountsAndValuesKeepThirtyTwoBits)
{
    TObjectAppearanceInstanceInfoStorage storage;
    // Both numbers exceed 65535. Cut to sixteen bits, 125000 would read back as 59464 and 2000000
    // as 33920.
    storage.setCount(kind(4500), 125000);
    storage.setValue(kind(4500), 2000000);
    EXPECT_EQ(storage.getCount(kind(4500)), 125000u);
    EXPECT_EQ(storage.getValue(kind(4500)), 2000000);
}

TEST(TObjectAppearanceInstanceInfoStorage, ResetKeepsOnlyNamedOrValuedKinds)
{
    TObjectAppearanceInstanceInfoStorage storage;
    // Three kinds for three outcomes: 4600 has only a count and is dropped, 4601 is kept for its
    // name and 4602 for its value.
    storage.setCount(kind(4600), 3);
    storage.setCount(kind(4601), 4);
    storage.setName(kind(4601), "bent spoon");
    storage.setCount(kind(4602), 5);
    storage.setValue(kind(4602), 12);

    storage.resetCounts();

    for (const uint16_t typeId : { 4600, 4601, 4602 })
        EXPECT_EQ(storage.getCount(kind(typeId)), 0u) << typeId;
    EXPECT_EQ(storage.getName(kind(4601)), "bent spoon");
    EXPECT_EQ(storage.getValue(kind(4602)), 12);

    // A forgotten kind comes back as a new entry, whose count starts at 0.
    runEventLoopTurn();
    // The turn above has already delivered the announcement pending from the setters, so this spy
    // starts with nothing outstanding.
    QSignalSpy changed(&storage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    storage.setCount(kind(4600), 0);
    runEventLoopTurn();
    EXPECT_EQ(changed.count(), 0) << "a new entry starts at 0";
    // Reading a kind that was never set yields 0 or an empty name instead of failing.
    EXPECT_EQ(storage.getCount(kind(4999)), 0u);
    EXPECT_EQ(storage.getName(kind(4999)), QString());
}

TEST(TDepotSearchDetailListStorage, SetAndClear)
{
    const appearances::TAppearanceType type
        = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 4700);
    const TContainerObjects found { std::make_shared<appearances::TObjectAppearanceInstance>(
        type, appearances::TAnimationInfo {}) };
    TDepotSearchDetailListStorage storage;
    QSignalSpy changed(&storage, &TDepotSearchDetailListStorage::detailListChanged);
    // Watches the count storage inside the detail storage. It has to remain the same object
    // through setDetails and clear, or the spy would miss its changes.
    QSignalSpy stashChanged(storage.getStashCountStorage().get(), &TObjectCountStorage::objectCountsChanged);

    storage.setDetails(4700, 2 * 256 + 1, found, 14, {}, 0, { { { 4700, 0 }, 6 } });
    // Repeats the call with identical arguments to separate the two rules: the detail list is
    // announced again, the stash counts are not.
    storage.setDetails(4700, 2 * 256 + 1, found, 14, {}, 0, { { { 4700, 0 }, 6 } });
    EXPECT_EQ(changed.count(), 2) << "every detail list is announced";
    EXPECT_EQ(stashChanged.count(), 1) << "the stash counts announce only a change";
    EXPECT_EQ(storage.getTierInformation(), 513);
    EXPECT_EQ(storage.getDepotObjects(), found);
    // The total is the 14 passed in, independent of the single object in the list.
    EXPECT_EQ(storage.getDepotTotal(), 14u);
    // Counts the kinds in the stash map, here one, and not the 6 objects held of it.
    EXPECT_EQ(storage.getStashEntryCount(), 1u);

    storage.clear();
    storage.clear();
    // Two calls to setDetails and two to clear make four, as clearing an empty list is announced
    // too. The stash counts add just one for the first clear, which still had an entry to remove.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(stashChanged.count(), 2);
    EXPECT_EQ(storage.getTypeId(), 0);
    EXPECT_EQ(storage.getTierInformation(), 0);
    EXPECT_TRUE(storage.getDepotObjects().empty());
    EXPECT_EQ(storage.getDepotTotal(), 0u);
    EXPECT_EQ(storage.getStashEntryCount(), 0u);
}

} // namespace
} // namespace quarn::container::tests
