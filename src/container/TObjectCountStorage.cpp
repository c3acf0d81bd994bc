/*
 * Keeps one map of counts that is replaced or emptied as a whole, and signals only when its
 * content really differs.
 */
#include "container/TObjectCountStorage.h"

namespace quarn::container {

TObjectCountStorage::TObjectCountStorage() = default;

TObjectCountStorage::~TObjectCountStorage() = default;

void TObjectCountStorage::setObjectCounts(const TObjectCounts& counts)
{
    if (m_counts == counts)
        return;
    m_counts = counts;
    emit objectCountsChanged();
}

void TObjectCountStorage::clearObjectCounts()
{
    if (m_counts.empty())
        return;
    m_counts.clear();
    emit objectCountsChanged();
}

const TObjectCounts& TObjectCountStorage::getObjectCounts() const
{
    // A reference to the live map, which the next set or clear alters.
    return m_counts;
}

uint32_t TObjectCountStorage::getObjectCount(uint16_t typeId, uint8_t tier) const
{
    const auto found = m_counts.find({ typeId, tier });
    return found == m_counts.end() ? 0 : found->second;
}

uint32_t TObjectCountStorage::getObjectCount(uint16_t typeId) const
{
    // Reads tier 0 alone and does not sum: with 3 of tier 0 and 4 of tier 2 the result is 3.
    return getObjectCount(typeId, 0);
}

} // namespace quarn::container
