// The widgets manager: toggling a kind into a column or out again, the premium and tournament gates, a new session
// that closes every kind, the game actions that reach the VIP list and the battle lists, the save and restore of the
// layout with the container windows, and the table of kinds whose controllers arrive one by one.
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

#include "game/TSpellInfoStorage.h"
#include "gamewindow/analysers/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/analysers/TImbuementTrackerWidgetController.h"
#include "gamewindow/sidebar/TProgressWidgetController.h"
#include "gamewindow/sidebar/TSpellListWidgetController.h"
#include "gamewindow/sidebar/TUnjustifiedPointsWidgetController.h"
#include "gamewindow/tournament/TTournamentLeaderboardWidgetController.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"

#include "client/SidebarRegistries.h"
#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "gamewindow/containers/LayoutContainerWindows.h"
#include "gamewindow/containers/TContainerController.h"
#include "gamewindow/containers/TContainerStorageController.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "input/TGameActionOpenContainerInSpecificSidebar.h"
#include "input/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/TGameActionSetStatusLine.h"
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
using config::EWidgetType;
using sidebartest::TBattleListFixtureBase;
using sidebartest::TTestSidebarWidget;

namespace {

// A widget that keeps the game actions it is handed and the premium time storages it is given.
class TRecordingWidget : public TTestSidebarWidget {
    Q_OBJECT
public:
    using TTestSidebarWidget::TTestSidebarWidget;
    // Keeps the shared pointers themselves, so a test can check that the very same action object
    // arrived and not just one of the same type.
    std::vector<std::shared_ptr<input::IGameAction>> handled;
    std::vector<std::shared_ptr<game::TPremiumTimeStorage>> premiumStorages;

public slots:
    // The parameter type is spelled with its full namespace because moc records signatures as
    // text, and string-based connections match on that text.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction) { handled.push_back(pGameAction); }
};

class TTournamentSession : public sidebartest::TBattleListTestSession {
public:
    // Reads the field at each call, so a test can turn a bound session's world into another kind
    // without binding a new session.
    game::EWorldTournamentType getWorldTournamentType() const override { return tournamentType; }
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override
    {
        return imbuing;
    }
    game::EWorldTournamentType tournamentType = game::EWorldTournamentType::Regular;
    // The member has the name of the namespace. That works since a name before :: is looked up
    // only among namespaces, types and templates, so the member does not get in the way.
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> imbuing
        = std::make_shared<imbuing::TImbuingProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
};

// The program's kinds with test widgets for a few: they open like any widget would.
TSidebarWidgetKinds testKinds()
{
    // All rows are the program's; only the five kinds listed below get another maker. Every other
    // kind that has a maker opens with its real controller, which the analyser selector and the
    // imbuement tracker tests rely on.
    TSidebarWidgetKinds kinds = client::sidebarWidgetKinds();
    for (TSidebarWidgetKind& kind : kinds) {
        switch (kind.kind) {
        case EWidgetType::SKILLS:
        case EWidgetType::VIP:
        case EWidgetType::SPELL_LIST:
        case EWidgetType::HUNTING_SESSION_ANALYSER:
        case EWidgetType::TOURNAMENT_LEADERBOARD:
            kind.qmlFile = "qrc:/qmlcomponents/QuarnSidebarWidget.qml";
            // Takes the place of the row's maker and passes on the QML file, which is replaced as
            // well so that the item fits the plain test widget.
            kind.create = [](const TSidebarWidgetInputs& inputs, const QUrl& qmlFile) {
                return std::make_unique<TRecordingWidget>(inputs.engine, qmlFile);
            };
            kind.takePremiumTimeStorage
                = [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                      // The cast is sound only because the maker set just above gives these rows
                      // this very class. A kind added to the switch needs both.
                      static_cast<TRecordingWidget&>(widget).premiumStorages.push_back(storage);
                  };
            // A kind that hears every game action keeps hearing them, in the test widget.
            if (kind.handleGameAction)
                kind.handleGameAction
                    = [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<input::IGameAction>& action) {
                          // Replaced only where the row had such a callback. A row without one
                          // must stay without, or the test widget would hear actions its kind is
                          // not meant to get.
                          static_cast<TRecordingWidget&>(widget).handleGameAction(action);
                      };
            break;
        default:
            break;
        }
    }
    return kinds;
}

class SidebarWidgetsManagerTest : public ::testing::Test, public TBattleListFixtureBase {
protected:
    SidebarWidgetsManagerTest()
    {
        // The item's width decides how many stored columns come back, so it is set wide here and
        // narrowed by the one test that is about it.
        gameWindowItem.setParentItem(window.contentItem());
        gameWindowItem.setWidth(1200);
        // The router hands every published action back, as the game client's does.
        QObject::connect(
            &manager, &TSidebarWidgetsManager::publishGameAction, &manager, &TSidebarWidgetsManager::handleGameAction);
        // Stored container windows are asked for by a published action, so without this connection
        // a restored layout would bring back no containers.
        QObject::connect(&manager, &TSidebarWidgetsManager::publishGameAction, containers.get(),
            &TContainerStorageController::handleGameAction);
        // Removing a container is the storage controller's event; this connection makes it count
        // as a change of the layout.
        QObject::connect(containers.get(), &TContainerStorageController::containerRemovedFromStorage, &manager,
            &TSidebarWidgetsManager::saveCurrentOpenWidgets);
        // Both sides get the same session, containers first, so that they are ready when the
        // manager takes its own.
        containers->setGameSession(session);
        manager.setPremiumTimeStorage(premiumStorage);
        manager.setGameSession(session);
        // Binding a session announces closed kinds even when nothing was open, so the spies are
        // emptied to let the tests count from zero.
        for (QSignalSpy* spy : { &published, &visible, &hidden })
            spy->clear();
    }

