// The panels manager: the panels in column 0 with the premium panel last, the stored order read (and repaired)
// when a character's options arrive, a drag saved once the column announces it, nothing without a session, and
// the table of panels whose controllers arrive one by one.
#include "gamewindow/sidebar/TSidebarPanelsManager.h"

#include "client/SidebarRegistries.h"

#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/hud/THitpointManabarController.h"
#include "gamewindow/minimap/TMinimapController.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionToggleWidget.h"
#include "support/SourceClasses.h"

#include "BattleListTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace quarn;
using namespace quarn::gamewindow;
using sidebartest::TBattleListFixtureBase;
using sidebartest::TTestSidebarPanel;

namespace {

// The program's panels with plain test panels for those whose controllers are not built.
std::vector<TSidebarPanelKind> testPanelKinds()
{
    // Starting from the program's own rows keeps order numbers and class names real, so only the
    // making of the controllers is replaced.
    std::vector<TSidebarPanelKind> kinds = client::sidebarPanelKinds();
    for (TSidebarPanelKind& kind : kinds) {
        kind.qmlFile = "qrc:/qmlcomponents/QuarnSidebarPanel.qml";
        kind.create = [](const TSidebarPanelInputs&) { return std::make_unique<TTestSidebarPanel>(); };
        // The callbacks are emptied with the maker, so that a plain test panel is not handed to
        // code meant for the controller it stands in for.
        kind.setGameSession = {};
        kind.handleGameAction = {};
    }
    return kinds;
}

class SidebarPanelsManagerTest : public ::testing::Test, public TBattleListFixtureBase {
protected:
    QQuickItem* placeholder(qreal height)
    {
        // The constructor argument makes the content item both visual parent and QObject owner, so
        // nothing here has to delete the placeholder.
        auto* item = new QQuickItem(window.contentItem());
        item->setHeight(height);
        return item;
    }

    // The order numbers of the panels from the top, premium as -1.
    std::vector<int> shownOrder()
    {
        // The position on screen follows the identifier, so pairs of identifier and order number
        // are sorted and the second halves read off. With identifiers 4, 1, 2, 3 for the numbers 0
        // to 3 and 9 for premium, the result is 1, 2, 3, 0, -1.
        std::vector<std::pair<int, int>> byIdentifier;
        // Needs each number to have a panel, since the pointer is used unchecked. That holds for
        // the fixture's manager, not for one made with an empty maker.
        for (int number = 0; number < TSidebarPanelsManager::orderNumberCount; ++number)
            byIdentifier.emplace_back(manager.panel(number)->identifier(), number);
        byIdentifier.emplace_back(manager.premiumPanel().identifier(), -1);
        std::sort(byIdentifier.begin(), byIdentifier.end());
        std::vector<int> order;
        for (const auto& entry : byIdentifier)
            order.push_back(entry.second);
        return order;
    }

    // Refers to the options of the fixture's session even after a test has bound the manager to
    // another one.
    config::TSidebarOptions& options() { return *session->sidebarOptions; }

