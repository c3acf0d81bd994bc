// The owner of the open battle lists: ids and the limit of 20, the primary and the party list, the
// premium rule, closing, the cleanup after the login's ramp-up and the rows they all share.
#include "gamewindow/sidebar/TBattleListControllerStorage.h"

#include "config/TSidebarOptions.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "input/TGameActionMakeBattleListPrimary.h"
#include "input/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionToggleWidget.h"
#include "worldmap/actions/TBattleListRenderProvider.h"

#include "BattleListTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using config::EWidgetType;
using config::TBattleListSettings;
using sidebartest::TBattleListFixtureBase;

namespace {

// While one of these two lists is closed, its options rest under a parking key instead of a list
// id. Opening the list moves them to the id it gets, and closing moves them back.
constexpr TBattleListID primaryParking = config::TSidebarOptions::primaryBattleListInstance;
constexpr TBattleListID partyParking = config::TSidebarOptions::partyViewBattleListInstance;

class BattleListStorageTest : public ::testing::Test, public TBattleListFixtureBase {
protected:
    // By the time this body runs, the spies below are already connected, so whatever the two
    // setters emit is counted too.
    BattleListStorageTest()
    {
        storage.setGameSession(session);
        storage.setPremiumTimeStorage(premiumStorage);
    }

    config::TSidebarOptions& options() { return *session->sidebarOptions; }

    void handle(std::shared_ptr<input::IGameAction> action) { storage.handleGameAction(std::move(action)); }
    // The first argument is the widget kind: 1 toggles the primary list and 2 the party list. The
    // same numbers come back in widgetVisible and widgetHidden.
    void togglePrimary() { handle(std::make_shared<input::TGameActionToggleWidget>(1, 255)); }
    void toggleParty() { handle(std::make_shared<input::TGameActionToggleWidget>(2, 255)); }
    void openSecondary(TBattleListID id)
    {
        handle(std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(255, id));
    }

    std::vector<TBattleListID> openIds() const
    {
        std::vector<TBattleListID> ids;
        for (const auto& entry : storage.battleLists())
            ids.push_back(entry.first);
        return ids;
    }

    // The texts of the status lines published so far.
    QStringList statusLines() const { return sidebartest::statusLineTexts(published); }

    // Declared before the constructor body needs it. Each test starts with premium, and the one
    // about the premium rule switches it off through this pointer.
    std::shared_ptr<game::TPremiumTimeStorage> premiumStorage = premium(true);
    // A tall right-hand column, so that every list fits into column 0.
    QQuickItem* placeholder(qreal height)
    {
        auto* item = new QQuickItem(window.contentItem());
        item->setHeight(height);
        return item;
    }

