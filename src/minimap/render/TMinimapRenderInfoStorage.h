#pragma once
// What the map renderer draws besides its background, for the camera's view: the map pictures at the
// right resolution, the icons, the areas and sub-areas with their colours and the highlighted
// sub-areas; and what lies under a point of the item. Each list is kept until a change marks it stale.

#include "cyclopedia/TGenericWorldMapAreaData.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <memory>
#include <set>
#include <vector>

namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
} // namespace quarn::cyclopedia
namespace quarn::sprites {
class TResourceSpritesManager;
}
namespace quarn::worldmap {
class TWorldMapCamera;
}

namespace quarn::minimap {

class TMinimapRenderInfoStorage : public QObject {
    Q_OBJECT

public:
    using TRenderInfos = std::vector<worldmap::TGenericWorldMapAreaData>;
    static constexpr int markerIconCount = 20;
    // Floors 0 to 7 are above ground; only there are areas drawn.
    static constexpr int deepestSurfaceFloor = 7;

    TMinimapRenderInfoStorage();
    ~TMinimapRenderInfoStorage() override;

    void setCyclopediaMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> storage);
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& getCyclopediaMapStaticDataStorage() const
    {
        return m_staticData;
    }
    void setCyclopediaMapStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStorage> storage);
    // Not owned: the manager lives as long as the QML engine that publishes it.
    void setResourceSpritesManager(sprites::TResourceSpritesManager* icons);
    sprites::TResourceSpritesManager* getResourceSpritesManager() const { return m_icons; }
    const std::shared_ptr<worldmap::TWorldMapCamera>& getCamera() const { return m_camera; }

    // The pictures of the tile type over floorCount floors from the camera's, at one resolution.
    TRenderInfos getMapTilesInView(int floorCount) const;
    TRenderInfos getMapTilesInVolume(const worldmap::TWorldMapCuboid& volume, int floorCount) const;
    TRenderInfos getRenderInfos();
    // The icons to draw in any volume of the camera's floor, not cached.
    TRenderInfos getRenderInfosInVolume(const worldmap::TWorldMapCuboid& volume) const;
    // Areas and sub-areas with their colours, raid levels and donation flags; empty underground.
    TRenderInfos getAreasInView() const;
    TRenderInfos getHighlightedSubareas();
    TRenderInfos getHighlightedSubareasInVolume(const worldmap::TWorldMapCuboid& volume) const;
    // The icons and sub-areas under a point of the item, the topmost first.
    TRenderInfos getRenderInfosAt(const QPoint& itemPoint);

    void setHighlightedAreaIds(std::set<uint16_t> areaIds);
    // A passage on this field shows the other passage icon.
    void setHighlightedPassage(const worldmap::TWorldMapCoordinate& coordinate);
    // Entry i shows the minimap markers of icon i.
    void setMinimapMarkersFilter(const QList<bool>& filter);
    const QList<bool>& getMinimapMarkersFilter() const { return m_markersFilter; }
    void setTileType(int tileType);
    int getTileType() const { return m_tileType; }
    void setShowNPCMarkers(bool show);
    bool getShowNPCMarkers() const { return m_showNPCMarkers; }
    void setShowPassages(bool show);
    bool getShowPassages() const { return m_showPassages; }
    void setShowHouses(bool show);
    bool getShowHouses() const { return m_showHouses; }
    void setShowViewpoints(bool show);
    bool getShowViewpoints() const { return m_showViewpoints; }
    // Counts the changes of what is drawn other than the camera's: equal revisions over the same view draw the same.
    uint64_t getRevision() const { return m_revision; }

signals:
    void renderInfosChanged();

public slots:
    void onCameraViewportChanged();
    void onPassagesChanged();
    void onViewpointsChanged();
    void onActiveRaidsChanged();
    void onMinimapMarkersChanged();
    void onPlayerPositionChanged();
    void onClickedAreaChanged();

private:
    using TPoint = boost::geometry::model::point<int, 2, boost::geometry::cs::cartesian>;
    using TBox = boost::geometry::model::box<TPoint>;
    // The box on screen and the position of the record in m_iconIndexRecords.
    using TIconIndexValue = std::pair<TBox, std::size_t>;

    worldmap::TWorldMapCuboid getView() const;
    bool isViewAboveGround() const;
    void markRenderInfosStale();
    void colourArea(worldmap::TAreaWorldMapAreaData& area) const;
    void colourSubArea(worldmap::TSubAreaWorldMapAreaData& subArea) const;
    void rebuildIconIndex();

    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_staticData;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> m_mapStorage;
    sprites::TResourceSpritesManager* m_icons = nullptr;
    TRenderInfos m_renderInfos;
    TRenderInfos m_highlightedSubareas;
    bool m_renderInfosStale = true;
    bool m_highlightStale = true;
    bool m_iconIndexStale = true;
    uint64_t m_revision = 0;
    std::set<uint8_t> m_markerIcons;
    bool m_showNPCMarkers = false;
    bool m_showPassages = false;
    bool m_showHouses = false;
    bool m_showViewpoints = true;
    QList<bool> m_markersFilter;
    int m_tileType = 0;
    std::set<uint16_t> m_highlightedAreaIds;
    worldmap::TWorldMapCoordinate m_highlightedPassage;
    boost::geometry::index::rtree<TIconIndexValue, boost::geometry::index::quadratic<16, 4>> m_iconIndex;
    TRenderInfos m_iconIndexRecords;
    ::shared::TQtConnectionManager m_staticDataConnections;
    ::shared::TQtConnectionManager m_mapStorageConnections;
};

} // namespace quarn::minimap
