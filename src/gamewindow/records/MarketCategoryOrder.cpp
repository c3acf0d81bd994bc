/*
 * Holds the two number lists; the order of their elements is the order in which they are offered.
 */
#include "gamewindow/records/MarketCategoryOrder.h"

namespace quarn::gamewindow {

const std::vector<int> marketCategoryFilterOrder { 1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 25, 11, 12, 13, 23, 14, 15, 16,
    17, 18, 19, 20, 21, 29 };

const std::vector<unsigned> bugReportTypes { 0, 1, 2, 3 };

} // namespace quarn::gamewindow