    QQuickItem* placeholder(qreal height)
    {
        auto* item = new QQuickItem(window.contentItem());
        item->setHeight(height);
        return item;
    }

    // The default target leaves the choice of column to the manager.
    void toggle(EWidgetType kind, TSidebarID target = noSidebarId)
    {
        manager.handleGameAction(std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(kind), target));
    }

    // Use only for the kinds that testKinds() gives a test widget, as the cast is unchecked. A
    // kind that is not open gives null, which the cast keeps.
    TRecordingWidget* open(EWidgetType kind) const { return static_cast<TRecordingWidget*>(manager.openWidget(kind)); }

    // The container's window, opened (or moved) into a column as the stored layout's request does it.
    TContainerController& openContainer(uint8_t containerId, TSidebarID column)
    {
        containers->handleGameAction(
            std::make_shared<input::TGameActionOpenContainerInSpecificSidebar>(column, containerId));
        // at() throws if the request opened no window, so a failed opening shows up here and not
        // as a bad reference later.
        return *containers->containerWindows().at(containerId);
    }

    // Returns a copy, so a value taken before a step can be compared with the state after it.
    config::TSidebarOpenWidgets stored() const { return session->sidebarOptions->sidebarWidgetsManagerOptions(); }

    std::vector<int> kindsOf(const QSignalSpy& spy) const
    {
        std::vector<int> kinds;
        // Reads the first argument of each announcement, in the order they came, so the tests can
        // check the sequence as well as the number.
        for (const auto& arguments : spy)
            kinds.push_back(static_cast<int>(arguments.at(0).value<EWidgetType>()));
        return kinds;
    }

    QStringList statusLines() const { return sidebartest::statusLineTexts(published); }

    std::shared_ptr<game::TPremiumTimeStorage> premiumStorage = premium(true);
    QQuickItem gameWindowItem;
    std::shared_ptr<TSidebarManager> sidebarManager = std::make_shared<TSidebarManager>(
        &engine, placeholder(10000), placeholder(0), placeholder(10000), placeholder(0));
    // Hides the base's session of the same name with one whose world type can be changed and which
    // has an imbuing handler.
    std::shared_ptr<TTournamentSession> session = std::make_shared<TTournamentSession>();
    std::shared_ptr<TContainerStorageController> containers = std::make_shared<TContainerStorageController>(
        sidebarManager, mouseMapper, std::make_shared<config::TClientOptions>(), &gameWindowItem);
    // Takes the container windows from the storage controller above, so that one must be declared
    // first; it is then also destroyed after the manager.
    TSidebarWidgetsManager manager { sidebarManager, layoutContainerWindows(*containers), mouseMapper, nullptr, nullptr,
        nullptr, nullptr, &gameWindowItem, testKinds() };
    // The spies come last because they need a finished manager.
    QSignalSpy published { &manager, &TSidebarWidgetsManager::publishGameAction };
    QSignalSpy visible { &manager, &TSidebarWidgetsManager::widgetVisible };
    QSignalSpy hidden { &manager, &TSidebarWidgetsManager::widgetHidden };
};

