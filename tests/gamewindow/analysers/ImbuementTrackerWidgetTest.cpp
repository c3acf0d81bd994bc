// The imbuement tracker on the real imbuement durations storage of a session: its rows and their time groups, the
// countdown between the server's reports, the filter menu and its document.
#include "gamewindow/analysers/TImbuementTrackerWidgetController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"

#include "../DialogTestSupport.h"
#include "AnalyserTestSupport.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;

namespace imbuementtrackertest {

using EVisualizationType = qmlcomponents::TQuarnEnumsQmlType::EVisualizationType;
using M = TImbuedObjectsModel;

constexpr int64_t minuteMs = 60000;
constexpr int64_t hourMs = 60 * minuteMs;

// Member order matters here: the session is built from the base's clock, the factory from the
// session's object types, and the model testers need the finished widget. The constructor body
// runs after all of them, so the testers already watch when the session is set, and they are
// destroyed before the widget they observe.
class ImbuementTrackerWidgetTest : public ::testing::Test, public analysertest::TAnalyserFixtureBase {
protected:
    ImbuementTrackerWidgetTest()
    {
        imbued->configuration->loadCharacterConfiguration(7);
        widget.setGameSession(imbued);
    }

    // A worn object at `position` with one running imbuement per time given, named "<name> <n>" with icon n.
    imbuing::TImbuedObjectInformation object(int position, std::vector<int64_t> remainingMs, const QString& name = "ward")
    {
        // The list gets exactly as many slots as times are given, so an object can have fewer
        // slots than the widget shows. Names and icons count from 1 while slots count from 0: slot
        // 0 of a default object is "ward 1" with icon 1. A time of 0 still makes an entry, which
        // differs from having no entry at all.
        imbuing::TImbuedObjectInformation information;
        information.inventoryPosition = position;
        information.object = factory->createObjectInstance(analysertest::TAnalyserAppearances::firstType, {}, {});
        for (size_t i = 0; i < remainingMs.size(); ++i)
            information.imbuementSlots.push_back(
                { true, QStringLiteral("%1 %2").arg(name).arg(i + 1), int(i + 1), remainingMs[i], true });
        return information;
    }
    void setFilter(bool almostGone, bool used, bool almostNew, bool empty)
    {
        // The four flags follow the order of the settings' fields after the first one, which is
        // value-initialised. Each call replaces the whole set, so nothing of an earlier filter
        // remains.
        imbued->sidebarOptions->setImbuementTrackerWidgetOptions({ {}, almostGone, used, almostNew, empty });
    }
    // This is the filtered view, while rows() is the full list beneath it. Comparing their row
    // counts tells a hidden row from a removed one.
    QAbstractItemModel& shown() { return widget.imbuedObjects(); }
    M& rows() { return widget.imbuedObjects().imbuedObjectsModel(); }
    // Reads past the filter, so row numbers stay those of the full list whatever the menu hides.
    QVariant value(int row, int role) { return rows().index(row).data(role); }

