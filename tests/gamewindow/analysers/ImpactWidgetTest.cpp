// The impact analyser on the real impact storage of a character: its typed list changes row by row, its figures,
// graphs and targets, and its premium-only gauges and graphs.
#include "gamewindow/analysers/AnalyserSupport.h"
#include "gamewindow/analysers/TImpactWidgetController.h"

#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "store/TGameActionOpenStore.h"
#include "support/TIdTranslator.h"

#include "AnalyserTestSupport.h"

#include <QAbstractItemModelTester>
#include <QVector2D>

#include <gtest/gtest.h>

#include <array>
#include <tuple>

using namespace quarn;
using namespace quarn::gamewindow;
using analysertest::startMs;

namespace impactwidgettest {

// The values matter beyond identity: rows with equal amounts are ordered by these numbers, so
// agony comes last among the types used here.
constexpr int physical = 0;
constexpr int fire = 1;
constexpr int earth = 2;
constexpr int energy = 3;
constexpr int agony = 11;
constexpr int64_t hourMs = 3'600'000;

// The translator is declared before the widget, so it exists while the widget is built and
// outlives it. The testers watch both the sorted view and the list beneath it, and the spy records
// every action the widget publishes after construction.
class ImpactWidgetTest : public ::testing::Test, public analysertest::TAnalyserFixtureBase {
protected:
    ImpactWidgetTest() { widget.setGameSession(session); }

    // The shown rows as (type, amount text, share text).
    std::vector<std::tuple<int, QString, QString>> rows()
    {
        std::vector<std::tuple<int, QString, QString>> shown;
        // The rows come from the sorted view, so their order is the one on screen and not that of
        // the hits.
        const QAbstractItemModel& model = widget.sortedTypedDamageModel();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            shown.emplace_back(index.data(TTypedDamageModel::TypeIdentifierRole).toInt(),
                index.data(TTypedDamageModel::ValueStringRole).toString(),
                index.data(TTypedDamageModel::PercentageFromTotalStringRole).toString());
        }
        return shown;
    }

