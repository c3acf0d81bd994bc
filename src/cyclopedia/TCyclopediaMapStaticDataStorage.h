#pragma once
// What the cyclopedia map and the minimap know of the world map without the server: the named
// areas and sub-areas, NPC positions, map pictures with the sub-areas' masks, house markers and
// the player's own minimap markers, each in a spatial index so that what lies in a part of the
// map is found on every mouse move. One per client, filled from the map asset.

#include "assets/TAsset.h"
#include "cyclopedia/TWorldMapAreaIndex.h"

#include <QImage>
#include <QObject>

#include <map>
#include <memory>
#include <set>

namespace quarn::input {
class IGameAction;
}
namespace quarn::minimap {
class TMinimapMarkerStorage;
}

namespace quarn::cyclopedia {

class THousesStorage;

// The kinds of map picture.
enum EMinimapTileType : int {
    Satellite = 0,
    Minimap = 1,
    LocalMinimap = 2,
    _EMinimapTileType_AfterLast = 3,
};

struct TCyclopediaMapAreaRecord {
    uint16_t id = 0;
    QString name;
    QString alias;
    std::set<uint16_t> subAreaIds;
    worldmap::TWorldMapCuboid volume = worldmap::emptyMapAreaVolume();
    // (0, 0, 0) means none.
    worldmap::TWorldMapCoordinate labelCoordinate;
    bool rejectDonations = false;
};

struct TCyclopediaMapSubAreaRecord {
    uint16_t id = 0;
    QString name;
    QString alias;
    uint16_t parentAreaId = 0;
    worldmap::TWorldMapCuboid volume = worldmap::emptyMapAreaVolume();
    QString pictureFileName;
    // In fields.
    QSize pictureSize;
    worldmap::TWorldMapCoordinate labelCoordinate;
    // White where the sub-area is; null until the picture has been resolved.
    QImage mask;
};

class TCyclopediaMapStaticDataStorage : public QObject {
    Q_OBJECT

public:
    // The highest x and y and the deepest floor of the world; a map asset beyond them is corrupt.
    static constexpr int64_t maximumWorldCoordinate = 65535;

    explicit TCyclopediaMapStaticDataStorage(std::shared_ptr<minimap::TMinimapMarkerStorage> markerStorage);
    ~TCyclopediaMapStaticDataStorage() override;

    // Replaces the map content (not the markers) by the asset's. Bytes that do not parse, or a
    // position or size beyond the world, throw std::runtime_error and leave the content as it was.
    virtual void loadMapAsset(const QByteArray& data);
    // Empty: the house markers go.
    virtual void updateHouseMarkers(const std::shared_ptr<THousesStorage>& housesStorage);

    // NPC, then minimap, then house markers.
    std::vector<worldmap::TGenericWorldMapAreaData> getMarkersInVolume(const worldmap::TWorldMapCuboid& volume) const;
    std::vector<worldmap::TGenericWorldMapAreaData> getSubAreasInVolume(const worldmap::TWorldMapCuboid& volume) const;
    // Pictures of every scale factor. The explored-minimap tiles (LocalMinimap) lie on a grid of 256 × 256 fields over
    // the map volume on every floor, made for the volume asked for: the asset may declare the whole world.
    std::vector<worldmap::TGenericWorldMapAreaData> getMapTilesInVolume(
        int tileType, const worldmap::TWorldMapCuboid& volume, int floorCount) const;
    std::set<float> getTileScaleFactors(int tileType) const;
    std::vector<worldmap::TWorldMapAreaIndex::TEntry> getAreaIndexEntries(
        const worldmap::TWorldMapCuboid& volume, int floorCount) const;
    QString getAreaName(uint16_t areaId) const;
    QString getSubAreaName(uint16_t subAreaId) const;
    std::set<uint16_t> getSubAreaIdsOfArea(uint16_t areaId) const;
    uint16_t getAreaIdOfSubArea(uint16_t subAreaId) const;
    std::set<uint16_t> getAreaIds() const;
    // Inside the sub-area's box on its floor and white in its mask; never before the mask is known.
    bool isCoordinateInSubArea(uint16_t subAreaId, const worldmap::TWorldMapCoordinate& coordinate) const;
    const std::map<uint16_t, TCyclopediaMapAreaRecord>& getAreas() const { return m_areas; }
    const std::map<uint16_t, TCyclopediaMapSubAreaRecord>& getSubAreas() const { return m_subAreas; }
    const worldmap::TWorldMapCuboid& getMapVolume() const { return m_mapVolume; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void newAssetDataToLoad(quarn::assets::TAsset AssetToLoad, bool Prioritized);
    void minimapMarkersChanged();

public slots:
    // Takes the resolved mask pictures.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Asks for the mask pictures, now and for every map asset loaded later: the start screen comes up
    // before the assets have loaded.
    void onGameClientMainWindowInitialized();
    void updateMinimapMarkers();

private:
    void clearMapContent();
    void buildAreaIndexes();
    std::vector<worldmap::TGenericWorldMapAreaData> getLocalMinimapTilesInVolume(
        const worldmap::TWorldMapCuboid& volume, int floorCount) const;
    void linkNpcsToAreas();
    void requestSubAreaMasks();

    std::shared_ptr<minimap::TMinimapMarkerStorage> m_markerStorage;
    worldmap::TWorldMapAreaIndex m_npcMarkerIndex;
    worldmap::TWorldMapAreaIndex m_minimapMarkerIndex;
    worldmap::TWorldMapAreaIndex m_houseMarkerIndex;
    worldmap::TWorldMapAreaIndex m_areaIndex;
    worldmap::TWorldMapAreaIndex m_subAreaIndex;
    std::map<int, worldmap::TWorldMapAreaIndex> m_pictureIndexes;
    std::map<int, std::set<float>> m_pictureScaleFactors;
    std::map<uint16_t, TCyclopediaMapAreaRecord> m_areas;
    std::map<uint16_t, TCyclopediaMapSubAreaRecord> m_subAreas;
    worldmap::TWorldMapCuboid m_mapVolume = worldmap::emptyMapAreaVolume();
    bool m_mainWindowInitialized = false;
};

} // namespace quarn::cyclopedia
