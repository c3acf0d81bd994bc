// The boss tracker widget on its real document: the storage's bosses with their cooldowns counting down by the
// session clock's seconds, the two sort orders, the name filter, the link into the bosstiary and the stored options.
#include "gamewindow/sidebar/TBossTrackerWidgetController.h"

#include "bossbestiary/TBossTrackerStorage.h"
#include "config/TSidebarOptions.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "shared/TextFormatters.h"
#include "support/TFakeClockService.h"

#include "BattleListTestSupport.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;

namespace {

using ERole = TBossTrackerWidgetController::ERole;

// Runs the boss tracker widget against a session with its own boss storage and a clock the tests
// move by hand. Boss lists enter through the storage, time enters through the fixture's helper,
// and the results are read from the source model, the sorting and filtering proxy, the context
// menu and the sidebar options. Cooldown ends are given in seconds while the helper takes
// milliseconds, so a boss with end 100 becomes free at time 100000.
class TBossTrackerSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override { return storage; }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }

    std::shared_ptr<bossbestiary::TBossTrackerStorage> storage = std::make_shared<bossbestiary::TBossTrackerStorage>();
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
};

// Each call creates a new outfit model, so two entries built from the same arguments still differ
// in their looks.
bossbestiary::TBossTrackerEntry boss(uint16_t raceId, const QString& name, uint32_t cooldownEnd)
{
    return { raceId, name, bossbestiary::makeSharedOutfitQmlModel(), cooldownEnd };
}

class BossTrackerWidgetTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    BossTrackerWidgetTest()
    {
        widget.setGameSession(session);
        // The proxy is fetched once and kept, so the tests rely on the widget using the same proxy
        // for its whole life.
        proxy = qobject_cast<QSortFilterProxyModel*>(widget.bosses());
    }

    // Sets the clock before driving the widget, so that a time the widget reads from the session
    // agrees with the one passed to it. The clock takes nanoseconds, hence the factor of one
    // million.
    void setTime(int64_t milliseconds)
    {
        session->clock->setNanoseconds(milliseconds * 1000000);
        widget.advanceTime(milliseconds);
    }

    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < proxy->rowCount(); ++row)
            shown << proxy->index(row, 0).data(ERole::NameRole).toString();
        return shown;
    }

    // Reads a row of the source model, beneath sorting and filtering, where the tests expect the
    // storage's order.
    QVariant sourceData(int row, int role) const { return proxy->sourceModel()->index(row, 0).data(role); }

    // Hides the session member of the fixture base, so the tests and the widget use this one
    // together with its own clock.
    std::shared_ptr<TBossTrackerSession> session = std::make_shared<TBossTrackerSession>();
    TBossTrackerWidgetController widget { window.contentItem(), &engine, nullptr };
    QSortFilterProxyModel* proxy = nullptr;
};

TEST_F(BossTrackerWidgetTest, ListsTheStoragesBossesWithTheirLooksAndAnnouncesWhetherThereAreAny)
{
    ASSERT_NE(widget.widgetQuickItem(), nullptr);
    EXPECT_EQ(widget.widgetQuickItem()->property("widgetController").value<QObject*>(), &widget);
    EXPECT_FALSE(widget.hasUnlockedAnyBosses());
    QSignalSpy counted(&widget, &TBossTrackerWidgetController::bossCountChanged);
    session->storage->setBossEntries({ boss(12, "Grimsel the Warden", 0), boss(30, "Mossy Idol", 0) });
    // Two bosses in a single update make one announcement, not one per boss.
    EXPECT_EQ(counted.count(), 1);
    EXPECT_TRUE(widget.hasUnlockedAnyBosses());
    ASSERT_EQ(proxy->rowCount(), 2);
    EXPECT_EQ(sourceData(1, ERole::BossRaceIdRole).toInt(), 30);
    // Compared by address: the row hands out the storage's own outfit object and not a copy of it.
    EXPECT_EQ(sourceData(0, ERole::OutfitRole).value<QObject*>(), session->storage->getBossEntries()[0].outfit.get());
    widget.setGameSession(nullptr);
    EXPECT_FALSE(widget.hasUnlockedAnyBosses());
}

TEST_F(BossTrackerWidgetTest, CooldownsRefreshOncePerSecondAndOnceMoreWhenTheyEnd)
{
    session->storage->setBossEntries({ boss(12, "Grimsel the Warden", 100), boss(30, "Mossy Idol", 0) });
    // Attached after the entries were set, so the insertion of the rows does not count.
    QSignalSpy changed(proxy->sourceModel(), &QAbstractItemModel::dataChanged);
    setTime(10999);
    EXPECT_EQ(changed.count(), 1) << "the first second since the start";
    // 10999 and 11000 are one millisecond apart but fall into seconds 10 and 11, which is what
    // triggers a refresh.
    setTime(11000);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last()[0].toModelIndex().row(), 0) << "only the boss on cooldown";
    EXPECT_EQ(changed.last()[2].value<QVector<int>>(),
        QVector<int>({ ERole::CooldownEndStringRole, ERole::HasCooldownRole }));
    setTime(11500);
    EXPECT_EQ(changed.count(), 2) << "the same second";
    setTime(99500);
    EXPECT_TRUE(sourceData(0, ERole::HasCooldownRole).toBool());
    // At 99500 the clock is in second 99, so 100 - 99 = 1 second is left; the half second already
    // gone is not subtracted.
    EXPECT_EQ(sourceData(0, ERole::CooldownEndStringRole).toString(), ::shared::formatDurationShort(1));
    // A fresh baseline, so the checks below do not depend on how many refreshes came before.
    const int before = changed.count();
    setTime(100000);
    EXPECT_EQ(changed.count(), before + 1) << "refreshed once more as it ends";
    EXPECT_FALSE(sourceData(0, ERole::HasCooldownRole).toBool());
    // An ended cooldown is dropped from the refreshing, so later seconds cause no signal.
    setTime(101000);
    EXPECT_EQ(changed.count(), before + 1);
    // Counted afresh, second 5 would leave 95 seconds; the row keeps its ended state instead.
    setTime(5000);
    EXPECT_FALSE(sourceData(0, ERole::HasCooldownRole).toBool()) << "a clock going back changes nothing";
}

