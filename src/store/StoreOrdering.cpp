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

const TStoreCategory* findStoreCategoryInSubtree(const TStoreCategory& category, const QString& name)
{
    if (category.name == name)
        return &category;
    for (const TStoreCategory& subcategory : category.subcategories) {
        if (const TStoreCategory* found = findStoreCategoryInSubtree(subcategory, name))
            return found;
    }
    return nullptr;
}

bool compareStoreOffersForSort(int32_t sortOrder, const TStoreOffer& a, const TStoreOffer& b)
{
    if (sortOrder == protobuf::protocol::STORE_SORT_ORDER_NEWEST && a.newestKey != b.newestKey)
        return a.newestKey > b.newestKey;
    if (sortOrder == protobuf::protocol::STORE_SORT_ORDER_POPULARITY && a.popularityKey != b.popularityKey)
        return a.popularityKey > b.popularityKey;
    return storeOfferNameCollator().compare(a.name, b.name) < 0;
}

} // namespace quarn::store
