/*
 * Wraps one market category number, fixed at construction, and derives the text and the weapon
 * test from it on each call, so nothing here can go stale.
 */
#include "gamewindow/records/TQmlObjectCategory.h"

#include "appearances/EObjectCategory.h"
#include "gamewindow/records/MarketCategories.h"

namespace quarn::gamewindow {

TQmlObjectCategory::TQmlObjectCategory(int category)
    : m_category(category)
{
}

std::shared_ptr<TQmlObjectCategory> TQmlObjectCategory::create(int category)
{
    return std::make_shared<TQmlObjectCategory>(category);
}

QString TQmlObjectCategory::getText() const
{
    return marketCategoryTextId(m_category);
}

int TQmlObjectCategory::getCategoryIdentifier() const
{
    return m_category;
}

bool TQmlObjectCategory::isHandWeaponCategory() const
{
    // Ammunition is ruled out first, whatever isWeaponCategory answers for it.
    return m_category != static_cast<int>(appearances::EObjectCategory::CATEGORY_AMMUNITION)
        && isWeaponCategory(m_category);
}

} // namespace quarn::gamewindow
