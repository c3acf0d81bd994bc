// The supply stash and the loot containers dialogs with their real QML: the stash's category and trader filters,
// what it shows and in which order, unknown types, closing, filter indices past their lists; the loot categories
// and their premium locks, picking a container, the two lists, removing a type from one and what a list without rows
// says.
#include "gamewindow/containers/TManageLootContainerDialogController.h"
#include "gamewindow/containers/TStashDialogController.h"

#include "../DialogTestSupport.h"
#include "../sidebar/BattleListTestSupport.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "container/TQMLItemSlotData.h"
#include "container/TStashStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "game/TPlayerData.h"
#include "game/TTraderStorage.h"
#include "gamewindow/records/MarketCategories.h"
#include "input/TGameActionSelectLootContainer.h"
#include "input/TGameActionSetLootContainerFallback.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/TQuickLootStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace quarn::gamewindow::tests {
namespace {

using appearances::EObjectCategory;

// Drives two dialog controllers with in-memory storages and a real QML engine. A test changes a
// storage or calls the controller, then reads back the controller's lists, the signals it emitted
// and the actions it published. The stash tests hand over the session first and fill the stash
// later, so they also prove that the dialog follows changes. The loot tests start with both loot
// lists filled and share one session, whose storages are the same objects the dialog works on.
// Item types come from a small fixed table, and the expected orders and filter results rest on its
// names, categories and ids.
constexpr uint16_t ironNailsId = 6101; // tools
constexpr uint16_t fernFrondId = 6102; // creature products, bought by Tamoril
constexpr uint16_t duskPearlId = 6103; // valuables
constexpr uint16_t glassBeadId = 6104; // valuables, same name as the pearl's twin below
constexpr uint16_t glassBeadTwinId = 6105; // valuables, shown as the bead
constexpr uint16_t knapsackId = 6106; // a container
constexpr uint16_t boarCarcassId = 6107; // a corpse that holds objects
constexpr uint16_t unknownId = 6199; // no appearance holds it

// Object types held in a map: the test names exactly the types it needs.
class TFixedAppearances : public appearances::TAppearancesManager {
public:
    TFixedAppearances()
    {
        add(ironNailsId, "Iron Nails", EObjectCategory::CATEGORY_TOOLS);
        // The one name in lower case. An order that heeds letter case would put it behind "Iron
        // Nails", so the expected lists that begin with this type prove the order ignores case.
        add(fernFrondId, "fern frond", EObjectCategory::CATEGORY_CREATURE_PRODUCTS);
        add(duskPearlId, "Dusk Pearl", EObjectCategory::CATEGORY_VALUABLES);
        add(glassBeadId, "Glass Bead", EObjectCategory::CATEGORY_VALUABLES);
        // Shares its name with the bead, so only the type id can order the two. Its picture is the
        // bead's, which makes displayTypeID() differ from typeID() for this type.
        add(glassBeadTwinId, "Glass Bead", EObjectCategory::CATEGORY_VALUABLES, glassBeadId);
        add(knapsackId, "Knapsack", EObjectCategory::CATEGORY_CONTAINERS).container = true;
        // Container and corpse at once, so refusing it as a loot container can only come from the
        // corpse flag. The reference stays valid while more types are added, because a std::map
        // does not move its entries.
        auto& carcass = add(boarCarcassId, "Boar Carcass", EObjectCategory::CATEGORY_OTHERS);
        carcass.container = true;
        carcass.corpse = true;
    }

    // Answers by id alone and ignores the kind. An id outside the table throws, so a dialog that
    // asks for an unknown type without checking hasAppearanceType() first makes the test fail. The
    // returned reference points into the map, which does not change after construction.
    const appearances::TAppearanceType& getAppearanceType(appearances::EAppearanceKind, uint16_t id) const override
    {
        const auto found = m_types.find(id);
        if (found == m_types.end())
            throw std::invalid_argument("unknown type");
        return found->second;
    }
    bool hasAppearanceType(appearances::EAppearanceKind, uint16_t id) const override { return m_types.count(id) > 0; }
    std::vector<appearances::TAppearanceType> getNpcTradeAppearanceTypes() const override { return {}; }

private:
    // Creates the entry, or overwrites the one already there when an id is added twice. Name and
    // category are also written to the market properties, which the category filter and the
    // show-as picture need. A showAs of 0 means the type is shown as itself.
    appearances::TAppearanceType& add(uint16_t id, const QString& name, EObjectCategory category, uint16_t showAs = 0)
    {
        appearances::TAppearanceType& type = m_types[id];
        type.id = id;
        type.name = name;
        type.cumulative = true;
        type.cyclopediaTypeId = id;
        type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
        auto market = std::make_shared<appearances::TAppearanceMarketProperties>();
        market->name = name;
        market->category = category;
        market->showAsObjectId = showAs;
        type.marketProperties = market;
        return type;
    }

