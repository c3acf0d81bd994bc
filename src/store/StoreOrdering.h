#pragma once
// How the store finds a category by name in its tree and in which order it lists offers.

#include "store/StoreRecords.h"

#include <cstdint>

namespace quarn::store {

// The first category named `name` (exactly, case-sensitive), depth first: a category before
// its subcategories, these in order. Null when none matches.
const TStoreCategory* findStoreCategoryInSubtree(const TStoreCategory& category, const QString& name);

// Whether `a` is listed before `b` under the sort order (a store sort order value): the newest
// or the most popular first where the order asks for it and the values differ, otherwise by
// name in the default locale with numbers compared as numbers ("2" before "10").
bool compareStoreOffersForSort(int32_t sortOrder, const TStoreOffer& a, const TStoreOffer& b);

} // namespace quarn::store
