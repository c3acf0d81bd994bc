/*
 * Checks what the two item list models show and which change signals they send while their
 * content, options and count storage change. The instance list fills itself with empty rows up to
 * a minimum and compares objects by pointer; the type list merges new content by id and tier, and
 * a proxy over it filters and sorts. Model testers set to fatal watch the models throughout, so an
 * inconsistent signal stops the run even where no expectation covers it. The signal spies are
 * mostly created after the starting content is in place, so they count only the step under test.
 */
#include "gamewindow/itemlists/TAppearanceInstanceListModel.h"
#include "gamewindow/itemlists/TAppearanceTypeListModelSortFilterProxy.h"

#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TExpireObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "container/TObjectCountStorage.h"
#include "game/TPlayerData.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using appearances::TAnimationInfo;
using appearances::TAppearanceType;
using appearances::TUpgradeableAppearanceType;
using TTypeRole = TAppearanceTypeListModel::ERole;

// Written as numbers rather than taken from the model, so that a shift in its role numbering fails
// here. They start one above Qt::UserRole.
constexpr int typeIdRole = Qt::UserRole + 1;
constexpr int cumulativeCountRole = Qt::UserRole + 2;
constexpr int countStringRole = Qt::UserRole + 4;
constexpr int alternativeSlotStringRole = Qt::UserRole + 5;

TAppearanceType listedType(uint16_t id, const QString& name = {}, int category = 0)
{
    TAppearanceType type;
    type.id = id;
    type.name = name;
    type.marketCategory = static_cast<appearances::EObjectCategory>(category);
    type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    return type;
}

std::shared_ptr<appearances::TObjectAppearanceInstance> stack(const TAppearanceType& type, uint8_t count)
{
    return std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(type, count, TAnimationInfo {});
}

// Reads the rows in model order, so comparing the result also checks the sorting. It serves the
// source model and the proxy alike, since both answer the same name role.
QStringList rowNames(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(TTypeRole::TypeNameRole).toString();
    return names;
}

class ItemInstanceList : public ::testing::Test {
protected:
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    // The 20 is the minimum number of rows. Members are built in the order they are declared, so
    // the options must stand before the model, and the model before the tester that is given its
    // address.
    TAppearanceInstanceListModel model { options, 20, true };
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    const TAppearanceType moss = listedType(2201);
};

TEST_F(ItemInstanceList, PadsWithEmptyRowsUpToTheMinimum)
{
    model.setElements({ stack(moss, 3), stack(moss, 7), stack(moss, 9) });
    ASSERT_EQ(model.rowCount(), 20);
    EXPECT_EQ(model.index(1).data(cumulativeCountRole), QVariant(7));
    // Three objects leave 17 rows of padding, which answer with type id 0, a count of 1 and a
    // blank count text instead of invalid values.
    for (int row = 3; row < 20; ++row) {
        EXPECT_EQ(model.index(row).data(typeIdRole), QVariant(0));
        EXPECT_EQ(model.index(row).data(cumulativeCountRole), QVariant(1));
        EXPECT_EQ(model.index(row).data(countStringRole), QVariant(QString()));
    }
    EXPECT_FALSE(model.index(0).data(Qt::DisplayRole).isValid()) << "a role outside the table";
}

TEST_F(ItemInstanceList, SamePointersAreSilentAndAReplacedObjectChangesOnlyData)
{
    // The pointers are kept because the model compares identity: passing the same two again must
    // count as no change.
    const auto first = stack(moss, 3);
    const auto second = stack(moss, 4);
    model.setElements({ first, second });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setElements({ first, second });
    EXPECT_EQ(changed.count() + inserted.count() + removed.count(), 0);

    // Type and count equal those of the second stack, but the pointer is new, so the list counts
    // as changed. One signal spans rows 0 to 19, padding included, and no row comes or goes.
    model.setElements({ first, stack(moss, 4) });
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 19);
    EXPECT_EQ(inserted.count() + removed.count(), 0);
}

