/*
 * Fills the trader inventory model with lists of goods and checks the change signals, the role
 * values and the rows that the filtering and sorting proxy shows. The model belongs to the proxy,
 * so setting elements on the one changes the rows of the other without further wiring. One options
 * object is shared by the fixture, the storage and the proxy, and the sort tests change the order
 * through it.
 */
#include "config/OptionFileEnumerations.h"
#include "config/TSidebarOptions.h"
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"
#include "support/TIdTranslator.h"
#include "trade/TNPCTradeStorage.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

// The id is the first parameter here but the fifth value of the aggregate, so a change to the
// field order of the struct has to be followed in this list.
TTradableGood good(uint16_t id, const char* name, uint32_t price, uint32_t weight = 0)
{
    return { name, price, weight, 10, id, 0, 0 };
}

// The members depend on their order: the storage is built from the options, the model is a
// reference into the proxy, and the two testers, declared last, are destroyed before the models
// they watch. In Fatal mode a tester aborts the test program on an inconsistent model signal.
class TraderInventoryModel : public ::testing::Test {
protected:
    TraderInventoryModel()
    {
        proxy.setOptions(options);
        proxy.setStorage(storage);
    }

    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names << proxy.index(row, 0).data(TTraderInventoryModel::NameRole).toString();
        return names;
    }

    // Changes one of the two sort fields in a copy of the settings and writes the copy back, which
    // leaves the other direction's field as it was. The proxy is then told directly to take up the
    // new options.
    void sortBy(config::ENpcTradeSortField field, bool selling = false)
    {
        config::TNpcTradeSettings settings = options->npcTradeOptions();
        (selling ? settings.sortFieldWhenSelling : settings.sortFieldWhenBuying) = static_cast<int>(field);
        options->setNpcTradeOptions(settings);
        proxy.onNPCTradeOptionsChanged();
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<config::TSidebarOptions> options = std::make_shared<config::TSidebarOptions>();
    std::shared_ptr<trade::TNPCTradeStorage> storage
        = std::make_shared<trade::TNPCTradeStorage>(nullptr, nullptr, options);
    TTraderInventorySortFilterProxyModel proxy;
    TTraderInventoryModel& model = proxy.traderInventoryModel();
    QAbstractItemModelTester modelTester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester proxyTester { &proxy, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(TraderInventoryModel, IdenticalListIsSilentAndOnePriceChangeIsOneDataChange)
{
    const std::vector<TTradableGood> goods { good(3, "ash bow", 40), good(7, "reed arrow", 2),
        good(9, "tin helm", 55) };
    model.setElements(goods);
    // The spies are created after the first fill, so its inserted rows are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    EXPECT_FALSE(model.isDifferentFrom(goods));
    model.setElements(goods);
    EXPECT_EQ(changed.count(), 0);
    std::vector<TTradableGood> cheaper = goods;
    cheaper[1].tradePrice = 1;
    EXPECT_TRUE(model.isDifferentFrom(cheaper));
    model.setElements(cheaper);
    EXPECT_EQ(changed.count(), 1);
    // The new price must update the row in place; removing and inserting it again would show up in
    // this sum.
    EXPECT_EQ(inserted.count() + removed.count(), 0);
    EXPECT_EQ(model.index(1).data(TTraderInventoryModel::TradePriceRole).toUInt(), 1u);
}

TEST_F(TraderInventoryModel, RolesAndTheirEmptyValues)
{
    model.setElements({ good(3, "ash bow", 40, 1850), good(7, "reed arrow", 2) });
    const QModelIndex first = model.index(0);
    // The weight 1850 is shown as 18.50, while a good of weight 0 uses the text without a weight.
    // Placeholders that get no value stay visible in the expected strings.
    EXPECT_EQ(first.data(TTraderInventoryModel::PriceAndWeightRole).toString(),
        "npc_trade_item_price_and_weight 40 18.50 %3");
    EXPECT_EQ(
        model.index(1).data(TTraderInventoryModel::PriceAndWeightRole).toString(), "npc_trade_item_price 2 %2 %3");
    EXPECT_TRUE(first.data(TTraderInventoryModel::CanBeTradedRole).toBool());
    EXPECT_FALSE(first.data(266).isValid());
    // The list has two goods, so row 2 gives an invalid index, and the model must answer it with
    // an invalid variant.
    EXPECT_FALSE(model.data(model.index(2), TTraderInventoryModel::NameRole).isValid());
    // The numeric roles are pinned: 257 is Qt::UserRole + 1, so inserting a role before these two
    // would fail here.
    EXPECT_EQ(model.roleNames().value(257), "appearanceID");
    EXPECT_EQ(proxy.appearanceIDEnumValue(), 257);
    EXPECT_EQ(proxy.liquidTypeEnumValue(), 258);
}

TEST_F(TraderInventoryModel, NameFilterIgnoresCaseAndSurroundingBlanks)
{
    model.setElements({ good(3, "Ash Bow", 40), good(7, "reed arrow", 2), good(9, "ashen mask", 55) });
    QSignalSpy changed(&proxy, &TTraderInventorySortFilterProxyModel::filterOrSortingChanged);
    proxy.setNameFilter("  ASH ");
    EXPECT_EQ(shownNames(), (QStringList { "Ash Bow", "ashen mask" }));
    // Setting the same filter again must not emit a second signal, hence the count of 1 below.
    proxy.setNameFilter("  ASH ");
    EXPECT_EQ(changed.count(), 1);
    proxy.setNameFilter("   ");
    EXPECT_EQ(shownNames().size(), 3);
}

TEST_F(TraderInventoryModel, SortsByTheDirectionsFieldThenNameThenId)
{
    model.setElements({ good(3, "tin helm", 40, 300), good(5, "Ash bow", 40, 100), good(7, "ash bow", 2, 200),
        good(9, "reed arrow", 12, 100) });
    // The two bows have equal names when case is ignored, so id 5 comes before id 7. By price, the
    // two goods at 40 fall back to the name; by weight, so do the two at 100.
    EXPECT_EQ(shownNames(), (QStringList { "Ash bow", "ash bow", "reed arrow", "tin helm" }));
    sortBy(config::ENpcTradeSortField::PRICE);
    EXPECT_EQ(shownNames(), (QStringList { "ash bow", "reed arrow", "Ash bow", "tin helm" }));
    sortBy(config::ENpcTradeSortField::WEIGHT);
    EXPECT_EQ(shownNames(), (QStringList { "Ash bow", "reed arrow", "ash bow", "tin helm" }));
    // The amount sort is that of selling: more owned first.
    storage->setPlayerGoods({ { 3, 200 }, { 9, 300 } });
    proxy.setTradeDirection(1);
    EXPECT_EQ(shownNames(), (QStringList { "reed arrow", "tin helm", "Ash bow", "ash bow" }));
}

} // namespace
} // namespace quarn::gamewindow::tests
