/*
 * Drives a TGainWasteStorage by hand through minutes of looting and wasting and checks the
 * amounts, values, graph and options it reports. An entry goes in as an object instance with an
 * optional name; the storage takes its price from TItemPriceStorage, shares its name with the info
 * storage and counts its amount in the running minute. The fixture's first update sets that minute
 * before a test adds entries; later updates move it on and refresh the values.
 */
#include "cyclopedia/TGainWasteStorage.h"

#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "appearances/TObjectInstanceDescription.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::cyclopedia::tests {
namespace gainwaste {

using appearances::TAnimationInfo;
using appearances::TAppearanceType;

// 20 seconds past a full minute (28,333,333 minutes and 20,000 ms), so steps of one or two seconds
// stay within the minute however it is counted.
constexpr int64_t start = 1'700'000'000'000;
constexpr int64_t minute = 60'000;
constexpr uint16_t glimmerShard = 4101;
constexpr uint16_t fernPotion = 4102;

TAppearanceType objectType(uint16_t id)
{
    TAppearanceType type;
    type.id = id;
    type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    return type;
}

class GainWasteStorage : public ::testing::Test {
protected:
    GainWasteStorage()
    {
        appearances::registerObjectAppearanceInstanceTypeIDMetaType();
        prices->setCurrentWorld("Velmora");
        storage.update(start);
    }

    TGainWasteEntry stack(const TAppearanceType& type, uint8_t count, const QString& name = {})
    {
        // Gives just the instance and the name; amounts and value per object are filled in by the
        // storage when the entry is added.
        return { std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(type, count, TAnimationInfo {}),
            name };
    }