    // Has to stand before storage, whose initialiser takes it. Members are destroyed in reverse
    // order, so storage goes before the fixture drops its hold on the manager.
    std::shared_ptr<TSidebarManager> sidebarManager = std::make_shared<TSidebarManager>(
        &engine, placeholder(10000), placeholder(0), placeholder(10000), placeholder(0));
    TBattleListControllerStorage storage { sidebarManager, mouseMapper, window.contentItem() };
    // The spies connect to storage when they are constructed, so they must follow it in the
    // declaration order.
    QSignalSpy published { &storage, &TBattleListControllerStorage::publishGameAction };
    QSignalSpy visible { &storage, &TBattleListControllerStorage::widgetVisible };
    QSignalSpy hidden { &storage, &TBattleListControllerStorage::widgetHidden };
};

TEST_F(BattleListStorageTest, TwentyListsAtMostAndTheLastFreeIdGoesToTheTwentieth)
{
    // Ids 0 to 18 without 11 make 18 lists, and 19 makes the nineteenth. The only id left is the
    // gap at 11, which the request for 255 must find.
    for (TBattleListID id = 0; id < 19; ++id)
        if (id != 11)
            openSecondary(id);
    openSecondary(19);
    ASSERT_EQ(storage.battleLists().size(), 19U);
    openSecondary(255);
    EXPECT_EQ(storage.battleLists().count(11), 1U);
    ASSERT_EQ(storage.battleLists().size(), 20U);

    // Copied by value, so that the comparison below shows that the three refused requests neither
    // added, moved nor removed a record.
    const auto storedBefore = options().battleListsOptions();
    togglePrimary();
    openSecondary(255);
    toggleParty();
    // The lines come in the order of the requests. Primary and secondary share one text, while the
    // party list has its own. Premium is on here, so the limit alone is the reason for refusal.
    EXPECT_EQ(statusLines(),
        QStringList({ "battlelist_can_not_open_more #f0f0f0", "battlelist_can_not_open_more #f0f0f0",
            "battlelist_party_can_not_open_more #f0f0f0" }));
    EXPECT_EQ(storage.battleLists().size(), 20U);
    EXPECT_EQ(options().battleListsOptions(), storedBefore);
    EXPECT_EQ(storage.primaryBattleList(), nullptr);
}

TEST_F(BattleListStorageTest, RequestedIdsOutsideTheFreeRangeGiveTheLowestFreeOne)
{
    struct Case {
        TBattleListID requested;
        TBattleListID expected;
        bool primary;
    };
    // The cases build on each other and their order matters: 7 is taken and gives 1, 25 is out of
    // range and gives 2, 255 gives 3, 254 gives 4 as the primary list, and 12 is free and is
    // granted as asked.
    openSecondary(0);
    openSecondary(7);
    for (const Case& c : { Case { 7, 1, false }, Case { 25, 2, false }, Case { 255, 3, false },
             Case { 254, 4, true }, Case { 12, 12, false } }) {
        openSecondary(c.requested);
        // Checked with ASSERT because at() on the next line would throw for an id that is not
        // open.
        ASSERT_EQ(storage.battleLists().count(c.expected), 1U) << int(c.requested);
        EXPECT_EQ(storage.battleLists().at(c.expected)->isPrimary(), c.primary) << int(c.requested);
    }
    EXPECT_EQ(storage.primaryBattleList(), storage.battleLists().at(4).get());
    EXPECT_EQ(openIds(), std::vector<TBattleListID>({ 0, 1, 2, 3, 4, 7, 12 }));
}

TEST_F(BattleListStorageTest, ThePrimaryListToggledTwiceKeepsItsOptionsParked)
{
    // A closed primary list already has a parked record in the fixture's options; at() relies on
    // that.
    TBattleListSettings parked = options().battleListsOptions().at(primaryParking);
    parked.name = QStringLiteral("Hunt");
    parked.filters = { 6 };
    parked.sortOrder = { 4, 0 };
    options().setBattleListOptions(primaryParking, parked);
    // Takes id 0, so the primary list has to open as 1. This shows that its id is simply the
    // lowest free one and not tied to its role.
    openSecondary(0);

    togglePrimary();
    auto* primary = storage.primaryBattleList();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->battleListId(), 1);
    EXPECT_EQ(primary->name(), "Hunt");
    EXPECT_EQ(primary->proxy().options().filters, std::vector<int>({ 6 }));
    EXPECT_EQ(primary->proxy().options().sortOrder, std::vector<int>({ 4, 0 }));
    // The record was moved, not copied: while the list is open, nothing stays under the parking
    // key.
    EXPECT_EQ(options().battleListsOptions().count(primaryParking), 0U);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_EQ(visible.at(0).at(0).value<EWidgetType>(), EWidgetType::BATTLE_LIST);
    ASSERT_NE(primary->widgetQuickItem(), nullptr);
    // A parent item shows that the widget was really placed in the window and not just created.
    EXPECT_NE(primary->widgetQuickItem()->parentItem(), nullptr);

    togglePrimary();
    // The list goes on the next turn of the event loop, after its own close.
    EXPECT_EQ(storage.battleLists().size(), 2U);
    // Runs the deferred removal. Without it the list would still be in the map, as the size of 2
    // above shows.
    QCoreApplication::processEvents();
    EXPECT_EQ(openIds(), std::vector<TBattleListID>({ 0 }));
    EXPECT_EQ(storage.primaryBattleList(), nullptr);
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_EQ(hidden.at(0).at(0).value<EWidgetType>(), EWidgetType::BATTLE_LIST);
    // Closing takes the record from id 1 back to the parking key, so the name set at the start
    // survives a full open and close.
    EXPECT_EQ(options().battleListsOptions().at(primaryParking).name, "Hunt");
    EXPECT_EQ(options().battleListsOptions().count(1), 0U);
}

