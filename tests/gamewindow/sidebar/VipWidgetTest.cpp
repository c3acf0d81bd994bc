// The VIP list: its rows from the session's VIP storage, the proxy's filter and order, a VIP's highlight
// when it comes online, the widget's game actions, dialogs and stored options, and the edit-VIP dialog.
#include "gamewindow/sidebar/TEditVipDialogController.h"
#include "gamewindow/sidebar/TVipGroupInfo.h"
#include "gamewindow/sidebar/TVipRenderInfo.h"
#include "gamewindow/sidebar/TVipWidgetController.h"

#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/TGameActionAddNewVip.h"
#include "input/TGameActionAddNewVipGroup.h"
#include "input/TGameActionOpenAddVipDialog.h"
#include "input/TGameActionOpenAddVipGroupDialog.h"
#include "input/TGameActionOpenEditVipDialog.h"
#include "input/TGameActionOpenEditVipGroupDialog.h"
#include "input/TGameActionRequestVipDataUpdate.h"
#include "input/TGameActionRequestVipGroupUpdate.h"
#include "input/TGameActionSortFilterVipList.h"
#include "worldmap/actions/TVipStorage.h"
#include "worldmap/actions/TVipWidgetGameActionProvider.h"

#include "../DialogTestSupport.h"
#include "BattleListTestSupport.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using creatures::EVipState;
using creatures::TVipData;
using creatures::TVipGroupData;
using VipProxy = TVipWidgetDataModelSortFilterProxy;

namespace {

// Tests the VIP list in three layers: model and proxy on a bare storage, the whole widget with a
// session, and the edit dialog on its own. A change in the storage reaches the model, which keeps
// a row per VIP and group; the proxy then filters and sorts those rows. The widget turns game
// actions into list changes or dialogs, and clicks and dialog results into published actions,
// which the tests read from a spy. The session gives the widget the same storage that its action
// provider was built on, so both work from one list.
class TVipSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override { return storage; }
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override
    {
        return provider;
    }

    // Has to stay above provider: members are initialised in declaration order, and provider's
    // initialiser passes this pointer on.
    std::shared_ptr<creatures::TVipStorage> storage = std::make_shared<creatures::TVipStorage>();
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> provider
        = std::make_shared<creatures::TVipWidgetGameActionProvider>(storage, nullptr);
};

// Leaves the description empty and the login notification off. Without groups the VIP counts as
// ungrouped.
void addVip(creatures::TVipStorage& storage, uint32_t id, const QString& name, EVipState state,
    const std::vector<uint8_t>& groups = {}, uint8_t icon = 0)
{
    storage.addOrUpdateVip(id, name, QString(), icon, false, state, groups);
}

class VipListTest : public ::testing::Test {
protected:
    // The model starts without a storage, so a test chooses whether VIPs are added before
    // setVipStorage, to be read in one go, or after it, to be followed as changes. The number
    // after the groups is how many more groups may still be added.
    VipListTest()
    {
        proxy.setSourceModel(&model);
        storage->setGroups({ { 1, "Zeltwacht", true }, { 2, "amber", true }, { 3, "Kiesel", false } }, 2);
    }

