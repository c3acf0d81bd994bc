#pragma once
// The object categories of the market and depot category filter, in their
// order, and the three categories that stand beside them; and the order of the
// bug report types. Category numbers are those of the object category enumeration.

#include <vector>

namespace quarn::gamewindow {

// The 25 categories the filter is built from, in this order.
extern const std::vector<int> marketCategoryFilterOrder;
// Inserted into the filter by their translated names.
constexpr int goldCategory = 30;
constexpr int unsortedCategory = 28;
// The depot search widget's category of all objects.
constexpr int allCategories = 255;
// The store's coins, removed from the filter.
constexpr int storeCoinsCategory = 23;

// The bug-report dialog's type list: map, typo, technical, other.
extern const std::vector<unsigned> bugReportTypes;

} // namespace quarn::gamewindow