TEST_F(ItemInstanceList, RowsBeyondTheMinimumComeAndGoAtTheEnd)
{
    // Lowered before the spies exist, so the fall from 20 rows to 2 is not counted.
    model.setMinimumRowCount(2);
    ASSERT_EQ(model.rowCount(), 2);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // The first two stacks take over the padding rows, and only the other two are inserted, as
    // rows 2 and 3.
    model.setElements({ stack(moss, 1), stack(moss, 2), stack(moss, 3), stack(moss, 4) });
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 3);
    // One object needs one row, but the minimum holds the list at two; so rows 2 and 3 go, and row
    // 1 turns into padding.
    model.setElements({ stack(moss, 5) });
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 2);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0).data(cumulativeCountRole), QVariant(5));
}

TEST_F(ItemInstanceList, CompactCountTexts)
{
    auto counts = std::make_shared<container::TObjectCountStorage>();
    model.setDataSources(nullptr, counts);
    model.setElements({ stack(moss, 1) });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Thousands are cut off, not rounded: 64,999 still reads 64k. From 65,000 on the text is
    // capped.
    for (const auto& [count, text] : std::vector<std::pair<uint32_t, QString>> {
             { 9'999, "9999" }, { 10'000, "10k" }, { 64'999, "64k" }, { 65'000, "65k+" } }) {
        // Each new count sends exactly one data change, without the elements being set again.
        counts->setObjectCounts({ { { 2201, 0 }, count } });
        EXPECT_EQ(model.index(0).data(countStringRole), QVariant(text));
    }
    EXPECT_EQ(changed.count(), 4) << "each count change is announced";
    model.releaseDataSources();
    EXPECT_EQ(model.index(0).data(countStringRole), QVariant(QString("1"))) << "the stack counts itself again";
}