    // The names shown, top to bottom, with their group where groups are shown.
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const QModelIndex index = proxy.index(row, 0);
            const QString name = index.data(TVipWidgetDataModel::VIP_NAME).toString();
            names << (proxy.showGroups() ? index.data(TVipWidgetDataModel::GROUP_NAME).toString() + "/" + name : name);
        }
        return names;
    }

    std::shared_ptr<creatures::TVipStorage> storage = std::make_shared<creatures::TVipStorage>();
    TVipWidgetDataModel model;
    VipProxy proxy;
    // In Fatal mode a model that breaks the item model rules, for example with a wrong insertion
    // range, aborts the test program instead of failing one expectation. The testers come after
    // the model and the proxy so that they are destroyed before them.
    QAbstractItemModelTester modelTester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester proxyTester { &proxy, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(VipListTest, AVipShowsOnceWithoutGroupsAndOncePerGroupWithThem)
{
    model.setVipStorage(storage);
    // Set after setVipStorage so that the two additions are counted alone. The first rebuild
    // inserts Orrin Vale. The second inserts Bresk at row 0, as id 4 comes before id 7, and then
    // Orrin Vale at rows 1 to 3.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    addVip(*storage, 7, "Orrin Vale", EVipState::Online, { 3, 1, 9 });
    addVip(*storage, 4, "Bresk", EVipState::Offline);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(inserted.count(), 1 + 2) << "a rebuild per change, one insertion per VIP";
    EXPECT_EQ(inserted.last().at(1).toInt(), 1);
    EXPECT_EQ(inserted.last().at(2).toInt(), 3) << "the three rows of the VIP in three groups at once";

    const QString ungrouped = qtTrId("vip_ungrouped_group_name");
    // A VIP's rows follow the order of its group ids, here 3, 1, 9, and not the order of the group
    // names. The first of them is the primary row. Id 9 belongs to no group, yet it still gets a
    // row, under the ungrouped name.
    const struct {
        QString name;
        QString group;
        bool primary;
    } rows[] = { { "Bresk", ungrouped, true }, { "Orrin Vale", "Kiesel", true }, { "Orrin Vale", "Zeltwacht", false },
        { "Orrin Vale", ungrouped, false } };
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const QModelIndex index = model.index(row);
        EXPECT_EQ(index.data(TVipWidgetDataModel::VIP_NAME).toString(), rows[row].name);
        EXPECT_EQ(index.data(TVipWidgetDataModel::GROUP_NAME).toString(), rows[row].group)
            << "an id the groups do not hold counts as ungrouped";
        EXPECT_EQ(index.data(TVipWidgetDataModel::PRIMARY_ROW).toBool(), rows[row].primary);
    }
    // With groups off the proxy lets only primary rows through, which reduces the model's four
    // rows to two.
    EXPECT_EQ(shown(), QStringList({ "Bresk", "Orrin Vale" })) << "the VIP once, under its first group";
    proxy.setShowGroups(true);
    EXPECT_EQ(proxy.rowCount(), 4);
    EXPECT_FALSE(model.index(0).data(Qt::DisplayRole).isValid()) << "roles of its own only";
    // Row 9 does not exist, so the index is invalid and its data is an invalid QVariant.
    EXPECT_FALSE(model.index(9).data(TVipWidgetDataModel::VIP_NAME).isValid());
}

TEST_F(VipListTest, HideOfflineHidesOfflineAndLoggedOutOnly)
{
    const EVipState states[] = { EVipState::Offline, EVipState::Online, EVipState::Pending,
        EVipState::ExerciseWeaponTraining, EVipState::InitialLogin, EVipState::Logout };
    // The ids rise with the state's number, so the unsorted list comes out in state order and the
    // names tell which states are left.
    for (const EVipState state : states)
        addVip(*storage, 10 + static_cast<uint32_t>(state), QString("V%1").arg(static_cast<int>(state)), state);
    model.setVipStorage(storage);
    EXPECT_EQ(proxy.rowCount(), 6);
    EXPECT_TRUE(proxy.setHideOffline(true));
    // The setter reports whether the value changed, not whether the filter is on.
    EXPECT_FALSE(proxy.setHideOffline(true)) << "no change";
    EXPECT_EQ(shown(), QStringList({ "V1", "V2", "V3", "V4" }));
}

TEST_F(VipListTest, SortKeysTheLatestChosenFirst)
{
    // Names, icons and states that each key orders differently; without a key the id order stands.
    addVip(*storage, 1, "dorn", EVipState::Offline, {}, 2);
    addVip(*storage, 2, "Anvel", EVipState::Online, {}, 5);
    addVip(*storage, 3, "Cato", EVipState::Pending, {}, 2);
    addVip(*storage, 4, "brin", EVipState::ExerciseWeaponTraining, {}, 0);
    model.setVipStorage(storage);
    EXPECT_EQ(shown(), QStringList({ "dorn", "Anvel", "Cato", "brin" }));

    QSignalSpy config(&proxy, &VipProxy::configChanged);
    // Choosing a key moves it to the front and leaves the others in their order, so { 2, 1, 0 }
    // becomes { 0, 2, 1 } when the name is chosen again. Earlier keys break ties: by type, Cato
    // and dorn both have icon 2, and the name chosen before puts Cato first. By state, Pending
    // comes after Online and Offline comes last.
    const struct {
        VipProxy::ESortKey key;
        std::vector<int> keys;
        QStringList order;
    } steps[] = {
        { VipProxy::BY_NAME, { 0 }, { "Anvel", "brin", "Cato", "dorn" } },
        { VipProxy::BY_TYPE, { 1, 0 }, { "brin", "Cato", "dorn", "Anvel" } },
        { VipProxy::BY_STATE, { 2, 1, 0 }, { "brin", "Anvel", "Cato", "dorn" } },
        { VipProxy::BY_NAME, { 0, 2, 1 }, { "Anvel", "brin", "Cato", "dorn" } },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.order.join(QLatin1Char(',')).toStdString());
        proxy.setSortOrder(step.key);
        EXPECT_EQ(proxy.sortKeys(), step.keys);
        EXPECT_EQ(shown(), step.order);
    }
    // One configChanged per chosen key. The widget's stored options depend on this signal staying
    // in step with real choices.
    EXPECT_EQ(config.count(), 4);
}

