/*
 * Checks how the store orders its offers and how it finds a category by name in a tree. The
 * ordering tests build offers from a name and two sort keys, then sort a list or ask the
 * comparison in both directions. Names are compared by the rules of the default locale, which is
 * shared by the whole process, so tests that change it put it back. The category tests compare
 * addresses, because the tree holds categories of equal name.
 */
#include "store/StoreOrdering.h"
#include "protobuf/protocol_enums.pb.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>

namespace quarn::store {
namespace {

namespace protocol = protobuf::protocol;

TStoreOffer offer(const QString& name, uint32_t popularityKey, uint32_t newestKey)
{
    TStoreOffer made;
    made.name = name;
    made.popularityKey = popularityKey;
    made.newestKey = newestKey;
    return made;
}

// The list is taken by value, so sorting leaves the caller's order alone. std::sort needs a
// comparison that is false for equal offers, and it does not keep the order of ties, so expected
// lists should contain none.
std::vector<QString> offerNamesSortedBy(int32_t sortOrder, std::vector<TStoreOffer> offers)
{
    std::sort(offers.begin(), offers.end(), [sortOrder](const TStoreOffer& a, const TStoreOffer& b) {
        return compareStoreOffersForSort(sortOrder, a, b);
    });
    std::vector<QString> names;
    for (const TStoreOffer& offer : offers)
        names.push_back(offer.name);
    return names;
}

TEST(StoreOfferOrder, EachSortOrderListsItsOffersAsThePlayerExpects)
{
    const std::vector<TStoreOffer> offers {
        offer("Lantern Charm 10", 7, 1),
        offer("Lantern Charm 2", 3, 9),
        offer("Brisk Tonic", 5, 5),
    };
    // Popularity and newest list the highest key first: popularity 7, 5, 3 gives Charm 10, Tonic,
    // Charm 2, and newest 9, 5, 1 gives the exact reverse, so mixing up the keys would fail. No
    // change and the unknown order 17 both sort by name.
    const struct {
        int32_t sortOrder;
        std::vector<QString> listed;
    } cases[] = {
        { protocol::STORE_SORT_ORDER_NO_CHANGE, { "Brisk Tonic", "Lantern Charm 2", "Lantern Charm 10" } },
        { protocol::STORE_SORT_ORDER_NAME, { "Brisk Tonic", "Lantern Charm 2", "Lantern Charm 10" } },
        { protocol::STORE_SORT_ORDER_POPULARITY, { "Lantern Charm 10", "Brisk Tonic", "Lantern Charm 2" } },
        { protocol::STORE_SORT_ORDER_NEWEST, { "Lantern Charm 2", "Brisk Tonic", "Lantern Charm 10" } },
        { 17, { "Brisk Tonic", "Lantern Charm 2", "Lantern Charm 10" } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.sortOrder);
        EXPECT_EQ(offerNamesSortedBy(testCase.sortOrder, offers), testCase.listed);
    }
}

TEST(StoreOfferOrder, NumbersInNamesCompareAsNumbersInEveryLocale)
{
    // A default-constructed QLocale takes on the current default, which makes this the copy to
    // restore at the end.
    const QLocale previous;
    const TStoreOffer two = offer("Pouch 2", 0, 0);
    const TStoreOffer ten = offer("Pouch 10", 0, 0);
    // The C locale stands for a system without a language set.
    for (const QLocale& locale : { QLocale::c(), QLocale(QLocale::German, QLocale::Germany) }) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        // Compared character by character, "Pouch 10" would come first because 1 is less than 2.
        EXPECT_TRUE(compareStoreOffersForSort(protocol::STORE_SORT_ORDER_NAME, two, ten));
        EXPECT_FALSE(compareStoreOffersForSort(protocol::STORE_SORT_ORDER_NAME, ten, two));
        EXPECT_FALSE(compareStoreOffersForSort(protocol::STORE_SORT_ORDER_NAME, two, two))
            << "equal names are unordered";
    }
    QLocale::setDefault(previous);
}

TEST(StoreOfferOrder, TheNameDecidesWhereTheChosenValuesAreEqual)
{
    // Equal keys, such as 4 and 4, leave the decision to the name. The key 4000000000 read as a
    // signed 32-bit number would be -294967296 and sort after 3, so keys must be compared
    // unsigned. The last case shows that sorting by name ignores both keys.
    const struct {
        int32_t sortOrder;
        TStoreOffer first;
        TStoreOffer second;
    } cases[] = {
        { protocol::STORE_SORT_ORDER_POPULARITY, offer("Zither", 7, 0), offer("Anvil", 3, 0) },
        { protocol::STORE_SORT_ORDER_POPULARITY, offer("Pouch 2", 4, 0), offer("Pouch 10", 4, 0) },
        { protocol::STORE_SORT_ORDER_POPULARITY, offer("Zither", 4000000000u, 0), offer("Anvil", 3, 0) },
        { protocol::STORE_SORT_ORDER_NEWEST, offer("Pouch 2", 0, 6), offer("Pouch 10", 0, 6) },
        { protocol::STORE_SORT_ORDER_NEWEST, offer("Zither", 0, 4000000000u), offer("Anvil", 0, 6) },
        { protocol::STORE_SORT_ORDER_NAME, offer("Anvil", 1, 1), offer("Zither", 9, 9) },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.first.name.toStdString() + " " + std::to_string(testCase.sortOrder));
        EXPECT_TRUE(compareStoreOffersForSort(testCase.sortOrder, testCase.first, testCase.second));
        EXPECT_FALSE(compareStoreOffersForSort(testCase.sortOrder, testCase.second, testCase.first));
    }
}