TEST_F(BossTrackerWidgetTest, SortsByRemainingCooldownOrByNameAndFiltersByNameIgnoringCase)
{
    // The time is set before the bosses arrive. At second 50 Dark Sorcerer has 250 seconds left
    // and Orc Warlord 850, while Bram's end at 20 is past, so he is sorted by name among the
    // bosses without a cooldown.
    setTime(50000);
    session->storage->setBossEntries({ boss(1, "Zorn", 0), boss(2, "Orc Warlord", 900), boss(3, "Dark Sorcerer", 300),
        boss(4, "ash wyrm", 0), boss(5, "Bram", 20) });
    EXPECT_EQ(names(), QStringList({ "Dark Sorcerer", "Orc Warlord", "ash wyrm", "Bram", "Zorn" }))
        << "running cooldowns first, soonest free on top; an ended one counts as none";
    widget.requestWidgetConfigurationMenu();
    ASSERT_TRUE(menuEntry(qtTrId("bosstracker_sort_name")));
    EXPECT_TRUE(menuEntry(qtTrId("bosstracker_sort_remaining_cooldown"))->isChecked());
    // The sort entries act on their toggled signal, so the test emits that one in place of a
    // click.
    emit menuEntry(qtTrId("bosstracker_sort_name"))->toggled(true);
    EXPECT_EQ(names(), QStringList({ "ash wyrm", "Bram", "Dark Sorcerer", "Orc Warlord", "Zorn" }));
    EXPECT_EQ(session->sidebarOptions->bossTrackerWidgetOptions().sortKey, 1) << "saved at once";
    // The filter matches anywhere in the name: Dark Sorcerer stays because "Sorcerer" contains
    // "orc". The order by name chosen above remains in force.
    widget.requestFilterByBossName("ORC");
    EXPECT_EQ(names(), QStringList({ "Dark Sorcerer", "Orc Warlord" }));
    widget.requestFilterByBossName("");
    EXPECT_EQ(proxy->rowCount(), 5);
}

TEST_F(BossTrackerWidgetTest, EveryStorageUpdateRefreshesItsRowsAndTheModelsStayConsistent)
{
    // Both models get a tester, since a wrong signal from the source could otherwise show up as an
    // error of the proxy. In fatal mode a violation ends the run.
    QAbstractItemModelTester sourceTester(proxy->sourceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    session->storage->setBossEntries({ boss(12, "Grimsel", 5), boss(30, "Mossy Idol", 0) });
    QSignalSpy changed(proxy->sourceModel(), &QAbstractItemModel::dataChanged);
    session->storage->setBossEntries({ boss(12, "Grimsel", 5), boss(30, "Mossy Idol", 0) });
    EXPECT_EQ(changed.count(), 2) << "the same bosses with new looks";
    // One update that inserts a boss and also reverses the two known ones; the next two remove
    // rows down to the empty list.
    session->storage->setBossEntries({ boss(30, "Mossy Idol", 0), boss(7, "Bram", 0), boss(12, "Grimsel", 5) });
    EXPECT_EQ(proxy->rowCount(), 3);
    session->storage->setBossEntries({ boss(7, "Bram", 0) });
    EXPECT_EQ(proxy->rowCount(), 1);
    session->storage->setBossEntries({});
    EXPECT_EQ(proxy->rowCount(), 0);
}

TEST_F(BossTrackerWidgetTest, ARowOpensTheBosstiaryAtItsBossAndTheOptionsComeBack)
{
    QSignalSpy actions(&widget, &TSidebarWidgetControllerBase::publishGameAction);
    widget.requestOpenBosstiary(1103);
    ASSERT_EQ(actions.count(), 1);
    const auto open = std::dynamic_pointer_cast<input::TGameActionOpenCyclopedia>(
        actions[0][0].value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->getOpenKind(), 6);
    EXPECT_EQ(open->getRaceId(), 1103);

    // Values that differ from the widget's state so far, so that the checks cannot pass by
    // default.
    config::TBossCooldownsSettings stored;
    stored.base = { 120, false };
    stored.sortKey = 1;
    // Written from outside the widget, which has to follow the options' change and not just its
    // own menu.
    session->sidebarOptions->setBossTrackerWidgetOptions(stored);
    EXPECT_EQ(widget.sortKey(), 1);
    EXPECT_FALSE(widget.isMaximized());
    const QJsonObject saved = session->sidebarOptions->saveSection();
    // A fresh options object, so the equality below covers size, maximized state and sort key
    // after a full trip through the JSON section.
    auto reloaded = std::make_shared<config::TSidebarOptions>();
    reloaded->loadSection(saved);
    EXPECT_TRUE(reloaded->bossTrackerWidgetOptions() == stored);
}

} // namespace