TEST_F(VipListTest, NamedGroupsComeFirstAndAGroupNamedLikeTheUngroupedSortsWithThem)
{
    // Group 3 is a real group that bears the ungrouped name. Mira is in it and Lone is in no
    // group, yet they sort as one block, by name, after the named groups. Tull appears once in
    // each of its two groups.
    storage->setGroups(
        { { 1, "zinnober", true }, { 2, "Eschen", true }, { 3, qtTrId("vip_ungrouped_group_name"), true } }, 0);
    addVip(*storage, 1, "Lone", EVipState::Online);
    addVip(*storage, 2, "Mira", EVipState::Online, { 3 });
    addVip(*storage, 3, "Tull", EVipState::Online, { 1, 2 });
    model.setVipStorage(storage);
    proxy.setSortOrder(VipProxy::BY_NAME);
    proxy.setShowGroups(true);
    const QString ungrouped = qtTrId("vip_ungrouped_group_name");
    EXPECT_EQ(shown(), QStringList({ "Eschen/Tull", "zinnober/Tull", ungrouped + "/Lone", ungrouped + "/Mira" }));
}

TEST_F(VipListTest, AVipComingOnlineIsHighlightedForASecond)
{
    // QSignalSpy can record an argument only if its type is known to the meta-type system; the
    // role list of dataChanged is read back further down.
    qRegisterMetaType<QVector<int>>();
    addVip(*storage, 5, "Pell", EVipState::Offline, { 1, 2 });
    model.setVipStorage(storage);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Only a change from away to arrived lights the row.
    const struct {
        // Each step starts from the state the last one left. Logout to InitialLogin lights the
        // row, and the repeated InitialLogin is no change, so the row stays lit and nothing is
        // announced. Offline then puts it out. Going from Offline straight to
        // ExerciseWeaponTraining does not light it.
        EVipState state;
        bool highlighted;
    } steps[] = { { EVipState::Online, true }, { EVipState::Pending, false }, { EVipState::Logout, false },
        { EVipState::InitialLogin, true }, { EVipState::InitialLogin, true }, { EVipState::Offline, false },
        { EVipState::ExerciseWeaponTraining, false } };
    int announced = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.state));
        // Has to be read before setVipState, which updates the row at once; afterwards the two
        // states would always be equal.
        const bool isChange = model.row(0)->state() != step.state;
        storage->setVipState(5, step.state);
        // Each of the VIP's two rows announces itself, and each announcement refreshes both rows.
        announced += isChange ? 4 : 0;
        EXPECT_EQ(changed.count(), announced);
        EXPECT_EQ(model.index(0).data(TVipWidgetDataModel::VIP_HIGHLIGHTED).toBool(), step.highlighted)
            << "a highlight cut short by another change ends with it";
        EXPECT_EQ(model.index(1).data(TVipWidgetDataModel::VIP_STATE).toInt(), static_cast<int>(step.state));
    }
    ASSERT_FALSE(changed.isEmpty());
    // An announcement names its roles, 257 to 261, the five that follow Qt::UserRole (256), so a
    // view need not refresh anything else.
    EXPECT_EQ(changed.last().at(2).value<QVector<int>>(), QVector<int>({ 257, 258, 259, 260, 261 }));

    // The steps above ended in ExerciseWeaponTraining, so the VIP has to go away first for Online
    // to count as an arrival.
    storage->setVipState(5, EVipState::Offline);
    storage->setVipState(5, EVipState::Online);
    ASSERT_TRUE(model.row(0)->highlighted());
    // Waits with the event loop running, since the highlight ends by itself after a while; 3000 ms
    // is the upper limit and not the expected time. The second row is then checked without a
    // further wait, so both rows must go out together.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.row(0)->highlighted(); }, 3000));
    EXPECT_FALSE(model.row(1)->highlighted());
}

TEST_F(VipListTest, RemovalsTouchOnlyTheirRowsAndAnEmptyStorageEmptiesTheList)
{
    addVip(*storage, 1, "Ash", EVipState::Online, { 1, 2 });
    addVip(*storage, 2, "Bel", EVipState::Online);
    model.setVipStorage(storage);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Unlike an addition, a removal does not rebuild the list. Ash has a row in each of two
    // groups, so two removals are signalled and Bel's row is left alone.
    storage->removeVip(1);
    EXPECT_EQ(removed.count(), 2) << "one removal per row";
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.row(0)->name(), "Bel");
    // The test keeps the storage alive, so the addition that follows would still show up if the
    // model had stayed connected.
    model.setVipStorage(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    addVip(*storage, 3, "Cid", EVipState::Online);
    EXPECT_EQ(model.rowCount(), 0) << "the old storage no longer reaches the list";
}

class VipWidgetTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    // Quill is online and in both groups, Rask is offline and in none, so filter and grouping each
    // have something to act on. The scheme maps the left button to action 125, which the widget
    // publishes, and the right button to action 2, for which it shows the menu instead.
    VipWidgetTest()
    {
        vips->storage->setGroups({ { 1, "Hainbuche", true }, { 2, "alder", true } }, 3);
        vips->storage->addOrUpdateVip(11, "Quill", "old friend", 4, true, EVipState::Online, { 1, 2 });
        vips->storage->addOrUpdateVip(12, "Rask", QString(), 0, false, EVipState::Offline, {});
        mouseMapper->insertScheme(
            2, { { 7, Qt::LeftButton, Qt::NoModifier, { 125 } }, { 7, Qt::RightButton, Qt::NoModifier, { 2 } } });
        mouseMapper->selectScheme(2, 0);
    }

    // Also replaces the spy, so published watches the widget made last. lastPublished() needs this
    // to have run, because the spy is null before.
    std::unique_ptr<TVipWidgetController> makeWidget()
    {
        auto widget = std::make_unique<TVipWidgetController>(mouseMapper, window.contentItem(), &engine);
        published = std::make_unique<QSignalSpy>(widget.get(), &TSidebarWidgetControllerBase::publishGameAction);
        return widget;
    }

    // The spy keeps its own shared pointer to each recorded action. That is why tests may take
    // .get() from the temporary returned here: the action lives as long as the spy holds its
    // record.
    std::shared_ptr<input::IGameAction> lastPublished() const
    {
        return published->isEmpty() ? nullptr : published->last().at(0).value<std::shared_ptr<input::IGameAction>>();
    }

    // Refers to the live options, so a test that compares before and after has to copy them first.
    config::TSidebarOptions& options() { return *vips->sidebarOptions; }

    // The menu's entries by the type of the action each publishes; 1 for a separator.
    static QList<int> menuTypes()
    {
        // There is one shared menu, so this reads whichever menu was shown last.
        const auto& menu = TContextMenuController::instance();
        QSignalSpy chosen(menu.get(), &TContextMenuController::publishGameAction);
        QList<int> types;
        const QList<QObject*> entries = menu->getEntries();
        for (QObject* object : entries) {
            auto* entry = qobject_cast<TContextMenuEntryItem*>(object);
            if (entry->isSeparator()) {
                types << 1;
                continue;
            }
            // Triggers the entry as a click would and catches the action it publishes. takeLast
            // also removes the record, so an entry that publishes nothing gives 0 and not the type
            // of the entry before it.
            emit entry->triggered();
            types << (chosen.isEmpty()
                    ? 0
                    : chosen.takeLast().at(0).value<std::shared_ptr<input::IGameAction>>()->getType());
        }
        return types;
    }

    std::shared_ptr<TVipSession> vips = std::make_shared<TVipSession>();
    std::unique_ptr<QSignalSpy> published;
};

TEST_F(VipWidgetTest, TheItemHoldsControllerAndProxyAndTheListFollowsTheSession)
{
    auto widget = makeWidget();
    ASSERT_NE(widget->widgetQuickItem(), nullptr);
    EXPECT_EQ(widget->widgetQuickItem()->property("widgetController").value<QObject*>(), widget.get());
    EXPECT_EQ(widget->widgetQuickItem()->property("vipModel").value<QObject*>(), &widget->proxy());
    // Without dynamic sorting the proxy would not re-sort by itself when the storage changes a
    // row.
    EXPECT_TRUE(widget->proxy().dynamicSortFilter());
    EXPECT_EQ(widget->proxy().rowCount(), 0);
    widget->setGameSession(vips);
    EXPECT_EQ(widget->proxy().rowCount(), 2);
    widget->setGameSession(nullptr);
    // Asked of the model and not of the proxy, so rows that are merely filtered out would be
    // noticed.
    EXPECT_EQ(widget->model().rowCount(), 0);
}

