#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"

#include <algorithm>

namespace quarn::worldmap {

TCacheForWorldmapStorageLookupMembers::TCacheForWorldmapStorageLookupMembers(std::shared_ptr<TWorldMapStorage> storage,
    TCacheableWorldMapFunction lookup, std::vector<TWorldMapExtent> dependentOffsets)
    : m_storage(std::move(storage))
    , m_lookup(std::move(lookup))
    , m_dependentOffsets(std::move(dependentOffsets))
{
    rebuild(m_storage->getStoredVolume());
    connect(m_storage.get(), &TWorldMapStorage::storedVolumeHasChanged, this,
        &TCacheForWorldmapStorageLookupMembers::rebuild);
    connect(m_storage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
        &TCacheForWorldmapStorageLookupMembers::onInformationChanged);
}

void TCacheForWorldmapStorageLookupMembers::rebuild(const TWorldMapCuboid& volume)
{
    m_cachedVolume = volume;
    const TWorldMapExtent& extent = volume.extent;
    const std::size_t count = extent.x > 0 && extent.y > 0 && extent.z > 0
        ? std::size_t(extent.x) * std::size_t(extent.y) * std::size_t(extent.z)
        : 0;
    if (count != m_values.size()) {
        m_values.assign(count, false);
        m_valid.assign(count, false);
    }
    // The deltas depend on the extent, which can change while the field count stays.
    m_dependentIndexDeltas.clear();
    for (const TWorldMapExtent& offset : m_dependentOffsets)
        m_dependentIndexDeltas.push_back(
            (int64_t { offset.z } * extent.y + offset.y + offset.z) * extent.x + offset.x + offset.z);
    std::fill(m_valid.begin(), m_valid.end(), false);
}

void TCacheForWorldmapStorageLookupMembers::recompute(const TWorldMapCoordinate& coordinate, std::size_t index)
{
    m_values[index] = m_lookup(coordinate);
    m_valid[index] = true;
}

// Only a change of the map makes the dependants stale. Computing an answer changes nothing they were computed from;
// clearing them there too made fields that depend on each other clear each other on every call, so that the light
// map recomputed them in every frame.
void TCacheForWorldmapStorageLookupMembers::onInformationChanged(const TWorldMapCoordinate& coordinate)
{
    const auto index = indexOf(coordinate);
    if (!index)
        return;
    for (const int64_t delta : m_dependentIndexDeltas) {
        const int64_t dependant = int64_t(*index) + delta;
        if (dependant >= 0 && dependant < int64_t(m_valid.size()))
            m_valid[std::size_t(dependant)] = false;
    }
    recompute(coordinate, *index);
}

} // namespace quarn::worldmap
