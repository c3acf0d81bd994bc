// One battle list: its record in the sidebar options and the round trip that applies every change,
// the configuration menu, renaming, closing, and what hovering, clicking and picking its rows as a
// target do.
#include "gamewindow/sidebar/TBattleListController.h"

#include "config/TSidebarOptions.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TTargetSelectionController.h"
#include "gamewindow/sidebar/TBattleListDataModel.h"
#include "input/TGameActionMakeBattleListPrimary.h"
#include "input/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/TGameActionUseOnCreature.h"
#include "input/TGameActionUseWith.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/gameplay/TUseWithGameActionHandler.h"
#include "store/TGameActionOpenStore.h"
#include "support/EventLoopWait.h"

#include "BattleListTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using config::TBattleListSettings;
using sidebartest::TBattleListFixtureBase;

namespace {

using FilterKey = TBattleListController::EBattleListWidgetFilterKey;

// Every list a test makes shares the one model below. The session, the window, the engine and the
// helpers premium() and menuEntry() come from the fixture base.
class BattleListControllerTest : public ::testing::Test, public TBattleListFixtureBase {
protected:
    // The list comes back without a session, and a test calls setGameSession itself once the
    // stored options are as it wants them. A change to the record made before that call is part of
    // what the list loads.
    std::unique_ptr<TBattleListController> makeList(TBattleListID id)
    {
        auto list = std::make_unique<TBattleListController>(id, mouseMapper, &model, window.contentItem(), &engine);
        // The spy is replaced on every call, so published follows only the list made last and its
        // count starts at zero again. It is attached before the session is set, so anything
        // published while loading would be counted too.
        published = std::make_unique<QSignalSpy>(list.get(), &TBattleListController::publishGameAction);
        return list;
    }

    // The list shows rows of these creatures.
    void listCreatures(std::initializer_list<uint32_t> ids)
    {
        std::vector<creatures::TBattleListDrawCommand> rows;
        for (const uint32_t id : ids) {
            creatures::TBattleListDrawCommand row;
            row.creatureId = id;
            // The id serves as the sequence number as well, so rows listed with rising ids also
            // rise in age order.
            row.sequenceNumber = id;
            rows.push_back(row);
        }
        // The call hands over the complete set of rows: a creature missing from ids loses the row
        // it had.
        model.updateDrawCommands(rows);
    }

    config::TSidebarOptions& options() { return *session->sidebarOptions; }
    const TBattleListSettings& stored(TBattleListID id) { return options().battleListsOptions().at(id); }

    std::shared_ptr<input::IGameAction> publishedAction(int index) const
    {
        // The first index picks the emission, the second its only argument. The index must be
        // below published->count(), which is why tests assert the count before they read an
        // action.
        return published->at(index).at(0).value<std::shared_ptr<input::IGameAction>>();
    }

    // The menu's lines as "text|hint|checked".
    QStringList menuLines() const
    {
        // The entries come from the one shared menu controller, so the result describes the menu
        // opened last, whichever list opened it. A plain unchecked entry reads
        // "battlelist_rename||", a checked one ends in "|x", and a separator is a bare "-".
        QStringList lines;
        for (QObject* object : TContextMenuController::instance()->getEntries()) {
            const auto* entry = qobject_cast<TContextMenuEntryItem*>(object);
            lines << (entry->isSeparator() ? QStringLiteral("-")
                                           : entry->getText() + "|" + entry->getShortcutString() + "|"
                          + (entry->isChecked() ? "x" : ""));
        }
        return lines;
    }