    std::shared_ptr<TSidebarManager> sidebarManager = std::make_shared<TSidebarManager>(
        &engine, placeholder(10000), placeholder(0), placeholder(10000), placeholder(0));
    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    // Built from the sidebar manager and the options above, so it must stay declared after them:
    // members are initialised in order of declaration.
    TSidebarPanelsManager manager { sidebarManager, clientOptions, &engine, mouseMapper, window.contentItem(),
        testPanelKinds() };
};

TEST_F(SidebarPanelsManagerTest, ThePanelsStandInTheFirstColumnInTheirFirstOrderPremiumLast)
{
    for (int number = 0; number < TSidebarPanelsManager::orderNumberCount; ++number) {
        ASSERT_NE(manager.panel(number), nullptr);
        ASSERT_NE(manager.panel(number)->panelQuickItem(), nullptr);
        // Being created is not enough: the item must also have been placed in the upper pane of
        // the first column.
        EXPECT_EQ(manager.panel(number)->panelQuickItem()->parentItem(), sidebarManager->sidebars().at(0)->upperPane());
    }
    // The button bar has no row in the table of kinds but does have an order number, and both ways
    // of asking for it must lead to the same object.
    EXPECT_EQ(manager.panel(TSidebarPanelsManager::buttonBarOrderNumber), &manager.buttonBar());
    EXPECT_EQ(shownOrder(), (std::vector<int> { 0, 1, 2, 3, -1 }));
    // The QML side reaches its controller through this property, so the item and the controller
    // have to be tied in both directions.
    EXPECT_EQ(manager.premiumPanel().panelQuickItem()->property("panelController").value<QObject*>(),
        &manager.premiumPanel());
}

TEST_F(SidebarPanelsManagerTest, TheStoredOrderIsRepairedAndFollowed)
{
    struct TCase {
        std::vector<int> stored;
        std::vector<int> shown;
    };
    // Repair keeps the first mention of each valid number, drops repeats and numbers out of range,
    // then adds the missing ones. In { 3, 3, 9, 0 } the second 3 and the 9 go, leaving 3, 0, and 1
    // and 2 follow. Premium is never stored and stays last.
    const TCase cases[] = {
        { {}, { 0, 1, 2, 3, -1 } },
        { { 3, 3, 9, 0 }, { 3, 0, 1, 2, -1 } },
        { { 2, -4, 1 }, { 2, 1, 0, 3, -1 } },
    };
    // Has to come first, because without a session the reordering reads nothing.
    manager.setGameSession(session);
    for (const TCase& c : cases) {
        options().setSidebarPanelsManagerOptions(c.stored);
        manager.reorderPanelsFromOptions();
        // The rows build on one another. Before the last one the screen shows 3, 0, 1, 2, yet its
        // missing numbers come out as 0, 3: they are added in number order, not in the order they
        // had on screen.
        EXPECT_EQ(shownOrder(), c.shown);
    }
    // A new character's options are read as the session is bound.
    const auto next = std::make_shared<sidebartest::TBattleListTestSession>();
    next->sidebarOptions->setSidebarPanelsManagerOptions({ 1, 3 });
    // No call to reorderPanelsFromOptions here; binding the session alone must apply 1, 3 and
    // append 0, 2.
    manager.setGameSession(next);
    EXPECT_EQ(shownOrder(), (std::vector<int> { 1, 3, 0, 2, -1 }));
}

TEST_F(SidebarPanelsManagerTest, ADraggedPanelIsSavedOnceTheColumnAnnouncesIt)
{
    manager.setGameSession(session);
    // Gives whatever the binding has queued time to run, so that the spy made next counts only
    // what the drag causes.
    QTest::qWait(250);
    QSignalSpy changed(&options(), &config::TSidebarOptions::sidebarPanelsManagerOptionsChanged);
    // The button bar moved to the top, as the grip passes the numbers on.
    std::vector<QQuickItem*> items;
    for (const int number : { 0, 1, 2, 3 })
        items.push_back(manager.panel(number)->panelQuickItem());
    // All identifiers are read before any is written, as the loop further down overwrites them.
    std::vector<int> numbers;
    for (QQuickItem* item : items)
        numbers.push_back(item->property("identifier").toInt());
    // A rotation of the same four identifiers. If they were a, b, c, d from the top, panels 0, 1
    // and 2 take b, c and d and panel 3 takes a, which gives 3, 0, 1, 2. As no new value appears,
    // premium's identifier is still the largest.
    const std::vector<int> dragged { numbers[1], numbers[2], numbers[3], numbers[0] };
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->setProperty("identifier", dragged[i]);
    sidebarManager->enqueuePanelConfigurationChangedToBeEmitted();
    // The announcement is only queued by the call above, so the event loop must run before
    // anything is saved.
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 1000));
    EXPECT_EQ(options().sidebarPanelsManagerOptions(), (std::vector<int> { 3, 0, 1, 2 }));
    EXPECT_EQ(shownOrder(), (std::vector<int> { 3, 0, 1, 2, -1 }));
}

TEST_F(SidebarPanelsManagerTest, WithoutASessionNothingIsReadOrSaved)
{
    manager.setGameSession(session);
    options().setSidebarPanelsManagerOptions({ 2, 0, 1, 3 });
    manager.setGameSession(nullptr);
    // Taken after the session is gone, so that it records the state the next calls must leave
    // alone.
    const std::vector<int> before = shownOrder();
    options().setSidebarPanelsManagerOptions({ 3, 1 });
    manager.reorderPanelsFromOptions();
    EXPECT_EQ(shownOrder(), before);
    // -5 would put panel 3 on top. A save would then write all four numbers, so finding { 3, 1 }
    // still stored proves that none took place.
    manager.panel(3)->panelQuickItem()->setProperty("identifier", -5);
    manager.saveCurrentOpenPanels();
    EXPECT_EQ(options().sidebarPanelsManagerOptions(), (std::vector<int> { 3, 1 }));
}

