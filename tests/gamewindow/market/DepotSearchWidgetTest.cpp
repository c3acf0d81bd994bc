// The depot search widget on its real document: the filters with the classification and trader lists, selecting
// and searching a type, the detail list with its totals, and retrieving from the stash, the depot and the inbox.
#include "gamewindow/market/TDepotSearchWidgetController.h"

#include "../DialogTestSupport.h"
#include "MarketTestSupport.h"

#include "appearances/EObjectCategory.h"
#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearancesManager.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectCountStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/records/MarketCategories.h"
#include "input/TGameActionDepotSearchRetrieve.h"
#include "input/TGameActionRequestSearchTypeInDepot.h"
#include "input/TGameActionStashOpenRetrieveDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace quarn::gamewindow::depotsearchtests {
namespace {

using appearances::EObjectCategory;

constexpr uint16_t plainCloak = 6101; // armours, not classified
constexpr uint16_t ridgeSword = 6102; // swords, classified
constexpr uint16_t wickerBasket = 6103; // a container
constexpr uint16_t unknownType = 6199; // not in the appearances

// Hands out the same shared objects that it exposes as public members, so a test changes the
// storages directly and the widget sees the change through the getters.
class TDepotSession : public game::IGameSession {
public:
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return appearances; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }
    std::shared_ptr<container::TObjectCountStorage> getObjectCountStorage() const override { return counts; }
    std::shared_ptr<container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override
    {
        return details;
    }

    // Of the three types only the sword has a classification, 1, and only the basket sets the
    // trailing container flag. The tests on tiers and on retrieving rest on these two differences.
    std::shared_ptr<appearances::TAppearancesManager> appearances = std::make_shared<market::markettest::TMarketAppearances>(std::vector<market::markettest::TMarketType> {
        { plainCloak, "plain cloak", EObjectCategory::CATEGORY_ARMORS, {} },
        { ridgeSword, "ridge sword", EObjectCategory::CATEGORY_SWORDS, 1 },
        { wickerBasket, "wicker basket", EObjectCategory::CATEGORY_CONTAINERS, {}, true } });
    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
    std::shared_ptr<container::TObjectCountStorage> counts = std::make_shared<container::TObjectCountStorage>();
    std::shared_ptr<container::TDepotSearchDetailListStorage> details
        = std::make_shared<container::TDepotSearchDetailListStorage>();
};

class DepotSearchWidget : public ::testing::Test {
protected:
    DepotSearchWidget()
    {
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        QObject::connect(&widget, &TSidebarWidgetControllerBase::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        // The counts are keyed by type and tier: four cloaks of tier 0 and one sword of tier 2.
        // The basket has no count, and the tests still expect a row for it.
        session->counts->setObjectCounts({ { { plainCloak, 0 }, 4 }, { { ridgeSword, 2 }, 1 } });
        widget.setGameSession(session);
    }

    void selectCategory(EObjectCategory category)
    {
        // The five flags stay off, so the category alone decides which rows are listed.
        widget.requestCategorySelect(static_cast<int>(category), false, false, false, false, false);
    }
    template <class T> std::shared_ptr<T> last() const
    {
        // Looks at the newest action only. The result is null both when nothing was published and
        // when the newest action is of another class, so one ASSERT_TRUE on it covers the two
        // cases.
        return published.empty() ? nullptr : std::dynamic_pointer_cast<T>(published.back());
    }

    // The widget makes its document when constructed: the types must be registered before.
    const bool registered = [] {
        // Runs in a member initialiser because members are built in declaration order. In the
        // constructor's body it would come after the widget had already loaded its document.
        client::registerQmlComponentTypes();
        return true;
    }();
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    std::shared_ptr<TDepotSession> session = std::make_shared<TDepotSession>();
    // Declared after the engine, the window and the session, so it is built when they exist and
    // destroyed before they are. Its document hangs below the window's content item.
    TDepotSearchWidgetController widget { nullptr, std::make_shared<config::TClientOptions>(), window.contentItem(),
        &engine, nullptr };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(DepotSearchWidget, ListsTheDepotsTypesByCategory)
{
    ASSERT_TRUE(widget.widgetQuickItem());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_EQ(widget.searchList().rowCount(), 0) << "nothing before a category or a name";
    // A spy records only what is emitted after its creation, so it has to exist before the
    // category is selected.
    QSignalSpy layoutChanges(&widget.searchList(), &QAbstractItemModel::layoutChanged);
    // 255 is the filter value for all categories. The trader test below reads the same number back
    // from categoryFilter().
    widget.requestCategorySelect(255, false, false, false, false, false);
    EXPECT_EQ(widget.searchList().rowCount(), 3);
    EXPECT_FALSE(layoutChanges.isEmpty()) << "the list's views learn of the rows";
    EXPECT_FALSE(widget.showDetailList());
    // All categories, then the 26 of the market's filter list (its 25 categories without the store's coins, with
    // gold and unsorted).
    const QList<QObject*> categories = widget.categories();
    ASSERT_EQ(categories.size(), 27);
    // These are comparisons of pointers, here and in the next check: the widget has to offer the
    // shared category objects themselves, not equal copies.
    EXPECT_EQ(categories.front(), allCategoriesObject());
    EXPECT_EQ(categories.mid(1), buildMarketCategoryFilterList());
}

TEST_F(DepotSearchWidget, SearchingNeedsATypeAndSendsATierOnlyForClassifiedTypes)
{
    // The widget is fresh and no type has been chosen, so the request has nothing to search for
    // and must publish nothing.
    widget.requestSearch();
    EXPECT_TRUE(published.empty());

    // Choosing an item publishes the search by itself, without requestSearch(). The tier 3 passed
    // here must be dropped, because the cloak has no classification.
    widget.requestItemChosen(plainCloak, 3);
    auto search = last<input::TGameActionRequestSearchTypeInDepot>();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->getTypeId(), plainCloak);
    EXPECT_FALSE(search->getHasTier());

    widget.requestItemChosen(ridgeSword, 2);
    search = last<input::TGameActionRequestSearchTypeInDepot>();
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->getHasTier());
    EXPECT_EQ(search->getTier(), 2);
}