TEST_F(VipWidgetTest, SortAndFilterActionsChangeTheListAndSaveOnlyOnChange)
{
    auto widget = makeWidget();
    widget->setGameSession(vips);
    // The steps build on each other. 133, 132 and 134 move keys 1, 0 and 2 to the front; 135 and
    // 136 turn hiding on and off, 137 and 138 do the same for groups, and 139 changes nothing.
    // Repeating 135 or 137 must not save again, and must not flip the setting back either: the
    // actions set a value, they do not toggle it.
    const struct {
        int type;
        std::vector<int> sortKeys;
        bool hideOffline;
        bool showGroups;
        bool saved;
    } steps[] = {
        { 133, { 1 }, false, false, true },
        { 132, { 0, 1 }, false, false, true },
        { 134, { 2, 0, 1 }, false, false, true },
        { 135, { 2, 0, 1 }, true, false, true },
        { 135, { 2, 0, 1 }, true, false, false },
        { 137, { 2, 0, 1 }, true, true, true },
        { 137, { 2, 0, 1 }, true, true, false },
        { 136, { 2, 0, 1 }, false, true, true },
        { 138, { 2, 0, 1 }, false, false, true },
        { 139, { 2, 0, 1 }, false, false, false },
    };
    QSignalSpy groups(&widget->proxy(), &VipProxy::showGroupsChanged);
    int groupChanges = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.type);
        // A copy on purpose: a reference would change along with the options and the comparison
        // below would never see a difference.
        const config::TVipWidgetSettings before = options().vipWidgetOptions();
        // Compared before the action is handled, while the proxy still has its old setting. Only
        // 137 the first time and 138 change it.
        groupChanges += widget->proxy().showGroups() != step.showGroups ? 1 : 0;
        widget->handleGameAction(std::make_shared<input::TGameActionSortFilterVipList>(step.type));
        EXPECT_EQ(widget->proxy().sortKeys(), step.sortKeys);
        EXPECT_EQ(widget->proxy().hideOffline(), step.hideOffline);
        EXPECT_EQ(widget->proxy().showGroups(), step.showGroups);
        EXPECT_EQ(groups.count(), groupChanges);
        const config::TVipWidgetSettings& after = options().vipWidgetOptions();
        EXPECT_EQ(after != before, step.saved);
        // Holds for steps that save nothing too: the stored options must match the list at all
        // times once a first action has saved them.
        EXPECT_EQ(after.sortOrder, step.sortKeys);
        EXPECT_EQ(after.hideOfflineVips, step.hideOffline);
        EXPECT_EQ(after.showGrouped, step.showGroups);
    }
    EXPECT_EQ(widget->proxy().rowCount(), 2);
}

TEST_F(VipWidgetTest, TheTextDialogsPublishTheirResults)
{
    auto widget = makeWidget();
    widget->setGameSession(vips);

    widget->handleGameAction(std::make_shared<input::TGameActionOpenAddVipDialog>());
    ASSERT_NE(widget->addVipDialog().getQmlItem(), nullptr);
    EXPECT_EQ(widget->addVipDialog().getQmlItem()->property("maxInputLength").toInt(), 29);
    // Stands in for the OK button; the dialog's text comes back to the widget, which wraps it in
    // an action and publishes it.
    widget->addVipDialog().onOkClicked("Tessar");
    const auto* added = dynamic_cast<const input::TGameActionAddNewVip*>(lastPublished().get());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getName(), "Tessar");

    widget->handleGameAction(std::make_shared<input::TGameActionOpenAddVipGroupDialog>());
    ASSERT_NE(widget->addGroupDialog().getQmlItem(), nullptr);
    // The caption carries the number of groups that may still be added, the 3 passed to setGroups
    // in the fixture.
    EXPECT_EQ(widget->addGroupDialog().getQmlItem()->property("caption").toString(),
        qtTrId("add_new_vip_group_caption").arg(3));
    widget->addGroupDialog().onOkClicked("Moor");
    const auto* group = dynamic_cast<const input::TGameActionAddNewVipGroup*>(lastPublished().get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getGroupName(), "Moor");

    widget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>("Unknown"));
    EXPECT_EQ(widget->editGroupDialog().getQmlItem(), nullptr) << "no dialog for a group that is not there";
    widget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>("alder"));
    ASSERT_NE(widget->editGroupDialog().getQmlItem(), nullptr);
    EXPECT_EQ(widget->editGroupDialog().getQmlItem()->property("enteredText").toString(), "alder");
    widget->editGroupDialog().onOkClicked("Erle");
    const auto* renamed = dynamic_cast<const input::TGameActionRequestVipGroupUpdate*>(lastPublished().get());
    ASSERT_NE(renamed, nullptr);
    // Renaming keeps the id and the last field of the group and replaces just the name. The id is
    // found through the old name when the dialog opens.
    EXPECT_EQ(renamed->getGroupData(), (TVipGroupData { 2, "Erle", true }));

    // A double click bypasses the mouse mapping and publishes action 44, which the VIP's context
    // menu offers as well.
    widget->onVipDoubleClicked("Quill");
    ASSERT_NE(lastPublished(), nullptr);
    EXPECT_EQ(lastPublished()->getType(), 44);
}

