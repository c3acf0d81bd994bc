#include "exaltation/TExaltationStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::exaltation {
namespace {

TExaltationBaseData baseDataWithPrices(std::vector<TExaltationGoldCost> goldCosts)
{
    TExaltationBaseData data;
    data.goldCosts = std::move(goldCosts);
    return data;
}

TEST(ExaltationStorage, ALaterBaseDataKeepsThePricesItLeavesOut)
{
    TExaltationStorage storage;
    storage.setBaseData(baseDataWithPrices({ { 1000, 0, 1 }, { 2000, 1, 1 } }));
    storage.setBaseData(baseDataWithPrices({ { 1500, 1, 1 } }));

    EXPECT_EQ(storage.fusionGoldPrice(1, 0), 1000u);
    EXPECT_EQ(storage.fusionGoldPrice(1, 1), 1500u);
}

TEST(ExaltationStorage, TiersOfAClassificationEndOneBeyondTheHighestPriced)
{
    TExaltationStorage storage;
    storage.setBaseData(baseDataWithPrices({ { 10, 0, 1 }, { 20, 1, 1 }, { 30, 0, 2 }, { 40, 1, 2 }, { 50, 2, 2 } }));

    EXPECT_EQ(storage.upgradeTiersOfClassification(2), (std::vector<uint8_t> { 0, 1, 2, 3 }));
    EXPECT_TRUE(storage.upgradeTiersOfClassification(3).empty());
    EXPECT_EQ(storage.upgradeClassifications(), (std::vector<uint8_t> { 1, 2 }));
    EXPECT_EQ(storage.allUpgradeTiers(), (std::vector<uint8_t> { 0, 1, 2, 3 }));
}

TEST(ExaltationStorage, ATransferCostsTheFusionOneTierBelow)
{
    TExaltationStorage storage;
    storage.setBaseData(baseDataWithPrices({ { 700, 2, 4 }, { 900, 3, 4 } }));

    EXPECT_EQ(storage.transferGoldPrice(4, 3), 700u);
}

TEST(ExaltationStorage, UnpricedPairsCostNothingAndAddNothing)
{
    TExaltationStorage storage;
    storage.setBaseData(baseDataWithPrices({ { 700, 2, 4 } }));

    EXPECT_EQ(storage.fusionGoldPrice(4, 5), 0u);
    EXPECT_EQ(storage.fusionGoldPrice(9, 2), 0u);
    EXPECT_EQ(storage.transferGoldPrice(4, 0), 0u) << "a transfer from tier 0 asks for tier 255";
    EXPECT_EQ(storage.upgradeClassifications(), std::vector<uint8_t> { 4 });
    EXPECT_EQ(storage.upgradeTiersOfClassification(4), (std::vector<uint8_t> { 2, 3 }));
}

TEST(ExaltationStorage, ValuesAlreadyHeldEmitNothingButBaseDataAlwaysDoes)
{
    TExaltationStorage storage;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (auto signal : { &TExaltationStorage::currentDustLimitChanged, &TExaltationStorage::fusionGroupsChanged,
             &TExaltationStorage::transferGroupsChanged, &TExaltationStorage::exaltedCurrencyBalanceChanged,
             &TExaltationStorage::historyChanged })
        spies.push_back(std::make_unique<QSignalSpy>(&storage, signal));

    storage.setCurrentDustLimit(100);
    storage.setDustBalance(0);
    storage.setSliverBalance(0);
    storage.setCoreBalance(0);
    storage.setFusionGroups({});
    storage.setTransferGroups({});
    storage.setHistory(0, 1, {});
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0);

    storage.setFusionGroups({ { { 3000, 1, 2 } } });
    storage.setFusionGroups({ { { 3000, 1, 2 } } });
    storage.setSliverBalance(5);
    storage.setCoreBalance(5);
    EXPECT_EQ(spies[1]->count(), 1);
    EXPECT_EQ(spies[3]->count(), 2) << "one signal for every balance";

    QSignalSpy baseData(&storage, &TExaltationStorage::baseDataChanged);
    storage.setBaseData({});
    storage.setBaseData({});
    EXPECT_EQ(baseData.count(), 2);
}

TEST(ExaltationStorage, ResetWithHistoryButNoGroupsEmitsNothing)
{
    TExaltationStorage storage;
    storage.setHistory(3, 5, { { 100, QStringLiteral("Fusion"), QStringLiteral("Lanternhelm"), false } });
    QSignalSpy fusion(&storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy transfer(&storage, &TExaltationStorage::transferGroupsChanged);
    QSignalSpy history(&storage, &TExaltationStorage::historyChanged);

    storage.reset();

    EXPECT_EQ(fusion.count() + transfer.count() + history.count(), 0);
    EXPECT_EQ(storage.historyPage(), 0);
    EXPECT_EQ(storage.historyPageCount(), 1);
    EXPECT_TRUE(storage.historyEntries().empty());
}

TEST(ExaltationStorage, ResetEmptiesTheGroupsItHeldAndKeepsTheBaseData)
{
    TExaltationStorage storage;
    storage.setBaseData(baseDataWithPrices({ { 700, 2, 4 } }));
    storage.setDustBalance(40);
    storage.setTransferGroups({ { { { 3001, 2, 1 } }, { { 3002, 0, 1 } } } });
    QSignalSpy fusion(&storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy transfer(&storage, &TExaltationStorage::transferGroupsChanged);

    storage.reset();

    EXPECT_EQ(fusion.count(), 0);
    EXPECT_EQ(transfer.count(), 1);
    EXPECT_TRUE(storage.transferGroups().empty());
    EXPECT_EQ(storage.fusionGoldPrice(4, 2), 700u);
    EXPECT_EQ(storage.dustBalance(), 40);
}

} // namespace
} // namespace quarn::exaltation