    // Lists get a plain pointer to this model. They are locals of the tests while the model is a
    // fixture member, so it outlives them.
    TBattleListDataModel model;
    // Null until makeList has run.
    std::unique_ptr<QSignalSpy> published;
};

// Two ways in: list 3 finds a record and takes it over, list 4 finds none and has to create one.
TEST_F(BattleListControllerTest, ALoadedRecordReachesTheProxyAndAListWithoutRecordStoresTheDefaults)
{
    TBattleListSettings record;
    record.name = QStringLiteral("Cellar");
    record.filters = { 5 };
    record.sortOrder = { 6, 0 };
    record.showFilters = true;
    // The record must be in the options before setGameSession, because that is when the list reads
    // it.
    options().setBattleListOptions(3, record);

    auto list = makeList(3);
    ASSERT_NE(list->widgetQuickItem(), nullptr);
    EXPECT_EQ(list->widgetQuickItem()->property("widgetController").value<QObject*>(), list.get());
    EXPECT_EQ(list->battleListModel().value<QObject*>(), &list->proxy());
    EXPECT_EQ(list->proxy().sourceModel(), &model);
    // The spy starts just before the session is set, so the single signal expected below covers
    // the whole loading of the record, not one signal per field.
    QSignalSpy changed(list.get(), &TBattleListController::optionsChanged);
    list->setGameSession(session);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(list->name(), "Cellar");
    EXPECT_TRUE(list->filterButtonsVisible());
    EXPECT_EQ(list->proxy().options().filters, std::vector<int>({ 5 }));
    EXPECT_EQ(list->proxy().options().sortOrder, std::vector<int>({ 6, 0 }));
    // The proxy needs both: a sort column other than Qt's initial -1 to sort at all, and dynamic
    // sorting to keep the order when rows change later.
    EXPECT_TRUE(list->proxy().dynamicSortFilter());
    EXPECT_EQ(list->proxy().sortColumn(), 0);

    auto fresh = makeList(4);
    fresh->setGameSession(session);
    // Asserted rather than expected, since stored(4) below throws when there is no such record.
    ASSERT_EQ(options().battleListsOptions().count(4), 1U);
    EXPECT_TRUE(stored(4).name.isEmpty());
    EXPECT_FALSE(stored(4).isPrimary);
}

TEST_F(BattleListControllerTest, FiltersAreStoredInTheOrderTheyWereSwitchedOn)
{
    auto list = makeList(0);
    list->setGameSession(session);
    list->toggleFilter(TBattleListController::HIDE_NPCS);
    EXPECT_TRUE(list->isFilterActive(TBattleListController::HIDE_NPCS));
    // The second toggle must remove the key again, not append it a second time, so the stored
    // vector ends up empty.
    list->toggleFilter(TBattleListController::HIDE_NPCS);
    EXPECT_TRUE(stored(0).filters.empty());
    EXPECT_FALSE(list->isFilterActive(TBattleListController::HIDE_NPCS));

    list->toggleFilter(TBattleListController::HIDE_MONSTERS);
    list->toggleFilter(TBattleListController::HIDE_NPCS);
    // HIDE_MONSTERS is 6 and was switched on first, HIDE_NPCS is 5 and came second. A sorted
    // container would give 5, 6 and lose the order.
    EXPECT_EQ(stored(0).filters, std::vector<int>({ 6, 5 }));
    // The proxy is only reached by way of the stored record, so the same vector here shows that
    // the round trip is complete.
    EXPECT_EQ(list->proxy().options().filters, std::vector<int>({ 6, 5 }));

    list->onFilterButtonsVisibleClicked();
    EXPECT_TRUE(stored(0).showFilters);
    EXPECT_TRUE(list->filterButtonsVisible());
}

TEST_F(BattleListControllerTest, WithoutSessionAChangeStaysInTheListAlone)
{
    auto list = makeList(0);
    list->toggleFilter(TBattleListController::HIDE_PLAYERS);
    EXPECT_TRUE(list->isFilterActive(TBattleListController::HIDE_PLAYERS));
    // The list's own copy has the filter, but the proxy gets its options back from the sidebar
    // options, and without a session nothing is written there. So the proxy stays unfiltered and
    // no record 0 appears.
    EXPECT_TRUE(list->proxy().options().filters.empty());
    EXPECT_EQ(options().battleListsOptions().count(0), 0U);
    // Hover and clicks do nothing either.
    list->metaObject()->invokeMethod(list.get(), "onCreatureClicked", Q_ARG(int, 5), Q_ARG(int, Qt::LeftButton),
        Q_ARG(int, Qt::NoModifier));
    EXPECT_EQ(published->count(), 0);
}

TEST_F(BattleListControllerTest, TheSortMenuStoresTheChosenOrderThenAgeAndChecksIt)
{
    auto list = makeList(0);
    list->setGameSession(session);
    // Without premium the entry for a secondary list stays in the menu and carries a hint in place
    // of a shortcut, as the second line below shows.
    list->setPremiumTimeStorage(premium(false));
    list->onShowConfigurationMenu();
    const QStringList lines = menuLines();
    // Three entries, a separator and eight more lines that begin with the sort by age ascending.
    // That one is checked because a list without a record starts with it.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "battlelist_rename||");
    EXPECT_EQ(lines[1], "battlelist_open_secondary|context_premium_feature|");
    EXPECT_EQ(lines[2], "battlelist_make_primary||");
    EXPECT_EQ(lines[3], "-");
    EXPECT_EQ(lines[4], "battlelist_configure_menuentry_sortby_age_ascending||x");

    // The entry's signal is emitted directly, without a mouse click, so the menu has to have been
    // opened before.
    emit menuEntry("battlelist_configure_menuentry_sortby_hitpoints_descending")->triggered();
    // The chosen order, 5, comes first and 0, the age, follows to settle ties between creatures of
    // equal health.
    EXPECT_EQ(stored(0).sortOrder, std::vector<int>({ 5, 0 }));
    EXPECT_EQ(list->proxy().options().sortOrder, std::vector<int>({ 5, 0 }));
    list->onShowConfigurationMenu();
    // The filter keeps the checked lines only. Joining them proves there is exactly one, since a
    // second mark would add a comma and another line.
    EXPECT_EQ(menuLines().filter("|x").join(','), "battlelist_configure_menuentry_sortby_hitpoints_descending||x");
}

TEST_F(BattleListControllerTest, ARecordWithoutSortOrderChecksNoEntry)
{
    TBattleListSettings record;
    // A list on default settings has the age entry checked, so an empty order has to be made
    // explicitly.
    record.sortOrder.clear();
    options().setBattleListOptions(0, record);
    auto list = makeList(0);
    list->setGameSession(session);
    list->onShowConfigurationMenu();
    EXPECT_EQ(menuLines().filter("|x").size(), 0);
    // All twelve lines are still there: an empty order takes away the mark, not the entries.
    EXPECT_EQ(menuLines().size(), 12);
}

TEST_F(BattleListControllerTest, ThePrimaryAndThePartyListLeaveOutTheirEntries)
{
    auto primary = makeList(0);
    // The list is made primary before it gets the session, so it already loads a record that says
    // so.
    options().makePrimaryBattleList(0);
    primary->setGameSession(session);
    primary->setPremiumTimeStorage(premium(true));
    primary->onShowConfigurationMenu();
    // With premium the hint of the second entry is gone, and the separator follows at once because
    // a primary list has no entry to make it primary.
    EXPECT_EQ(menuLines().mid(0, 3), QStringList({ "battlelist_rename||", "battlelist_open_secondary||", "-" }));

    auto party = makeList(1);
    options().makePartyViewBattleList(1);
    party->setGameSession(session);
    party->onShowConfigurationMenu();
    // The party list drops the entry for a secondary list as well. Missing premium is not the
    // reason, since that would only add a hint to the entry.
    EXPECT_EQ(menuLines().mid(0, 2), QStringList({ "battlelist_rename||", "-" }));
}

TEST_F(BattleListControllerTest, TheNameIsStoredEscapedOnceAndEditedAsTyped)
{
    auto list = makeList(0);
    list->setGameSession(session);
    list->onNewNameEntered(QStringLiteral("Rats & <Bats>"));
    // Each special character is replaced once. Escaping a second time would turn "&amp;" into
    // "&amp;amp;".
    EXPECT_EQ(stored(0).name, "Rats &amp; &lt;Bats&gt;");
    EXPECT_EQ(list->name(), "Rats &amp; &lt;Bats&gt;");
    EXPECT_EQ(list->property("name").toString(), "Rats &amp; &lt;Bats&gt;");

    list->requestEditName();
    // The dialog gets the name unescaped, as it was typed. If it got the stored form, confirming
    // it unchanged would escape it again and the name would grow with every rename.
    EXPECT_EQ(list->renameDialog().enteredText, "Rats & <Bats>");
    // The limit applies to the typed text. The 13 characters typed here are 23 when stored, so a
    // stored name can be longer than 30.
    EXPECT_EQ(list->renameDialog().maxInputLength, 30);
    EXPECT_EQ(list->renameDialog().caption, "battlelist_rename");
    // An empty name is accepted and clears it.
    emit list->renameDialog().textEntered(QString());
    EXPECT_TRUE(stored(0).name.isEmpty());
}

TEST_F(BattleListControllerTest, ClosingForgetsASecondaryListAndParksThePrimaryOne)
{
    auto secondary = makeList(2);
    secondary->setGameSession(session);
    // Closing sends two signals: this one carries the id of the list, the other is the general one
    // of every sidebar widget.
    QSignalSpy secondaryClosed(secondary.get(), &TBattleListController::battleListClosed);
    QSignalSpy widgetClosed(secondary.get(), &TSidebarWidgetControllerBase::widgetClosed);
    secondary->onCloseClicked();
    // The record is gone by the time the signals are checked, so a receiver has to go by the id in
    // the signal.
    EXPECT_EQ(options().battleListsOptions().count(2), 0U);
    ASSERT_EQ(secondaryClosed.count(), 1);
    EXPECT_EQ(secondaryClosed.at(0).at(0).value<TBattleListID>(), 2);
    EXPECT_EQ(widgetClosed.count(), 1);

    options().makePrimaryBattleList(5);
    auto primary = makeList(5);
    primary->setGameSession(session);
    primary->onNewNameEntered(QStringLiteral("Main"));
    // The primary list is closed through the other entry point, onRequestClose, after being named
    // so that its record can be recognised.
    primary->onRequestClose();
    EXPECT_EQ(options().battleListsOptions().count(5), 0U);
    EXPECT_TRUE(stored(config::TSidebarOptions::primaryBattleListInstance).isPrimary);
    // The record is moved, not reset: number 5 is gone and the reserved primary number holds the
    // same name, so reopening the primary list can bring its settings back.
    EXPECT_EQ(stored(config::TSidebarOptions::primaryBattleListInstance).name, "Main");
}

TEST_F(BattleListControllerTest, OpeningASecondaryListNeedsPremiumElseTheStoreOpens)
{
    auto list = makeList(1);
    list->setGameSession(session);
    list->setPremiumTimeStorage(premium(true));
    EXPECT_TRUE(list->hasPremiumStatus());
    // Three requests publish one action each: with premium the secondary list, without it the
    // store, and last the change to primary.
    list->requestOpenSecondaryBattleList();
    list->setPremiumTimeStorage(premium(false));
    list->requestOpenSecondaryBattleList();
    list->requestMakePrimary();
    ASSERT_EQ(published->count(), 3);
    const auto open
        = std::dynamic_pointer_cast<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(publishedAction(0));
    // The cast gives null for any other action type, so the assertion checks the kind of action
    // before its fields are read.
    ASSERT_NE(open, nullptr);
    // Neither id is the 1 of the list that sent the request.
    EXPECT_EQ(open->getTargetSidebarId(), 255);
    EXPECT_EQ(open->getBattleListId(), 255);
    const auto store = std::dynamic_pointer_cast<input::TGameActionOpenStore>(publishedAction(1));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(static_cast<int>(store->getOpenParameters().openType), 1);
    EXPECT_EQ(store->getOpenParameters().categoryDeepLink, 0);
    const auto primary = std::dynamic_pointer_cast<input::TGameActionMakeBattleListPrimary>(publishedAction(2));
    ASSERT_NE(primary, nullptr);
    // This action does carry the list's own id, and it was published while premium was off, so
    // making a list primary does not depend on premium.
    EXPECT_EQ(primary->getBattleListId(), 1);
}

TEST_F(BattleListControllerTest, AClickResolvedToTheMenuKeepsTheHighlightUntilTheMenuCloses)
{
    window.show();
    auto list = makeList(0);
    list->setGameSession(session);
    listCreatures({ 11, 12, 13 });
    // Gives the creature a published action highlights, or -1 when the action is of another kind,
    // so a wrong action fails the comparison instead of crashing.
    const auto highlighted = [this](int index) {
        const auto action = std::dynamic_pointer_cast<input::TGameActionCreature>(publishedAction(index));
        return action && action->getType() == 37 ? static_cast<int>(action->getCreatureId()) : -1;
    };
    // The slot is called by name. The argument types have to match its signature exactly,
    // otherwise invokeMethod returns false and nothing happens.
    QMetaObject::invokeMethod(list.get(), "onCurrentlyHoveredCreatureChanged", Q_ARG(int, 11));
    QMetaObject::invokeMethod(list.get(), "onCreatureClicked", Q_ARG(int, 11), Q_ARG(int, Qt::RightButton),
        Q_ARG(int, Qt::NoModifier));
    // One action for the hover and one for the click, which repeats the highlight of 11. The right
    // click itself publishes no attack or look, since it opened the menu.
    ASSERT_EQ(published->count(), 2);
    EXPECT_EQ(highlighted(0), 11);
    EXPECT_EQ(highlighted(1), 11);
    // The menu holds the creature's actions in the template's order: attack, look.
    const QStringList lines = menuLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("context_attack")) << lines.join(',').toStdString();