TEST_F(SidebarWidgetsManagerTest, AToggleOpensInTheTargetColumnOrTheFirstWithRoom)
{
    // Right columns are numbered from 0 and left ones from 100, so columns 0, 1 and 100 exist from
    // here on.
    sidebarManager->setNumberOfSidebars(TSidebarManager::rightSide, 2);
    sidebarManager->setNumberOfSidebars(TSidebarManager::leftSide, 1);
    struct TCase {
        EWidgetType kind;
        TSidebarID target;
        TSidebarID column;
    };
    // The targets 7 and 101 lie just outside or well beyond what exists on their side. They must
    // neither fail nor create a column, but fall back to 0 as if no target had been given.
    const TCase cases[] = {
        { EWidgetType::SKILLS, noSidebarId, 0 },
        { EWidgetType::VIP, 1, 1 },
        { EWidgetType::SPELL_LIST, 100, 100 },
        // Columns that do not exist: the first one with room.
        { EWidgetType::HUNTING_SESSION_ANALYSER, 7, 0 },
        { EWidgetType::TOURNAMENT_LEADERBOARD, 101, 0 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        toggle(c.kind, c.target);
        TRecordingWidget* widget = open(c.kind);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentSidebarId(), c.column);
        EXPECT_EQ(widget->gameSession(), session);
        // Exactly one entry: a new widget gets the current storage once when it is opened, not
        // again with each later widget.
        EXPECT_EQ(widget->premiumStorages, std::vector<std::shared_ptr<game::TPremiumTimeStorage>> { premiumStorage });
        EXPECT_EQ(kindsOf(visible).back(), static_cast<int>(c.kind));
    }
    EXPECT_EQ(visible.count(), 5);
    EXPECT_EQ(hidden.count(), 0);

    // A widget's own game action reaches the router through the manager.
    const auto action = std::make_shared<input::TGameActionSimple>(147);
    emit open(EWidgetType::SKILLS)->publishGameAction(action);
    // The pointers are equal, so the action is passed on as it is and not rebuilt.
    EXPECT_EQ(published.last().at(0).value<std::shared_ptr<input::IGameAction>>(), action);
}

