/*
 * Checks the numbered market categories: their text ids, which count as weapons, the objects that
 * present them and the lists built from those objects. Names are looked up in the installed
 * translators at the moment they are read, so a test installs a translator for a scope and builds
 * or reads inside it; without one, the text id itself is the name. The market list has a fixed
 * order. The filter list reuses its objects, drops 23 and then inserts 30 and 28 by name, in that
 * order. Because the objects are shared between calls, several checks compare pointers and not
 * just numbers.
 */
#include "gamewindow/records/MarketCategories.h"
#include "gamewindow/records/MarketCategoryOrder.h"
#include "gamewindow/records/TQmlObjectCategory.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace quarn::gamewindow;

namespace {

// Gives chosen ids chosen texts; every other id stays untranslated.
class TTextTranslator : public QTranslator {
public:
    // Installs itself here and uninstalls itself in the destructor, so the texts apply exactly as
    // long as the object lives. Needs a running QCoreApplication.
    explicit TTextTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TTextTranslator() override { QCoreApplication::removeTranslator(this); }

    // The base class calls itself empty while no translation file is loaded; this one keeps its
    // texts in a map and has to say otherwise.
    bool isEmpty() const override { return false; }
    // For qtTrId() the id arrives as the source text. An id missing from the map gives a null
    // string, on which Qt asks the next translator and finally falls back to the id.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return m_texts.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_texts;
};

std::vector<int> identifiers(const QList<QObject*>& list)
{
    std::vector<int> result;
    for (QObject* entry : list)
        result.push_back(entry->property("categoryIdentifier").toInt());
    return result;
}

// The gaps matter too: 0, 26 and 32 to 254 are absent here and must give the unknown text.
const std::map<int, QString> expectedTextIds {
    { 1, "market_category_armors" },
    { 2, "market_category_amulets" },
    { 3, "market_category_boots" },
    { 4, "market_category_containers" },
    { 5, "market_category_decoration" },
    { 6, "market_category_food" },
    { 7, "market_category_helmets" },
    { 8, "market_category_legs" },
    { 9, "market_category_others" },
    { 10, "market_category_potions" },
    { 11, "market_category_rings" },
    { 12, "market_category_runes" },
    { 13, "market_category_shields" },
    { 14, "market_category_tools" },
    { 15, "market_category_valuables" },
    { 16, "market_category_ammo" },
    { 17, "market_category_axes" },
    { 18, "market_category_clubs" },
    { 19, "market_category_distanceweapons" },
    { 20, "market_category_swords" },
    { 21, "market_category_wands" },
    { 22, "market_category_premiumscrolls" },
    { 23, "market_category_quarncoins" },
    { 24, "market_category_creature_products" },
    { 25, "market_category_quiver" },
    { 27, "market_category_retrieve" },
    { 28, "market_category_unsorted" },
    { 29, "market_category_all_weapons" },
    { 30, "market_category_gold" },
    { 31, "market_category_default" },
    { 255, "market_category_all" },
};

} // namespace

TEST(MarketCategories, EveryNumberHasItsTranslatedText)
{
    quarn::testsupport::TIdTranslator translator;
    // -1 and the numbers above 255 catch a category cut to one byte: -1 would become 255, the text
    // for all, and 257 would become 1, armors. Both must be unknown.
    std::vector<int> numbers { -1, 1000, 65536 };
    for (int category = 0; category <= 300; ++category)
        numbers.push_back(category);
    for (int category : numbers) {
        const auto known = expectedTextIds.find(category);
        const QString id = known != expectedTextIds.end() ? known->second : QString("market_category_unknown");
        // The id translator appends " %1 %2 %3", so the suffix shows that the text went through
        // translation.
        EXPECT_EQ(marketCategoryTextId(category), id + " %1 %2 %3") << category;
    }
}

TEST(MarketCategories, WeaponCategories)
{
    for (int category = -1; category <= 300; ++category) {
        // Hand weapons are 17 to 21 and 29. Category 16 is a weapon but not a hand weapon, the one
        // number on which the two functions differ.
        const bool handWeapon = (category >= 17 && category <= 21) || category == 29;
        EXPECT_EQ(isWeaponCategory(category), handWeapon || category == 16) << category;
        EXPECT_EQ(TQmlObjectCategory::create(category)->isHandWeaponCategory(), handWeapon) << category;
    }
}

