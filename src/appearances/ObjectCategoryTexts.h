#pragma once
// The translated names of the object categories, which the market, the item lists and the
// loot-container tooltips of container slots show.

#include <QString>

namespace quarn::appearances {

// The category number that stands for every category (no filter).
constexpr int allObjectCategories = 255;

// The translated name of a category number; unknown numbers get one common name.
QString marketCategoryTextId(int category);

} // namespace quarn::appearances
