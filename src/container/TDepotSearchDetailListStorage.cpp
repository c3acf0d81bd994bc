/*
 * Keeps the latest search result as one set: setDetails and clear overwrite every field and then
 * emit detailListChanged once, even if nothing differs. The stash counts sit in a storage object
 * created once and handed out to others, which has a change signal of its own.
 */
#include "container/TDepotSearchDetailListStorage.h"

namespace quarn::container {

TDepotSearchDetailListStorage::TDepotSearchDetailListStorage()
    : m_stashCounts(std::make_shared<TObjectCountStorage>())
{
}

TDepotSearchDetailListStorage::~TDepotSearchDetailListStorage() = default;

void TDepotSearchDetailListStorage::clear()
{
    m_typeId = 0;
    m_tierInformation = 0;
    m_depotObjects.clear();
    m_depotTotal = 0;
    m_inboxObjects.clear();
    m_inboxTotal = 0;
    // Emptied in place rather than replaced, because holders of the pointer from
    // getStashCountStorage would otherwise stay with an outdated object.
    m_stashCounts->clearObjectCounts();
    emit detailListChanged();
}

void TDepotSearchDetailListStorage::setDetails(uint16_t typeId, uint16_t tierInformation,
    const TContainerObjects& depotObjects, uint32_t depotTotal, const TContainerObjects& inboxObjects,
    uint32_t inboxTotal, const TObjectCounts& stashCounts)
{
    m_typeId = typeId;
    m_tierInformation = tierInformation;
    m_depotObjects = depotObjects;
    m_depotTotal = depotTotal;
    m_inboxObjects = inboxObjects;
    m_inboxTotal = inboxTotal;
    // Comes after the other fields because it may emit objectCountsChanged; a listener to that
    // already finds the new type, totals and lists here.
    m_stashCounts->setObjectCounts(stashCounts);
    emit detailListChanged();
}

uint16_t TDepotSearchDetailListStorage::getTypeId() const
{
    return m_typeId;
}

TContainerObjects TDepotSearchDetailListStorage::getDepotObjects() const
{
    return m_depotObjects;
}

uint32_t TDepotSearchDetailListStorage::getDepotTotal() const
{
    return m_depotTotal;
}

TContainerObjects TDepotSearchDetailListStorage::getInboxObjects() const
{
    return m_inboxObjects;
}

uint32_t TDepotSearchDetailListStorage::getInboxTotal() const
{
    return m_inboxTotal;
}

const TObjectCounts& TDepotSearchDetailListStorage::getStashCounts() const
{
    // Refers to the live map, whose content changes with the next setDetails or clear; copy it to
    // keep a result.
    return m_stashCounts->getObjectCounts();
}

std::shared_ptr<TObjectCountStorage> TDepotSearchDetailListStorage::getStashCountStorage() const
{
    return m_stashCounts;
}

uint32_t TDepotSearchDetailListStorage::getStashEntryCount() const
{
    // Counts map entries, not pieces: 40 of tier 0 and 2 of tier 1 give 2.
    return static_cast<uint32_t>(m_stashCounts->getObjectCounts().size());
}

uint16_t TDepotSearchDetailListStorage::getTierInformation() const
{
    return m_tierInformation;
}

} // namespace quarn::container
