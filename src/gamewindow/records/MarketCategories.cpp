/*
 * Builds the category lists out of one set of category objects that is made on first use and then
 * shared by all callers. The market list follows the set's fixed order; the filter list starts as
 * a copy of it, gains gold and unsorted by name and loses the store's coins. The lists carry plain
 * pointers into the set, so a caller may change its list but must not delete the entries.
 */
#include "gamewindow/records/MarketCategories.h"

#include "appearances/EObjectCategory.h"
#include "gamewindow/records/MarketCategoryOrder.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace quarn::gamewindow {

namespace {

using appearances::EObjectCategory;

constexpr int number(EObjectCategory category)
{
    return static_cast<int>(category);
}

// The shared category objects. Made on first use rather than with the other
// static data, so that they never depend on the order in which that is set up.
struct TSharedCategories {
    std::vector<std::shared_ptr<TQmlObjectCategory>> market;
    std::shared_ptr<TQmlObjectCategory> gold = TQmlObjectCategory::create(goldCategory);
    std::shared_ptr<TQmlObjectCategory> unsorted = TQmlObjectCategory::create(unsortedCategory);
    std::shared_ptr<TQmlObjectCategory> all = TQmlObjectCategory::create(allCategories);

    TSharedCategories()
    {
        // Reads a vector that another source file sets up at program start, so the first use has
        // to come after that.
        std::transform(marketCategoryFilterOrder.begin(), marketCategoryFilterOrder.end(), std::back_inserter(market),
            &TQmlObjectCategory::create);
    }
};

const TSharedCategories& sharedCategories()
{
    // Built once, at the first call; the language makes this hold for simultaneous first calls
    // too.
    static const TSharedCategories categories;
    return categories;
}

// Before the first entry whose name is not less (case-sensitive) than the new one's.
void insertByText(QList<QObject*>& list, TQmlObjectCategory* category)
{
    const QString text = category->getText();
    // A linear search, since the list follows the market's order and need not be sorted by
    // translated name. Without a match the position is the end and the category is appended.
    auto position = std::find_if(list.begin(), list.end(),
        [&text](QObject* entry) { return !(static_cast<TQmlObjectCategory*>(entry)->getText() < text); });
    list.insert(position, category);
}

} // namespace

bool isWeaponCategory(int category)
{
    // Relies on the weapon categories having consecutive numbers; a category added between these
    // two ends counts as a weapon.
    return (category >= number(EObjectCategory::CATEGORY_AMMUNITION)
               && category <= number(EObjectCategory::CATEGORY_WANDS_AND_RODS))
        || category == number(EObjectCategory::CATEGORY_ALL_WEAPONS);
}

QList<QObject*> buildMarketCategoryList()
{
    QList<QObject*> list;
    for (const auto& category : sharedCategories().market)
        list.append(category.get());
    return list;
}

QList<QObject*> buildMarketCategoryFilterList()
{
    QList<QObject*> list = buildMarketCategoryList();
    insertByText(list, sharedCategories().gold.get());
    insertByText(list, sharedCategories().unsorted.get());
    const auto coins = std::find_if(list.begin(), list.end(), [](QObject* entry) {
        return static_cast<TQmlObjectCategory*>(entry)->getCategoryIdentifier() == storeCoinsCategory;
    });
    // Erasing the end position is undefined, hence the test. Only this list loses the entry; the
    // shared object stays.
    if (coins != list.end())
        list.erase(coins);
    return list;
}

QList<QObject*> buildCyclopediaItemCategories()
{
    return buildMarketCategoryFilterList();
}

QObject* allCategoriesObject()
{
    return sharedCategories().all.get();
}

bool objectCategoryTextLess(std::shared_ptr<TQmlObjectCategory> a, std::shared_ptr<TQmlObjectCategory> b)
{
    // Strictly less, as the standard sort functions require: names that differ only in case count
    // as equal.
    return QString::compare(a->getText(), b->getText(), Qt::CaseInsensitive) < 0;
}

} // namespace quarn::gamewindow
