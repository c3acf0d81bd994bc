#pragma once
// Memoises one yes-or-no question about map fields (has ground, is under open sky, ...) over
// the stored volume of a world-map storage, one bit per field: the render provider and the
// light map ask such questions many times per frame while the answers change only with the map.

#include "shared/TWorldMapCuboid.h"
#include "worldmap/TWorldMapStorage.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quarn::worldmap {

using TCacheableWorldMapFunction = std::function<bool(const TWorldMapCoordinate&)>;

class TCacheForWorldmapStorageLookupMembers : public QObject {
    Q_OBJECT

public:
    // `dependentOffsets`: when a field changes, the answers of the fields at these offsets from
    // it may have changed too and are recomputed on their next call.
    TCacheForWorldmapStorageLookupMembers(std::shared_ptr<TWorldMapStorage> storage, TCacheableWorldMapFunction lookup,
        std::vector<TWorldMapExtent> dependentOffsets);

    // False outside the cached volume, without asking the lookup. Inline: the light map asks for every field of
    // every frame.
    bool operator()(const TWorldMapCoordinate& coordinate)
    {
        const auto index = indexOf(coordinate);
        if (!index)
            return false;
        if (!m_valid[*index])
            recompute(coordinate, *index);
        return m_values[*index];
    }
    TWorldMapCuboid getCachedVolume() const { return m_cachedVolume; }

public slots:
    void rebuild(const quarn::worldmap::TWorldMapCuboid& volume);
    void onInformationChanged(const quarn::worldmap::TWorldMapCoordinate& coordinate);

private:
    std::optional<std::size_t> indexOf(const TWorldMapCoordinate& coordinate) const
    {
        if (m_values.empty())
            return std::nullopt;
        const TWorldMapCoordinate& corner = m_cachedVolume.highestTopLeftCoordinate;
        const TWorldMapExtent& extent = m_cachedVolume.extent;
        const int64_t floor = int64_t { coordinate.z } - corner.z;
        const int64_t column = int64_t { coordinate.x } + floor - corner.x;
        const int64_t row = int64_t { coordinate.y } + floor - corner.y;
        if (floor < 0 || floor >= extent.z || column < 0 || column >= extent.x || row < 0 || row >= extent.y)
            return std::nullopt;
        return static_cast<std::size_t>((floor * extent.y + row) * extent.x + column);
    }
    void recompute(const TWorldMapCoordinate& coordinate, std::size_t index);

    std::shared_ptr<TWorldMapStorage> m_storage;
    TCacheableWorldMapFunction m_lookup;
    std::vector<TWorldMapExtent> m_dependentOffsets;
    std::vector<int64_t> m_dependentIndexDeltas;
    TWorldMapCuboid m_cachedVolume;
    std::vector<bool> m_values;
    std::vector<bool> m_valid;
};

} // namespace quarn::worldmap
