// The store storage: the category tree, the three kinds of offer lists, the filter tag and the balance.
#include "store/TStoreStorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::store {
namespace {

TStoreCategory category(const QString& name)
{
    TStoreCategory made;
    made.name = name;
    return made;
}

// The two keys and the name drive the sort orders, and the tag drives the filter. The single
// quantity has default values apart from its id.
TStoreOffer shownOffer(const QString& name, uint32_t popularity, uint32_t newest, const QString& tag = {}, TOfferID id = 0)
{
    TStoreOffer made;
    made.name = name;
    made.popularityKey = popularity;
    made.newestKey = newest;
    made.filterTag = tag;
    TStoreOfferQuantityConfiguration configuration;
    configuration.offerID = id;
    made.quantityConfigurations.push_back(configuration);
    return made;
}

QStringList namesOf(const std::vector<TStoreOffer>& offers)
{
    QStringList names;
    for (const TStoreOffer& each : offers)
        names << each.name;
    return names;
}

class StoreStorage : public ::testing::Test {
protected:
    // A parent has to be added before its child, since a category with an unknown parent is
    // dropped. The result is two top-level categories, with Cloaks below Wardrobe.
    void addTree()
    {
        storage.addOrUpdateCategory(category("Wardrobe"), {});
        storage.addOrUpdateCategory(category("Cloaks"), "Wardrobe");
        storage.addOrUpdateCategory(category("Tonics"), {});
    }