    std::map<uint16_t, appearances::TAppearanceType> m_types;
};

// Knows a single purchase: Tamoril buys the fern frond. Any other name gets an empty set, which
// lets a test tell "this trader buys nothing" apart from "no trader filter".
class TFixedTraders : public game::TTraderStorage {
public:
    // Compares the bare name. The prefix "bought_by " belongs to the text of the filter entry and
    // must be gone before the name gets here.
    std::set<uint16_t> getObjectTypesBoughtBy(const QString& traderName) const override
    {
        return traderName == "Tamoril" ? std::set<uint16_t> { fernFrondId } : std::set<uint16_t> {};
    }
};

// Returns the same storage object at each call, so what a test writes to the public member is what
// the dialog reads.
class TStashTestSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<container::TStashStorage> getStashStorage() const override { return stash; }

    std::shared_ptr<container::TStashStorage> stash = std::make_shared<container::TStashStorage>();
};

// The engine, the window and the mouse mapper are inherited. Bases are constructed before members,
// so all three exist when the dialog member is built from them.
class StashDialogTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    StashDialogTest()
    {
        // One signal can carry several errors. Adding errors.size() counts errors, not emissions.
        QObject::connect(
            &engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) { warnings += errors.size(); });
        dialog.setGameSession(stashSession);
    }

    // Replaces the whole content of the stash. The amounts run from 10 upwards in the order of the
    // arguments: stow({ a, b, c }) stores 10, 11 and 12, so a test can tell by the amount which
    // entry it is looking at.
    void stow(std::initializer_list<uint16_t> ids)
    {
        container::TObjectCounts counts;
        uint32_t count = 10;
        for (const uint16_t id : ids)
            counts[{ id, 0 }] = count++;
        stashSession->stash->setObjectCounts(counts);
    }

    // Keeps the dialog's order, so comparing with a vector checks the sorting as well as the
    // filtering. The cast relies on the stash content holding nothing but item slots.
    std::vector<int> shownTypes() const
    {
        std::vector<int> ids;
        for (const QObject* slot : dialog.stashContent())
            ids.push_back(static_cast<const container::TQMLItemSlotData*>(slot)->typeID());
        return ids;
    }

    int warnings = 0;
    std::shared_ptr<TStashTestSession> stashSession = std::make_shared<TStashTestSession>();
    // Declared last, so it is destroyed first, while the session and the inherited engine and
    // window still exist.
    TStashDialogController dialog { mouseMapper, std::make_shared<TFixedAppearances>(),
        std::make_shared<TFixedTraders>(), std::make_shared<config::TClientOptions>(), &engine, window.contentItem() };
};