    const TAppearanceType shard = objectType(glimmerShard);
    const TAppearanceType potion = objectType(fernPotion);
    std::shared_ptr<TItemPriceStorage> prices = std::make_shared<TItemPriceStorage>(nullptr, nullptr);
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> infos
        = std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
    // Must stay below prices and infos: members are initialized in order of declaration, and this
    // one is built from those two.
    TGainWasteStorage storage { prices, infos };
};

TEST_F(GainWasteStorage, StacksOfOneTypeAddUpInTheRunningMinute)
{
    prices->setMarketPrices({ { glimmerShard, 100 } });
    storage.addLootedItem(stack(shard, 3, "glimmer shard"));
    storage.addLootedItem(stack(shard, 2, "another name"));
    const TGainWasteEntry& entry = storage.getLootedEntries().at(glimmerShard);
    ASSERT_EQ(entry.minuteAmounts.size(), 16u);
    // Fifteen finished minutes, still empty, and the running one at the back, where both stacks
    // land as 3 + 2.
    EXPECT_EQ(std::count(entry.minuteAmounts.begin(), entry.minuteAmounts.end(), 0), 15);
    EXPECT_EQ(entry.minuteAmounts.back(), 5);
    EXPECT_EQ(entry.totalAmount, 5);
    EXPECT_EQ(entry.valuePerObject, 100u);
    // The first name stays, and the second stack's differing name reaches neither the entry nor
    // the info storage.
    EXPECT_EQ(entry.name, QString("glimmer shard"));
    EXPECT_EQ(infos->getName(appearances::makeObjectInstanceDescription(entry.instance)), QString("glimmer shard"));
    EXPECT_EQ(storage.getLootedMetrics().totalValue, 500u);
    // 5 · 100 gold in the running minute: 30,000 an hour, with the newest of the 15 weights (30 / 240).
    EXPECT_DOUBLE_EQ(storage.getLootedMetrics().valuePerHour, 3750.0);
    double maximum = 0.0;
    const QVector<QPointF> graph = storage.computeValueGraph(EGainWasteTable::LOOTED, maximum);
    ASSERT_EQ(graph.size(), 60);
    EXPECT_DOUBLE_EQ(graph[59].y(), 3750.0);
    EXPECT_DOUBLE_EQ(graph[58].y(), 0.0);
    // A fifth above the highest point: 1.2 * 3750.
    EXPECT_EQ(maximum, 4500.0);
}

TEST_F(GainWasteStorage, ANewMarketPriceRevaluesOnTheNextFrame)
{
    storage.addLootedItem(stack(shard, 4));
    EXPECT_EQ(storage.getLootedMetrics().totalValue, 0u);
    QSignalSpy metrics(&storage, &TGainWasteStorage::lootedItemsMetricsChanged);
    prices->setMarketPrices({ { glimmerShard, 250 } });
    // A price change alone sends nothing; the next update picks it up, even within the same
    // minute, and 4 * 250 gives the 1000 below.
    EXPECT_EQ(metrics.count(), 0);
    storage.update(start + 1000);
    EXPECT_EQ(metrics.count(), 1);
    EXPECT_EQ(storage.getLootedMetrics().totalValue, 1000u);
    storage.update(start + 2000);
    EXPECT_EQ(metrics.count(), 1) << "nothing more until the next minute";
}

TEST_F(GainWasteStorage, TheLastHourDropsMinutesAsTheyAge)
{
    const struct {
        int minutesLater;
        int amountOfLastHour;
    } cases[] = { { 0, 2 }, { 59, 2 }, { 60, 0 }, { 80, 0 } };
    // Each row ages a storage of its own, one update per minute. The last hour is the running
    // minute and the 59 before it, so the stack still counts after 59 steps and is gone after 60.
    for (const auto& testCase : cases) {
        TGainWasteStorage aging(prices, infos);
        aging.update(start);
        aging.addLootedItem(stack(shard, 2));
        for (int i = 1; i <= testCase.minutesLater; ++i)
            aging.update(start + i * minute);
        const auto items = aging.getItemsOfLastHour(EGainWasteTable::LOOTED);
        EXPECT_EQ(items.empty() ? 0 : items.front().amount, testCase.amountOfLastHour) << testCase.minutesLater;
        EXPECT_EQ(aging.getLootedItems().front().amount, 2) << "the session total stays";
    }
}

TEST_F(GainWasteStorage, MetricsKeepTheirValuesUntilTheMinuteAfterTheBoundary)
{
    prices->setMarketPrices({ { glimmerShard, 100 } });
    storage.addLootedItem(stack(shard, 1));
    const double before = storage.getLootedMetrics().valuePerHour;
    storage.update(start + minute);
    // 100 gold in the running minute is 6000 an hour at weight 15 / 120, so 750. The update that
    // crosses the boundary keeps this figure; the one a minute later gives 6000 * 14 / 120 = 700,
    // the stack's weight after one step rather than two.
    EXPECT_EQ(storage.getLootedMetrics().valuePerHour, before) << "computed before the new minute began";
    storage.update(start + 2 * minute);
    EXPECT_DOUBLE_EQ(storage.getLootedMetrics().valuePerHour, 6000.0 * 14 / 120);
}

TEST_F(GainWasteStorage, AnUnnamedWastedObjectAsksForItsNameOnce)
{
    QSignalSpy asked(&storage, &TGainWasteStorage::requestGetObjectInfo);
    QSignalSpy wasted(&storage, &TGainWasteStorage::wastedItemsChanged);
    storage.addWastedItem(stack(potion, 1));
    storage.addWastedItem(stack(potion, 1));
    // The second stack joins the entry whose name is already being asked for, so it sends no
    // request of its own.
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(storage.getWastedEntries().at(fernPotion).totalAmount, 2);
    // The answer is played by hand: the name goes into the info storage under the id that was
    // asked for, then the storage is told to look again.
    infos->setName(asked.front().front().value<appearances::TObjectAppearanceInstanceTypeID>(), "fern potion");
    storage.onObjectInfosChanged();
    EXPECT_EQ(storage.getWastedEntries().at(fernPotion).name, QString("fern potion"));
    // Two stacks added and one name filled in.
    EXPECT_EQ(wasted.count(), 3);

    // A name already known is taken at once.
    QSignalSpy askedAgain(&storage, &TGainWasteStorage::requestGetObjectInfo);
    storage.resetWastedItems();
    storage.addWastedItem(stack(potion, 1));
    EXPECT_EQ(askedAgain.count(), 0);
    EXPECT_EQ(storage.getWastedEntries().at(fernPotion).name, QString("fern potion"));
}

TEST_F(GainWasteStorage, SectionOptions)
{
    // Having no section differs from loading an empty one, which turns the gauge off in the first
    // row below.
    EXPECT_TRUE(storage.getGainGaugeVisible()) << "a character without a section";
    // Targets are clipped to 0 and 2147483647, so 5e9 ends at the upper limit and -4 at 0. The
    // number 1 does not pass for true.
    const struct {
        QJsonObject section;
        bool visible;
        double target;
    } cases[] = {
        { {}, false, 0.0 },
        { { { "gainGaugeVisible", true }, { "gainGaugeTarget", 5e9 } }, true, 2147483647.0 },
        { { { "gainGaugeVisible", 1 }, { "gainGaugeTarget", -4 } }, false, 0.0 },
    };
    for (const auto& testCase : cases) {
        storage.loadSection(testCase.section);
        EXPECT_EQ(storage.getGainGaugeVisible(), testCase.visible);
        EXPECT_FALSE(storage.getWasteGraphVisible());
        EXPECT_EQ(storage.getGainGaugeTarget(), testCase.target);
        TGainWasteStorage copy(nullptr, nullptr);
        copy.loadSection(storage.saveSection());
        EXPECT_EQ(copy.saveSection(), storage.saveSection());
    }
    QSignalSpy userChanges(&storage, &TGainWasteStorage::configurationChangedFromUserInput);
    // The last section left this option false, so the call changes nothing and just the two calls
    // after it are counted.
    storage.setWasteGraphVisible(false);
    storage.setWasteGraphVisible(true);
    storage.setWasteGaugeTarget(12.0);
    EXPECT_EQ(userChanges.count(), 2);
}

} // namespace gainwaste
} // namespace quarn::cyclopedia::tests