TEST_F(SidebarWidgetsManagerTest, ASecondToggleClosesTheKindSavingItsOptions)
{
    toggle(EWidgetType::SPELL_LIST);
    TRecordingWidget* widget = open(EWidgetType::SPELL_LIST);
    ASSERT_NE(widget, nullptr);
    // A collapsed state to look for in the stored options after closing.
    widget->setInitialContentHeightAndMaximized(80, false);
    // A QPointer turns null when its object dies, so it tells a destroyed controller from one that
    // has merely left the column.
    const QPointer<QObject> watched(widget);
    toggle(EWidgetType::SPELL_LIST);
    EXPECT_EQ(open(EWidgetType::SPELL_LIST), nullptr);
    EXPECT_TRUE(watched.isNull());
    // The test widget keeps its options in the prey widget's place, so this is where the collapsed
    // state must have been written on closing.
    EXPECT_FALSE(session->sidebarOptions->preyWidgetOptions().contentMaximized);
    EXPECT_EQ(kindsOf(hidden), std::vector<int> { 6 });

    // The widget's own close button closes it once the announcing call has returned.
    toggle(EWidgetType::SPELL_LIST);
    ASSERT_NE(open(EWidgetType::SPELL_LIST), nullptr);
    open(EWidgetType::SPELL_LIST)->onCloseClicked();
    // Still open at this point: the controller is inside its own onCloseClicked, and destroying it
    // there would pull the object away from under the running call. The closing waits for the
    // event loop.
    EXPECT_NE(open(EWidgetType::SPELL_LIST), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(open(EWidgetType::SPELL_LIST), nullptr);
    EXPECT_EQ(kindsOf(hidden), (std::vector<int> { 6, 6 }));
}

TEST_F(SidebarWidgetsManagerTest, ANewSessionClosesEveryKindAndLeavesOneRightColumn)
{
    sidebarManager->setNumberOfSidebars(TSidebarManager::rightSide, 3);
    sidebarManager->setNumberOfSidebars(TSidebarManager::leftSide, 2);
    toggle(EWidgetType::VIP);
    toggle(EWidgetType::BATTLE_LIST);
    ASSERT_NE(manager.battleListStorage().primaryBattleList(), nullptr);
    hidden.clear();

    const auto next = std::make_shared<TTournamentSession>();
    // The old session's widgets must go before the new one counts, as they were opened with the
    // old one.
    manager.setGameSession(next);
    // Battle lists, kind 1, are announced first, then each row of the table in order. VIP was the
    // only table kind open, so the announcement goes out for closed kinds too; listeners can reset
    // without knowing what was open.
    std::vector<int> expected { 1 };
    for (const TSidebarWidgetKind& kind : client::sidebarWidgetKinds())
        expected.push_back(static_cast<int>(kind.kind));
    EXPECT_EQ(kindsOf(hidden), expected);
    EXPECT_EQ(open(EWidgetType::VIP), nullptr);
    EXPECT_TRUE(manager.battleListStorage().battleLists().empty());
    // From three right and two left columns back to one right and no left, the base from which a
    // character's own layout is built.
    EXPECT_EQ(sidebarManager->numberOfSidebars(TSidebarManager::rightSide), 1);
    EXPECT_EQ(sidebarManager->numberOfSidebars(TSidebarManager::leftSide), 0);

    // Widgets opened from now on belong to the new session; without a session they have none.
    toggle(EWidgetType::VIP);
    EXPECT_EQ(open(EWidgetType::VIP)->gameSession(), next);
    // This closes the VIP list as well, which is why the next toggle opens it and does not close
    // it.
    manager.setGameSession(nullptr);
    toggle(EWidgetType::VIP);
    EXPECT_EQ(open(EWidgetType::VIP)->gameSession(), nullptr);
}

TEST_F(SidebarWidgetsManagerTest, TheHuntingSessionAnalyserNeedsPremiumAndClosesWhenItEnds)
{
    premiumStorage->setPremiumData(false, 0);
    // The toggle is refused before a widget is made: the player gets a status line, and nobody
    // hears of a visible widget.
    toggle(EWidgetType::HUNTING_SESSION_ANALYSER);
    EXPECT_EQ(open(EWidgetType::HUNTING_SESSION_ANALYSER), nullptr);
    EXPECT_EQ(statusLines(), QStringList { "battlelist_need_premium #1872c3" });
    EXPECT_EQ(visible.count(), 0);

    premiumStorage->setPremiumData(true, 0);
    toggle(EWidgetType::HUNTING_SESSION_ANALYSER);
    ASSERT_NE(open(EWidgetType::HUNTING_SESSION_ANALYSER), nullptr);
    open(EWidgetType::HUNTING_SESSION_ANALYSER)->setInitialContentHeightAndMaximized(90, false);
    // Copied after the widget was collapsed and before it closes, so that the comparison below
    // notices any writing in between.
    const config::TSidebarWidgetBase before = session->sidebarOptions->preyWidgetOptions();
    // No toggle is needed. The manager follows the storage and has closed the widget by the time
    // this call returns.
    premiumStorage->setPremiumData(false, 0);
    EXPECT_EQ(open(EWidgetType::HUNTING_SESSION_ANALYSER), nullptr);
    EXPECT_EQ(kindsOf(hidden), std::vector<int> { 19 });
    // Closed without saving its options.
    EXPECT_EQ(session->sidebarOptions->preyWidgetOptions(), before);
}

TEST_F(SidebarWidgetsManagerTest, TheAnalyserSelectorFollowsTheWidgetsTheManagerOpensAndCloses)
{
    // Opened first on purpose: the selector can't have heard this announcement, so the manager has
    // to tell it the state when it opens.
    toggle(EWidgetType::HUNTING_SESSION_ANALYSER);
    toggle(EWidgetType::ANALYTICS_SELECTOR);
    // Not one of the kinds with a test widget, so the cast finds the program's controller.
    auto* selector
        = dynamic_cast<TAnalyticsSelectorWidgetController*>(manager.openWidget(EWidgetType::ANALYTICS_SELECTOR));
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(selector->widgetQuickItem(), nullptr);
    EXPECT_TRUE(selector->huntingSessionAnalyserVisible()) << "open before the selector";
    EXPECT_TRUE(selector->isPremium());

    toggle(EWidgetType::HUNTING_SESSION_ANALYSER);
    EXPECT_FALSE(selector->huntingSessionAnalyserVisible());
    // The button's toggle goes through the manager, which announces the widget it opened.
    selector->huntingSessionAnalyserButtonClicked();
    // The click only publishes a toggle. The fixture's connection brings it back to the manager,
    // which opens the widget and announces it, and being direct the whole round is over when the
    // click returns.
    EXPECT_NE(open(EWidgetType::HUNTING_SESSION_ANALYSER), nullptr);
    EXPECT_TRUE(selector->huntingSessionAnalyserVisible());
    selector->huntingSessionAnalyserButtonClicked();
    EXPECT_EQ(open(EWidgetType::HUNTING_SESSION_ANALYSER), nullptr);
    EXPECT_FALSE(selector->huntingSessionAnalyserVisible());
}

TEST_F(SidebarWidgetsManagerTest, TheLeaderboardTogglesOnlyOnATournamentWorld)
{
    toggle(EWidgetType::TOURNAMENT_LEADERBOARD);
    ASSERT_NE(open(EWidgetType::TOURNAMENT_LEADERBOARD), nullptr);
    // On a world that is not a tournament world the toggle does nothing at all, not even close.
    session->tournamentType = game::EWorldTournamentType::NoTournamentWorld;
    // The world is checked before anything else, so a leaderboard that is already open stays open
    // and no announcement is made.
    toggle(EWidgetType::TOURNAMENT_LEADERBOARD);
    EXPECT_NE(open(EWidgetType::TOURNAMENT_LEADERBOARD), nullptr);
    EXPECT_EQ(hidden.count(), 0);
    const auto noTournament = std::make_shared<TTournamentSession>();
    noTournament->tournamentType = game::EWorldTournamentType::NoTournamentWorld;
    manager.setGameSession(noTournament);
    // Binding has closed the leaderboard, so this toggle would be an opening one, and it is
    // refused too.
    toggle(EWidgetType::TOURNAMENT_LEADERBOARD);
    EXPECT_EQ(open(EWidgetType::TOURNAMENT_LEADERBOARD), nullptr);
    // Without a session it toggles as any kind does.
    manager.setGameSession(nullptr);
    // Only a session that says it is on an ordinary world blocks the kind; no session at all does
    // not.
    toggle(EWidgetType::TOURNAMENT_LEADERBOARD);
    EXPECT_NE(open(EWidgetType::TOURNAMENT_LEADERBOARD), nullptr);
}

TEST_F(SidebarWidgetsManagerTest, EveryActionReachesTheOpenVipListAndTheBattleLists)
{
    // Kept in a variable so that the recorded action can be compared by identity.
    const auto openVip = std::make_shared<input::TGameActionToggleWidget>(3, 255);
    manager.handleGameAction(openVip);
    TRecordingWidget* vip = open(EWidgetType::VIP);
    ASSERT_NE(vip, nullptr);
    const auto other = std::make_shared<input::TGameActionSimple>(9);
    manager.handleGameAction(other);
    // The battle lists get their toggle through the same call.
    manager.handleGameAction(std::make_shared<input::TGameActionToggleWidget>(1, 255));
    ASSERT_NE(manager.battleListStorage().primaryBattleList(), nullptr);
    // The opening action itself, the plain one and the battle list's toggle. The first is recorded
    // because the manager opens the widget before it passes the action round, and the last because
    // a toggle for another kind is not held back.
    ASSERT_EQ(vip->handled.size(), 3U);
    EXPECT_EQ(vip->handled[0], openVip);
    EXPECT_EQ(vip->handled[1], other);
    EXPECT_EQ(kindsOf(visible), (std::vector<int> { 3, 1 }));
    // Unknown kinds, containers and kinds without a controller open nothing.
    for (const int kind : { 7, 8, 9, 99 })
        manager.handleGameAction(std::make_shared<input::TGameActionToggleWidget>(kind, 255));
    // Still the two from before: a toggle that can't be served makes no announcement either.
    EXPECT_EQ(visible.count(), 2);
}

TEST_F(SidebarWidgetsManagerTest, AStoredLayoutComesBackInItsColumns)
{
    // Gives the restore something to close that the stored layout does not contain.
    toggle(EWidgetType::SPELL_LIST);
    hidden.clear();
    // The columns are listed right side first, and the last number says how many of them stand on
    // the left. With two columns and a 1, the first becomes column 0 and the second column 100.
    // Each pair holds a kind and an identifier: { 1, 254 } is the primary battle list, { 1, 6 } a
    // further list with identifier 6. Setting the options starts the restore at once.
    session->sidebarOptions->setSidebarWidgetsManagerOptions(
        { { { { 1, 254 }, { 0, 0 } }, { { 3, 0 }, { 1, 6 } } }, 1 });
    const std::vector<int> closed = kindsOf(hidden);
    // Searched for rather than compared as a whole, since the restore may announce other kinds as
    // closed as well.
    EXPECT_NE(std::find(closed.begin(), closed.end(), 6), closed.end()) << "the open widgets close first";
    EXPECT_EQ(sidebarManager->numberOfSidebars(TSidebarManager::rightSide), 1);
    EXPECT_EQ(sidebarManager->numberOfSidebars(TSidebarManager::leftSide), 1);
    EXPECT_EQ(open(EWidgetType::SPELL_LIST), nullptr);
    ASSERT_NE(open(EWidgetType::SKILLS), nullptr);
    ASSERT_NE(open(EWidgetType::VIP), nullptr);
    EXPECT_EQ(open(EWidgetType::SKILLS)->parentSidebarId(), 0);
    EXPECT_EQ(open(EWidgetType::VIP)->parentSidebarId(), 100);
    const auto& lists = manager.battleListStorage().battleLists();
    ASSERT_EQ(lists.size(), 2U);
    EXPECT_EQ(manager.battleListStorage().primaryBattleList()->parentSidebarId(), 0);
    // Secondary lists are found again by their stored identifier, so at(6) throws if the list came
    // back under another one.
    EXPECT_EQ(lists.at(6)->parentSidebarId(), 100);
    // One open request per stored widget.
    EXPECT_EQ(published.count(), 4);
}

TEST_F(SidebarWidgetsManagerTest, ANarrowWindowRestoresOnlyTheFirstStoredColumn)
{
    // Less than half of the fixture's 1200, which leaves room for one column beside the game
    // window.
    gameWindowItem.setWidth(500);
    // Three columns, the last one on the left. Of these only the first is opened, so VIP and the
    // spell list stay closed.
    session->sidebarOptions->setSidebarWidgetsManagerOptions({ { { { 0, 0 } }, { { 3, 0 } }, { { 6, 0 } } }, 1 });
    EXPECT_EQ(sidebarManager->numberOfSidebars(TSidebarManager::rightSide), 1);
    EXPECT_EQ(sidebarManager->numberOfSidebars(TSidebarManager::leftSide), 0);
    EXPECT_NE(open(EWidgetType::SKILLS), nullptr);
    EXPECT_EQ(open(EWidgetType::VIP), nullptr);
    EXPECT_EQ(open(EWidgetType::SPELL_LIST), nullptr);
    // The stored columns stay as they were.
    EXPECT_EQ(session->sidebarOptions->sidebarWidgetsManagerOptions().sidebars.size(), 3U);
}

TEST_F(SidebarWidgetsManagerTest, TheLayoutIsSavedAsItChangesContainerWindowsIncluded)
{
    sidebarManager->setNumberOfSidebars(TSidebarManager::rightSide, 2);
    sidebarManager->setNumberOfSidebars(TSidebarManager::leftSide, 1);
    toggle(EWidgetType::SKILLS, 0);
    openContainer(3, 1);
    toggle(EWidgetType::VIP, 1);
    openContainer(7, 100);
    manager.saveCurrentOpenWidgets();
    // Kind 8 is a container and carries its container id. Columns 0, 1 and 100 are written in that
    // order with one on the left, and within a column the widgets stand from the top: container 3
    // was opened before VIP, so it comes first.
    const config::TSidebarOpenWidgets expected { { { { 0, 0 } }, { { 8, 3 }, { 3, 0 } }, { { 8, 7 } } }, 1 };
    EXPECT_EQ(stored(), expected);

    // A closed container leaves the stored layout; so does a closed widget.
    containers->onContainerRemoved(3);
    // No explicit save this time: the removal reaches saveCurrentOpenWidgets through the fixture's
    // connection.
    EXPECT_EQ(stored(), (config::TSidebarOpenWidgets { { { { 0, 0 } }, { { 3, 0 } }, { { 8, 7 } } }, 1 }));
    toggle(EWidgetType::VIP);
    // Column 1 has lost its last widget but keeps an empty entry. Dropping it would make container
    // 7's column the second one and lose the right side's width.
    EXPECT_EQ(stored(), (config::TSidebarOpenWidgets { { { { 0, 0 } }, {}, { { 8, 7 } } }, 1 }));
}

TEST_F(SidebarWidgetsManagerTest, ARestorePutsTheOpenContainerWindowsWhereTheLayoutSaysAndQueuesTheOthers)
{
    // Both references must stay valid through the restore, which is part of what is tested:
    // windows are moved, not closed and made anew.
    TContainerController& satchel = openContainer(4, 0);
    TContainerController& quiver = openContainer(5, 0);
    // Column 0 gets the skills, column 1 the containers 5 and 9, none on the left. Container 4 is
    // open but not named, and 9 is named but not open.
    session->sidebarOptions->setSidebarWidgetsManagerOptions({ { { { 0, 0 } }, { { 8, 5 }, { 8, 9 } } }, 0 });
    EXPECT_EQ(sidebarManager->numberOfSidebars(TSidebarManager::rightSide), 2);
    ASSERT_NE(open(EWidgetType::SKILLS), nullptr);
    // The same address means the same controller, so the window keeps its state while changing
    // columns.
    EXPECT_EQ(&*containers->containerWindows().at(5), &quiver) << "the open window itself, moved";
    EXPECT_EQ(quiver.parentSidebarId(), 1);
    // A stored container that is not open gets its window, which the login's end drops unless the server opens it.
    ASSERT_EQ(containers->containerWindows().count(9), 1U);
    EXPECT_EQ(containers->containerWindows().at(9)->parentSidebarId(), 1);
    // The open window the layout does not name left its column and waits for the next turn of the event loop.
    EXPECT_EQ(satchel.parentSidebarId(), noSidebarId);
    // The wait runs the event loop. Putting such windows back only afterwards lets the stored ones
    // take their columns first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return satchel.parentSidebarId() != noSidebarId; }));
    EXPECT_EQ(satchel.parentSidebarId(), 0) << "the first column with room";
}

// Issues that bring a kind's controller; once its header exists, its row must have a maker.
struct TPendingKind {
    EWidgetType kind;
    // Shown only when the check fails, so the reader knows what the row waits for.
    const char* issue;
};
// Compared with the program's table by index, so a new kind has to go in at the same place in
// both. Battle lists and containers have no row, as the battle list storage and the container
// windows look after them.
const TPendingKind pendingKinds[] = {
    { EWidgetType::SKILLS, "55 Sidebar widgets" },
    { EWidgetType::VIP, "55 Sidebar widgets" },
    { EWidgetType::UNJUSTIFIED_POINTS, "55 Sidebar widgets" },
    { EWidgetType::PREY, "77 Prey" },
    { EWidgetType::SPELL_LIST, "55 Sidebar widgets" },
    { EWidgetType::QUEST_TRACKER, "82 Quests, daily rewards and quick loot" },
    { EWidgetType::BESTIARY_TRACKER, "55 Sidebar widgets" },
    { EWidgetType::BOSS_COOLDOWNS, "55 Sidebar widgets" },
    { EWidgetType::LOOT_TRACKER, "75 Hunting analysers II" },
    { EWidgetType::XP_ANALYSER, "55 Sidebar widgets" },
    { EWidgetType::LOOT_ANALYSER, "75 Hunting analysers II" },
    { EWidgetType::WASTE_ANALYSER, "75 Hunting analysers II" },
    { EWidgetType::IMPACT_ANALYSER, "75 Hunting analysers II" },
    { EWidgetType::DAMAGE_INPUT_ANALYSER, "75 Hunting analysers II" },
    { EWidgetType::HUNTING_SESSION_ANALYSER, "74 Hunting analysers I" },
    { EWidgetType::ANALYTICS_SELECTOR, "74 Hunting analysers I" },
    { EWidgetType::TOURNAMENT_LEADERBOARD, "81 Highscores and tournaments" },
    { EWidgetType::PARTY_HUNT_ANALYSER, "74 Hunting analysers I" },
    { EWidgetType::IMBUEMENT_TRACKER, "75 Hunting analysers II" },
};

// The server reports the imbuements' times only while the tracker is shown; the frames count them down in between.
TEST_F(SidebarWidgetsManagerTest, TheImbuementTrackerSwitchesTheServersReportsAndCountsDownWithTheFrames)
{
    // Collects the flag of each tracking message in sending order; opening must send true and
    // closing false.
    std::vector<bool> tracked;
    QObject::connect(session->imbuing.get(), &imbuing::TImbuingProtocolMessageHandler::sendTrackImbuementsMessage,
        [&](const auto& message) { tracked.push_back(message.tracked()); });
    toggle(EWidgetType::IMBUEMENT_TRACKER);
    auto* tracker
        = qobject_cast<TImbuementTrackerWidgetController*>(manager.openWidget(EWidgetType::IMBUEMENT_TRACKER));
    ASSERT_NE(tracker, nullptr);
    imbuing::TImbuedObjectInformation sword;
    // The 5000 is the slot's remaining time in milliseconds, which the frames below count down.
    sword.imbuementSlots.push_back({ true, QStringLiteral("ember edge"), 4, 5000, true });
    tracker->imbuedObjects().imbuedObjectsModel().setElements({ sword });
    // The first timestamp only sets the starting point, and the second takes off the difference:
    // 12500 - 10000 = 2500, leaving 5000 - 2500 = 2500. Had the first been counted from zero, its
    // 10000 would already have used up the time.
    for (const int64_t now : { 10000, 12500 })
        manager.updateWithTimestamp(::shared::TMilliseconds(now));
    const QModelIndex row = tracker->imbuedObjects().imbuedObjectsModel().index(0);
    // Read through the model's role for slot 0, the way a view gets it, so the countdown is proven
    // to reach the model and not just an inner counter.
    EXPECT_EQ(row.data(TImbuedObjectsModel::slotRole(0, TImbuedObjectsModel::SlotRemainingTimeMs)).toLongLong(), 2500);

    toggle(EWidgetType::IMBUEMENT_TRACKER);
    EXPECT_EQ(manager.openWidget(EWidgetType::IMBUEMENT_TRACKER), nullptr);
    // Exactly two messages: the frames in between count down locally and send nothing.
    EXPECT_EQ(tracked, (std::vector<bool> { true, false }));
}

TEST_F(SidebarWidgetsManagerTest, TheProgramsKindsOpenWithTheirControllers)
{
    // Declared before the manager, which is handed its address and must not outlive it.
    game::TSpellInfoStorage spells;
    // A second manager with the program's table unchanged, since the fixture's own one has test
    // widgets in some of these rows. It shares the columns and has no container windows.
    TSidebarWidgetsManager programs { sidebarManager, {}, mouseMapper, nullptr, nullptr, nullptr, &spells,
        &gameWindowItem, client::sidebarWidgetKinds(), client::serverOpenedWidgetKinds() };
    programs.setGameSession(session);
    // The fixture's toggle() speaks to the other manager, so this one needs its own.
    const auto toggleKind = [&](EWidgetType kind) {
        programs.handleGameAction(
            std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(kind), noSidebarId));
    };

    toggleKind(EWidgetType::SPELL_LIST);
    auto* spellList = dynamic_cast<TSpellListWidgetController*>(programs.openWidget(EWidgetType::SPELL_LIST));
    ASSERT_NE(spellList, nullptr);
    ASSERT_NE(spellList->widgetQuickItem(), nullptr);
    // Counted on the source model: the proxy filters, so its own row count would depend on which
    // spells are known.
    EXPECT_EQ(spellList->proxy().sourceModel()->rowCount(), spells.getSpellCount()) << "the client's spells";
    spellList->proxy().setShowUnknownSpells(true);
    // The setting was changed on the proxy and is found in the session's options, so the
    // controller must have been bound to this session when it was opened.
    EXPECT_TRUE(session->sidebarOptions->spellListWidgetOptions().showUnknownSpells) << "bound to the session";

    toggleKind(EWidgetType::UNJUSTIFIED_POINTS);
    auto* points
        = dynamic_cast<TUnjustifiedPointsWidgetController*>(programs.openWidget(EWidgetType::UNJUSTIFIED_POINTS));
    ASSERT_NE(points, nullptr);
    EXPECT_NE(points->widgetQuickItem(), nullptr);

    // Given after the session but before the widget is opened, so the new controller has to
    // receive a storage the manager already holds.
    programs.setPremiumTimeStorage(premium(true));
    toggleKind(EWidgetType::XP_ANALYSER);
    auto* progress = dynamic_cast<TProgressWidgetController*>(programs.openWidget(EWidgetType::XP_ANALYSER));
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isGaugeVisible()) << "bound to the session's storage and given the premium state";

    // Passes the gate because the fixture's session starts on a regular tournament world.
    toggleKind(EWidgetType::TOURNAMENT_LEADERBOARD);
    auto* leaderboard = dynamic_cast<TTournamentLeaderboardWidgetController*>(
        programs.openWidget(EWidgetType::TOURNAMENT_LEADERBOARD));
    ASSERT_NE(leaderboard, nullptr);
    EXPECT_NE(leaderboard->widgetQuickItem(), nullptr);

    toggleKind(EWidgetType::SPELL_LIST);
    EXPECT_EQ(programs.openWidget(EWidgetType::SPELL_LIST), nullptr) << "a second toggle closes it";
}