TEST_F(BattleListStorageTest, WithoutPremiumOnlyThePrimaryListOpens)
{
    premiumStorage->setPremiumData(false, 0);
    openSecondary(255);
    toggleParty();
    EXPECT_TRUE(storage.battleLists().empty());
    EXPECT_EQ(statusLines(),
        QStringList({ "battlelist_need_premium #1872c3", "battlelist_need_premium #1872c3" }));
    // The refused party list keeps its options parked; the refused secondary one leaves none.
    EXPECT_TRUE(options().battleListsOptions().at(partyParking).isPartyView);
    EXPECT_EQ(options().battleListsOptions().count(0), 0U);
    EXPECT_EQ(visible.count(), 0);

    // The primary list is exempt from the premium rule. It gets id 0, so the two refused requests
    // used up no id.
    togglePrimary();
    ASSERT_NE(storage.primaryBattleList(), nullptr);
    EXPECT_EQ(openIds(), std::vector<TBattleListID>({ 0 }));
}

TEST_F(BattleListStorageTest, ThePartyListOpensWithPremiumAndIsAnnouncedAsKindTwo)
{
    toggleParty();
    ASSERT_NE(storage.partyBattleList(), nullptr);
    EXPECT_TRUE(storage.partyBattleList()->isPartyView());
    ASSERT_EQ(visible.count(), 1);
    EXPECT_EQ(static_cast<int>(visible.at(0).at(0).value<EWidgetType>()), 2);
    toggleParty();
    QCoreApplication::processEvents();
    EXPECT_EQ(storage.partyBattleList(), nullptr);
    EXPECT_TRUE(options().battleListsOptions().at(partyParking).isPartyView);
}

TEST_F(BattleListStorageTest, AListOpenedDuringPlayOpensMaximisedOneOfTheRestoreKeepsItsState)
{
    TBattleListSettings minimised;
    minimised.contentMaximized = false;
    // Both records are minimised alike, so the ramp-up flag is the only thing that can make the
    // two lists differ.
    options().setBattleListOptions(3, minimised);
    options().setBattleListOptions(4, minimised);
    session->rampUpFinished = false;
    openSecondary(3);
    EXPECT_FALSE(storage.battleLists().at(3)->isMaximized());
    session->rampUpFinished = true;
    openSecondary(4);
    EXPECT_TRUE(storage.battleLists().at(4)->isMaximized());
}

TEST_F(BattleListStorageTest, TheRampUpDropsTheRecordsOfListsNotReopened)
{
    options().setBattleListOptions(2, TBattleListSettings());
    options().setBattleListOptions(6, TBattleListSettings());
    options().setBattleListOptions(9, TBattleListSettings());
    session->rampUpFinished = false;
    openSecondary(6);
    // The signal starts the cleanup. By then list 6 is open, so its record stays, while 2 and 9
    // were not reopened and go.
    emit session->loginRampUpFinished();
    std::vector<TBattleListID> kept;
    for (const auto& entry : options().battleListsOptions())
        kept.push_back(entry.first);
    // Both parking records survive although neither list is open; dropping them would lose the
    // options of a closed primary or party list. The comparison also relies on the records being
    // walked in ascending key order.
    EXPECT_EQ(kept, std::vector<TBattleListID>({ 6, partyParking, primaryParking }));
}

