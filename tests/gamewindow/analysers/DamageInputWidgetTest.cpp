// The damage input analyser on the real damage input storage of a character: its three lists, the source
// selection, the graph and the copied summary.
#include "gamewindow/analysers/TDamageInputWidgetController.h"

#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "support/TIdTranslator.h"

#include "AnalyserTestSupport.h"

#include <QAbstractItemModelTester>
#include <QVector2D>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using analysertest::startMs;

namespace damageinputwidgettest {

constexpr int physical = 0;
constexpr int fire = 1;
constexpr int earth = 2;

using TRows = std::vector<std::pair<QString, QString>>;

// The rows of a list as (name, share text).
TRows rowsOf(const QAbstractItemModel& model, int nameRole, int shareRole)
{
    TRows rows;
    // Rows are read by index from the model passed in, so the result keeps that model's order and
    // a test comparing it checks the sorting too. An empty model gives an empty list.
    for (int row = 0; row < model.rowCount(); ++row)
        rows.emplace_back(
            model.index(row, 0).data(nameRole).toString(), model.index(row, 0).data(shareRole).toString());
    return rows;
}

// The fixture base gives session, engine and window before the members here are built, so the
// widget can take them at once. A test records hits, calls refresh and then reads the lists
// through types(), sources() and sourceTypes(); names appear as the translation id with its
// unfilled %1 %2 %3 markers.
class DamageInputWidgetTest : public ::testing::Test, public analysertest::TAnalyserFixtureBase {
protected:
    DamageInputWidgetTest()
    {
        // Session values keep hits from ageing out of the lists; a test about recent values
        // switches this off itself.
        session->damageInput->setShowSessionValues(true);
        // The session is attached after the members exist, so the testers below already watch the
        // models when they are first filled.
        widget.setGameSession(session);
    }

    void hit(int amount, int type, const QString& source, int64_t atMs = startMs)
    {
        session->damageInput->addDamageTaken({ amount, type, source, atMs });
    }
    // The storage's next refresh.
    void refresh(int64_t atMs = startMs + 1000) { session->damageInput->update(atMs); }

    TRows types() { return rowsOf(widget.sortedTypesModel(), TTypedDamageModel::TypeNameRole, shareRole); }
    TRows sources()
    {
        return rowsOf(widget.sortedSourcesModel(), TDamageSourceModel::SourceNameRole,
            TDamageSourceModel::PercentageFromTotalStringRole);
    }
    TRows sourceTypes() { return rowsOf(widget.sortedSourceTypesModel(), TTypedDamageModel::TypeNameRole, shareRole); }