TEST_F(DepotSearchWidget, ClassificationChoicesFollowTheCategory)
{
    // The choice depends on the types within the category, not on the category itself. The only
    // armour here is the unclassified cloak, so the lists are off, while the market dialog's
    // armours include a classified mail and switch them on.
    selectCategory(EObjectCategory::CATEGORY_ARMORS);
    EXPECT_FALSE(widget.filters()->enableTierAndClassificationSelection());
    EXPECT_EQ(widget.filters()->indexOfSelectedClassification(), -1);
    // A disabled list holds one empty entry instead of none, and its selected index is -1.
    EXPECT_EQ(widget.filters()->availableClassifications(), QStringList { QString() });
    EXPECT_EQ(widget.filters()->availableTiers(), QStringList { QString() });

    selectCategory(EObjectCategory::CATEGORY_SWORDS);
    EXPECT_TRUE(widget.filters()->enableTierAndClassificationSelection());
    EXPECT_EQ(widget.filters()->indexOfSelectedClassification(), 0);
    // Moves the choice away from the default 0, so that the next selection of swords would show a
    // reset if there were one.
    widget.onClassificationFilterWasSelected(1, {}, false, false, false, false, false);
    selectCategory(EObjectCategory::CATEGORY_SWORDS);
    EXPECT_EQ(widget.filters()->indexOfSelectedClassification(), 1) << "the same category keeps the choice";
    EXPECT_EQ(widget.filters()->indexOfSelectedTier(), -1);
}

TEST_F(DepotSearchWidget, ATraderWithoutCategoryOrNameSelectsAllCategories)
{
    QSignalSpy selection(&widget, &TDepotSearchWidgetController::categoryListSelectionRequest);
    ASSERT_FALSE(widget.availableNPCs().isEmpty());
    EXPECT_EQ(widget.availableNPCs().front(), "All Traders");

    // Entry 0 is "All Traders". With neither a category nor a name set the list would stay empty,
    // so the widget falls back to category 255 and asks the view to select row 0, where
    // categories() holds the entry for all categories.
    widget.onNpcFilterWasSelected(0, {}, false, false, false, false, false);
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(selection.front().front().toInt(), 0);
    EXPECT_EQ(widget.searchList().categoryFilter(), 255);
    EXPECT_EQ(widget.searchList().rowCount(), 3);
}

// Past the list there is no trader to filter by: the first entry's text is no trader's name, and filtering by it
// would hide every row.
TEST_F(DepotSearchWidget, ATraderIndexPastTheListFiltersByNoTrader)
{
    // Fills the list first, so the row count at the end can tell whether the trader filter hides
    // anything.
    widget.requestCategorySelect(255, false, false, false, false, false);
    const QStringList traders = widget.availableNPCs();
    // Entry 1 is read below and has to be a real trader, so the list needs more than its leading
    // "All Traders".
    ASSERT_GT(traders.size(), 1);
    widget.onNpcFilterWasSelected(1, {}, false, false, false, false, false);
    EXPECT_EQ(widget.searchList().filter().npc.mode, TAppearanceTypeListFilterCriterion::ModeValue);
    EXPECT_EQ(widget.searchList().filter().npc.text, traders.at(1));

    // The size is the first index past the end. The filter was set by index 1 just before, so
    // ModeOff shows that it was switched off and not merely never set.
    widget.onNpcFilterWasSelected(traders.size(), {}, false, false, false, false, false);
    EXPECT_EQ(widget.searchList().filter().npc.mode, TAppearanceTypeListFilterCriterion::ModeOff);
    EXPECT_EQ(widget.searchList().rowCount(), 3);
}