// Three types of three different categories give four entries, the first being the one for all.
// Categories come from what is stowed, so they can vanish while one of them is chosen.
TEST_F(StashDialogTest, CategoriesFollowTheStashAndFallBackToAll)
{
    // Read before showDialog(): the filter model exists without the QML item.
    EXPECT_EQ(dialog.categoryFilterModel(), QStringList { "show market_category_all" }) << "empty stash";
    stow({ ironNailsId, fernFrondId, duskPearlId });
    dialog.showDialog();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(warnings, 0);
    const QStringList categories = dialog.categoryFilterModel();
    ASSERT_EQ(categories.size(), 4);
    EXPECT_EQ(categories.front(), "show market_category_all");
    // Sorts a copy and compares it with the original, which checks the order without fixing the
    // category names in the test.
    QStringList rest = categories.mid(1);
    std::sort(rest.begin(), rest.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(categories.mid(1), rest) << "by name after the entry of all";

    // The position depends on how the names sort, so the entry is looked up by its text. indexOf()
    // gives -1 for a text not found and 0 would be the entry for all, hence the check for more
    // than 0.
    const int valuables = categories.indexOf(
        QStringLiteral("show %1").arg(marketCategoryTextId(static_cast<int>(EObjectCategory::CATEGORY_VALUABLES))));
    ASSERT_GT(valuables, 0);
    dialog.setCategoryFilterIndex(valuables);
    EXPECT_EQ(shownTypes(), std::vector<int> { duskPearlId });

    // Without the pearl the valuables entry goes. The filter then returns to entry 0 and does not
    // slide to whichever category now has the old index, so both remaining types show.
    stow({ ironNailsId, fernFrondId });
    EXPECT_EQ(dialog.categoryFilterIndex(), 0) << "the chosen category is gone";
    EXPECT_EQ(shownTypes(), (std::vector<int> { fernFrondId, ironNailsId }));
}

// The trader list is read before anything is stowed: unlike the categories it does not depend on
// the stash. One entry for no filter and three traders make four.
TEST_F(StashDialogTest, TradersAreOrderedAndFilterByWhatTheyBuy)
{
    const QStringList traders = dialog.traderFilterModel();
    ASSERT_EQ(traders.size(), 4);
    EXPECT_EQ(traders.front(), "stash_no_trader_filter");
    EXPECT_EQ(traders.mid(1), (QStringList { "bought_by Talila", "bought_by Tamoril", "bought_by Valindara" }));
    stow({ ironNailsId, fernFrondId, duskPearlId });
    dialog.setTraderFilterIndex(traders.indexOf("bought_by Tamoril"));
    EXPECT_EQ(shownTypes(), std::vector<int> { fernFrondId });
    // Talila buys nothing in TFixedTraders. An empty set of bought types must hide all stowed
    // types and not count as "no filter".
    dialog.setTraderFilterIndex(traders.indexOf("bought_by Talila"));
    EXPECT_TRUE(shownTypes().empty());
}

// With three categories stowed both lists have four entries, so 4 is the first index past the end
// of either. The index -1 lies before the start.
TEST_F(StashDialogTest, AFilterIndexOutsideItsListFiltersNothing)
{
    stow({ ironNailsId, fernFrondId, duskPearlId });
    const auto everything = shownTypes();
    ASSERT_EQ(everything.size(), 3u);
    for (const int index : { 4, 99, -1 }) {
        SCOPED_TRACE(index);
        dialog.setTraderFilterIndex(index);
        EXPECT_EQ(shownTypes(), everything);
        dialog.setCategoryFilterIndex(index);
        EXPECT_EQ(shownTypes(), everything);
        // Both filters return to 0, so the next index starts from an unfiltered list and is tested
        // on one filter at a time.
        dialog.setTraderFilterIndex(0);
        dialog.setCategoryFilterIndex(0);
    }
}

// Five types go in and four come out, since the unknown one has no name to show. Lower-cased, the
// rest sort as fern frond, glass bead (6104), glass bead (6105), iron nails.
TEST_F(StashDialogTest, UnknownTypesAreLeftOutAndNamesOrderTheRest)
{
    stow({ unknownId, glassBeadTwinId, ironNailsId, glassBeadId, fernFrondId });
    EXPECT_NO_THROW(dialog.showDialog());
    EXPECT_EQ(shownTypes(), (std::vector<int> { fernFrondId, glassBeadId, glassBeadTwinId, ironNailsId }))
        << "case-insensitive names, equal names by type id";
    // Position 2 is the twin, as the order just checked shows.
    const auto* twin = static_cast<const container::TQMLItemSlotData*>(dialog.stashContent().at(2));
    EXPECT_EQ(twin->displayTypeID(), glassBeadId) << "the show-as picture";
    // The twin was the second argument of stow(), so it got 11. The unknown type before it took 10
    // even though it is not shown.
    EXPECT_EQ(twin->count(), 11u);
    dialog.setNameFilter("BEAD");
    EXPECT_EQ(shownTypes(), (std::vector<int> { glassBeadId, glassBeadTwinId }));
}

// Action 274 leaves the dialog open and 275 closes it. Closing also empties the storage itself,
// not just the view, which is why the second half has to stow again before it shows the dialog.
TEST_F(StashDialogTest, ClosingEmptiesTheStashUntilTheServerSendsItAgain)
{
    stow({ ironNailsId, duskPearlId });
    dialog.showDialog();
    QSignalSpy published(&dialog, &TStashDialogController::publishGameAction);
    QSignalSpy closed(&dialog, &TStashDialogController::dialogClosed);
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(274));
    EXPECT_EQ(closed.count(), 0) << "only a trade via the market closes";
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(275));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(stashSession->stash->getObjectCounts().empty());
    EXPECT_TRUE(dialog.stashContent().empty());

    stow({ ironNailsId });
    dialog.showDialog();
    dialog.requestOpenManageQuickLootDialog();
    EXPECT_EQ(closed.count(), 2);
    // The spy has been listening since before both simple actions, so a count of 1 also proves
    // that neither of them made the dialog publish anything.
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>()->getType(), 254);
}

