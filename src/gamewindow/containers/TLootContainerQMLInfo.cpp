/*
 * Derives a row's fixed facts from its category number and turns clicks into request signals that
 * carry this number, leaving the work to whoever listens.
 */
#include "gamewindow/containers/TLootContainerQMLInfo.h"

#include "appearances/EObjectCategory.h"
#include "gamewindow/records/MarketCategories.h"

namespace quarn::gamewindow {

TLootContainerQMLInfo::TLootContainerQMLInfo(int category)
    : m_category(category)
{
}

QString TLootContainerQMLInfo::categoryName() const
{
    return qtTrId(qPrintable(marketCategoryTextId(m_category)));
}

// Tells whether the category needs premium, not whether the player has it; the default and
// retrieve categories do not.
bool TLootContainerQMLInfo::isLockedByPremium() const
{
    return m_category != static_cast<int>(appearances::EObjectCategory::CATEGORY_DEFAULT) && !isRetrieve();
}

bool TLootContainerQMLInfo::isRetrieve() const
{
    return m_category == static_cast<int>(appearances::EObjectCategory::CATEGORY_RETRIEVE);
}

void TLootContainerQMLInfo::setAppearanceTypeID(uint16_t typeId)
{
    if (typeId == m_appearanceTypeId)
        return;
    m_appearanceTypeId = typeId;
    emit appearanceTypeIDChanged();
    // Also sent when one container type replaces another, say 100 by 200, though
    // isLootContainerSet() stays true.
    emit isLootContainerSetChanged();
}

void TLootContainerQMLInfo::onSelectClicked()
{
    emit requestSelectLootContainer(m_category);
}

void TLootContainerQMLInfo::onClearClicked()
{
    emit requestClearLootContainer(m_category);
}

void TLootContainerQMLInfo::onOpenClicked()
{
    emit requestOpenLootContainer(m_category);
}

} // namespace quarn::gamewindow