TEST(SidebarWidgetKinds, EveryKindOnceWithAMakerExactlyWhenItsControllerExists)
{
    const TSidebarWidgetKinds kinds = client::sidebarWidgetKinds();
    // Stops here on a difference, as the loop reads both tables with the same index.
    ASSERT_EQ(kinds.size(), std::size(pendingKinds));
    for (size_t row = 0; row < kinds.size(); ++row) {
        const TSidebarWidgetKind& kind = kinds[row];
        // Names the row in a failure; without it the messages of all rows would look alike.
        SCOPED_TRACE(kind.controllerClass);
        EXPECT_EQ(kind.kind, pendingKinds[row].kind) << "rows in kind order";
        const bool built = testsupport::classHeaderExistsInSources(QString::fromLatin1(kind.controllerClass));
        // Works both ways: a maker needs its controller's header, and a controller that exists
        // needs its maker.
        EXPECT_EQ(bool(kind.create), built) << (built ? "its controller exists: the row needs its maker"
                                                      : "pending until issue " + std::string(pendingKinds[row].issue));
        // The layout is stored with the kind's word, so a kind without one could not be found
        // again when it is read back.
        EXPECT_TRUE(config::widgetTypeNames.text(kind.kind).has_value()) << "every kind here is stored by its word";
    }
}

} // namespace

#include "TSidebarWidgetsManagerTest.moc"