TEST(MarketCategories, CategoryObjectShowsNumberAndCurrentTranslation)
{
    const auto category = TQmlObjectCategory::create(16);
    // The shared pointer owns the object; a QObject parent would be a second owner and delete it
    // as well.
    EXPECT_EQ(category->parent(), nullptr);
    EXPECT_EQ(category->property("categoryIdentifier").toInt(), 16);
    EXPECT_EQ(category->property("text").toString(), "market_category_ammo");
    {
        // The same object gives the new text inside this scope and the id again after it, so the
        // text must not be stored at creation.
        TTextTranslator translator({ { "market_category_ammo", "Ammunition" } });
        EXPECT_EQ(category->property("text").toString(), "Ammunition");
    }
    EXPECT_EQ(category->property("text").toString(), "market_category_ammo");

    // QML asks through the meta-object.
    bool handWeapon = true;
    // The variable starts as true, the opposite of the expected answer, so a call that leaves it
    // untouched cannot pass. The second call reverses this, starting from false and expecting
    // true.
    ASSERT_TRUE(QMetaObject::invokeMethod(category.get(), "isHandWeaponCategory", Q_RETURN_ARG(bool, handWeapon)));
    EXPECT_FALSE(handWeapon);
    ASSERT_TRUE(QMetaObject::invokeMethod(
        TQmlObjectCategory::create(29).get(), "isHandWeaponCategory", Q_RETURN_ARG(bool, handWeapon)));
    EXPECT_TRUE(handWeapon);
}

TEST(MarketCategories, MarketListHoldsTheSharedObjectsInOrder)
{
    const QList<QObject*> list = buildMarketCategoryList();
    // The order is not numeric: 24 follows 4, 25 follows 10, 23 follows 13 and 29 closes the 25
    // entries.
    EXPECT_EQ(identifiers(list),
        (std::vector<int> {
            1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 25, 11, 12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 29 }));
    // Compared with the exported order as well, so the list and that constant cannot drift apart
    // unnoticed.
    EXPECT_EQ(identifiers(list), marketCategoryFilterOrder);
    for (QObject* entry : list)
        EXPECT_NE(qobject_cast<TQmlObjectCategory*>(entry), nullptr);
    // Compares pointers: a second call must return the same objects, not equal new ones.
    EXPECT_EQ(buildMarketCategoryList(), list);
}

TEST(MarketCategories, AllCategoriesObjectIsShared)
{
    QObject* all = allCategoriesObject();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->property("categoryIdentifier").toInt(), 255);
    EXPECT_EQ(allCategoriesObject(), all);
    // The object for 255 is handed out separately and does not belong among the filter entries.
    EXPECT_FALSE(buildMarketCategoryFilterList().contains(all));
}

TEST(MarketCategories, FilterListPlacesGoldAndUnsortedByNameWithoutCoins)
{
    // Gold is inserted before helmets, the first name not less than it, at index 7. Unsorted
    // passes tools and stops before valuables, at index 17.
    const std::vector<int> expected { 1, 2, 3, 4, 24, 5, 6, 30, 7, 8, 9, 10, 25, 11, 12, 13, 14, 28, 15, 16, 17, 18, 19,
        20, 21, 29 };
    // Untranslated the ids are the names; the id translator appends the same text to each.
    EXPECT_EQ(identifiers(buildMarketCategoryFilterList()), expected);
    quarn::testsupport::TIdTranslator translator;
    EXPECT_EQ(identifiers(buildMarketCategoryFilterList()), expected);
    // The shared objects, not copies: all but gold and unsorted are those of the market list.
    const QList<QObject*> market = buildMarketCategoryList();
    const QList<QObject*> filter = buildMarketCategoryFilterList();
    // Of the 26 filter entries, two are gold and unsorted. The other 24 are the market list's 25
    // without 23.
    EXPECT_EQ(
        std::count_if(filter.begin(), filter.end(), [&market](QObject* entry) { return market.contains(entry); }), 24);
    EXPECT_EQ(buildMarketCategoryFilterList(), buildMarketCategoryFilterList());
}