TEST_F(DepotSearchWidget, TheDetailListCountsPiecesAndLeavesOutUnknownTypes)
{
    // The depot total 7 and the inbox total 2 are passed as numbers while their item lists are
    // empty. The stash total is summed from the entries, 40 + 5 = 45, so the unknown type counts
    // there although it gets no row.
    session->details->setDetails(plainCloak, 0, {}, 7, {}, 2,
        { { { plainCloak, 0 }, 40 }, { { unknownType, 0 }, 5 } });

    EXPECT_TRUE(widget.showDetailList());
    EXPECT_EQ(widget.detailListObjectName(), "plain cloak");
    EXPECT_EQ(widget.totalCountDepot(), 7u);
    EXPECT_EQ(widget.totalCountInbox(), 2u);
    EXPECT_EQ(widget.totalCountStash(), 45u) << "pieces, not entries";
    EXPECT_EQ(widget.stashList().rowCount(), 1) << "the unknown type has no row";
    EXPECT_TRUE(widget.isAppearanceAllowedToRetrieve());

    // The basket's container flag in the session's appearances is what forbids the retrieval, even
    // with one piece in the depot.
    session->details->setDetails(wickerBasket, 0, {}, 1, {}, 0, {});
    EXPECT_FALSE(widget.isAppearanceAllowedToRetrieve()) << "a container cannot be retrieved";
}

TEST_F(DepotSearchWidget, RetrievesFromTheStashDepotAndInbox)
{
    // No details have been set yet, so the widget has no stash count to offer for the cloak.
    widget.requestRetrieveFromStash(plainCloak);
    EXPECT_TRUE(published.empty()) << "no stash entry, nothing to retrieve";

    // The second argument packs two bytes: 2 << 8 | 1 is 513, and shifting it right by 8 gives 2,
    // the tier that the depot requests below must carry.
    session->details->setDetails(ridgeSword, static_cast<uint16_t>(2 << 8 | 1), {}, 3, {}, 1,
        { { { ridgeSword, 0 }, 12 } });
    widget.requestRetrieveFromStash(ridgeSword);
    const auto dialog = last<input::TGameActionStashOpenRetrieveDialog>();
    ASSERT_TRUE(dialog);
    // The stash is not asked at once. The published action opens a dialog and carries the retrieve
    // action inside, prepared with the whole stash entry of 12 pieces.
    const auto retrieve = std::dynamic_pointer_cast<input::TGameActionStashRetrieve>(dialog->getGameAction());
    ASSERT_TRUE(retrieve);
    EXPECT_EQ(retrieve->getCount(), 12u);
    EXPECT_EQ(retrieve->getSource(), 1);

    // Each pair is the location requested by the view and the source expected in the action: 0 and
    // 1 both send 1, while 2 sends 2.
    const std::pair<int, int32_t> locations[] = { { 0, 1 }, { 1, 1 }, { 2, 2 } };
    for (const auto& [location, sent] : locations) {
        widget.requestRetrieveFromDepotInbox(location);
        const auto depot = last<input::TGameActionDepotSearchRetrieve>();
        ASSERT_TRUE(depot);
        EXPECT_EQ(depot->getSource(), sent) << location;
        EXPECT_TRUE(depot->getHasTier());
        EXPECT_EQ(depot->getTier(), 2);
    }
    // Earlier requests have already filled the list, so the unknown location 3 is checked by an
    // unchanged size instead of by emptiness.
    const size_t before = published.size();
    widget.requestRetrieveFromDepotInbox(3);
    EXPECT_EQ(published.size(), before);
}

TEST_F(DepotSearchWidget, LevelUpAsksAgainAndClosingEndsTheSearch)
{
    // Opens the detail list, so that its being hidden after the level-up is a real change.
    session->details->setDetails(plainCloak, 0, {}, 7, {}, 0, {});
    widget.onLevelUpClicked();
    // Must stop the test on failure, because back() on an empty vector is undefined.
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back()->getType(), 30);
    EXPECT_FALSE(widget.showDetailList());

    widget.onRequestClose();
    EXPECT_EQ(published.back()->getType(), 31);
    // The constructor filled these counts, so finding them empty proves that closing clears the
    // session's storage and not just the view.
    EXPECT_TRUE(session->counts->getObjectCounts().empty());
}

} // namespace
} // namespace quarn::gamewindow::depotsearchtests