TEST_F(VipWidgetTest, WithoutFreeGroupsOrSessionAddingAGroupShowsTheMessageBoxInstead)
{
    auto widget = makeWidget();
    // Without a session there is no storage to ask, and the widget treats that like a storage with
    // no groups left to add.
    for (const bool withSession : { false, true }) {
        SCOPED_TRACE(withSession);
        // Keeps the groups and sets the number that may still be added to 0.
        vips->storage->setGroups(vips->storage->getGroups(), 0);
        widget->setGameSession(withSession ? vips : nullptr);
        // Closes the box left by the first pass, so that the check below sees one opened by this
        // action.
        widget->messageDialog().close();
        widget->handleGameAction(std::make_shared<input::TGameActionOpenAddVipGroupDialog>());
        EXPECT_EQ(widget->addGroupDialog().getQmlItem(), nullptr);
        ASSERT_NE(widget->messageDialog().getQmlItem(), nullptr);
        EXPECT_EQ(widget->messageDialog().getQmlItem()->property("caption").toString(),
            qtTrId("no_more_userdefined_groups_caption"));
        EXPECT_EQ(widget->messageDialog().getButtons().size(), 1U);
    }
}

TEST_F(VipWidgetTest, ASessionChangeClosesEveryDialogTheEditGroupDialogToo)
{
    auto widget = makeWidget();
    widget->setGameSession(vips);
    widget->handleGameAction(std::make_shared<input::TGameActionOpenAddVipDialog>());
    widget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>("Quill"));
    widget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>("alder"));
    // Makes sure these dialogs are open first; otherwise finding them closed after the change
    // would prove nothing.
    ASSERT_NE(widget->editGroupDialog().getQmlItem(), nullptr);
    ASSERT_NE(widget->editVipDialog().getQmlItem(), nullptr);

    // Goes straight from one session to another without a null in between, so the closing must not
    // depend on the session being dropped first.
    widget->setGameSession(std::make_shared<TVipSession>());
    EXPECT_EQ(widget->addVipDialog().getQmlItem(), nullptr);
    EXPECT_EQ(widget->editVipDialog().getQmlItem(), nullptr);
    EXPECT_EQ(widget->editGroupDialog().getQmlItem(), nullptr)
        << "left open, it would rename a group of the old session's list";
}

TEST_F(VipWidgetTest, ClicksPublishTheMappedActionOrShowTheMenuInTemplateOrder)
{
    auto widget = makeWidget();
    // The name is valid and the button is mapped, so the missing session is the only reason for
    // nothing being published.
    widget->onVipOrGroupClicked("Quill", "alder", Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(published->count(), 0) << "nothing without a session";

    widget->setGameSession(vips);
    // A VIP the list does not show takes no click.
    widget->onVipOrGroupClicked("Wren", "alder", Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(published->count(), 0);
    widget->onVipOrGroupClicked("Quill", "alder", Qt::LeftButton, Qt::NoModifier);
    ASSERT_NE(lastPublished(), nullptr);
    EXPECT_EQ(lastPublished()->getType(), 125);
    // The left click's action opens the dialog when it comes back through the manager.
    widget->handleGameAction(lastPublished());
    EXPECT_NE(widget->editVipDialog().getQmlItem(), nullptr);

    const int before = published->count();
    widget->onVipOrGroupClicked("Quill", "alder", Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(published->count(), before) << "the menu action is not published";
    // The VIP's and the group's entries enclose the widget's own, which run from 122 to 137.
    // Hiding and grouping are both off, so the menu offers 135 and 137, the actions that turn them
    // on.
    EXPECT_EQ(menuTypes(), QList<int>({ 125, 124, 44, 122, 1, 132, 133, 134, 135, 137, 1, 149, 1, 59 }));

    // Fills the same shared menu again, so the entries of the VIP's menu must be gone.
    widget->onWidgetClicked(Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(menuTypes(), QList<int>({ 122, 1, 132, 133, 134, 135, 137 })) << "the widget's own entries";
}

TEST_F(VipWidgetTest, TheEditVipActionOpensTheDialogOnlyForAVipOnTheList)
{
    auto widget = makeWidget();
    // The VIP exists in the fixture's storage, but the widget has not been given the session and
    // so cannot find it.
    widget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>("Quill"));
    EXPECT_EQ(widget->editVipDialog().getQmlItem(), nullptr) << "nothing without a session";
    widget->setGameSession(vips);
    widget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>("Nobody"));
    EXPECT_EQ(widget->editVipDialog().getQmlItem(), nullptr);
    widget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>("Quill"));
    QQuickItem* item = widget->editVipDialog().getQmlItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("vipName").toString(), "Quill");
    EXPECT_EQ(item->property("vipIconID").toInt(), 4);
    EXPECT_EQ(item->property("vipDescription").toString(), "old friend");
    EXPECT_TRUE(item->property("vipNotify").toBool());

    // The icon goes from 4 to 6 while the note and the notification stay as they were; one
    // difference is enough for an update. The id 11 comes from the VIP the dialog was opened for,
    // as the call does not pass it.
    widget->editVipDialog().onOkClicked(6, "old friend", true);
    const auto* update = dynamic_cast<const input::TGameActionRequestVipDataUpdate*>(lastPublished().get());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->getVipData().characterId, 11U);
    EXPECT_EQ(update->getVipData().icon, 6);
}