    // The mouse moves on to another row while the menu is open: the clicked creature stays highlighted.
    QMetaObject::invokeMethod(list.get(), "onCurrentlyHoveredCreatureChanged", Q_ARG(int, 12));
    // The hover of 12 still publishes an action, but it names 11, the creature the menu belongs
    // to.
    EXPECT_EQ(highlighted(2), 11);
    TContextMenuController::instance()->onRequestClose();
    ASSERT_EQ(published->count(), 4);
    // The list remembered row 12 while the menu was open, so closing moves the highlight there
    // without another mouse move.
    EXPECT_EQ(highlighted(3), 12);
    // Once closed the highlight follows the mouse again.
    QMetaObject::invokeMethod(list.get(), "onCurrentlyHoveredCreatureChanged", Q_ARG(int, 13));
    EXPECT_EQ(highlighted(4), 13);
}

TEST_F(BattleListControllerTest, AnyOtherClickPublishesTheResolvedAction)
{
    auto list = makeList(0);
    list->setGameSession(session);
    listCreatures({ 8 });
    QMetaObject::invokeMethod(list.get(), "onCreatureClicked", Q_ARG(int, 8), Q_ARG(int, Qt::LeftButton),
        Q_ARG(int, Qt::NoModifier));
    // A creature the list no longer shows takes no click.
    QMetaObject::invokeMethod(list.get(), "onCreatureClicked", Q_ARG(int, 9), Q_ARG(int, Qt::LeftButton),
        Q_ARG(int, Qt::NoModifier));
    QMetaObject::invokeMethod(list.get(), "onCreatureClicked", Q_ARG(int, 8), Q_ARG(int, Qt::LeftButton),
        Q_ARG(int, Qt::ShiftModifier));
    // No row of the table for the middle button: nothing.
    QMetaObject::invokeMethod(list.get(), "onCreatureClicked", Q_ARG(int, 8), Q_ARG(int, Qt::MiddleButton),
        Q_ARG(int, Qt::NoModifier));
    // Four clicks, two actions: creature 9 has no row and the middle button has no meaning, so
    // only the plain and the shifted left click on 8 remain.
    ASSERT_EQ(published->count(), 2);
    EXPECT_EQ(publishedAction(0)->getType(), 33);
    EXPECT_EQ(publishedAction(1)->getType(), 9);
    // The menu controller is shared by all tests, so this also shows that no menu was left open.
    EXPECT_FALSE(TContextMenuController::instance()->getMenuItem()->isVisible());
}

