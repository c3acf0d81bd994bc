// The bestiary tracker widget: its rows follow the tracker storage by merging, its sort rules, the stop-tracking
// entry, the cyclopedia links and its options in the character's sidebar section.
#include "gamewindow/sidebar/TBestiaryTrackerWidgetController.h"

#include "cyclopedia/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/TBestiaryTrackerStorage.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "support/TIdTranslator.h"

#include "BattleListTestSupport.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;

namespace {

using cyclopedia::TBestiaryTrackerEntry;

// Drives the bestiary tracker widget from both ends: tests put race lists into the session's
// storage and choose entries in its menus, then read the rows, the stored options and the signals
// that come out. The session hands the widget the storage and the message handler, which share the
// same storage object. Rows are read through the sorting proxy for what is shown, and through its
// source model where the merge itself matters. The fixture connects widget and session in its
// constructor, so a list set by a test reaches the rows at once.
class TBestiaryTrackerSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<cyclopedia::TBestiaryTrackerStorage> getBestiaryTrackerStorage() const override { return storage; }
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override
    {
        return handler;
    }

    std::shared_ptr<cyclopedia::TBestiaryTrackerStorage> storage
        = std::make_shared<cyclopedia::TBestiaryTrackerStorage>();
    // Must stay declared after the storage, because its initializer uses that member and members
    // are initialized in declaration order.
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler> handler
        = std::make_shared<cyclopedia::TBestiaryTrackerProtocolMessageHandler>(storage);
};

// Builds an entry whose last field is derived from the kills: 150 of 100 gives true, 1 of 50 gives
// false, and a threshold of 0 makes every kill count complete. The fixed 25 is the figure read
// back as killsForDetails2.
TBestiaryTrackerEntry trackedRace(uint16_t raceId, const QString& name, uint32_t kills, uint16_t fullUnlock)
{
    return { raceId, name, kills, 5, 25, fullUnlock, kills >= fullUnlock };
}

class BestiaryTrackerWidgetTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    BestiaryTrackerWidgetTest()
    {
        // The spies on the proxy's layout signals record their arguments.
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
        // The widget gets its session while the storage is still empty, so the rows seen in a test
        // come from later storage updates.
        widget->setGameSession(tracker);
    }

    // The proxy as a plain model, with rows in the order shown. It is dereferenced without a
    // check, so trackedMonsters() has to return an item model.
    QAbstractItemModel& rows() const { return *qobject_cast<QAbstractItemModel*>(widget->trackedMonsters()); }

    QStringList names() const
    {
        QStringList shown;
        // Roles are found by their QML name through a reverse lookup in roleNames(), which ties
        // the test to the names the document binds to and not to role numbers.
        for (int row = 0; row < rows().rowCount(); ++row)
            shown << rows().index(row, 0).data(rows().roleNames().key("name")).toString();
        return shown;
    }

    // Chooses an entry of the widget's sort menu by its text id.
    void choose(const char* textId)
    {
        // The menu is requested anew for each choice, so its check marks and entries reflect the
        // options as they stand now.
        widget->requestWidgetConfigurationMenu();
        TContextMenuEntryItem* entry = menuEntry(qtTrId(textId));
        // A failed ASSERT leaves just this helper, not the calling test, which goes on with the
        // order unchanged.
        ASSERT_TRUE(entry) << textId;
        emit entry->triggered();
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<TBestiaryTrackerSession> tracker = std::make_shared<TBestiaryTrackerSession>();
    // Built after the window and engine, which belong to a base class and therefore exist before
    // this member and outlive it.
    std::unique_ptr<TBestiaryTrackerWidgetController> widget
        = std::make_unique<TBestiaryTrackerWidgetController>(window.contentItem(), &engine);
    // Watches the proxy during every test of this fixture and aborts the run when its signals and
    // contents disagree. Declared after the widget, so it is destroyed before the model it
    // observes.
    QAbstractItemModelTester tester { qobject_cast<QAbstractItemModel*>(widget->trackedMonsters()),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(BestiaryTrackerWidgetTest, RolesGiveTheFiguresOfEachRace)
{
    ASSERT_NE(widget->widgetQuickItem(), nullptr);
    EXPECT_EQ(widget->widgetQuickItem()->property("widgetController").value<QObject*>(), widget.get());
    // The toad has 150 of 100 kills, so its completion is 1.5 and not cut off at 1, while its
    // remaining kills stop at 0 instead of going to -50. The wisp has a threshold of 0.
    tracker->storage->setTrackedMonsters({ trackedRace(4, "Mire Toad", 150, 100), trackedRace(9, "Ash Wisp", 7, 0) });
    ASSERT_EQ(rows().rowCount(), 2);
    const auto value
        = [this](int row, const char* role) { return rows().index(row, 0).data(rows().roleNames().key(role)); };
    // Sorted by name: the wisp first.
    EXPECT_EQ(value(1, "raceID").toInt(), 4);
    EXPECT_FLOAT_EQ(value(1, "completionPercent").toFloat(), 1.5f);
    EXPECT_EQ(value(1, "remainingKills").toInt(), 0);
    EXPECT_TRUE(value(1, "isFullyUnlocked").toBool());
    EXPECT_EQ(value(1, "currentKills").toUInt(), 150u);
    EXPECT_EQ(value(1, "killsForDetails2").toInt(), 25);
    EXPECT_FLOAT_EQ(value(0, "completionPercent").toFloat(), 7.0f) << "no last stage divides by 1";
    EXPECT_EQ(value(0, "remainingKills").toInt(), 0);
    // The model answers to its named roles; the standard display role yields no value.
    EXPECT_FALSE(rows().index(0, 0).data(Qt::DisplayRole).isValid());
}

TEST_F(BestiaryTrackerWidgetTest, ANewListIsMergedByRaceWithOneNotificationPerChange)
{
    // The first list comes in the server's order; the first merge puts the rows in race order.
    const auto list = [](uint32_t toadKills) {
        // Race ids come as 30, 10, 20, an order that is sorted neither by id nor by name, so a
        // reordering can be told from a plain copy.
        return std::vector<TBestiaryTrackerEntry> { trackedRace(30, "Reed Lurker", 10, 100),
            trackedRace(10, "Cinder Toad", toadKills, 100), trackedRace(20, "Bog Wisp", 1, 50) };
    };
    tracker->storage->setTrackedMonsters(list(20));
    // One kill more than before, so that the second list is a real change and runs through the
    // merge.
    tracker->storage->setTrackedMonsters(list(21));
    // The proxy sorts by name and would show 20, 10, 30, hiding the order the merge leaves behind;
    // hence the look at the source model.
    auto* source = qobject_cast<QSortFilterProxyModel*>(widget->trackedMonsters())->sourceModel();
    const auto raceIds = [source] {
        std::vector<int> ids;
        for (int row = 0; row < source->rowCount(); ++row)
            ids.push_back(source->index(row, 0).data(source->roleNames().key("raceID")).toInt());
        return ids;
    };
    EXPECT_EQ(raceIds(), (std::vector<int> { 10, 20, 30 }));

    // The spies start after the two setup lists, so the first insertion and the reordering are not
    // counted.
    QSignalSpy inserted(source, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(source, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(source, &QAbstractItemModel::dataChanged);
    tracker->storage->setTrackedMonsters(list(22));
    EXPECT_EQ(changed.count(), 1) << "only the toad's kills changed";
    EXPECT_EQ(inserted.count() + removed.count(), 0);

    // From 10, 20, 30 to 20, 40: races 10 and 30 are not adjacent and leave in two notifications,
    // 40 arrives in one, and 20 keeps its row.
    tracker->storage->setTrackedMonsters(
        { trackedRace(20, "Bog Wisp", 1, 50), trackedRace(40, "Dune Stalker", 0, 20) });
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(names(), (QStringList { "Bog Wisp", "Dune Stalker" }));
    tracker->storage->setTrackedMonsters({});
    EXPECT_EQ(rows().rowCount(), 0);
}

TEST_F(BestiaryTrackerWidgetTest, SortRulesCompareNamesInLowerCaseAndBreakTiesByNameAscending)
{
    // The mixed case matters: by character code the capitals would come first, giving Bat, Cave
    // Slug, ant, dusk hound. Bat and Cave Slug share 50 of 100 to provide the tie.
    tracker->storage->setTrackedMonsters({ trackedRace(1, "Bat", 50, 100), trackedRace(2, "ant", 10, 100),
        trackedRace(3, "Cave Slug", 50, 100), trackedRace(4, "dusk hound", 90, 100) });
    EXPECT_EQ(names(), (QStringList { "ant", "Bat", "Cave Slug", "dusk hound" }));
    choose("bestiary_tracker_sort_descending");
    EXPECT_EQ(names(), (QStringList { "dusk hound", "Cave Slug", "Bat", "ant" }));
    // Choosing a key keeps the direction, so this sorts 90, 50, 50, 10 percent downwards. The tied
    // pair still runs from Bat to Cave Slug, which shows that the direction does not turn the
    // tie-break around.
    choose("bestiary_tracker_sort_percentage");
    EXPECT_EQ(names(), (QStringList { "dusk hound", "Bat", "Cave Slug", "ant" })) << "equal completion: by name";
    choose("bestiary_tracker_sort_ascending");
    EXPECT_EQ(names(), (QStringList { "ant", "Bat", "Cave Slug", "dusk hound" }));
    // Ascending is still chosen, so the fewest remaining kills come first: 10, 50, 50, 90.
    choose("bestiary_tracker_sort_remaining");
    EXPECT_EQ(names(), (QStringList { "dusk hound", "Bat", "Cave Slug", "ant" }));
}

TEST_F(BestiaryTrackerWidgetTest, TheSortMenuShowsTheChoiceAndOnlyANewChoiceSortsAnew)
{
    tracker->storage->setTrackedMonsters({ trackedRace(1, "Bat", 50, 100), trackedRace(2, "ant", 10, 100) });
    widget->requestWidgetConfigurationMenu();
    EXPECT_TRUE(menuEntry(qtTrId("bestiary_tracker_sort_name"))->isChecked());
    EXPECT_FALSE(menuEntry(qtTrId("bestiary_tracker_sort_remaining"))->isChecked());
    EXPECT_TRUE(menuEntry(qtTrId("bestiary_tracker_sort_ascending"))->isChecked());

    auto* proxy = qobject_cast<QSortFilterProxyModel*>(widget->trackedMonsters());
    QSignalSpy relaid(proxy, &QAbstractItemModel::layoutChanged);
    QSignalSpy saved(tracker->sidebarOptions.get(), &config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged);
    // Key 0 and order 0 are name and ascending, the choice already in force, so this write alters
    // the stored size but not the sorting.
    tracker->sidebarOptions->setBestiaryTrackerWidgetOptions({ { 80, false }, 0, 0 });
    ASSERT_EQ(saved.count(), 1);
    choose("bestiary_tracker_sort_name");
    EXPECT_EQ(relaid.count(), 0) << "the checked entry again sorts nothing anew";
    choose("bestiary_tracker_sort_remaining");
    // At least one, since the number of layout signals the proxy sends for a new sorting is not
    // part of the rule being tested.
    EXPECT_GE(relaid.count(), 1);
    const config::TBestiaryTrackerSettings stored = tracker->sidebarOptions->bestiaryTrackerWidgetOptions();
    // Remaining kills are stored as key 2; the order stays 0 because only the key was chosen.
    EXPECT_EQ(stored.sortKey, 2);
    EXPECT_EQ(stored.sortOrder, 0);
}

TEST_F(BestiaryTrackerWidgetTest, StoredOptionsComeBackAfterTheSectionIsSavedAndLoaded)
{
    tracker->storage->setTrackedMonsters({ trackedRace(1, "Bat", 50, 100), trackedRace(2, "ant", 10, 100) });
    choose("bestiary_tracker_sort_percentage");
    choose("bestiary_tracker_sort_descending");
    const QJsonObject section = tracker->sidebarOptions->saveSection();

    auto other = std::make_shared<TBestiaryTrackerSession>();
    other->storage->setTrackedMonsters({ trackedRace(1, "Bat", 50, 100), trackedRace(2, "ant", 10, 100) });
    // The section is loaded before the second widget gets its session, so the widget has to pick
    // up the sorting while it is being connected.
    other->sidebarOptions->loadSection(section);
    auto reopened = std::make_unique<TBestiaryTrackerWidgetController>(window.contentItem(), &engine);
    reopened->setGameSession(other);
    const config::TBestiaryTrackerSettings loaded = other->sidebarOptions->bestiaryTrackerWidgetOptions();
    EXPECT_EQ(loaded.sortKey, 1);
    EXPECT_EQ(loaded.sortOrder, 1);
    auto* model = qobject_cast<QAbstractItemModel*>(reopened->trackedMonsters());
    // Percentage descending puts Bat with 50 percent above ant with 10. The default, name
    // ascending, would have ant first, so this row proves that the loaded options were applied.
    EXPECT_EQ(model->index(0, 0).data(model->roleNames().key("name")).toString(), QString("Bat"));
}

TEST_F(BestiaryTrackerWidgetTest, StopTrackingAndTheCyclopediaLinks)
{
    QSignalSpy sent(tracker->handler.get(), &cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace);
    // An id beyond 16 bits, to show what is sent: 70001 - 65536 = 4465, the low 16 bits.
    widget->requestContextMenu(70001, "Bog Wisp");
    TContextMenuEntryItem* stop = menuEntry(qtTrId("bestiary_tracker_stop_tracking").arg("Bog Wisp"));
    ASSERT_TRUE(stop) << "the entry names the race";
    emit stop->triggered();
    ASSERT_EQ(sent.count(), 1);
    const auto message = sent.at(0).at(0).value<protobuf::protocol::GameclientMessageTrackBestiaryRace>();
    EXPECT_EQ(message.race_id(), 70001u & 0xffff);
    EXPECT_FALSE(message.tracked());

    QSignalSpy published(widget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    widget->requestOpenBestiary();
    widget->requestOpenBestiaryEntry(12);
    ASSERT_EQ(published.count(), 2);
    const auto open = [&](int i) {
        return std::dynamic_pointer_cast<input::TGameActionOpenCyclopedia>(
            published.at(i).at(0).value<std::shared_ptr<input::IGameAction>>());
    };
    ASSERT_TRUE(open(0) && open(1));
    EXPECT_EQ(open(0)->getOpenKind(), 1);
    // Opening the bestiary without a particular race is expressed by race id 0.
    EXPECT_EQ(open(0)->getRaceId(), 0);
    EXPECT_EQ(open(1)->getRaceId(), 12);

    widget->setGameSession(nullptr);
    // The entries of the menu opened earlier would still be listed, so they are cleared before
    // counting.
    TContextMenuController::instance()->clearEntries();
    widget->requestContextMenu(3, "Bat");
    EXPECT_EQ(TContextMenuController::instance()->getEntries().size(), 0) << "no menu without a session";
}

} // namespace
