// The experience progress widget: the paces of its texts, gauge and graph on a hand-moved clock, the time to the
// next level, the gauge target, the premium-only gauge and graph with their menus, and its stored size.
#include "gamewindow/sidebar/TProgressWidgetController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TProgressStorage.h"
#include "game/ExperienceForLevel.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "input/IGameAction.h"
#include "shared/TextFormatters.h"
#include "support/TIdTranslator.h"

#include "BattleListTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace quarn;
using namespace quarn::gamewindow;

namespace {

// Tests the experience progress widget on a clock moved by hand. The session joins that clock, the
// player's level and experience, and the progress storage; tests change the storage or the menu
// entries and then compare the widget's texts, signals and visibility with what the storage holds.
// Widgets are created without a session, since several tests first check the state before one is
// set. The last test passes the widget's size through a character file into a second session.
class TProgressSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }

    // Has no default: the fixture puts in its shared fake clock, and a session made elsewhere
    // keeps a null clock unless it is given one.
    std::shared_ptr<::shared::IClockService> clock;
    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
};

class ProgressWidgetTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    ProgressWidgetTest()
    {
        // Starts at 500000 ms, well above zero, so that a step backwards stays positive. The cast
        // makes the multiplication 64 bits wide, since 500 billion does not fit a 32-bit int.
        clock->setNanoseconds(int64_t(500000) * 1000000);
        progress->clock = clock;
    }

    // The widget comes without a session; the caller sets one when the test is ready for it.
    std::unique_ptr<TProgressWidgetController> makeWidget()
    {
        return std::make_unique<TProgressWidgetController>(window.contentItem(), &engine);
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<TProgressSession> progress = std::make_shared<TProgressSession>();
};

TEST_F(ProgressWidgetTest, TextsGaugeAndGraphFollowAtTheirOwnPaces)
{
    auto widget = makeWidget();
    ASSERT_NE(widget->widgetQuickItem(), nullptr);
    EXPECT_EQ(widget->widgetQuickItem()->property("widgetController").value<QObject*>(), widget.get());
    // The history has its full 60 places before any experience was gained.
    EXPECT_EQ(widget->xpHistory().size(), 60);
    EXPECT_EQ(widget->timeToNextLevel(), "-");
    EXPECT_EQ(widget->accumulatedXpString(), "0");
    widget->setGameSession(progress);

    // The spies are created after the session was set, so the updates made while connecting are
    // not in the totals, though the paces count from them.
    QSignalSpy texts(widget.get(), &TProgressWidgetController::experienceDataChangedForTexts);
    QSignalSpy gauge(widget.get(), &TProgressWidgetController::experienceDataChangedForGauge);
    QSignalSpy graph(widget.get(), &TProgressWidgetController::experienceDataChangedForGraph);
    // Each step moves the clock, then the storage reports a change; the counts are the totals so far.
    struct TStep {
        int64_t advanceMs;
        int texts;
        int gauge;
        int graph;
    };
    // The last two steps enclose the graph's pace: 9000 ms after its latest redraw is too early,
    // 10000 ms is enough. The final step also shows that exactly 1000 ms suffices for the texts.
    const TStep steps[] = {
        { 30, 0, 0, 0 }, // the binding updated all three just now
        { 20, 0, 1, 0 }, // 50 ms since the gauge
        { 30, 0, 1, 0 }, // only 30 ms later: the gauge waits
        { 950, 1, 2, 0 }, // 1030 ms since the texts
        { -500, 1, 2, 0 }, // a clock that went back updates nothing
        { 9500, 2, 3, 1 }, // 10010 ms since the binding
        { 9000, 3, 4, 1 },
        { 1000, 4, 5, 2 },
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.advanceMs);
        clock->advanceMilliseconds(step.advanceMs);
        // The storage's signal is emitted directly, so no experience has to be gained and the
        // clock alone decides what updates.
        emit progress->progress->experienceDataChanged();
        EXPECT_EQ(texts.count(), step.texts);
        EXPECT_EQ(gauge.count(), step.gauge);
        EXPECT_EQ(graph.count(), step.graph);
    }

    // The clock has not moved since the last step, so the pace would hold the graph back; the
    // reset goes past it.
    progress->progress->resetExperienceData();
    EXPECT_EQ(graph.count(), 3) << "a reset redraws the graph at once";
}