TEST(MarketCategories, FilterListInsertsBeforeTheFirstNameNotLessCaseSensitively)
{
    struct Case {
        const char* name;
        QHash<QString, QString> texts;
        // Both positions are those in the finished list. In the "front" case gold goes in at 0,
        // then unsorted goes in at 0 and pushes it to 1.
        int goldIndex;
        int unsortedIndex;
    };
    const Case cases[] {
        // Boots sort before gold, but the scan stops at amulets.
        { "first not-less name wins",
            { { "market_category_armors", "a" }, { "market_category_amulets", "d" }, { "market_category_boots", "b" },
                { "market_category_gold", "c" } },
            1, 17 },
        // Upper case sorts before lower case.
        { "case-sensitive",
            { { "market_category_armors", "apple" }, { "market_category_gold", "Gold" },
                { "market_category_unsorted", "zebra" } },
            0, 25 },
        // Nothing is less: both go to the front, unsorted (inserted last) first.
        { "front", { { "market_category_gold", "A" }, { "market_category_unsorted", "A" } }, 1, 0 },
        // Every name is less: both go to the end.
        { "end", { { "market_category_gold", "~" }, { "market_category_unsorted", "~~" } }, 24, 25 },
    };
    for (const Case& testCase : cases) {
        // Lives for one round, so its texts are gone before the next case installs its own. The
        // list must be built after it, since the names decide the positions.
        TTextTranslator translator(testCase.texts);
        const std::vector<int> list = identifiers(buildMarketCategoryFilterList());
        // 25 market entries, less 23, plus gold and unsorted.
        ASSERT_EQ(list.size(), 26u) << testCase.name;
        EXPECT_EQ(std::count(list.begin(), list.end(), 23), 0) << testCase.name;
        EXPECT_EQ(std::count(list.begin(), list.end(), 28), 1) << testCase.name;
        EXPECT_EQ(std::count(list.begin(), list.end(), 30), 1) << testCase.name;
        // A missing entry would give the index 26, the list's size, which no case expects.
        EXPECT_EQ(std::find(list.begin(), list.end(), 30) - list.begin(), testCase.goldIndex) << testCase.name;
        EXPECT_EQ(std::find(list.begin(), list.end(), 28) - list.begin(), testCase.unsortedIndex) << testCase.name;
        // The others keep the market order.
        std::vector<int> rest;
        std::copy_if(list.begin(), list.end(), std::back_inserter(rest), [](int c) { return c != 28 && c != 30; });
        std::vector<int> market = marketCategoryFilterOrder;
        // Relies on 23 being in the market order, as the market list test checks: erasing at end()
        // would be undefined.
        market.erase(std::find(market.begin(), market.end(), 23));
        EXPECT_EQ(rest, market) << testCase.name;
    }
}

// This comparison differs from the filter list's insertion, where "Gold" goes before "apple"
// because upper case sorts first.
TEST(MarketCategories, ComparatorIgnoresLetterCase)
{
    TTextTranslator translator({ { "market_category_armors", "Sword" }, { "market_category_amulets", "sword" },
        { "market_category_boots", "apple" }, { "market_category_containers", "Banana" },
        { "market_category_decoration", "Sword" } });
    const auto armors = TQmlObjectCategory::create(1);
    const auto amulets = TQmlObjectCategory::create(2);
    const auto boots = TQmlObjectCategory::create(3);
    const auto containers = TQmlObjectCategory::create(4);
    const auto decoration = TQmlObjectCategory::create(5);

    // Equal names, and names differing only in case, are not less either way.
    EXPECT_FALSE(objectCategoryTextLess(armors, decoration));
    EXPECT_FALSE(objectCategoryTextLess(decoration, armors));
    EXPECT_FALSE(objectCategoryTextLess(armors, amulets));
    EXPECT_FALSE(objectCategoryTextLess(amulets, armors));
    // "apple" before "Banana", though 'B' comes before 'a' in code units.
    EXPECT_TRUE(objectCategoryTextLess(boots, containers));
    EXPECT_FALSE(objectCategoryTextLess(containers, boots));

    // Amulets is left out because "sword" ties with "Sword" and std::sort does not keep the order
    // of equal elements. The result is compared by pointer: apple, Banana, Sword.
    std::vector<std::shared_ptr<TQmlObjectCategory>> stash { armors, containers, boots };
    std::sort(stash.begin(), stash.end(), objectCategoryTextLess);
    EXPECT_EQ(stash, (std::vector<std::shared_ptr<TQmlObjectCategory>> { boots, containers, armors }));
}
