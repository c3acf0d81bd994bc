/*
 * Stores the reported loot containers and the fallback flag, each written before its signal so
 * that a directly connected slot reads the new value.
 */
#include "quickloot/TQuickLootStorage.h"

namespace quarn::quickloot {

TQuickLootStorage::TQuickLootStorage() = default;

TQuickLootStorage::~TQuickLootStorage() = default;

void TQuickLootStorage::setLootContainers(const TLootContainers& containers)
{
    if (containers == m_lootContainers)
        return;
    m_lootContainers = containers;
    emit lootContainersUpdated();
}

TQuickLootStorage::TLootContainers TQuickLootStorage::lootContainers() const
{
    // Callers get a copy, which later reports do not change; they have to ask again after
    // lootContainersUpdated.
    return m_lootContainers;
}

void TQuickLootStorage::setUseMainBackpackAsFallback(bool useMainBackpack)
{
    m_useMainBackpackAsFallback = useMainBackpack;
    emit useMainBackpackAsFallbackChanged();
}

bool TQuickLootStorage::useMainBackpackAsFallback() const
{
    return m_useMainBackpackAsFallback;
}

} // namespace quarn::quickloot