TEST_F(ProgressWidgetTest, TheTimeToTheNextLevelAtTheCurrentRate)
{
    auto widget = makeWidget();
    widget->setGameSession(progress);
    progress->player->setLevel(40);
    // The experience that leads from zero to level 40, plus 1000, places the player a little way
    // into that level.
    progress->player->setExperience(game::getExperienceStillNeededForLevel(40, 0) + 1000);
    // What is left from there to level 41, the amount the widget divides by the rate.
    const uint64_t needed = game::getExperienceStillNeededForLevel(41, progress->player->getExperience());

    // The experience gained within one second, and whether the estimate is short enough to be shown.
    struct TCase {
        int64_t gain;
        bool shown;
    };
    // No gain means no rate to divide by, and a gain of 10 gives an estimate too long to show;
    // both end in the dash.
    const TCase cases[] = { { 0, false }, { 2000000, true }, { 20000, true }, { 10, false } };
    // Counts on through all cases, two seconds for each: 601 and 602, then 603 and 604. The
    // tracker therefore never sees time run backwards.
    int64_t second = 600;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.gain);
        // Clears the previous case's gain, which would otherwise still feed the rate.
        progress->progress->resetExperienceData();
        progress->progress->onExperienceGained(test.gain, test.gain, ::shared::TMilliseconds(++second * 1000));
        progress->progress->update(++second * 1000);
        // The expected text is built from the tracker's own rate, so the test checks the widget's
        // division and format and not how the rate is averaged.
        const double perMinute = progress->progress->getExperienceTracker()->getExperiencePerMinute();
        if (!test.shown) {
            EXPECT_EQ(widget->timeToNextLevel(), "-");
            continue;
        }
        const auto minutes = static_cast<int>(std::trunc(static_cast<double>(needed) / perMinute));
        // 5999 minutes are 99 hours and 59 minutes. This confirms that a case marked as shown
        // really lies within that span before its text is compared.
        ASSERT_LE(minutes, 5999);
        EXPECT_EQ(widget->timeToNextLevel(), ::shared::formatHoursAndMinutesShort(minutes));
    }
    EXPECT_EQ(widget->experiencePointsNeededForNextLevel(),
        ::shared::formatInt64WithEnglishLocale(static_cast<int64_t>(needed)));
}

TEST_F(ProgressWidgetTest, TheGaugeTargetIsEnteredPerHourAndKeptPerSecond)
{
    auto widget = makeWidget();
    // Entered before a session is set, so there is nowhere to keep the value and the text stays
    // empty.
    widget->onXPGaugeTargetValueSelected("5000");
    EXPECT_EQ(widget->xpGaugeTargetValueString(), "") << "no storage: nothing kept";
    widget->setGameSession(progress);
    struct TCase {
        const char* entered;
        double perSecond;
        const char* shown;
    };
    // 7200 per hour are kept as 7200 / 3600 = 2 per second. An entry of 0 becomes 1 per hour, the
    // lowest target, and the two texts that are no number leave that same value in place.
    const TCase cases[] = {
        { "7200", 2.0, "7,200" },
        { "0", 1.0 / 3600, "1" },
        { "seven", 1.0 / 3600, "1" },
        { "", 1.0 / 3600, "1" },
        { "123456789", 123456789.0 / 3600, "123,456,789" },
    };
    QSignalSpy options(widget.get(), &TProgressWidgetController::optionsChanged);
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.entered);
        widget->onXPGaugeTargetValueSelected(test.entered);
        EXPECT_DOUBLE_EQ(progress->progress->getExperienceGaugeTarget(), test.perSecond);
        EXPECT_EQ(widget->xpGaugeTargetValueString(), test.shown);
    }
    // Of the five entries three change the target: 7200, 0 and 123456789. The other two leave it
    // at 1 per hour and add no signal.
    EXPECT_EQ(options.count(), 3 * 2) << "each accepted target: the storage's change and the widget's";
}