    TStoreStorage storage;
};

// Adding a category only schedules the signal. Three additions in one turn of the event loop
// therefore give no signal at first and a single one once events are processed.
TEST_F(StoreStorage, ABurstOfCategoriesIsAnnouncedOnceAfterTheTurn)
{
    QSignalSpy changed(&storage, &TStoreStorage::categoriesChanged);
    addTree();
    EXPECT_EQ(changed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(storage.getCategories().size(), 2u);
    // findCategory also reaches subcategories, while getCategories counts only the top level.
    ASSERT_NE(storage.findCategory("Cloaks"), nullptr);
    EXPECT_EQ(storage.findCategory("Cloaks")->parentName, "Wardrobe");
}

TEST_F(StoreStorage, OrphansAreDroppedAndAReSentParentLosesItsChildren)
{
    addTree();
    storage.addOrUpdateCategory(category("Boots"), "Nowhere");
    EXPECT_EQ(storage.findCategory("Boots"), nullptr);

    // The re-sent category replaces the stored one as a whole, and it carries no subcategories, so
    // Cloaks disappears with the old entry.
    TStoreCategory resent = category("Wardrobe");
    resent.imageIdentifiers = { "wardrobe.png" };
    storage.addOrUpdateCategory(resent, {});
    ASSERT_NE(storage.findCategory("Wardrobe"), nullptr);
    EXPECT_TRUE(storage.findCategory("Wardrobe")->subcategories.empty());
    EXPECT_EQ(storage.findCategory("Cloaks"), nullptr);
    EXPECT_EQ(storage.getCategories().size(), 2u) << "replaced in place, not added";
}

// Clearing an empty tree is silent. Clearing a filled one emits directly: no events are processed
// here, so the one signal counted is not the delayed one that addTree() scheduled. Clearing also
// resets the loaded flag.
TEST_F(StoreStorage, ClearingEmitsAtOnceOnlyForATreeThatHeldSomething)
{
    QSignalSpy changed(&storage, &TStoreStorage::categoriesChanged);
    storage.clearCategories();
    EXPECT_EQ(changed.count(), 0);
    addTree();
    storage.setCategoriesLoaded(true);
    storage.clearCategories();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(storage.categoriesLoaded());
    EXPECT_TRUE(storage.getCategories().empty());
}

TEST_F(StoreStorage, HomePageIsSortedByNewestWithoutChangingTheSortOrder)
{
    // Older leads by popularity, 9 to 1, but Newer leads by newest key, 5 to 1, and comes first.
    // The stored order stays Popularity, which is also the initial one.
    storage.setHomePage({}, 8, { shownOffer("Older", 9, 1), shownOffer("Newer", 1, 5) }, EStoreSortOrder::NoChange);
    EXPECT_EQ(namesOf(storage.getOffers()), (QStringList { "Newer", "Older" }));
    EXPECT_EQ(storage.getSortOrder(), EStoreSortOrder::Popularity);
    EXPECT_EQ(storage.getCurrentCategory(), nullptr);
}

TEST_F(StoreStorage, AnEmptySearchKeepsTheShownOffersAndCategory)
{
    addTree();
    // Both offers have the same popularity, so the name decides between them, and its digits
    // compare as numbers: 2 comes before 10.
    storage.setCategoryOffers(
        "Cloaks", { shownOffer("Cloak 10", 1, 1), shownOffer("Cloak 2", 1, 1) }, 0, EStoreSortOrder::NoChange);
    QSignalSpy empty(&storage, &TStoreStorage::emptySearchResultReceived);
    QSignalSpy results(&storage, &TStoreStorage::searchResultsChanged);
    // The empty result asks for sorting by name, but nothing of the call is taken over: offers,
    // category and sort order stay, and only the empty-result signal is emitted.
    storage.setSearchResults({}, EStoreSortOrder::Name, true);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(results.count(), 0);
    EXPECT_EQ(namesOf(storage.getOffers()), (QStringList { "Cloak 2", "Cloak 10" })) << "numeric collation";
    ASSERT_NE(storage.getCurrentCategory(), nullptr);
    EXPECT_EQ(storage.getCurrentCategory()->name, "Cloaks");
    EXPECT_EQ(storage.getSortOrder(), EStoreSortOrder::Popularity);
}

TEST_F(StoreStorage, OffersOfAnUnknownCategoryAreDropped)
{
    QSignalSpy offers(&storage, &TStoreStorage::offersChanged);
    // No tree was added, so no category matches, and the call must neither store the offers nor
    // emit a signal.
    storage.setCategoryOffers("Nowhere", { shownOffer("Lost", 1, 1) }, 0, EStoreSortOrder::NoChange);
    EXPECT_EQ(offers.count(), 0);
    EXPECT_TRUE(storage.getOffers().empty());
}

TEST_F(StoreStorage, TheKeptFilterSurvivesNewOffersThatStillHaveIt)
{
    addTree();
    // The keep flag has to be set before the new offers arrive, because setCategoryOffers reads
    // it. The flag covers a single delivery, and here the active tag survives because Cape still
    // carries it.
    storage.setFilterTags({ "capes", "hoods" });
    storage.setActiveFilterTag("capes");
    storage.setKeepActiveFilterTag(true);
    QSignalSpy filterChanged(&storage, &TStoreStorage::activeFilterTagChanged);
    storage.setCategoryOffers(
        "Cloaks", { shownOffer("Cape", 1, 1, "capes"), shownOffer("Hood", 1, 1, "hoods") }, 0, EStoreSortOrder::NoChange);
    EXPECT_EQ(filterChanged.count(), 0);
    // getOffers returns only the offers that match the active tag, so Hood is stored but hidden.
    EXPECT_EQ(namesOf(storage.getOffers()), (QStringList { "Cape" }));

    // Not kept this time: the next offers clear it.
    storage.setCategoryOffers("Cloaks", { shownOffer("Cape", 1, 1, "capes") }, 0, EStoreSortOrder::NoChange);
    EXPECT_EQ(filterChanged.count(), 1);
    EXPECT_EQ(storage.getActiveFilterTag(), QString());
}

// Setting an equal balance emits nothing, so two calls with the same values count once. A change
// in the reserved amount alone must still be stored and announced.
TEST_F(StoreStorage, ABalanceThatDiffersInAnyAmountIsStored)
{
    QSignalSpy changed(&storage, &TStoreStorage::balanceChanged);
    TStoreBalance balance { 100, 40, 0, 5, true };
    storage.setBalance(balance);
    storage.setBalance(balance);
    EXPECT_EQ(changed.count(), 1);
    balance.reserved = 20;
    storage.setBalance(balance);
    EXPECT_EQ(changed.count(), 2) << "the reserved coins count too";
    EXPECT_EQ(storage.getBalance().reserved, 20);
}

// Unlike the balance, these setters do not compare with the stored value: each call emits, even
// for the same empty data.
TEST_F(StoreStorage, HistoryAndDetailsAreAnnouncedEvenWhenUnchanged)
{
    QSignalSpy history(&storage, &TStoreStorage::transactionHistoryChanged);
    QSignalSpy details(&storage, &TStoreStorage::transactionDetailsLoaded);
    storage.setTransactionHistory({});
    storage.setTransactionHistory({});
    storage.setTransactionDetails({});
    storage.setTransactionDetails({});
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(details.count(), 2);
}

} // namespace
} // namespace quarn::store
