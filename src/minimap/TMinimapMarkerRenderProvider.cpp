/*
 * Answers which markers to show by handing the marker storage a test of the visible area: the
 * storage walks its markers and the area decides on each.
 */
#include "minimap/TMinimapMarkerRenderProvider.h"

#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapVisibleArea.h"

namespace quarn::minimap {

TMinimapMarkerRenderProvider::TMinimapMarkerRenderProvider(
    std::shared_ptr<TMinimapVisibleArea> visibleArea, std::shared_ptr<TMinimapMarkerStorage> markerStorage)
    : m_visibleArea(std::move(visibleArea))
    , m_markerStorage(std::move(markerStorage))
{
}

TMinimapMarkerRenderProvider::~TMinimapMarkerRenderProvider() = default;

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerRenderProvider::getMarkersToShow() const
{
    const TMinimapVisibleArea& area = *m_visibleArea;
    // The filter refers to the area without owning it, which suffices because the storage runs it
    // before returning.
    return m_markerStorage->getMarkersMatching(
        [&area](const worldmap::TWorldMapCoordinate& coordinate) { return area.containsWithMargin(coordinate); });
}

} // namespace quarn::minimap