TEST_F(ProgressWidgetTest, GaugeAndGraphOnlyForPremiumTheMenusLeadOthersToTheStore)
{
    auto widget = makeWidget();
    // A marker: opening a menu replaces the entries, so its survival shows that no menu was
    // opened.
    TContextMenuController::instance()->addEntry("earlier", QString());
    widget->onShowXPGaugeContextMenu();
    ASSERT_NE(menuEntry("earlier"), nullptr) << "no session: no menu";

    widget->setGameSession(progress);
    QSignalSpy published(widget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    // The round without premium comes first, so the checks after the loop run with premium.
    for (const bool isPremium : { false, true }) {
        SCOPED_TRACE(isPremium);
        // Both flags are switched on in the storage for each round, so that the visibility checked
        // below depends on premium alone.
        progress->progress->setExperienceGaugeVisible(true);
        progress->progress->setExperienceGraphVisible(true);
        widget->setPremiumTimeStorage(premium(isPremium));
        EXPECT_EQ(widget->isGaugeVisible(), isPremium);
        EXPECT_EQ(widget->isGraphVisible(), isPremium);

        widget->onShowContextMenu();
        EXPECT_EQ(menuEntry(qtTrId("progress_set_gauge_target")) != nullptr, isPremium);
        for (const char* option : { "progress_show_gauge", "progress_show_graph" }) {
            TContextMenuEntryItem* entry = menuEntry(qtTrId(option));
            ASSERT_NE(entry, nullptr) << option;
            // Without premium the entry is unchecked although the storage's flag is on: it shows
            // the effective visibility, not the stored wish.
            EXPECT_EQ(entry->isChecked(), isPremium) << option;
            EXPECT_EQ(entry->getShortcutString(), isPremium ? QString() : qtTrId("context_premium_feature")) << option;
        }
        const int publishedBefore = published.count();
        // With premium the toggle hides the gauge. Without it the stored flag stays on and one
        // action of type 223 is published instead.
        emit menuEntry(qtTrId("progress_show_gauge"))->toggled(false);
        EXPECT_EQ(progress->progress->isExperienceGaugeVisible(), !isPremium);
        // Has to be an ASSERT, because last() below needs a list that is not empty.
        ASSERT_EQ(published.count() - publishedBefore, isPremium ? 0 : 1);
        if (!isPremium) {
            EXPECT_EQ(published.last().at(0).value<std::shared_ptr<input::IGameAction>>()->getType(), 223);
        }
    }

    widget->onShowXPGraphContextMenu();
    EXPECT_EQ(TContextMenuController::instance()->getEntries().size(), 1) << "only the graph's entry";
    widget->onShowContextMenu();
    emit menuEntry(qtTrId("progress_show_base_xp"))->toggled(true);
    EXPECT_TRUE(widget->showBaseXp());
    // Something has to be gained first, or a total of 0 after the reset would prove nothing.
    progress->progress->onExperienceGained(10, 20, ::shared::TMilliseconds(1000));
    emit menuEntry(qtTrId("progress_reset"))->triggered();
    EXPECT_EQ(progress->progress->getExperienceTracker()->getTotalExperience(), 0);
}

TEST_F(ProgressWidgetTest, TheSizeComesBackAfterTheCharactersFileIsSavedAndLoaded)
{
    // The configuration is loaded for character 71 before anything is saved; the same id is used
    // below, so both sessions work on the same character's file.
    progress->configuration->loadCharacterConfiguration(71);
    auto widget = makeWidget();
    widget->setGameSession(progress);
    widget->setInitialContentHeightAndMaximized(140, false);
    // Moves the widget's current size into the sidebar options, which the configuration manager
    // then writes out, so it has to come before the save.
    widget->saveWidgetOptions();
    const config::TSidebarWidgetBase saved = progress->sidebarOptions->xpAnalyserWidgetOptions();
    ASSERT_EQ(saved, (config::TSidebarWidgetBase { 140, false }));
    progress->configuration->saveCharacterConfiguration();

    auto later = std::make_shared<TProgressSession>();
    // The second manager reads from the first session's directory but fills the later session's
    // own storage and options, so the size has to travel through the file. The parts this test
    // does not need are passed as null.
    later->configuration = std::make_shared<config::TCharacterConfigurationManager>(
        std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(progress->directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, later->progress, nullptr, nullptr, later->sidebarOptions,
        nullptr, nullptr, nullptr, nullptr);
    later->configuration->loadCharacterConfiguration(71);
    EXPECT_EQ(later->sidebarOptions->xpAnalyserWidgetOptions(), saved);
    auto reopened = makeWidget();
    // Set after the load, so the widget finds the stored height when it is connected.
    reopened->setGameSession(later);
    EXPECT_EQ(reopened->maximizedContentHeight(), 140);
}

} // namespace