TEST_F(SidebarPanelsManagerTest, APanelNotBuiltKeepsItsStoredPlaceWhenTheOthersAreSaved)
{
    std::vector<TSidebarPanelKind> kinds = testPanelKinds();
    // An empty maker is how a row says that its controller does not exist; the manager then keeps
    // no panel for that number and panel() gives null.
    kinds[1].create = {};
    TSidebarPanelsManager partial { sidebarManager, clientOptions, &engine, mouseMapper, window.contentItem(), kinds };
    partial.setGameSession(session);
    options().setSidebarPanelsManagerOptions({ 1, 2, 0, 3 });
    ASSERT_EQ(partial.panel(1), nullptr);
    // The minimap dragged above the hit points: the inventory stays first.
    partial.panel(0)->panelQuickItem()->setProperty("identifier", -1);
    // Panel 0 now has the lowest identifier, so the built ones run 0, 2, 3. They fill the stored
    // places that are not panel 1's: it holds the first place in { 1, 2, 0, 3 }, hence 1, 0, 2, 3.
    partial.saveCurrentOpenPanels();
    EXPECT_EQ(options().sidebarPanelsManagerOptions(), (std::vector<int> { 1, 0, 2, 3 }));
}

TEST_F(SidebarPanelsManagerTest, ActionsServicesAndWidgetsReachTheButtonBarAndThePremiumPanel)
{
    QSignalSpy published(&manager, &TSidebarPanelsManager::publishGameAction);
    QSignalSpy premiumVisible(&manager, &TSidebarPanelsManager::premiumPanelIsVisibleChanged);
    const auto premiumStorage = premium(true);
    manager.setPremiumTimeStorage(premiumStorage);
    EXPECT_TRUE(manager.buttonBar().hasPremiumStatus());

    // 244 is the action type that makes the button bar highlight its reward wall button.
    manager.handleGameAction(std::make_shared<input::TGameActionSimple>(244));
    EXPECT_TRUE(manager.buttonBar().highlightRewardWallButton());

    TSidebarWidgetsManager widgets { sidebarManager, {}, mouseMapper, nullptr, nullptr, nullptr, nullptr,
        window.contentItem(), client::sidebarWidgetKinds() };
    // Connected before any widget is opened, because the button bar learns of the battle list from
    // what the widgets manager announces.
    manager.setWidgetsManager(widgets);
    widgets.setPremiumTimeStorage(premiumStorage);
    widgets.setGameSession(session);
    // Given to the widgets manager alone. The button bar shows the battle list as visible only if
    // the news travels from one manager to the other.
    widgets.handleGameAction(std::make_shared<input::TGameActionToggleWidget>(1, 255));
    EXPECT_TRUE(manager.buttonBar().battleListVisible());

    // The click is published by the button bar and must leave the panels manager exactly once.
    manager.buttonBar().onSkillButtonClicked();
    EXPECT_EQ(published.count(), 1);

    // A session shows the premium panel to a player whose premium ends in days; the change is announced.
    premiumStorage->setPremiumData(false, 0);
    // Bound only after the storage has been set to no premium and no end time, since the panel
    // decides at the binding.
    manager.setGameSession(session);
    EXPECT_TRUE(manager.premiumPanel().panelQuickItem()->isVisible());
    ASSERT_GE(premiumVisible.count(), 1);
    EXPECT_TRUE(premiumVisible.last().at(0).toBool());
}

TEST_F(SidebarPanelsManagerTest, SessionsAndActionsReachThePanelsThatTakeThemInTheirOrder)
{
    // The callbacks below hold a reference to this list, so it is declared before the manager that
    // keeps them and thus outlives them.
    std::vector<std::string> calls;
    std::vector<TSidebarPanelKind> kinds = testPanelKinds();
    for (TSidebarPanelKind& kind : kinds) {
        // Copied into both callbacks, because this string ends with its turn of the loop.
        const std::string number = std::to_string(kind.orderNumber);
        kind.setGameSession
            = [&calls, number](TSidebarPanelControllerBase&, const std::shared_ptr<game::IGameSession>& bound) {
                  calls.push_back("session " + number + (bound ? "" : " none"));
              };
        kind.handleGameAction
            = [&calls, number](TSidebarPanelControllerBase&, const std::shared_ptr<input::IGameAction>& action) {
                  calls.push_back("action " + number + " " + std::to_string(action->getType()));
              };
    }
    // A row without a maker takes nothing.
    kinds[1].create = {};
    TSidebarPanelsManager partial { sidebarManager, clientOptions, &engine, mouseMapper, window.contentItem(), kinds };
    partial.setGameSession(session);
    partial.handleGameAction(std::make_shared<input::TGameActionSimple>(244));
    partial.setGameSession(nullptr);
    // Each event goes through all built rows before the next event starts, in row order. A null
    // session is passed on as well, which lets panels let go of the old one.
    EXPECT_EQ(calls,
        (std::vector<std::string> {
            "session 0", "session 2", "action 0 244", "action 2 244", "session 0 none", "session 2 none" }));
}