TEST_F(VipWidgetTest, TheOptionsComeBackAfterTheCharactersFileIsSavedAndLoaded)
{
    // Selects the character that the later save writes, since saving takes no id.
    vips->configuration->loadCharacterConfiguration(52);
    auto widget = makeWidget();
    widget->setGameSession(vips);
    widget->setInitialContentHeightAndMaximized(90, false);
    // 134 and then 132 leave the sort keys as { 0, 2 }. saveWidgetOptions is not called: the
    // actions store the options themselves, and the check below expects the height and the
    // maximised state to be stored with them.
    widget->handleGameAction(std::make_shared<input::TGameActionSortFilterVipList>(134));
    widget->handleGameAction(std::make_shared<input::TGameActionSortFilterVipList>(132));
    widget->handleGameAction(std::make_shared<input::TGameActionSortFilterVipList>(135));
    widget->handleGameAction(std::make_shared<input::TGameActionSortFilterVipList>(137));
    const config::TVipWidgetSettings saved = options().vipWidgetOptions();
    ASSERT_EQ(saved.base, (config::TSidebarWidgetBase { 90, false }));
    vips->configuration->saveCharacterConfiguration();

    auto later = std::make_shared<TVipSession>();
    // Reads from the first session's directory into the later session's own options, so equal
    // settings can only have come through the file.
    later->configuration = std::make_shared<config::TCharacterConfigurationManager>(
        std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(vips->directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, later->sidebarOptions, nullptr,
        nullptr, nullptr, nullptr);
    later->configuration->loadCharacterConfiguration(52);
    EXPECT_EQ(later->sidebarOptions->vipWidgetOptions(), saved);
    auto reopened = makeWidget();
    // Set up before the session is attached, because attaching is what applies the stored options.
    // A configChanged at that point would make the widget save while it is still loading.
    QSignalSpy config(&reopened->proxy(), &VipProxy::configChanged);
    reopened->setGameSession(later);
    EXPECT_EQ(reopened->proxy().sortKeys(), std::vector<int>({ 0, 2 }));
    EXPECT_TRUE(reopened->proxy().hideOffline());
    EXPECT_TRUE(reopened->proxy().showGroups());
    EXPECT_FALSE(reopened->isMaximized());
    EXPECT_EQ(reopened->maximizedContentHeight(), 90);
    EXPECT_EQ(config.count(), 0) << "applying stored options stores nothing";
}

class EditVipDialogTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    // Keyed by id, while the dialog sorts by name. Ignoring case the order is alpha, Beta, Gamma,
    // that is ids 2, 1, 3, so the two orders can be told apart.
    const std::map<uint8_t, TVipGroupData> groups { { 1, { 1, "Beta", true } }, { 2, { 2, "alpha", true } },
        { 3, { 3, "Gamma", false } } };
    TEditVipDialogController dialog { &engine, window.contentItem(), nullptr };
    // The spies connect to dialog when they are initialised, so they have to be declared after it.
    QSignalSpy updated { &dialog, &TEditVipDialogController::vipDataUpdated };
    QSignalSpy aborted { &dialog, &TEditVipDialogController::abort };

    // The fixed values, icon 3, this note and no notification, are what onOkClicked has to repeat
    // for the dialog to see no change.
    TVipData vip(const std::vector<uint8_t>& groupIds) const
    {
        TVipData data;
        data.characterId = 31;
        data.name = "Wend";
        data.description = "met at the ford";
        data.icon = 3;
        data.notifyLogin = false;
        data.state = EVipState::Online;
        data.groupIds = groupIds;
        return data;
    }

    // Sets each listed group either way, so one missing from ticked is unticked. It works on the
    // groups of the dialog now shown and therefore has to follow showForVip.
    void tick(const std::vector<uint8_t>& ticked)
    {
        for (const auto& info : dialog.groupInfos())
            info->setSelected(std::find(ticked.begin(), ticked.end(), info->groupID()) != ticked.end());
    }
};