// 0xFFFF is a marker and a value at once: freeSlots() still returns it as it is, and
// hasUnlimitedSize() tells the caller not to read it as a number of slots.
TEST_F(StashDialogTest, FreeSlotsFollowTheStorage)
{
    QSignalSpy changed(&dialog, &TStashDialogController::freeSlotsChanged);
    for (const auto& [remaining, unlimited] :
        std::vector<std::pair<uint16_t, bool>> { { 17, false }, { 0xFFFF, true } }) {
        stashSession->stash->setRemainingDepotStashSlots(remaining);
        EXPECT_EQ(dialog.freeSlots(), remaining);
        EXPECT_EQ(dialog.hasUnlimitedSize(), unlimited);
    }
    // Counted before the session is taken away, so a signal sent on detaching cannot blur the
    // count of one per change of the storage.
    EXPECT_EQ(changed.count(), 2);
    dialog.setGameSession(nullptr);
    EXPECT_EQ(dialog.freeSlots(), 0);
}

// A location of a given kind: the dialog looks only at the kind.
class TLocation : public input::IGameActionContext {
public:
    explicit TLocation(int32_t kind)
        : m_kind(kind)
    {
    }
    int32_t getKind() const override { return m_kind; }

private:
    int32_t m_kind;
};

// Keeps its storages as public members, so tests change the objects the getters return. The loot
// lists have no getter here: they are handed to the configuration manager, through which the
// dialog can get at them.
class TLootTestSession : public game::IGameSession {
public:
    // Members are built in the order of their declaration, whatever is written here. The
    // directory, the tracking and the lists are declared above the configuration and so exist when
    // it takes them. Moving the configuration above them would pass objects that are not yet
    // constructed.
    TLootTestSession()
        : configuration(std::make_shared<config::TCharacterConfigurationManager>(
            std::make_shared<shared::TQuarnFileSystemHelper>(
                QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
            nullptr, tracking, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, lists, nullptr, nullptr, nullptr,
            nullptr, nullptr))
    {
    }

    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return configuration;
    }
    std::shared_ptr<quickloot::TQuickLootStorage> getQuickLootStorage() const override { return quickLoot; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return appearances; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }

    // Deletes its folder when destroyed. As the first member it is destroyed last, after the
    // configuration that was given its path.
    QTemporaryDir directory;
    std::shared_ptr<appearances::TAppearancesManager> appearances = std::make_shared<TFixedAppearances>();
    std::shared_ptr<cyclopedia::TItemTrackingStorage> tracking = std::make_shared<cyclopedia::TItemTrackingStorage>(
        std::make_shared<appearances::TAppearanceInstanceFactory>(appearances), nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lists
        = std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<config::TCharacterConfigurationManager> configuration;
    std::shared_ptr<quickloot::TQuickLootStorage> quickLoot = std::make_shared<quickloot::TQuickLootStorage>();
    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
};

class LootContainerDialogTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    // Adding a type writes to the list of the mode in force. The pearl and the nails land on the
    // blacklist, the mode a new storage starts with, and the frond lands on the whitelist. The
    // mode is then set back, so a test begins with the two blacklisted types showing.
    LootContainerDialogTest()
    {
        QObject::connect(
            &engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) { warnings += errors.size(); });
        lootSession->lists->addObjectTypeToLootList(duskPearlId);
        lootSession->lists->addObjectTypeToLootList(ironNailsId);
        lootSession->lists->setListType(quickloot::TQuickLootBlackWhitelistStorage::whitelistType);
        lootSession->lists->addObjectTypeToLootList(fernFrondId);
        lootSession->lists->setListType(quickloot::TQuickLootBlackWhitelistStorage::blacklistType);
        dialog.setGameSession(lootSession);
        dialog.setPremiumStatusProvider(premium(true));
    }

    // Reads through the proxy, so the name filter and the mode in force apply. The result is a
    // set: a test that uses it checks which types are listed, not their order.
    std::set<int> listedTypes()
    {
        QAbstractItemModel& model = dialog.listProxy();
        std::set<int> ids;
        for (int row = 0; row < model.rowCount(); ++row)
            ids.insert(model.data(model.index(row, 0), TAppearanceTypeListModel::TypeIDRole).toInt());
        return ids;
    }

    // Takes a position in the dialog's order, not a category number: position 0 is category 31 and
    // position 1 is category 30, the gold.
    TLootContainerQMLInfo& row(int index)
    {
        return *static_cast<TLootContainerQMLInfo*>(dialog.lootContainers().at(index));
    }

    // The action is the first argument of the recorded signal. The spy must hold more than index
    // entries, so tests check its count first.
    std::shared_ptr<input::IGameAction> publishedAt(const QSignalSpy& spy, int index)
    {
        return spy.at(index).at(0).value<std::shared_ptr<input::IGameAction>>();
    }

    int warnings = 0;
    std::shared_ptr<TLootTestSession> lootSession = std::make_shared<TLootTestSession>();
    TManageLootContainerDialogController dialog { &engine, window.contentItem(),
        std::make_shared<config::TClientOptions>() };
    // Checks the proxy's answers and signals against the rules for item models whenever the model
    // reports a change. Fatal ends the test program at the first breach, so the tests of this
    // fixture guard the model without further code.
    QAbstractItemModelTester tester { &dialog.listProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    // Created before the constructor's body runs, so it also records what handing over the session
    // publishes. Tests that expect a count of 0 or 2 rely on that step publishing nothing.
    QSignalSpy published { &dialog, &TManageLootContainerDialogController::publishGameAction };
};

