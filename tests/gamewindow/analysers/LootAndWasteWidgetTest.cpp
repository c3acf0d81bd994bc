// The loot and the waste analyser on the real gain-and-waste storage of a character: the item grid merged row by
// row, its figures and graph, its premium-only gauge and graph, and the gauge target.
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"

#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "store/TGameActionOpenStore.h"
#include "support/TIdTranslator.h"

#include "AnalyserTestSupport.h"
#include "support/EventLoopWait.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QTest>
#include <QVector2D>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using analysertest::startMs;

namespace lootandwastewidgettest {

// Both widgets share one session and differ in the flag given to their constructor: false lists
// looted items, true wasted ones. That lets a test act on one side and check that the other stays
// as it was.
class LootAndWasteWidgetTest : public ::testing::Test, public analysertest::TAnalyserFixtureBase {
protected:
    LootAndWasteWidgetTest()
    {
        loot.setGameSession(session);
        waste.setGameSession(session);
    }

    // The count is a byte, so one stack holds at most 255 and larger totals need several calls.
    cyclopedia::TGainWasteEntry stack(uint16_t typeId, uint8_t count)
    {
        // The type is created on first use and found again later. A std::map leaves its elements
        // in place, so a reference to one type stays valid when others are added.
        appearances::TAppearanceType& type = types[typeId];
        type.id = typeId;
        type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
        return cyclopedia::TGainWasteEntry(std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(
                                               type, count, appearances::TAnimationInfo {}),
            QStringLiteral("item %1").arg(typeId));
    }
    // The refreshes that the storage's signals started: the widget refreshes its items on a timer of 1 ms (a wait
    // handles events again only after its first pause of 10 ms).
    static void settle() { testsupport::settleTimers(30); }

    std::vector<int> shownTypes(const TQmlGainWasteModel& model)
    {
        std::vector<int> ids;
        for (int row = 0; row < model.rowCount(); ++row)
            ids.push_back(model.index(row).data(TQmlGainWasteModel::AppearanceIdRole).toInt());
        return ids;
    }

