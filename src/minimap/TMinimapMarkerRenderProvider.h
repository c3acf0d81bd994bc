#pragma once
// Picks the minimap markers to show on the sidebar minimap: those in view and up to five fields around it.

#include "minimap/TMinimapMarker.h"

#include <memory>
#include <vector>

namespace quarn::minimap {

class TMinimapMarkerStorage;
class TMinimapVisibleArea;

class TMinimapMarkerRenderProvider {
public:
    TMinimapMarkerRenderProvider(
        std::shared_ptr<TMinimapVisibleArea> visibleArea, std::shared_ptr<TMinimapMarkerStorage> markerStorage);
    virtual ~TMinimapMarkerRenderProvider();

    virtual std::vector<std::shared_ptr<TMinimapMarker>> getMarkersToShow() const;

private:
    std::shared_ptr<TMinimapVisibleArea> m_visibleArea;
    std::shared_ptr<TMinimapMarkerStorage> m_markerStorage;
};

} // namespace quarn::minimap