TEST_F(EditVipDialogTest, GroupsAreListedByNameIgnoringCaseAndTickedByMembership)
{
    // The stored order 3, 1 must not influence the list. A comparison that minds case would put
    // alpha last, since capitals sort first.
    dialog.showForVip(vip({ 3, 1 }), groups);
    QStringList listed;
    for (const auto& info : dialog.groupInfos())
        listed << info->groupName() + (info->selected() ? "+" : "");
    EXPECT_EQ(listed, QStringList({ "alpha", "Beta+", "Gamma+" }));
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    QStringList boxes;
    for (const QQuickItem* box : dialogtest::findItems(dialog.getQmlItem(), QStringLiteral("editVipGroup")))
        boxes << box->property("text").toString() + (box->property("checked").toBool() ? "+" : "");
    // The order in which the boxes are found in the item tree is not what is tested, so they are
    // sorted the same way as the list before comparing.
    boxes.sort(Qt::CaseInsensitive);
    EXPECT_EQ(boxes, listed) << "a check box per group, ticked as the group is";
}

TEST_F(EditVipDialogTest, OnlyARealChangeSendsAnUpdateWithTheGroupsInTheDialogsOrder)
{
    // Group ids are compared without regard to order, so stored { 3, 1 } equals ticked { 1, 3 }.
    // When an update is sent, they follow the dialog's name order: alpha, Beta and Gamma give { 2,
    // 1, 3 }. The icon is cut to its low byte before the comparison, so 259 becomes 3 and counts
    // as unchanged, while 263 becomes 7 and is sent.
    const struct {
        const char* what;
        std::vector<uint8_t> stored;
        std::vector<uint8_t> ticked;
        int icon;
        QString description;
        bool notify;
        bool sent;
        std::vector<uint8_t> sentGroups;
        uint8_t sentIcon;
    } cases[] = {
        { "nothing changed", { 1, 3 }, { 1, 3 }, 3, "met at the ford", false, false, {}, 0 },
        { "stored in another order", { 3, 1 }, { 1, 3 }, 3, "met at the ford", false, false, {}, 0 },
        { "a group more, in the dialog's order", { 3, 1 }, { 1, 2, 3 }, 3, "met at the ford", false, true, { 2, 1, 3 },
            3 },
        { "every group unticked", { 1 }, {}, 3, "met at the ford", false, true, {}, 3 },
        { "the icon cut to its low byte", { 1 }, { 1 }, 256 + 3, "met at the ford", false, false, {}, 0 },
        { "another icon", { 1 }, { 1 }, 256 + 7, "met at the ford", false, true, { 1 }, 7 },
        { "another note", { 1 }, { 1 }, 3, "owes me", false, true, { 1 }, 3 },
        { "notify at login", { 1 }, { 1 }, 3, "met at the ford", true, true, { 1 }, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The dialog and its spies serve all cases, so the counts start again at zero for each.
        updated.clear();
        aborted.clear();
        dialog.showForVip(vip(c.stored), groups);
        tick(c.ticked);
        dialog.onOkClicked(c.icon, c.description, c.notify);
        EXPECT_EQ(dialog.getQmlItem(), nullptr) << "confirming closes the dialog";
        // Has to stop the test on failure, because updated.at(0) below needs a record. Confirming
        // ends in exactly one of the two signals: an update for a real change, an abort otherwise.
        ASSERT_EQ(updated.count(), c.sent ? 1 : 0);
        EXPECT_EQ(aborted.count(), c.sent ? 0 : 1);
        if (!c.sent)
            continue;
        const auto sent = updated.at(0).at(0).value<TVipData>();
        EXPECT_EQ(sent.groupIds, c.sentGroups);
        EXPECT_EQ(sent.icon, c.sentIcon);
        EXPECT_EQ(sent.description, c.description);
        EXPECT_EQ(sent.notifyLogin, c.notify);
        // The id and the name are not passed to onOkClicked; the dialog carries them over from the
        // VIP it was shown for.
        EXPECT_EQ(sent.characterId, 31U);
        EXPECT_EQ(sent.name, "Wend");
    }
}

TEST_F(EditVipDialogTest, CancelClosesAndAborts)
{
    dialog.showForVip(vip({ 1 }), groups);
    // Makes a change that OK would have sent, so that the missing update is due to cancelling and
    // not to unchanged data.
    tick({ 2 });
    dialog.onCancelClicked();
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(updated.count(), 0);
}

} // namespace