TEST_F(BattleListControllerTest, ARowPickedDuringATargetSelectionIsTheTargetOfTheWaitingUse)
{
    // The list as a sidebar shows it, two creatures in it, inside the game window item that the target
    // selection searches.
    auto list = makeList(0);
    list->setGameSession(session);
    QQuickItem* item = list->widgetQuickItem();
    item->setParentItem(window.contentItem());
    // The rows are only created for the visible part of the list, so the item needs a size before
    // any row can be clicked.
    item->setSize(QSizeF(200, 200));
    creatures::TBattleListDrawCommand first;
    first.creatureId = 0x40000005;
    first.name = QStringLiteral("Mossback Toad");
    first.sequenceNumber = 1;
    creatures::TBattleListDrawCommand second = first;
    second.creatureId = 0x40000006;
    second.name = QStringLiteral("Cinder Wasp");
    second.sequenceNumber = 2;
    model.updateDrawCommands({ first, second });
    window.show();
    // Synthetic clicks need a window that is really on screen. The long limit is for slow machines
    // and costs nothing when the window appears at once.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    auto* rows = item->findChild<QQuickItem*>(QStringLiteral("battleListRows"));
    ASSERT_NE(rows, nullptr);
    // A row that has not been created yet gives (-1, -1), which no row's centre can be here. This
    // value tells the wait below to go on.
    const auto scenePointOfRow = [rows](int index) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(rows, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row ? row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint() : QPoint(-1, -1);
    };
    // Rows are created while the event loop runs, not by updateDrawCommands itself. Once row 1 is
    // there the positions can be used.
    ASSERT_TRUE(testsupport::waitUntil([&] { return scenePointOfRow(1) != QPoint(-1, -1); }));

    // A use with an object waits for its target: the game window's selection starts, the pick reaches the
    // list's item, the list publishes the creature as the target and the use goes to that creature.
    TTargetSelectionController selection(window.contentItem());
    input::TUseWithGameActionHandler useWith(nullptr);
    std::vector<std::shared_ptr<input::IGameAction>> fromUseWith;
    QObject::connect(&useWith, &input::TUseWithGameActionHandler::publishGameAction,
        [&](std::shared_ptr<input::IGameAction> action) {
            // Every action is recorded and then passed on, because one of them is what starts the
            // selection.
            fromUseWith.push_back(action);
            selection.handleGameAction(action);
        });
    // The handler is fed from two sides: the list sends the creature that was picked, the
    // selection sends its own actions, such as an end without a target.
    QObject::connect(list.get(), &TBattleListController::publishGameAction, &useWith,
        &input::TUseWithGameActionHandler::handleGameAction);
    QObject::connect(&selection, &TTargetSelectionController::publishGameAction, &useWith,
        &input::TUseWithGameActionHandler::handleGameAction);
    // The signal is named as a string because QQuickItem, the C++ type at hand, does not declare
    // it.
    QSignalSpy picked(item, SIGNAL(creatureTargetSelected(int)));
    const auto useObjectWith = [&] {
        useWith.handleGameAction(std::make_shared<input::TGameActionUseWith>(
            std::make_shared<input::TLocationInventoryGameActionContext>(6), nullptr));
        // A failed assertion leaves only this lambda, so the test itself would go on with the
        // click.
        ASSERT_TRUE(selection.isSelecting());
    };
    // The 64-bit result has room for every creature id and for -1, which means that no creature
    // was used.
    const auto usedOn = [&fromUseWith]() -> int64_t {
        for (const auto& action : fromUseWith)
            if (const auto* use = dynamic_cast<const input::TGameActionUseOnCreature*>(action.get()))
                return use->getCreatureId();
        return -1;
    };

    useObjectWith();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, scenePointOfRow(1));
    ASSERT_EQ(picked.count(), 1);
    // The signal carries an int, so it is cast back to the unsigned type of the creature id.
    EXPECT_EQ(static_cast<uint32_t>(picked.at(0).at(0).toInt()), second.creatureId);
    // Checked right after the click without waiting, while the end of the selection is given time
    // in the event loop.
    EXPECT_EQ(usedOn(), second.creatureId);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !selection.isSelecting(); }));
    EXPECT_FALSE(useWith.isSelectingTarget());

    // Below the last row the footer finds no creature: the selection ends without a target.
    fromUseWith.clear();
    // fromUseWith was emptied first, otherwise usedOn() would find the use of the first round
    // again.
    useObjectWith();
    // Two row heights below the centre of row 1 is where row 3 would be, and the list has only
    // rows 0 and 1.
    const QPoint belowTheRows = scenePointOfRow(1) + QPoint(0, 2 * item->property("rowHeight").toInt());
    // The point must still be inside the list. Outside it the click would end the selection for
    // another reason and the footer would not be tested.
    ASSERT_TRUE(rows->contains(rows->mapFromScene(belowTheRows)));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, belowTheRows);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !selection.isSelecting(); }));
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(usedOn(), -1);
    EXPECT_FALSE(useWith.isSelectingTarget());

    // Without a running selection a click on a row is a plain click: it attacks and picks nothing.
    const int publishedBefore = published->count();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, scenePointOfRow(0));
    EXPECT_EQ(picked.count(), 1);
    ASSERT_GT(published->count(), publishedBefore);
    // Hovering publishes highlights as well, so the number of new actions is left open and only
    // the last one has to be the attack.
    EXPECT_EQ(publishedAction(published->count() - 1)->getType(), 33);
}

} // namespace