TEST_F(SidebarPanelsManagerTest, TheHitpointPanelIsMadeFromItsRowAndFollowsTheStatusPanelOption)
{
    std::vector<TSidebarPanelKind> kinds = testPanelKinds();
    // Only this row is the program's own; the index can be used because rows 0 to 2 stand in order
    // number order, as the table test at the end checks.
    kinds[2] = client::sidebarPanelKinds()[2];
    TSidebarPanelsManager withHitpoints { sidebarManager, clientOptions, &engine, mouseMapper, window.contentItem(),
        kinds };
    // The manager hands out base pointers, so the cast is the proof that the row's maker built the
    // real controller; with a test panel it gives null.
    auto* hitpoints = dynamic_cast<THitpointManabarController*>(withHitpoints.panel(2));
    ASSERT_NE(hitpoints, nullptr);
    ASSERT_NE(hitpoints->panelQuickItem(), nullptr);
    EXPECT_EQ(hitpoints->panelQuickItem()->parentItem(), sidebarManager->sidebars().at(0)->upperPane());
    // The options object is the one the manager was given, so the change must reach the panel at
    // once, with no session bound.
    clientOptions->setBoolOption(config::EClientOption::StatusPanelEnabled, false);
    EXPECT_FALSE(hitpoints->isVisible());
}

TEST_F(SidebarPanelsManagerTest, TheMinimapPanelIsMadeFromItsRowAndPublishesThroughTheManager)
{
    std::vector<TSidebarPanelKind> kinds = testPanelKinds();
    kinds[0] = client::sidebarPanelKinds()[0];
    TSidebarPanelsManager withMinimap { sidebarManager, clientOptions, &engine, mouseMapper, window.contentItem(),
        kinds };
    auto* minimap = dynamic_cast<TMinimapController*>(withMinimap.panel(0));
    ASSERT_NE(minimap, nullptr);
    ASSERT_NE(minimap->panelQuickItem(), nullptr);
    EXPECT_EQ(minimap->panelQuickItem()->property("panelController").value<QObject*>(), minimap);
    QSignalSpy published(&withMinimap, &TSidebarPanelsManager::publishGameAction);
    // Emitted straight from the controller, which leaves the manager's forwarding as the only
    // thing under test.
    emit minimap->publishGameAction(std::make_shared<input::TGameActionSimple>(244));
    EXPECT_EQ(published.count(), 1);
}

struct TPendingPanel {
    // The number expected in the row at the same position in the program's table.
    int orderNumber;
    // Used only in the failure text, to say what an empty maker is waiting for.
    const char* issue;
};
// Kept in the order of client::sidebarPanelKinds(), as the test compares the two by index. The
// button bar has no entry because the manager makes it without a row.
const TPendingPanel pendingPanels[] = {
    { 0, "56 Sidebar minimap" },
    { 1, "53 Item lists and container screens" },
    { 2, "58 Game-screen status" },
};

TEST(SidebarPanelKinds, EveryPanelOnceWithAMakerExactlyWhenItsControllerExists)
{
    const std::vector<TSidebarPanelKind> kinds = client::sidebarPanelKinds();
    // Stops the test on a difference, since the loop below indexes pendingPanels by the row of the
    // other table.
    ASSERT_EQ(kinds.size(), std::size(pendingPanels));
    for (size_t row = 0; row < kinds.size(); ++row) {
        SCOPED_TRACE(kinds[row].controllerClass);
        EXPECT_EQ(kinds[row].orderNumber, pendingPanels[row].orderNumber);
        // The row names its class as text, so the sources can be searched for the header even
        // while no maker refers to the class.
        const bool built = testsupport::classHeaderExistsInSources(QString::fromLatin1(kinds[row].controllerClass));
        // Equality checks both directions: a maker without a controller header fails just as a
        // controller whose row was left without a maker.
        EXPECT_EQ(bool(kinds[row].create), built)
            << (built ? "its controller exists: the row needs its maker"
                      : "pending until issue " + std::string(pendingPanels[row].issue));
    }
}

} // namespace
