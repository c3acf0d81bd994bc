#include "store/StoreOrdering.h"

#include "shared/CollationLocale.h"

#include "protobuf/protocol_enums.pb.h"

#include <QCollator>
#include <QLocale>

namespace quarn::store {

namespace {

// Making a collator is far dearer than a comparison, and a sort compares many times: one is
// kept and made again only when the default locale changed.
const QCollator& storeOfferNameCollator()
{
    thread_local QCollator collator;
    thread_local bool made = false;
    const QLocale locale = ::shared::collationLocale();
    if (!made || collator.locale() != locale) {
        collator = QCollator(locale);
        collator.setNumericMode(true);
        made = true;
    }
    return collator;
}

} // namespace

const TStoreCategoryData* findStoreCategoryInSubtree(const TStoreCategoryData& category, const QString& name)
{
    if (category.name == name)
        return &category;
    for (const TStoreCategoryData& subcategory : category.subcategories) {
        if (const TStoreCategoryData* found = findStoreCategoryInSubtree(subcategory, name))
            return found;
    }
    return nullptr;
}

bool compareStoreOffersForSort(int32_t sortOrder, const TStoreOfferData& a, const TStoreOfferData& b)
{
    if (sortOrder == protobuf::protocol::STORE_SORT_ORDER_NEWEST && a.newness != b.newness)
        return a.newness > b.newness;
    if (sortOrder == protobuf::protocol::STORE_SORT_ORDER_POPULARITY && a.popularity != b.popularity)
        return a.popularity > b.popularity;
    return storeOfferNameCollator().compare(a.name, b.name) < 0;
}

} // namespace quarn::store
