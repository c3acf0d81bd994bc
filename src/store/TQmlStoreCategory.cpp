/*
 * Holds one node of a category tree and compares whole trees by recursion. Destroying a node
 * destroys everything below it, so a subcategory must belong to one parent only.
 */
#include "store/TQmlStoreCategory.h"

namespace quarn::store {

TQmlStoreCategory::TQmlStoreCategory(
    const QString& name, const QStringList& imageIdentifiers, QList<QObject*> subcategories)
    : m_name(name)
    , m_imageIdentifiers(imageIdentifiers)
    , m_subcategories(std::move(subcategories))
{
}

TQmlStoreCategory::~TQmlStoreCategory()
{
    qDeleteAll(m_subcategories);
}

bool TQmlStoreCategory::operator==(const TQmlStoreCategory& other) const
{
    if (m_name != other.m_name || m_imageIdentifiers != other.m_imageIdentifiers
        || m_subcategories.size() != other.m_subcategories.size())
        return false;
    // Compared position by position: the same subcategories in another order count as different.
    // The casts require each element to be a TQmlStoreCategory.
    for (int index = 0; index < m_subcategories.size(); ++index) {
        if (*static_cast<const TQmlStoreCategory*>(m_subcategories.at(index))
            != *static_cast<const TQmlStoreCategory*>(other.m_subcategories.at(index)))
            return false;
    }
    return true;
}

} // namespace quarn::store