    testsupport::TIdTranslator translator;
    TImpactWidgetController widget { window.contentItem(), &engine };
    QAbstractItemModelTester proxyTester { &widget.sortedTypedDamageModel(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester modelTester { &widget.sortedTypedDamageModel().typedDamageModel(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    QSignalSpy published { &widget, &TImpactWidgetController::publishGameAction };
};

TEST_F(ImpactWidgetTest, TypesAreListedLargestFirstAndEqualAmountsByType)
{
    using TRows = std::vector<std::tuple<int, QString, QString>>;
    struct TCase {
        std::vector<std::pair<int, int>> hits;
        TRows expected;
    };
    // Shares are parts of the sum over all types: 300 of 400 gives "75.0". In the second case four
    // times 200 gives 25.0 each, and the hits arrive as 2, 11, 1, 0 but must be listed as 0, 1, 2,
    // 11. The third case shows the grouping of thousands.
    const TCase cases[] = {
        { { { fire, 100 }, { energy, 300 } }, { { energy, "300", "75.0" }, { fire, "100", "25.0" } } },
        { { { earth, 200 }, { agony, 200 }, { fire, 200 }, { physical, 200 } },
            { { physical, "200", "25.0" }, { fire, "200", "25.0" }, { earth, "200", "25.0" },
                { agony, "200", "25.0" } } },
        { { { fire, 1'000'000 } }, { { fire, "1,000,000", "100.0" } } },
    };
    for (const TCase& test : cases) {
        // Damage adds up in the storage, so without the reset each case would also contain the
        // hits of those before it.
        session->impact->resetImpactData();
        for (const auto& [type, amount] : test.hits)
            session->impact->addDamage(amount, type, startMs);
        EXPECT_EQ(rows(), test.expected);
    }
}

TEST_F(ImpactWidgetTest, RowsChangeOneByOneAndAnUnchangedListSaysNothing)
{
    analysertest::TModelSignals proxy(&widget.sortedTypedDamageModel());
    session->impact->addDamage(300, fire, startMs);
    session->impact->addDamage(100, energy, startMs);
    // The second hit lowers fire from 300 of 300 to 300 of 400. Its amount is unchanged, so the
    // one change signal is due to the share alone.
    EXPECT_EQ(proxy.counts(), (std::array<int, 4> { 2, 0, 1, 0 })) << "fire in, energy in, fire's share changed";

    proxy.clear();
    // The storage announces a change although its data is the same. The widget has to compare
    // before it touches the model, or each such signal would disturb the view.
    emit session->impact->damageDataChanged();
    EXPECT_EQ(proxy.counts(), (std::array<int, 4> { 0, 0, 0, 0 }));

    session->impact->addDamage(100, earth, startMs);
    EXPECT_EQ(proxy.inserted.count(), 1);
    EXPECT_EQ(proxy.removed.count(), 0);
    // Earth goes between fire and energy. It has to be inserted there directly, since a new
    // sorting of the view would show up as a layout change or a reset.
    EXPECT_EQ(proxy.reset.count() + proxy.layout.count(), 0);
    // Equal amounts keep the order of their type ids.
    EXPECT_EQ(rows(),
        (std::vector<std::tuple<int, QString, QString>> {
            { fire, "300", "60.0" }, { earth, "100", "20.0" }, { energy, "100", "20.0" } }));
}

TEST_F(ImpactWidgetTest, AWholeShareOfAnotherTypeReplacesTheRow)
{
    TTypedDamageModel& model = widget.sortedTypedDamageModel().typedDamageModel();
    // The list is set directly, past the storage. Amount and share are the same in both lists and
    // only the type differs, so a comparison by figures alone would take them as equal and leave
    // the old type on screen.
    model.setElements({ { fire, 100, 1.0 } });
    EXPECT_TRUE(model.isDifferentFrom({ { energy, 100, 1.0 } }));
    model.setElements({ { energy, 100, 1.0 } });
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0).data(TTypedDamageModel::TypeIdentifierRole).toInt(), energy);
    EXPECT_EQ(model.index(0).data(TTypedDamageModel::TypeImageRole).toString(),
        "/images/monster-icon-damagetype_energy%1%2%3-resist.png");
}

TEST_F(ImpactWidgetTest, RecentValuesAreTheLastHoursAndTheirGraphTheLastFourMinutes)
{
    session->impact->setShowSessionValues(true);
    session->impact->addDamage(300, fire, startMs);
    session->impact->addDamage(100, energy, startMs + 2 * hourMs);
    // One second after the second hit, the first one is two hours old: outside the last hour but
    // still part of the session.
    session->impact->update(startMs + 2 * hourMs + 1000);
    EXPECT_EQ(rows(),
        (std::vector<std::tuple<int, QString, QString>> { { fire, "300", "75.0" }, { energy, "100", "25.0" } }));
    ASSERT_EQ(widget.dpsGraphData().size(), 60);
    // In session mode the 60 points run from -60 to -1, one for each minute of an hour.
    EXPECT_FLOAT_EQ(widget.dpsGraphData().first().value<QVector2D>().x(), -60.0f);
    EXPECT_FLOAT_EQ(widget.dpsGraphData().last().value<QVector2D>().x(), -1.0f);

    session->impact->setShowSessionValues(false);
    // Switching the mode is enough for the list to change. The old fire hit drops out, so energy's
    // 100 is now the whole sum.
    EXPECT_EQ(rows(), (std::vector<std::tuple<int, QString, QString>> { { energy, "100", "100.0" } }));
    // The graph is read in the new mode after another update, five seconds later than the previous
    // one.
    session->impact->update(startMs + 2 * hourMs + 6000);
    ASSERT_EQ(widget.hpsGraphData().size(), 60);
    EXPECT_FLOAT_EQ(widget.dpsGraphData().first().value<QVector2D>().x(), -4.0f);
    // Four minutes spread over 60 points make steps of 4 s, that is 4 / 60 = 0.0667 minutes, which
    // is where the newest point lies.
    EXPECT_NEAR(widget.dpsGraphData().last().value<QVector2D>().x(), -0.0667f, 0.0001f);
}

TEST(AnalyserGraphPoints, TheMaximumGrowsWithTheValuesAndShrinksOnlyWellBelowIt)
{
    // A new maximum is 1.2 times the largest value: 500 gives 600 and 400 gives 480. In between,
    // 550 still fits below 600, so the scale stays and the graph does not jump with each small
    // change.
    const std::pair<double, double> steps[] = { { 500, 600 }, { 550, 600 }, { 400, 480 } };
    QVariantList points;
    // The maximum is both input and output. It lives outside the loop because each step depends on
    // the scale left by the one before.
    double maxY = 1.0;
    for (const auto& [largest, expected] : steps) {
        std::array<double, 60> values {};
        values[17] = largest;
        buildAnalyserGraphPoints(points, maxY, values, true);
        EXPECT_DOUBLE_EQ(maxY, expected) << largest;
    }
    // The point holds the plain value, not one scaled to the maximum. The list is reused over
    // three calls, so index 17 giving 400 also shows that old points are replaced and not appended
    // to; otherwise the first call's 500 would be found.
    EXPECT_FLOAT_EQ(points[17].value<QVector2D>().y(), 400.0f);
}

TEST_F(ImpactWidgetTest, RatesAreRoundedUpIntoTheirShortenedForms)
{
    session->impact->setShowSessionValues(true);
    session->impact->addDamage(12342, fire, startMs);
    session->impact->update(startMs + 10000);
    // 12,342 damage over the 10 s up to the update gives 1234.2 per second. The number stays
    // exact, and only its text is rounded.
    EXPECT_DOUBLE_EQ(widget.damagePerSecond(), 1234.2);
    // The character 0x9c separates alternatives of falling length, of which a QML Text shows the
    // first that fits. The full form is rounded up from 1234.2 to 1,235, while the thousands are
    // not raised to 2 k.
    EXPECT_EQ(widget.dpsString(), QString("1,235") + QChar(0x9c) + "1 k" + QChar(0x9c) + "1k");
    EXPECT_EQ(widget.damageSumString(), QString("12,342") + QChar(0x9c) + "12 k" + QChar(0x9c) + "12k");
    // With a single hit since the start, the current sum is also the highest ever.
    EXPECT_EQ(widget.damageAllTimeMaxString(), widget.damageSumString());
}

TEST_F(ImpactWidgetTest, OnlyWholeNumbersBecomeTargetsAndNegativeOnesZero)
{
    // A storage without a loaded section starts at 0; what is not a whole number leaves the target as it was.
    const std::pair<const char*, double> entries[] = { { "abc", 0 }, { "-5", 0 }, { "250", 250 }, { "1.5", 250 } };
    // The targets carry over from entry to entry, so the order counts: "1.5" expects 250 because
    // the entry before it set that.
    for (const auto& [text, expected] : entries) {
        widget.onDpsTargetValueSelected(QString::fromLatin1(text));
        widget.onHpsTargetValueSelected(QString::fromLatin1(text));
        EXPECT_DOUBLE_EQ(widget.dpsTargetValue(), expected) << text;
        EXPECT_DOUBLE_EQ(widget.hpsTargetValue(), expected) << text;
    }
    // The dialog is limited to whole numbers as well, in line with what the handlers accept.
    EXPECT_TRUE(widget.dpsTargetDialog()->intOnly);
}

TEST_F(ImpactWidgetTest, WithoutPremiumGaugesAndGraphsStayHiddenAndTheirEntriesLeadToTheStore)
{
    const QString hint = "context_premium_feature %1 %2 %3";
    widget.setPremiumTimeStorage(premium(false));
    EXPECT_FALSE(widget.isDpsGaugeVisible());
    EXPECT_FALSE(widget.isHpsGraphVisible());
    EXPECT_TRUE(widget.isDamageTypesVisible()) << "the typed list needs no premium";
    widget.onShowDpsGaugeContextMenu();
    EXPECT_EQ(menuTexts(), QStringList { "impact_show_dps_gauge %1 %2 %3" });
    TContextMenuEntryItem* gauge = menuEntry("impact_show_dps_gauge %1 %2 %3");
    EXPECT_EQ(gauge->getShortcutString(), hint);
    // The tick shows what is visible, not what is stored: the option itself is still on, as
    // checked below.
    EXPECT_FALSE(gauge->isChecked());
    emit gauge->toggled(false);
    // The setter and the menu entry have to end in the same way. Each publishes one action for the
    // store and leaves its option alone.
    widget.setDesiredIsHpsGraphVisible(false);
    ASSERT_EQ(published.count(), 2);
    for (const auto& arguments : published) {
        const auto store = std::dynamic_pointer_cast<input::TGameActionOpenStore>(
            arguments.at(0).value<std::shared_ptr<input::IGameAction>>());
        ASSERT_TRUE(store);
        EXPECT_EQ(int(store->getOpenParameters().openType), 1);
        EXPECT_EQ(store->getOpenParameters().categoryDeepLink, 0);
    }
    EXPECT_TRUE(session->impact->getDamageGaugeVisible()) << "the option stays";
    EXPECT_TRUE(session->impact->getHealingGraphVisible());

    // The storage is kept in a variable because it is changed in place further down, while the
    // widget holds it.
    const auto premiumStorage = premium(true);
    QSignalSpy options(&widget, &TImpactWidgetController::optionsChanged);
    widget.setPremiumTimeStorage(premiumStorage);
    EXPECT_TRUE(widget.isDpsGaugeVisible());
    widget.onShowContextMenu();
    EXPECT_EQ(menuTexts(),
        (QStringList { "impact_reset %1 %2 %3", "impact_reset_all_time %1 %2 %3", "impact_show_session_values %1 %2 %3",
            "-", "impact_set_dps_target %1 %2 %3", "impact_show_dps_gauge %1 %2 %3", "impact_show_dps_graph %1 %2 %3",
            "-", "impact_show_damage_types %1 %2 %3", "-", "impact_set_hps_target %1 %2 %3",
            "impact_show_hps_gauge %1 %2 %3", "impact_show_hps_graph %1 %2 %3" }));
    // The same signal that led to the store without premium now switches the option.
    emit menuEntry("impact_show_hps_graph %1 %2 %3")->toggled(false);
    EXPECT_FALSE(session->impact->getHealingGraphVisible());
    EXPECT_FALSE(widget.isHpsGraphVisible());
    // Premium ends inside the storage that is already set. The widget must follow the storage's
    // own signal, since no setter is called on it.
    premiumStorage->setPremiumData(false, 0);
    EXPECT_FALSE(widget.isDpsGaugeVisible());
    // The three causes are the new storage, the switched graph and the lost premium. A lower bound
    // is used because one cause may emit more than once.
    EXPECT_GE(options.count(), 3) << "premium and option changes reach QML";
}

TEST_F(ImpactWidgetTest, WithoutASessionEveryFigureIsZero)
{
    // The damage comes first, so the zeros below are due to the missing session and not to an
    // empty storage.
    session->impact->addDamage(500, fire, startMs);
    widget.setGameSession(nullptr);
    EXPECT_EQ(widget.damageSumString(), "0");
    EXPECT_EQ(widget.hpsString(), "0");
    EXPECT_DOUBLE_EQ(widget.damagePerSecond(), 0.0);
    EXPECT_FALSE(widget.isDamageTypesVisible());
    EXPECT_TRUE(widget.dpsGraphData().isEmpty());
    widget.onDpsTargetValueSelected("250");
    EXPECT_DOUBLE_EQ(session->impact->getDamageGaugeTarget(), 0.0) << "the old session's storage keeps its target";
}

} // namespace impactwidgettest