TEST_F(LootContainerDialogTest, OnlyTheDefaultAndRetrieveRowsAreFreeAndAssignmentsFillRows)
{
    dialog.showDialog();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(warnings, 0);
    ASSERT_EQ(dialog.lootContainers().size(), 26);
    // The fixture has premium, and still 24 of the 26 rows count as locked. isLockedByPremium()
    // tells that a category needs premium, not whether the player lacks it.
    std::vector<int> unlocked;
    for (int index = 0; index < 26; ++index)
        if (!row(index).isLockedByPremium())
            unlocked.push_back(row(index).category());
    EXPECT_EQ(unlocked, (std::vector<int> { 31, 27 }));

    // The spies are tied to the row object that exists now. Counting one signal on each afterwards
    // shows that an assignment updates the row in place.
    QSignalSpy typeChanged(&row(1), &TLootContainerQMLInfo::appearanceTypeIDChanged);
    QSignalSpy setChanged(&row(1), &TLootContainerQMLInfo::isLootContainerSetChanged);
    // Two assignments go in, but the quarn coins have no row in this dialog. Only the gold's row
    // may change, which the loop below checks against the other 25.
    lootSession->quickLoot->setLootContainers(
        { { EObjectCategory::CATEGORY_GOLD, knapsackId }, { EObjectCategory::CATEGORY_QUARN_COINS, knapsackId } });
    EXPECT_EQ(row(1).category(), 30);
    EXPECT_EQ(row(1).appearanceTypeID(), knapsackId);
    EXPECT_TRUE(row(1).isLootContainerSet());
    EXPECT_EQ(typeChanged.count(), 1);
    EXPECT_EQ(setChanged.count(), 1);
    for (int index = 0; index < 26; ++index) {
        if (index != 1) {
            EXPECT_FALSE(row(index).isLootContainerSet()) << "a category without row is ignored";
        }
    }

    // Each click becomes one published action: 256 for clearing, then 257 for opening.
    row(1).onClearClicked();
    row(1).onOpenClicked();
    ASSERT_EQ(published.count(), 2);
    EXPECT_EQ(publishedAt(published, 0)->getType(), 256);
    EXPECT_EQ(publishedAt(published, 1)->getType(), 257);
}