    std::map<uint16_t, appearances::TAppearanceType> types;
    testsupport::TIdTranslator translator;
    TLootAndWasteWidgetController loot { false, window.contentItem(), &engine };
    TLootAndWasteWidgetController waste { true, window.contentItem(), &engine };
    QAbstractItemModelTester lootTester { &loot.itemsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester wasteTester { &waste.itemsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(LootAndWasteWidgetTest, ItemSignalsOfOneTurnMakeOneRefreshAndNewTypesGoInTheirPlace)
{
    analysertest::TModelSignals rows(&loot.itemsModel());
    // Both items are added before the event loop turns. Their two signals fall into one pending
    // refresh, which then inserts one range of two rows.
    session->gainWaste->addLootedItem(stack(3003, 1));
    session->gainWaste->addLootedItem(stack(3035, 2));
    EXPECT_EQ(loot.itemsModel().rowCount(), 0) << "not before the event loop turns";
    settle();
    EXPECT_EQ(shownTypes(loot.itemsModel()), (std::vector<int> { 3003, 3035 }));
    EXPECT_EQ(rows.inserted.count(), 1) << "both rows in one refresh";

    rows.clear();
    session->gainWaste->addLootedItem(stack(3031, 1));
    settle();
    // The rows are ordered by type id, so 3031 goes between the two existing ones and neither of
    // them is touched.
    EXPECT_EQ(shownTypes(loot.itemsModel()), (std::vector<int> { 3003, 3031, 3035 }));
    EXPECT_EQ(rows.counts(), (std::array<int, 4> { 1, 0, 0, 0 }));

    rows.clear();
    // This type is already listed, so the new stack adds to its row: one change at row 2 and no
    // insertion.
    session->gainWaste->addLootedItem(stack(3035, 5));
    settle();
    ASSERT_EQ(rows.changed.count(), 1);
    EXPECT_EQ(rows.changed[0].at(0).toModelIndex().row(), 2);
    EXPECT_EQ(rows.counts(), (std::array<int, 4> { 0, 0, 1, 0 }));
    EXPECT_EQ(waste.itemsModel().rowCount(), 0) << "looted items are not wasted ones";

    rows.clear();
    session->gainWaste->resetLootedItems();
    settle();
    // The three rows leave as one range. An empty list is reached by removal too, not by a model
    // reset.
    EXPECT_EQ(rows.counts(), (std::array<int, 4> { 0, 1, 0, 0 }));
}

TEST_F(LootAndWasteWidgetTest, ASlotShowsAtMost255ButItsTextTheWholeCount)
{
    // Three stacks of 100 make 300, more than a byte can hold. Cut to a byte this would read 44,
    // so the expected 255 shows that the count is limited and not wrapped.
    for (int i = 0; i < 3; ++i)
        session->gainWaste->addWastedItem(stack(3447, 100));
    settle();
    ASSERT_EQ(waste.itemsModel().rowCount(), 1);
    const QModelIndex row = waste.itemsModel().index(0);
    EXPECT_EQ(row.data(TQmlGainWasteModel::ItemCountRole).toInt(), 255);
    // Only the start is compared; whatever follows the full count in the text is left open.
    EXPECT_TRUE(row.data(TQmlGainWasteModel::ItemCountStringRole).toString().startsWith("300"));
    EXPECT_EQ(row.data(TQmlGainWasteModel::ItemNameRole).toString(), "item 3447");
}

TEST_F(LootAndWasteWidgetTest, TheModesDifferInPrefixesGaugeAndRecord)
{
    EXPECT_EQ(loot.translationPrefix(), "loot_");
    EXPECT_EQ(loot.imagePrefix(), "loot");
    EXPECT_FALSE(loot.isGaugeMirrored());
    EXPECT_EQ(waste.translationPrefix(), "waste_");
    EXPECT_EQ(waste.imagePrefix(), "waste");
    EXPECT_TRUE(waste.isGaugeMirrored());
    waste.setInitialContentHeightAndMaximized(120, false);
    // Only the supply analyser's record may change. The loot analyser's is still maximized, which
    // would fail if both modes saved to the same place.
    waste.saveWidgetOptions();
    EXPECT_FALSE(session->sidebarOptions->supplyAnalyserWidgetOptions().contentMaximized);
    EXPECT_TRUE(session->sidebarOptions->lootAnalyserWidgetOptions().contentMaximized);

    waste.setPremiumTimeStorage(premium(true));
    waste.requestConfigurationContextMenu();
    // With premium the menu also offers the gauge target, an entry that the menu without premium
    // leaves out.
    EXPECT_EQ(menuTexts(),
        (QStringList { "waste_reset %1 %2 %3", "-", "waste_set_gauge_target %1 %2 %3", "waste_show_gauge %1 %2 %3",
            "waste_show_graph %1 %2 %3" }));
}

TEST_F(LootAndWasteWidgetTest, OnlyFiniteTargetsAreTakenAndClamped)
{
    // The target carries over, so a refused text shows as the value before it. "nan" and "inf" do
    // parse as numbers and need a check of their own. It has to come before the clamping: "-inf"
    // keeps 1500 instead of becoming 0. Finite values are limited to 0 and 2147483647, and
    // fractions such as 250.5 are kept.
    const std::pair<const char*, double> entries[] = { { "1500", 1500 }, { "nan", 1500 }, { "inf", 1500 },
        { "-inf", 1500 }, { "abc", 1500 }, { "-20", 0 }, { "1e12", 2147483647.0 }, { "250.5", 250.5 } };
    for (const auto& [text, expected] : entries) {
        loot.onGaugeTargetValueChanged(QString::fromLatin1(text));
        EXPECT_DOUBLE_EQ(session->gainWaste->getGainGaugeTarget(), expected) << text;
    }
    EXPECT_DOUBLE_EQ(session->gainWaste->getWasteGaugeTarget(), 0.0) << "the loot analyser's target only";
}

TEST_F(LootAndWasteWidgetTest, WithoutPremiumGaugeAndGraphStayHiddenAndTheirEntriesOpenTheStore)
{
    QSignalSpy published(&loot, &TLootAndWasteWidgetController::publishGameAction);
    loot.setPremiumTimeStorage(premium(false));
    EXPECT_FALSE(loot.isGaugeVisible());
    EXPECT_FALSE(loot.isGraphVisible());
    loot.requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(),
        (QStringList { "loot_reset %1 %2 %3", "-", "loot_show_gauge %1 %2 %3", "loot_show_graph %1 %2 %3" }));
    EXPECT_EQ(menuEntry("loot_show_graph %1 %2 %3")->getShortcutString(), "context_premium_feature %1 %2 %3");
    // Without premium the toggle publishes the store action instead of changing the option, so the
    // graph is still switched on in the storage.
    emit menuEntry("loot_show_graph %1 %2 %3")->toggled(false);
    ASSERT_EQ(published.count(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<input::TGameActionOpenStore>(
        published[0].at(0).value<std::shared_ptr<input::IGameAction>>()));
    EXPECT_TRUE(session->gainWaste->getGainGraphVisible());

    // The stored option was never lost, so the graph appears as soon as premium is there.
    loot.setPremiumTimeStorage(premium(true));
    EXPECT_TRUE(loot.isGraphVisible());
    loot.requestGraphContextMenu();
    // The same entry, now from the graph's own menu, really hides the graph.
    emit menuEntry("loot_show_graph %1 %2 %3")->toggled(false);
    EXPECT_FALSE(loot.isGraphVisible());
}

TEST_F(LootAndWasteWidgetTest, TheGraphRunsOverTheLastHour)
{
    session->gainWaste->addLootedItem(stack(3003, 1));
    // The history is read without settling: unlike the item rows, it does not wait for the refresh
    // timer. Its 60 points stand one minute apart, from -60 to -1.
    const QVariantList history = loot.gainWasteHistory();
    ASSERT_EQ(history.size(), 60);
    EXPECT_FLOAT_EQ(history.first().value<QVector2D>().x(), -60.0f);
    EXPECT_FLOAT_EQ(history.last().value<QVector2D>().x(), -1.0f);
    // Without a session the figures fall back to zero instead of keeping their last values.
    loot.setGameSession(nullptr);
    EXPECT_EQ(loot.gainWasteValueString(), "0");
    EXPECT_DOUBLE_EQ(loot.gainWastePerHour(), 0.0);
}

} // namespace lootandwastewidgettest