    static constexpr int shareRole = TTypedDamageModel::PercentageFromTotalStringRole;
    testsupport::TIdTranslator translator;
    TDamageInputWidgetController widget { window.contentItem(), &engine };
    // Each sorted model is watched together with the model beneath it, and Fatal mode aborts the
    // run on inconsistent model signals or indexes. Declared after the widget, the testers are
    // destroyed before the models they watch.
    QAbstractItemModelTester testers[6] = {
        { &widget.sortedTypesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal },
        { &widget.sortedTypesModel().typedDamageModel(), QAbstractItemModelTester::FailureReportingMode::Fatal },
        { &widget.sortedSourcesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal },
        { &widget.sortedSourcesModel().damageSourceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal },
        { &widget.sortedSourceTypesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal },
        { &widget.sortedSourceTypesModel().typedDamageModel(), QAbstractItemModelTester::FailureReportingMode::Fatal },
    };
};

TEST_F(DamageInputWidgetTest, TypesAreListedLargestFirstAndSoAreTheyCopied)
{
    // The smaller hit comes first, so arrival order would fail the test: 300 of 400 is 75.0 and
    // 100 of 400 is 25.0.
    hit(100, physical, "cinder hound");
    hit(300, fire, "cinder hound");
    refresh();
    EXPECT_EQ(types(), (TRows { { "damagetype_fire %1 %2 %3", "75.0" }, { "damagetype_physical %1 %2 %3", "25.0" } }));
    EXPECT_EQ(widget.totalDamageString(), "400");
    const QStringList summary = widget.buildSummaryText().split('\n');
    const int caption = summary.indexOf("damageinput_damagetype_caption %1 %2 %3");
    ASSERT_GE(caption, 0);
    EXPECT_EQ(summary.mid(caption + 1, 2),
        (QStringList { "  damagetype_fire %1 %2 %3 300 (75.0%)", "  damagetype_physical %1 %2 %3 100 (25.0%)" }));
    EXPECT_EQ(summary[1], "damageinput_total %1 %2 %3 400");
}

TEST_F(DamageInputWidgetTest, EqualSourcesByNameAndANamelessOneAsOther)
{
    // Of 500 in total, 200 is 40.0 and 100 is 20.0. The tied sources are recorded in reverse name
    // order, so the expected order can come neither from arrival nor from share alone.
    hit(200, fire, "mire lurker");
    hit(200, fire, "bog wisp");
    hit(100, earth, "");
    refresh();
    EXPECT_EQ(sources(),
        (TRows { { "bog wisp", "40.0" }, { "mire lurker", "40.0" },
            { "damageinput_other_damage_source %1 %2 %3", "20.0" } }));
}

TEST_F(DamageInputWidgetTest, ASourceClickedTwiceIsDeselected)
{
    hit(300, fire, "cinder hound");
    hit(100, earth, "cinder hound");
    refresh();
    QSignalSpy selection(&widget, &TDamageInputWidgetController::detailedDamageSourceChanged);
    widget.onDamageSourceDetailsRequested("cinder hound");
    EXPECT_EQ(widget.detailedDamageSource(), "cinder hound");
    EXPECT_EQ(
        sourceTypes(), (TRows { { "damagetype_fire %1 %2 %3", "75.0" }, { "damagetype_earth %1 %2 %3", "25.0" } }));
    EXPECT_TRUE(widget.buildSummaryText().endsWith("cinder hound\n  damagetype_fire %1 %2 %3 300 (75.0%)\n"
                                                   "  damagetype_earth %1 %2 %3 100 (25.0%)"));
    widget.onDamageSourceDetailsRequested("cinder hound");
    EXPECT_TRUE(widget.detailedDamageSource().isEmpty());
    EXPECT_TRUE(sourceTypes().empty());
    EXPECT_EQ(selection.count(), 2);
}

TEST_F(DamageInputWidgetTest, ASelectedSourceLeavingTheStrongestFiveClearsItsList)
{
    // Five sources fill the list, with ash gnat at 10 the weakest but still selectable. The later
    // 60 from e makes six, and the five strongest are then e and the four at 50.
    hit(10, fire, "ash gnat");
    for (const char* name : { "a", "b", "c", "d" })
        hit(50, fire, name);
    refresh();
    widget.onDamageSourceDetailsRequested("ash gnat");
    ASSERT_EQ(sourceTypes().size(), 1u);
    QSignalSpy selection(&widget, &TDamageInputWidgetController::detailedDamageSourceChanged);
    hit(60, fire, "e");
    refresh(startMs + 2000);
    EXPECT_EQ(sources().size(), 5u);
    EXPECT_TRUE(widget.detailedDamageSource().isEmpty());
    EXPECT_TRUE(sourceTypes().empty());
    EXPECT_EQ(selection.count(), 1);
}

TEST_F(DamageInputWidgetTest, AnUnchangedRefreshSaysNothingAndAGrowingSourceOnlyChangesItsRow)
{
    hit(300, fire, "cinder hound");
    hit(100, earth, "bog wisp");
    refresh();
    analysertest::TModelSignals sourceSignals(&widget.sortedSourcesModel());
    analysertest::TModelSignals typeSignals(&widget.sortedTypesModel());
    refresh(startMs + 2000);
    EXPECT_EQ(sourceSignals.counts(), (std::array<int, 4> { 0, 0, 0, 0 }));
    EXPECT_EQ(typeSignals.counts(), (std::array<int, 4> { 0, 0, 0, 0 }));
    // The shares go from 300 and 100 of 400, 75 and 25 percent, to 300 and 200 of 500, 60 and 40
    // percent. The order holds, so two row changes are enough.
    hit(100, earth, "bog wisp");
    refresh(startMs + 3000);
    EXPECT_EQ(sourceSignals.inserted.count() + sourceSignals.removed.count(), 0);
    EXPECT_EQ(sourceSignals.reset.count(), 0);
    EXPECT_EQ(sourceSignals.changed.count(), 2) << "both shares moved";
}

TEST_F(DamageInputWidgetTest, NoDamageIsNoDataUnderBothCaptions)
{
    const QStringList summary = widget.buildSummaryText().split('\n');
    EXPECT_EQ(summary.count("damageinput_nodata %1 %2 %3"), 2);
    EXPECT_EQ(summary.size(), 7) << "caption, total, maximum, two captions with their no-data lines; no source section";
    // Without a session the total is the unknown text, while a session with no damage to count
    // reads 0.
    widget.setGameSession(nullptr);
    EXPECT_TRUE(widget.buildSummaryText().isEmpty());
    EXPECT_EQ(widget.totalDamageString(), "dummy_unknown %1 %2 %3");
}

TEST_F(DamageInputWidgetTest, RecentValuesForgetHitsOlderThanFiveMinutes)
{
    hit(300, fire, "cinder hound");
    refresh();
    session->damageInput->setShowSessionValues(false);
    // Five minutes are 300'000 ms, so the hit at startMs is one second too old at this refresh.
    refresh(startMs + 301'000);
    EXPECT_TRUE(types().empty());
    EXPECT_TRUE(sources().empty());
    EXPECT_EQ(widget.totalDamageString(), "0");
    // The graph keeps its 60 points with nothing left to show; first() needs a list that is not
    // empty, hence the assertion.
    ASSERT_EQ(widget.damageGraphModel().size(), 60);
    EXPECT_FLOAT_EQ(widget.damageGraphModel().first().value<QVector2D>().x(), -4.0f);
}

// The copied total is named for the hits it counts, as the widget names it: the last five minutes' unless the session's
// values are shown.
TEST_F(DamageInputWidgetTest, TheCopiedTotalNamesWhatItCounts)
{
    // At 401 seconds the first hit is past the five minutes and the second is one second old: 200
    // recent, 500 for the session.
    hit(300, fire, "cinder hound");
    hit(200, fire, "cinder hound", startMs + 400'000);
    session->damageInput->setShowSessionValues(false);
    refresh(startMs + 401'000);
    EXPECT_EQ(widget.buildSummaryText().split('\n').value(1).toStdString(), "damageinput_recent_total %1 %2 %3 200");
    // No refresh follows, so the flag alone must change both the name and the figure in the copied
    // text.
    session->damageInput->setShowSessionValues(true);
    EXPECT_EQ(widget.buildSummaryText().split('\n').value(1).toStdString(), "damageinput_total %1 %2 %3 500");
}

TEST_F(DamageInputWidgetTest, TheCopyEntryPublishesTheSummary)
{
    hit(300, fire, "cinder hound");
    refresh();
    QSignalSpy published(&widget, &TDamageInputWidgetController::publishGameAction);
    widget.onShowContextMenu();
    EXPECT_EQ(menuTexts(),
        (QStringList { "damageinput_reset %1 %2 %3", "damageinput_show_recent_values %1 %2 %3", "-",
            "damageinput_show_graph %1 %2 %3", "damageinput_show_types_list %1 %2 %3",
            "damageinput_show_sources_list %1 %2 %3", "-", "damageinput_copy_data %1 %2 %3" }));
    // The entry's signal is emitted directly in place of a click. The spy is already listening, so
    // the count of 1 below also shows that hiding the graph publishes no action.
    emit menuEntry("damageinput_show_graph %1 %2 %3")->toggled(false);
    EXPECT_FALSE(widget.showDamageGraph());
    emit menuEntry("damageinput_copy_data %1 %2 %3")->triggered();
    ASSERT_EQ(published.count(), 1);
    const auto copy = std::dynamic_pointer_cast<input::TGameActionCopyTrustedTextToClipboard>(
        published[0].at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getText(), widget.buildSummaryText());
}

} // namespace damageinputwidgettest