// The dialog's 26 categories do not fit its list: a scroll bar shows, and a click low on it brings the later ones into
// view.
TEST_F(LootContainerDialogTest, TheCategoriesShowAScrollBarThatScrollsThem)
{
    // Visibility, layout and mouse clicks need a window that is really shown, so the test waits
    // for its exposure before it opens the dialog.
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dialog.showDialog();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    QCoreApplication::processEvents();
    // value(0) gives null when nothing is found, so a renamed item ends in the assertion below and
    // not in a crash.
    QQuickItem* rows = dialogtest::findItems(dialog.getQmlItem(), QStringLiteral("lootContainerRows")).value(0);
    ASSERT_NE(rows, nullptr);
    QQuickItem* bar = dialogtest::findItems(rows, QStringLiteral("lootContainerScrollBar")).value(0);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->width(), 0);
    // The list starts at its top, so a later position above 0 can only come from the click.
    EXPECT_EQ(rows->property("contentY").toReal(), 0);
    // Clicks in the middle of the bar's width, 3 pixels above its lower end. mouseClick() takes
    // window coordinates, hence the mapping from the bar to the scene.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
        bar->mapToScene(QPointF(bar->width() / 2, bar->height() - 3)).toPoint());
    // Polls with the event loop running, since the list need not have moved by the time the click
    // returns.
    EXPECT_TRUE(testsupport::waitUntil([&] { return rows->property("contentY").toReal() > 0; }))
        << "the later categories come into view";
}

// Picking takes two steps: the dialog hides and publishes action 77, then the selected target
// comes back as an action with a location and a type. Both must pass, the location's kind and the
// type.
TEST_F(LootContainerDialogTest, APickedCorpseOrMapObjectIsRefused)
{
    dialog.showDialog();
    struct TCase {
        const char* name;
        int32_t locationKind;
        uint16_t typeId;
        bool accepted;
    };
    // The refused cases differ from an accepted one in a single point. The corpse lies where the
    // second container does, the map case uses the same knapsack, and the last two keep the
    // inventory but change the type.
    for (const TCase& c :
        std::vector<TCase> { { "carried container", input::GAME_ACTION_CONTEXT_INVENTORY, knapsackId, true },
            { "container in a container", input::GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT, knapsackId, true },
            { "corpse", input::GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT, boarCarcassId, false },
            { "on the map", input::GAME_ACTION_CONTEXT_WORLD_MAP, knapsackId, false },
            { "no container", input::GAME_ACTION_CONTEXT_INVENTORY, duskPearlId, false },
            { "unknown type", input::GAME_ACTION_CONTEXT_INVENTORY, unknownId, false } }) {
        SCOPED_TRACE(c.name);
        // Starts the count afresh, so in each round entry 0 is the request to pick and entry 1, if
        // there is one, the selection.
        published.clear();
        row(1).onSelectClicked();
        EXPECT_TRUE(dialog.isPickingContainer());
        EXPECT_FALSE(dialog.getQmlItem()->isVisible()) << "hidden while the player picks";
        ASSERT_EQ(published.count(), 1);
        EXPECT_EQ(publishedAt(published, 0)->getType(), 77);
        dialog.handleGameAction(
            std::make_shared<input::TGameActionTargetSelected>(std::make_shared<TLocation>(c.locationKind),
                std::make_shared<input::TObjectApperanceTypeGameActionContext>(c.typeId)));
        // The error box has a QML item exactly when the pick was refused.
        EXPECT_EQ(dialog.invalidContainerDialog().getQmlItem() != nullptr, !c.accepted);
        if (c.accepted) {
            ASSERT_EQ(published.count(), 2);
            const auto select
                = std::dynamic_pointer_cast<input::TGameActionSelectLootContainer>(publishedAt(published, 1));
            ASSERT_NE(select, nullptr);
            // The category is that of the row whose button was clicked, so the dialog has to
            // remember it while the player picks.
            EXPECT_EQ(select->getCategory(), 30);
            dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(79));
        } else {
            // Still only the request to pick: a refused target sends nothing on. Confirming the
            // box then ends the picking, as action 79 does after an accepted one.
            EXPECT_EQ(published.count(), 1);
            dialog.invalidContainerDialog().onDialogButtonClicked(
                static_cast<int>(TMessageDialogButton::EMessageDialogButtonIdentifier::OK), false);
        }
        EXPECT_FALSE(dialog.isPickingContainer());
        EXPECT_TRUE(dialog.getQmlItem()->isVisible()) << "shown again";
    }
}