    std::shared_ptr<analysertest::TImbuedAnalyserSession> imbued
        = std::make_shared<analysertest::TImbuedAnalyserSession>(clock);
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(imbued->objectTypes);
    TImbuementTrackerWidgetController widget { window.contentItem(), &engine };
    // In Fatal mode a broken model rule, such as a row count that disagrees with the announced
    // insertions, ends the run at once. Each test of this fixture thereby checks the model's
    // signals without an assertion of its own.
    QAbstractItemModelTester modelTester { &widget.imbuedObjects().imbuedObjectsModel(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester proxyTester { &widget.imbuedObjects(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST(ImbuementVisualization, FollowsTheWholeHoursLeft)
{
    // Both borders are tested from each side. One millisecond below three hours is 10,799,999 ms,
    // which holds two whole hours and is still Used; at 10,800,000 ms the group becomes AlmostNew.
    const struct {
        int64_t remainingMs;
        EVisualizationType expected;
    } cases[] { { 0, EVisualizationType::AlmostGone }, { hourMs - 1, EVisualizationType::AlmostGone },
        { hourMs, EVisualizationType::Used }, { 3 * hourMs - 1, EVisualizationType::Used },
        { 3 * hourMs, EVisualizationType::AlmostNew } };
    for (const auto& c : cases)
        EXPECT_EQ(imbuementVisualization(c.remainingMs), static_cast<int>(c.expected)) << c.remainingMs;
}

TEST_F(ImbuementTrackerWidgetTest, TheFilterShowsAnObjectWhenOneOfItsSlotsFallsIntoAChosenGroup)
{
    // 50 minutes falls into AlmostGone and two hours into Used, so one object belongs to two
    // groups at once. The rows are read right after the call: the widget takes over a report
    // without a turn of the event loop.
    imbued->durations->setImbuedObjects({ object(1, { 50 * minuteMs, 2 * hourMs }) });
    ASSERT_EQ(rows().rowCount(), 1);
    // Its third slot is empty.
    EXPECT_EQ(value(0, M::slotRole(2, M::SlotName)).toString(), QString());
    EXPECT_EQ(value(0, M::slotRole(2, M::SlotIconID)).toInt(), 0);
    EXPECT_EQ(value(0, M::slotRole(2, M::SlotRemainingTimeMs)).toULongLong(), 0u);
    EXPECT_EQ(value(0, M::slotRole(0, M::SlotName)).toString(), "ward 1");
    EXPECT_EQ(value(0, M::slotRole(1, M::SlotVisualization)).toInt(), static_cast<int>(EVisualizationType::Used));
    EXPECT_EQ(value(0, M::inventoryPositionRole).toInt(), 1);
    EXPECT_EQ(value(0, M::firstObjectRole).toInt(), analysertest::TAnalyserAppearances::firstType);

    // The first two filters each match a different slot of the same object. The one for empty
    // slots alone hides it: the third slot reads as empty through its roles, but the object has no
    // entry for it, and only entries count for the filter.
    const struct {
        bool almostGone, used, almostNew, empty;
        int shownRows;
    } filters[] { { true, false, false, false, 1 }, { false, true, false, false, 1 },
        { false, false, true, false, 0 }, { false, false, false, true, 0 }, { true, true, true, true, 1 } };
    for (const auto& f : filters) {
        setFilter(f.almostGone, f.used, f.almostNew, f.empty);
        EXPECT_EQ(shown().rowCount(), f.shownRows) << f.almostGone << f.used << f.almostNew << f.empty;
    }

    // Exactly an hour left is used, a millisecond less almost gone.
    imbued->durations->setImbuedObjects({ object(2, { hourMs }) });
    setFilter(false, true, false, false);
    EXPECT_EQ(shown().rowCount(), 1);
    // The filter stays on Used while the report changes, so the row has to leave the view through
    // its new data alone.
    imbued->durations->setImbuedObjects({ object(2, { hourMs - 1 }) });
    EXPECT_EQ(shown().rowCount(), 0);
    setFilter(true, false, false, false);
    EXPECT_EQ(shown().rowCount(), 1);
}

TEST_F(ImbuementTrackerWidgetTest, RowsLeftWithoutASessionAreHidden)
{
    // The loaded configuration's own filter is in force here, and it lets through both a fresh
    // slot and one at 0.
    imbued->durations->setImbuedObjects({ object(1, { 5 * hourMs }), object(2, { 0 }) });
    EXPECT_EQ(shown().rowCount(), 2);
    widget.setGameSession(nullptr);
    // The filter settings belong to the session. Without one the view accepts no row, although the
    // list beneath is not emptied.
    EXPECT_EQ(rows().rowCount(), 2) << "the list keeps its rows";
    EXPECT_EQ(shown().rowCount(), 0);
}

TEST_F(ImbuementTrackerWidgetTest, NewReportsChangeRowsWithoutReset)
{
    // The signal counter is created before the report so that it sees the first insertion. Its
    // first three figures are insertions, removals and changes of rows.
    analysertest::TModelSignals changes(&rows());
    imbued->durations->setImbuedObjects({ object(1, { hourMs }), object(2, { hourMs }) });
    // Two new objects arrive as one insertion of a range, not as two signals.
    EXPECT_EQ(changes.counts(), (std::array<int, 4> { 1, 0, 0, 0 }));
    changes.clear();
    imbued->durations->setImbuedObjects({ object(1, { hourMs / 2 }) });
    // The object at position 1 is recognised and updated in place, and the one at position 2 is
    // taken out because the new report lacks it.
    EXPECT_EQ(changes.counts(), (std::array<int, 4> { 0, 1, 1, 0 }));
    EXPECT_EQ(value(0, M::slotRole(0, M::SlotRemainingTimeMs)).toULongLong(), qulonglong(hourMs / 2));
}

TEST_F(ImbuementTrackerWidgetTest, TheCountdownStepsOnceASecondHasPassedSinceTheLastRecordedStep)
{
    auto still = object(3, { 2 * hourMs, 2 * hourMs });
    // A cleared flag means that the slot's time stands. The first object mixes a running and a
    // standing slot, the second has only a standing one, so both the slot and the row decision are
    // tested.
    still.imbuementSlots[1].lastFlag = false;
    auto idle = object(4, { 2 * hourMs });
    idle.imbuementSlots[0].lastFlag = false;
    imbued->durations->setImbuedObjects({ still, idle });
    analysertest::TModelSignals changes(&rows());

    // Long after the clock's start: the first step only records the time.
    rows().advanceRemainingTimes(analysertest::startMs);
    // Steps at 400 and 800 ms are below one second and change nothing. They must not move the
    // recorded time either, or the step at 1200 would see only 400 ms and never subtract.
    for (int step = 1; step <= 2; ++step)
        rows().advanceRemainingTimes(analysertest::startMs + step * 400);
    EXPECT_EQ(changes.changed.count(), 0);
    EXPECT_EQ(value(0, M::slotRole(0, M::SlotRemainingTimeMs)).toLongLong(), 2 * hourMs);

    rows().advanceRemainingTimes(analysertest::startMs + 1200);
    ASSERT_EQ(changes.changed.count(), 1) << "only the row whose time runs";
    const QVector<int> roles = changes.changed.first().at(2).value<QVector<int>>();
    // The signal names three roles for each of the three slots, with the slots five numbers apart,
    // even though only the first slot's time ran. The literal numbers pin the role layout, so
    // inserting a role before them breaks this test.
    EXPECT_EQ(roles, (QVector<int> { 272, 273, 274, 277, 278, 279, 282, 283, 284 }));
    EXPECT_EQ(changes.changed.first().at(0).toModelIndex().row(), 0);
    // The whole time since the recorded step is taken off, not a flat second: 7,200,000 - 1200 =
    // 7,198,800 ms.
    EXPECT_EQ(value(0, M::slotRole(0, M::SlotRemainingTimeMs)).toLongLong(), 2 * hourMs - 1200);
    EXPECT_EQ(value(0, M::slotRole(1, M::SlotRemainingTimeMs)).toLongLong(), 2 * hourMs) << "its time stands";
    EXPECT_EQ(value(1, M::slotRole(0, M::SlotRemainingTimeMs)).toLongLong(), 2 * hourMs);

    // New rows are the server's values of now: the step after them only records its time.
    imbued->durations->setImbuedObjects({ object(3, { 1500 }) });
    rows().advanceRemainingTimes(analysertest::startMs + 5000);
    // 3800 ms have passed since the last step that counted. Subtracting them would charge the new
    // value for time before its report, so it stays at 1500.
    EXPECT_EQ(value(0, M::slotRole(0, M::SlotRemainingTimeMs)).toLongLong(), 1500);
    // A time runs out at 0 and then counts as an empty slot.
    rows().advanceRemainingTimes(analysertest::startMs + 7000);
    // 2000 ms have passed but only 1500 were left; the result stops at 0 instead of going to -500.
    EXPECT_EQ(value(0, M::slotRole(0, M::SlotRemainingTimeMs)).toLongLong(), 0);
    setFilter(false, false, false, true);
    EXPECT_EQ(shown().rowCount(), 1);
}

TEST_F(ImbuementTrackerWidgetTest, EachMenuEntryInvertsOnlyItsOwnFilter)
{
    testsupport::TIdTranslator translator;
    // Only Used starts off. If its entry inverted another filter as well, that one would end up
    // false below.
    setFilter(true, false, true, true);
    widget.optionsContextMenu();
    // The numbers filled into the texts are the group borders in hours: below 1, from 1 to 3, and
    // from 3. Placeholders without an argument stay visible because the translator returns the id
    // with its markers.
    ASSERT_EQ(menuTexts(),
        QStringList({ "imbuementtrackerwidget_show_almoste_gone 1 %2 %3", "imbuementtrackerwidget_show_used 1 3 %3",
            "imbuementtrackerwidget_show_almost_new 3 %2 %3",
            "imbuementtrackerwidget_show_without_imbuements %1 %2 %3" }));
    const QList<QObject*> entries = TContextMenuController::instance()->getEntries();
    std::vector<bool> checked;
    for (QObject* entry : entries)
        checked.push_back(qobject_cast<TContextMenuEntryItem*>(entry)->isChecked());
    EXPECT_EQ(checked, (std::vector<bool> { true, false, true, true }));

    // The entries keep the menu's order, so index 1 is the Used entry. Emitting the signal stands
    // for a click.
    emit qobject_cast<TContextMenuEntryItem*>(entries[1])->triggered();
    const config::TImbuementTrackerSettings& filter = imbued->sidebarOptions->imbuementTrackerWidgetOptions();
    EXPECT_TRUE(filter.showAlmostGone);
    EXPECT_TRUE(filter.showUsed);
    EXPECT_TRUE(filter.showAlmostNew);
    EXPECT_TRUE(filter.showEmptySlots);
}

TEST_F(ImbuementTrackerWidgetTest, TheDocumentShowsTheRowsWithPlainNamesAndWithoutWarnings)
{
    testsupport::TIdTranslator translator;
    // The collector is in place before the document is loaded, so messages from creating it are
    // caught too.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    {
        // The inner scope destroys this widget before the messages are read, which makes warnings
        // during teardown count as well.
        TImbuementTrackerWidgetController shownWidget(window.contentItem(), &engine);
        ASSERT_NE(shownWidget.widgetQuickItem(), nullptr);
        shownWidget.widgetQuickItem()->setParentItem(window.contentItem());
        shownWidget.widgetQuickItem()->setSize({ 200, 300 });
        shownWidget.setGameSession(imbued);
        imbued->durations->setImbuedObjects(
            { object(1, { 50 * minuteMs, 4 * hourMs }, "<b>ember</b>"), object(8, { 0, 0, 0 }) });
        // Lets pending events run, so that items and bindings that wait for them are there before
        // the search.
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogtest::findItems(shownWidget.widgetQuickItem(), "imbuementTrackerObject").size(), 2);
        const QList<QQuickItem*> names = dialogtest::findItems(shownWidget.widgetQuickItem(), "imbuementInfoName");
        ASSERT_FALSE(names.isEmpty());
        // The tags must survive literally. As automatic or rich text the name would be rendered in
        // bold and its tags would vanish.
        EXPECT_EQ(names[0]->property("text").toString(), "<b>ember</b> 1");
        EXPECT_EQ(names[0]->property("textFormat").toInt(), 0) << "plain text";
    }
    // The test's engine has no image providers; the program's has.
    const QStringList shown = warnings.messages().filter(QRegularExpression("^(?!.*Invalid image provider)"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

} // namespace imbuementtrackertest
