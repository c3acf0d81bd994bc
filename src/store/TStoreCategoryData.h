#pragma once
// One category of the in-game store with its subcategories, as the server lists them.

#include <QString>

#include <vector>

namespace quarn::store {

struct TStoreCategoryData {
    QString name;
    // In the server's order.
    std::vector<TStoreCategoryData> subcategories;
};

} // namespace quarn::store
