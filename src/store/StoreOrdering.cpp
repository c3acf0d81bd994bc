#include "store/StoreOrdering.h"

#include "protobuf/protocol_enums.pb.h"

#include <QCollator>
#include <QLocale>

namespace quarn::store {

namespace {

// Qt's collator compares plain code units under the C locale and ignores numeric mode there,
// which would list "10" before "2" on a system without a language set: such a system
// collates as English does.
QLocale storeOfferCollationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// Making a collator is far dearer than a comparison, and a sort compares many times: one is
// kept and made again only when the default locale changed.
const QCollator& storeOfferNameCollator()
{
    thread_local QCollator collator;
    thread_local bool made = false;
    const QLocale locale = storeOfferCollationLocale();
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