TEST_F(BattleListStorageTest, ASecondaryListClosedByThePlayerLeavesNoRecord)
{
    QSignalSpy removed(&storage, &TBattleListControllerStorage::battleListRemovedFromStorage);
    openSecondary(255);
    storage.battleLists().at(0)->onCloseClicked();
    QCoreApplication::processEvents();
    EXPECT_TRUE(storage.battleLists().empty());
    // Unlike the primary and party lists, a secondary list has no parking key, so its options end
    // with it.
    EXPECT_EQ(options().battleListsOptions().count(0), 0U);
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(BattleListStorageTest, MakingASecondaryListPrimaryHidesThenShowsThePrimaryList)
{
    togglePrimary();
    openSecondary(255);
    // Ids follow the order of opening: 0 for the primary list, 1 for the secondary. Both lists
    // stay open through the swap, so the raw pointers remain valid.
    auto* oldPrimary = storage.battleLists().at(0).get();
    auto* secondary = storage.battleLists().at(1).get();
    QSignalSpy iconChanged(secondary, &TBattleListController::optionsChanged);
    QStringList order;
    // Both signals write into one list because two separate spies could not show which came first.
    // Connecting after the lists are open keeps their own announcements out.
    QObject::connect(&storage, &TBattleListControllerStorage::widgetHidden, [&](EWidgetType kind) {
        order << QStringLiteral("hidden %1").arg(static_cast<int>(kind));
    });
    QObject::connect(&storage, &TBattleListControllerStorage::widgetVisible, [&](EWidgetType kind) {
        order << QStringLiteral("visible %1").arg(static_cast<int>(kind));
    });

    handle(std::make_shared<input::TGameActionMakeBattleListPrimary>(1));
    EXPECT_EQ(order, QStringList({ "hidden 1", "visible 1" }));
    EXPECT_EQ(storage.primaryBattleList(), secondary);
    EXPECT_TRUE(secondary->isPrimary());
    EXPECT_FALSE(oldPrimary->isPrimary());
    EXPECT_GE(iconChanged.count(), 1);
    EXPECT_EQ(storage.battleLists().size(), 2U);

    // An id that is not open changes nothing at all.
    order.clear();
    const auto storedBefore = options().battleListsOptions();
    // 7 is a valid id with no list behind it. 254 asks for the primary list when opening, but here
    // it is looked up as an ordinary id and matches nothing.
    for (TBattleListID id : { 7, 254 })
        handle(std::make_shared<input::TGameActionMakeBattleListPrimary>(id));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(storage.primaryBattleList(), secondary);
    EXPECT_EQ(options().battleListsOptions(), storedBefore);
}

TEST_F(BattleListStorageTest, ANewSessionClosesEveryListAfterSavingIt)
{
    togglePrimary();
    openSecondary(255);
    auto* secondary = storage.battleLists().at(1).get();
    // Changes the state after opening, so the saved record can show it only if it is written when
    // the session goes.
    secondary->minimize();
    storage.setGameSession(nullptr);
    // No event loop turn is needed here: a session change removes the lists at once, unlike a
    // close by toggle or click.
    EXPECT_TRUE(storage.battleLists().empty());
    EXPECT_EQ(storage.primaryBattleList(), nullptr);
    // Two lists closed but one signal came: the primary list is announced, the secondary is not.
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_FALSE(options().battleListsOptions().at(1).contentMaximized);

    // Without a session the shared rows empty on the next frame.
    quarn::creatures::TBattleListDrawCommand row;
    row.creatureId = 5;
    storage.model().updateDrawCommands({ row });
    EXPECT_EQ(storage.model().rowCount(), 1);
    storage.triggerUpdate();
    EXPECT_EQ(storage.model().rowCount(), 0);
}

// Rows of one creature, and how often the rows were built.
class TCountingRowsProvider : public creatures::TBattleListRenderProvider {
public:
    // The base class can do with four null pointers here because the override below uses none of
    // them.
    TCountingRowsProvider()
        : TBattleListRenderProvider(nullptr, nullptr, nullptr, nullptr)
    {
    }
    std::vector<creatures::TBattleListDrawCommand> getBattleListRows() override
    {
        ++builds;
        creatures::TBattleListDrawCommand row;
        row.creatureId = 9;
        return { row };
    }
    int builds = 0;
};

class TRowsSession : public sidebartest::TBattleListTestSession {
public:
    // Hands out the same provider on each call, so the test can read the build count from the
    // object the storage uses.
    std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override
    {
        return rows;
    }
    std::shared_ptr<TCountingRowsProvider> rows = std::make_shared<TCountingRowsProvider>();
};

TEST_F(BattleListStorageTest, TheFrameBuildsNoRowsWhileNoListIsOpen)
{
    const auto rowsSession = std::make_shared<TRowsSession>();
    storage.setGameSession(rowsSession);
    for (int frame = 0; frame < 3; ++frame)
        storage.triggerUpdate();
    EXPECT_EQ(rowsSession->rows->builds, 0);
    EXPECT_EQ(storage.model().rowCount(), 0);

    togglePrimary();
    storage.triggerUpdate();
    // Exactly one build for one frame with an open list; opening the list did not build rows by
    // itself.
    EXPECT_EQ(rowsSession->rows->builds, 1);
    EXPECT_EQ(storage.model().rowCount(), 1);

    // Closed again: the rows go at the next frame and are not built any more.
    togglePrimary();
    // The removal has to be finished before the next frame, or the list would still count as open.
    QCoreApplication::processEvents();
    ASSERT_TRUE(storage.battleLists().empty());
    // The first frame empties the model and the second shows that it stays empty. The build count
    // remains 1 through both.
    storage.triggerUpdate();
    storage.triggerUpdate();
    EXPECT_EQ(rowsSession->rows->builds, 1);
    EXPECT_EQ(storage.model().rowCount(), 0);
}

} // namespace