TEST(StoreOfferOrder, FollowsAChangeOfTheDefaultLocale)
{
    const QLocale previous;
    const TStoreOffer zeta = offer("Zeta", 0, 0);
    const TStoreOffer accented = offer("\u00D6de", 0, 0);
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const bool swedishPutsZetaFirst = compareStoreOffersForSort(0, zeta, accented);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The same pair after the switch: a comparison that held on to the rules of the first locale
    // would repeat the Swedish result here.
    const bool germanPutsZetaFirst = compareStoreOffersForSort(0, zeta, accented);
    // Restored before the expectations, which work on the two stored results.
    QLocale::setDefault(previous);
    EXPECT_TRUE(swedishPutsZetaFirst) << "Swedish sorts the O with diaeresis after Z";
    EXPECT_FALSE(germanPutsZetaFirst) << "German sorts it with O";
}

TStoreCategory storeCategory(const QString& name, std::vector<TStoreCategory> subcategories = {})
{
    TStoreCategory category;
    category.name = name;
    category.subcategories = std::move(subcategories);
    return category;
}

TEST(StoreCategorySearch, FindsTheFirstMatchDepthFirst)
{
    // Two top-level categories; "Charms" stands both under the first one (two levels down) and
    // at the top, and "Tonics" twice inside the second.
    const std::vector<TStoreCategory> tree {
        storeCategory("Wardrobe", { storeCategory("Cloaks", { storeCategory("Charms") }), storeCategory("Hats") }),
        storeCategory("Charms", { storeCategory("Tonics", { storeCategory("Tonics") }) }),
    };
    // The search function covers one subtree including its root, so this goes through the
    // top-level categories in order. The tree is captured by reference because the returned
    // pointers lead into it; with a copy, the addresses would not match.
    const auto search = [&tree](const QString& name) -> const TStoreCategory* {
        for (const TStoreCategory& top : tree)
            if (const TStoreCategory* found = findStoreCategoryInSubtree(top, name))
                return found;
        return nullptr;
    };

    // The deeper "Charms" wins over the top-level one, since the whole subtree of "Wardrobe" is
    // searched first.
    EXPECT_EQ(search("Charms"), &tree[0].subcategories[0].subcategories[0]);
    EXPECT_EQ(search("Hats"), &tree[0].subcategories[1]) << "after the whole subtree of Cloaks";
    EXPECT_EQ(search("Tonics"), &tree[1].subcategories[0]) << "a category before its children";
    EXPECT_EQ(search("Wardrobe"), &tree[0]);
    EXPECT_EQ(search("charms"), nullptr) << "letter case counts";
    EXPECT_EQ(search("Boots"), nullptr);
    EXPECT_EQ(findStoreCategoryInSubtree(storeCategory(""), "Boots"), nullptr) << "a tree of one empty category";
}

} // namespace
} // namespace quarn::store
