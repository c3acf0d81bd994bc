#pragma once
// The object categories of the market and depot category filter, in their
// order, and the three categories that stand beside them; and the order of the
// bug report types. Category numbers are those of the object category enumeration.

#include "appearances/EObjectCategory.h"
#include "appearances/ObjectCategoryTexts.h"

#include <vector>

namespace quarn::gamewindow {

// The 25 categories of the market's category list, in this order; the filter is built from them.
extern const std::vector<int> marketCategoryFilterOrder;
// Inserted into the filter by their translated names.
constexpr int goldCategory = static_cast<int>(appearances::EObjectCategory::CATEGORY_GOLD);
constexpr int unsortedCategory = static_cast<int>(appearances::EObjectCategory::CATEGORY_UNSORTED);
// The depot search widget's category of all objects.
constexpr int allCategories = appearances::allObjectCategories;
// The store's coins, removed from the filter.
constexpr int storeCoinsCategory = static_cast<int>(appearances::EObjectCategory::CATEGORY_QUARN_COINS);

// The bug-report dialog's type list: map, typo, technical, other.
extern const std::vector<unsigned> bugReportTypes;

} // namespace quarn::gamewindow
