/*
 * Checks when the storage announces a change: for containers if the report differs from the stored
 * one, for the fallback flag even if the value is the same.
 */
#include "quickloot/TQuickLootStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::quickloot {
namespace {

using appearances::EObjectCategory;

TEST(QuickLootStorage, OnlyADifferentReportAnnouncesContainers)
{
    TQuickLootStorage storage;
    QSignalSpy updated(&storage, &TQuickLootStorage::lootContainersUpdated);
    const TQuickLootStorage::TLootContainers first { { EObjectCategory::CATEGORY_GOLD, 7001 } };
    struct TCase {
        TQuickLootStorage::TLootContainers report;
        int announcements;
    };
    // One storage serves the whole table, so the counts add up: the repeated report stays at 1,
    // then a new id, a new category and an empty report give 2, 3 and 4.
    for (const TCase& c :
        std::vector<TCase> { { first, 1 }, { first, 1 }, { { { EObjectCategory::CATEGORY_GOLD, 7002 } }, 2 },
            { { { EObjectCategory::CATEGORY_DEFAULT, 7002 } }, 3 }, { {}, 4 } }) {
        storage.setLootContainers(c.report);
        EXPECT_EQ(storage.lootContainers(), c.report);
        EXPECT_EQ(updated.count(), c.announcements);
    }
}

TEST(QuickLootStorage, TheFallbackIsAnnouncedEvenUnchanged)
{
    TQuickLootStorage storage;
    EXPECT_TRUE(storage.useMainBackpackAsFallback());
    QSignalSpy changed(&storage, &TQuickLootStorage::useMainBackpackAsFallbackChanged);
    // The flag starts as true, so the first and the last value change nothing, yet both count
    // towards the 3.
    for (const bool value : { true, false, false }) {
        storage.setUseMainBackpackAsFallback(value);
        EXPECT_EQ(storage.useMainBackpackAsFallback(), value);
    }
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
} // namespace quarn::quickloot