// Each mode has its own list, filled by the fixture: pearl and nails on the blacklist, frond on
// the whitelist. Asking for the mode already in force changes nothing and sends no signal.
TEST_F(LootContainerDialogTest, SwitchingTheModeRefillsTheList)
{
    EXPECT_EQ(listedTypes(), (std::set<int> { duskPearlId, ironNailsId }));
    QSignalSpy changed(&dialog, &TManageLootContainerDialogController::lootBlackWhitelistChanged);
    dialog.requestLootBlackWhitelistSwitch(quickloot::TQuickLootBlackWhitelistStorage::blacklistType);
    EXPECT_EQ(changed.count(), 0) << "the mode in force";
    dialog.requestLootBlackWhitelistSwitch(quickloot::TQuickLootBlackWhitelistStorage::whitelistType);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(dialog.blackWhiteListType(), 1);
    EXPECT_EQ(listedTypes(), std::set<int> { fernFrondId });
    // Set while the whitelist shows, where it matches nothing. Back on the blacklist it still
    // applies and keeps the pearl while hiding the nails.
    dialog.setFilterString("dusk");
    dialog.requestLootBlackWhitelistSwitch(quickloot::TQuickLootBlackWhitelistStorage::blacklistType);
    EXPECT_EQ(listedTypes(), std::set<int> { duskPearlId }) << "the name filter stays";
}

// The storage's signal stands for the need to save. A second removal of the same type finds
// nothing to remove and must not raise it again.
TEST_F(LootContainerDialogTest, RemovingATypeGetsItSavedAndTakesItsRow)
{
    QSignalSpy saved(
        lootSession->lists.get(), &quickloot::TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    dialog.removeItemFromList(ironNailsId);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(listedTypes(), std::set<int> { duskPearlId });
    dialog.removeItemFromList(ironNailsId);
    EXPECT_EQ(saved.count(), 1) << "nothing left to save";
}

// Each time the list's proxy lays its rows out anew, the dialog's view builds its rows again and loses its place in
// the list. A removal brings the rows up to date once: as often as the list's own announcement of a change does, and
// the removed row leaves once.
TEST_F(LootContainerDialogTest, ARemovalLaysTheListOutAsOftenAsTheListsAnnouncement)
{
    QAbstractItemModel& model = dialog.listProxy();
    QSignalSpy laidOut(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Sends the announcement by hand, without a change to the list, to measure how many layouts
    // one refresh costs. The test compares with this number and so does not depend on how many
    // layouts the proxy needs.
    emit lootSession->lists->configurationChangedFromUserInput();
    const int perRefresh = laidOut.count();
    // With a count of 0 the comparison below would also hold if the proxy never laid anything out.
    ASSERT_GT(perRefresh, 0);
    // Only the layout count is cleared. The removed rows are counted over both steps, so the bare
    // announcement must not remove a row either.
    laidOut.clear();

    dialog.removeItemFromList(ironNailsId);
    EXPECT_EQ(listedTypes(), std::set<int> { duskPearlId });
    EXPECT_EQ(laidOut.count(), perRefresh);
    EXPECT_EQ(removed.count(), 1);
}

// Where the list shows no row, the dialog says why: nothing listed matches the search, or nothing is on the list
// of the mode in force yet; each time with the button that adds to that list.
TEST_F(LootContainerDialogTest, AListWithoutRowsSaysWhy)
{
    dialog.showDialog();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    QQuickItem* note = dialogtest::findItems(dialog.getQmlItem(), QStringLiteral("lootListNote")).value(0);
    ASSERT_NE(note, nullptr);
    // A hidden note counts as no text, whatever it still holds, so the test compares what the
    // player can read.
    const auto shownNote = [note] { return note->isVisible() ? note->property("text").toString() : QString(); };
    EXPECT_EQ(shownNote(), QString()) << "two types are listed";
    dialog.setFilterString("torch");
    EXPECT_EQ(shownNote(), qtTrId("managelootcontainer_blacklist_no_match"));
    dialog.setFilterString("");
    EXPECT_EQ(shownNote(), QString());
    // Clears only the list of the mode in force. The frond on the other list survives, so no note
    // shows after the switch.
    dialog.onClearItemBlackWhitelistConfirmed();
    EXPECT_EQ(shownNote(), qtTrId("managelootcontainer_blacklist_empty"));
    dialog.requestLootBlackWhitelistSwitch(quickloot::TQuickLootBlackWhitelistStorage::whitelistType);
    EXPECT_EQ(shownNote(), QString()) << "the accepted loot lists one type";
    dialog.setFilterString("torch");
    EXPECT_EQ(shownNote(), qtTrId("managelootcontainer_whitelist_no_match"));
    // The filter goes first: the next note must report the empty list and not a search without a
    // match.
    dialog.setFilterString("");
    dialog.onClearItemBlackWhitelistConfirmed();
    EXPECT_EQ(shownNote(), qtTrId("managelootcontainer_whitelist_empty"));
}

// Tracking is changed in the storage after the dialog was set up, so the model has to announce the
// new highlight by itself through dataChanged.
TEST_F(LootContainerDialogTest, TrackedTypesAreHighlighted)
{
    QAbstractItemModel& model = dialog.listProxy();
    auto highlighted = [&model] {
        std::set<int> ids;
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row, 0), TAppearanceTypeListModel::HighlightTextRole).toBool())
                ids.insert(model.data(model.index(row, 0), TAppearanceTypeListModel::TypeIDRole).toInt());
        return ids;
    };
    EXPECT_TRUE(highlighted().empty());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(lootSession->tracking->trackItem(duskPearlId, false, true));
    // At least one, because the model may report the change in one piece or several.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(highlighted(), std::set<int> { duskPearlId });
    ASSERT_TRUE(lootSession->tracking->untrackItem(duskPearlId));
    EXPECT_TRUE(highlighted().empty());
}