TEST_F(ItemInstanceList, ExpiryTextsAnnounceOnlyWhatContainersShow)
{
    const auto expiring = std::make_shared<appearances::TExpireObjectAppearanceInstance>(
        moss, 90'000, false, false, TAnimationInfo {});
    model.setElements({ stack(moss, 2), expiring });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    options->setBoolOption(config::EClientOption::ShowExpireInContainers, false);
    // Drops whatever the option change itself announced, so that the count below belongs to the
    // expiry update alone.
    changed.clear();
    model.updateExpiryTexts(5'000);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model.index(1).data(alternativeSlotStringRole), QVariant(QString()));

    options->setBoolOption(config::EClientOption::ShowExpireInContainers, true);
    changed.clear();
    model.updateExpiryTexts(70'000);
    // Row 0 has no expiry time, so the signal starts at row 1. It names only the role of the slot
    // text, which spares views from reading the other roles again.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { alternativeSlotStringRole });
}

class ItemTypeList : public ::testing::Test {
protected:
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
    std::shared_ptr<container::TObjectCountStorage> counts = std::make_shared<container::TObjectCountStorage>();
    // Owns the source model and hands it out by reference, which lets one tester watch the source
    // and another the filtered view.
    TAppearanceTypeListModelSortFilterProxy proxy { true, false, true, options };
    QAbstractItemModelTester sourceTester { &proxy.typeListModel(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester tester { &proxy, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(ItemTypeList, MergeKeepsRowsWhoseIdAndTierStay)
{
    auto upgradeable = [](uint16_t id, const QString& name, std::optional<uint8_t> tier) {
        return TUpgradeableAppearanceType { listedType(id, name), tier };
    };
    using TRows = std::vector<TUpgradeableAppearanceType>;
    // The names are those expected after the second list is set, and the last field is the total
    // of change, insert and remove signals for that step.
    struct TCase {
        const char* what;
        TRows before;
        TRows after;
        QStringList names;
        int announced;
    };
    // A row whose id and tier stay is not replaced, so the old name remains and no signal is sent.
    // Rows are ordered by tier first, with no tier ahead of tier 0, and then by id. In the last
    // case the first list therefore stands as p0, q0, p1, q1; swapping type 2 for 3 touches rows 1
    // and 3, which are not adjacent and need two signals.
    const std::vector<TCase> cases {
        { "renamed rows keep their names", { upgradeable(1, "a", {}), upgradeable(2, "b", {}) },
            { upgradeable(1, "x", {}), upgradeable(2, "y", {}) }, { "a", "b" }, 0 },
        { "a new type at a position", { upgradeable(1, "a", {}), upgradeable(2, "b", {}) },
            { upgradeable(1, "x", {}), upgradeable(3, "c", {}) }, { "a", "c" }, 1 },
        { "a row appended", { upgradeable(1, "a", {}) }, { upgradeable(1, "x", {}), upgradeable(2, "b", {}) },
            { "a", "b" }, 1 },
        { "tiers ordered after rows without tier", { upgradeable(1, "a", {}), upgradeable(1, "a2", 2) },
            { upgradeable(1, "a1", 1), upgradeable(1, "x", {}), upgradeable(1, "a2", 2) }, { "a", "a1", "a2" }, 1 },
        { "all rows removed", { upgradeable(1, "a", {}) }, {}, {}, 1 },
        { "a tiered list changes only the rows of the changed type",
            { upgradeable(1, "p0", 0), upgradeable(1, "p1", 1), upgradeable(2, "q0", 0), upgradeable(2, "q1", 1) },
            { upgradeable(1, "x", 0), upgradeable(1, "x", 1), upgradeable(3, "r0", 0), upgradeable(3, "r1", 1) },
            { "p0", "r0", "p1", "r1" }, 2 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new model for each case, read without the proxy, since the proxy's sorting by name
        // would hide the order under test.
        TAppearanceTypeListModel model { false, false, true, options };
        QAbstractItemModelTester check { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
        model.setElements(c.before);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setElements(c.after);
        EXPECT_EQ(rowNames(model), c.names);
        EXPECT_EQ(changed.count() + inserted.count() + removed.count(), c.announced);
        // A reset would make views lose their position and selection, so the merge has to do
        // without one.
        EXPECT_EQ(reset.count(), 0);
    }
}

TEST_F(ItemTypeList, CountsAreCappedForTheSlotAndWholeForTheTotal)
{
    proxy.setDataSources(player, nullptr, nullptr, counts);
    // Without this the proxy lists nothing until a filter is set, as the next test shows.
    proxy.setAcceptsAllWithoutFilter(true);
    proxy.setAppearanceTypes({ listedType(2301, "Coal") });
    // The slot count stops at 255 while the total keeps 300, and the tooltip takes the total.
    counts->setObjectCounts({ { { 2301, 0 }, 300 } });
    ASSERT_EQ(proxy.rowCount(), 1);
    EXPECT_EQ(proxy.index(0, 0).data(TTypeRole::CumulativeCountRole), QVariant(255u));
    EXPECT_EQ(proxy.index(0, 0).data(TTypeRole::TypeCountRole), QVariant(300u));
    EXPECT_EQ(proxy.index(0, 0).data(TTypeRole::CountAndNameTooltipRole), QVariant(QString("300x Coal")));
}

TEST_F(ItemTypeList, NoRowsWithoutAFilterOrAPlayer)
{
    proxy.setAppearanceTypes({ listedType(1, "Alpha", 3), listedType(2, "Beta", 3) });
    EXPECT_EQ(proxy.rowCount(), 0) << "no player";
    proxy.setDataSources(player, nullptr, nullptr, nullptr);
    EXPECT_EQ(proxy.rowCount(), 0) << "no filter";
    // A player alone is not enough; choosing a category counts as a filter and lets both rows
    // through.
    proxy.setCategoryFilter(3);
    EXPECT_EQ(proxy.rowCount(), 2);
}

TEST_F(ItemTypeList, CategoryFilterTreatsAllWeaponsAsEachWeaponCategory)
{
    proxy.setDataSources(player, nullptr, nullptr, nullptr);
    proxy.setAppearanceTypes({ listedType(1, "sword", 16), listedType(2, "club", 21), listedType(3, "any weapon", 29),
        listedType(4, "shield", 22) });
    struct TCase {
        int filter;
        QStringList shown;
    };
    // Category 29 works in both directions: as a filter it admits sword (16) and club (21), and as
    // a row it appears under filter 16. The shield (22) is not a weapon in this sense, and 255
    // admits every category.
    for (const TCase& c : std::vector<TCase> { { 29, { "any weapon", "club", "sword" } },
             { 16, { "any weapon", "sword" } }, { 22, { "shield" } }, { 255, { "any weapon", "club", "shield", "sword" } } }) {
        SCOPED_TRACE(c.filter);
        proxy.setCategoryFilter(c.filter);
        EXPECT_EQ(rowNames(proxy), c.shown);
    }
}

TEST_F(ItemTypeList, TierValueZeroPassesRowsWithoutTier)
{
    proxy.setDataSources(player, nullptr, nullptr, nullptr);
    proxy.setAcceptsAllWithoutFilter(true);
    // Filled through the source model, because the list given to the proxy elsewhere holds bare
    // types without a tier.
    proxy.typeListModel().setElements({ { listedType(1, "plain"), std::nullopt }, { listedType(1, "tier one"), 1 },
        { listedType(1, "tier zero"), 0 } });
    TAppearanceTypeListFilter filter;
    // Value 0 takes a missing tier as tier 0, so two of the three rows remain.
    filter.tier = { TAppearanceTypeListFilterCriterion::ModeValue, 0, {} };
    proxy.setFilter({}, filter, false);
    EXPECT_EQ(rowNames(proxy), (QStringList { "plain", "tier zero" }));
}

TEST_F(ItemTypeList, LockerFlagSignalsOnlyWhenItChangesAlone)
{
    proxy.setDataSources(player, nullptr, nullptr, counts);
    proxy.setAcceptsAllWithoutFilter(true);
    proxy.setAppearanceTypes({ listedType(1, "owned"), listedType(2, "missing") });
    counts->setObjectCounts({ { { 1, 0 }, 2 } });
    QSignalSpy flag(&proxy, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged);
    // Only the flag differs from the state before, hence one signal. The type without a stored
    // count drops out.
    proxy.setFilter({}, {}, true);
    EXPECT_EQ(flag.count(), 1);
    EXPECT_EQ(rowNames(proxy), QStringList { "owned" });
    // The flag goes off here without a signal. The list still shows one row, now because "missing"
    // has no letter o.
    proxy.setFilter("o", {}, false);
    EXPECT_EQ(flag.count(), 1) << "the name changed with the flag";
    EXPECT_EQ(rowNames(proxy), QStringList { "owned" });
    proxy.setFilter("", {}, false);
    // Both rows are back, which proves that the silent call did switch the flag off.
    EXPECT_EQ(rowNames(proxy), (QStringList { "missing", "owned" }));
}

TEST_F(ItemTypeList, NamesSortAsNumbersReadAndRenamesMoveRows)
{
    proxy.setDataSources(player, nullptr, nullptr, nullptr);
    proxy.setAcceptsAllWithoutFilter(true);
    // Digits compare as numbers and case is ignored. A plain character comparison would put "Name
    // 10" ahead of "name 2".
    proxy.setAppearanceTypes({ listedType(1, "Name 10"), listedType(2, "name 2"), listedType(3, "Name 1") });
    EXPECT_EQ(rowNames(proxy), (QStringList { "Name 1", "name 2", "Name 10" }));
    // Type 4 takes the place of type 3 in the source, and the proxy has to move that row from
    // first to wherever its new name sorts, which is again the top.
    proxy.setAppearanceTypes({ listedType(1, "Name 10"), listedType(2, "name 2"), listedType(4, "Aardvark") });
    EXPECT_EQ(rowNames(proxy), (QStringList { "Aardvark", "name 2", "Name 10" }));
}

} // namespace
} // namespace quarn::gamewindow::tests