// The rows lock the premium categories only without premium; a dialog that is still shown when it goes (as the
// client goes) takes its rows with it without a word on the console.
TEST_F(LootContainerDialogTest, RowsLockThePremiumCategoriesOnlyWithoutPremiumAndGoQuietly)
{
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const bool isPremium : { false, true }) {
        SCOPED_TRACE(isPremium ? "premium" : "free");
        // Held by pointer and not as the fixture's dialog, so the test can destroy it while it is
        // still shown.
        auto shown = std::make_unique<TManageLootContainerDialogController>(
            &engine, window.contentItem(), std::make_shared<config::TClientOptions>());
        shown->setGameSession(lootSession);
        shown->setPremiumStatusProvider(premium(isPremium));
        shown->showDialog();
        ASSERT_NE(shown->getQmlItem(), nullptr);
        QCoreApplication::processEvents();
        QQuickItem* rows = dialogtest::findItems(shown->getQmlItem(), QStringLiteral("lootContainerRows")).value(0);
        ASSERT_NE(rows, nullptr);
        // The first rows, in the dialog's order: the default category, the gold, then categories premium unlocks.
        const QList<QQuickItem*> delegates = rows->property("contentItem").value<QQuickItem*>()->childItems();
        // Child items need not be in visual order. Keying them by their vertical place sorts them
        // from top to bottom, and the check for a "locked" property keeps out children that are
        // not rows.
        std::map<qreal, bool> enabledByPlace;
        for (QQuickItem* delegate : delegates)
            if (delegate->property("locked").isValid())
                enabledByPlace[delegate->y()] = delegate->isEnabled();
        // A list view creates only the rows it needs, so the test asks for the three it compares
        // and not for all 26.
        ASSERT_GE(enabledByPlace.size(), 3u);
        std::vector<bool> enabled;
        for (const auto& [place, isEnabled] : enabledByPlace)
            enabled.push_back(isEnabled);
        // The default category stays enabled either way; the two after it follow the premium
        // status.
        EXPECT_EQ(std::vector<bool>(enabled.begin(), enabled.begin() + 3),
            (std::vector<bool> { true, isPremium, isPremium }));
        shown.reset();
        // Objects released with deleteLater() go only when their event is delivered. Forcing that
        // here makes warnings raised while the rows die count in the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(warnings, 0);
    }
}

// Setting the value already in force sends nothing. A new value is only a request: the dialog
// keeps the old one until the storage changes.
TEST_F(LootContainerDialogTest, TheFallbackIsAskedOfTheServerOnlyWhenItChanges)
{
    ASSERT_TRUE(dialog.useMainBackpackAsFallback());
    dialog.setUseMainBackpackAsFallback(true);
    EXPECT_EQ(published.count(), 0);
    dialog.setUseMainBackpackAsFallback(false);
    ASSERT_EQ(published.count(), 1);
    const auto fallback
        = std::dynamic_pointer_cast<input::TGameActionSetLootContainerFallback>(publishedAt(published, 0));
    ASSERT_NE(fallback, nullptr);
    EXPECT_FALSE(fallback->getFallback());
    EXPECT_TRUE(dialog.useMainBackpackAsFallback()) << "until the server confirms";
    // Without a session the getters fall back to false, 0 and an empty list.
    dialog.setGameSession(nullptr);
    EXPECT_FALSE(dialog.useMainBackpackAsFallback());
    EXPECT_EQ(dialog.blackWhiteListType(), 0);
    EXPECT_EQ(dialog.listProxy().rowCount(), 0);
}

} // namespace
} // namespace quarn::gamewindow::tests
