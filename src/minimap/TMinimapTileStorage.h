#pragma once
// The explored map around the player, for the whole client run: turns every field the world map learns into a colour
// and a waypoint cost in its tile, keeps the waypoint costs and the blocked fields that path finding reads, loads
// the saved state of each tile it starts to hold and hands tiles to the disk IO when they leave the area of interest.

#include "minimap/TMinimapTile.h"
#include "shared/TWorldMapExtent.h"
#include "worldmap/TWaypointCostMap.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace quarn::worldmap {
class TWorldMapStorage;
}

namespace quarn::minimap {

class TMinimapTileStorage : public QObject {
    Q_OBJECT

public:
    using TTiles = std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>>;

    TMinimapTileStorage();
    // Announces the changes still waiting before the tiles go.
    ~TMinimapTileStorage() override;

    // The session's world map; empty outside a session, when the field updates do nothing.
    virtual void setWorldMapStorage(std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage);
    // A new floor re-reads every stored field of that floor.
    virtual void setCurrentFloor(int32_t floor);
    // Fields of the current floor inside the stored volume that the world map holds nothing for become black and
    // impassable.
    virtual void updateFieldsWithoutData();
    virtual int32_t getCurrentFloor() const { return m_currentFloor; }
    virtual void updateFieldIfOnCurrentFloor(const worldmap::TWorldMapCoordinate& field);
    virtual void updateField(const worldmap::TWorldMapCoordinate& field);
    virtual void setFieldData(const worldmap::TWorldMapCoordinate& field, const QColor& color, uint8_t waypointCost,
        bool impassable, bool obstacle);
    virtual const TTiles& getTiles() const { return m_tiles; }
    // Fields whose last data said something stands in the way (creatures, things that block paths).
    virtual const std::set<worldmap::TWorldMapCoordinate>& getObstacleFields() const { return m_obstacleFields; }
    // Drops the blocked fields that lie outside the world map's stored volume.
    virtual void pruneObstacleFields();
    virtual const TWaypointCostMap& getWaypointCostMap() const { return m_waypointCostMap; }
    // Saves and drops the loaded tiles that lie neither on the area's nor on the current floor or miss the area.
    virtual void unloadTilesOutsideArea(
        const worldmap::TWorldMapCoordinate& corner, const worldmap::TWorldMapExtent& extent);
    // Holds every tile the area touches, after dropping those beyond a margin of 128 fields around it.
    virtual void ensureTilesForArea(
        const worldmap::TWorldMapCoordinate& corner, const worldmap::TWorldMapExtent& extent);
    virtual void ensureTileForField(const worldmap::TWorldMapCoordinate& field);
    // A new tile collects live data at once and asks for its saved state.
    virtual void ensureTile(const TMinimapTileID& tileId);
    virtual void removeWaypointCostBlocks(const std::vector<TMinimapTileID>& tileIds);
    virtual void refreshWaypointCostBlock(const TMinimapTileID& tileId);
    // Drops every tile unsaved and starts afresh with the tiles from the lower to beyond the upper corner.
    void reloadTilesInArea(
        const worldmap::TWorldMapCoordinate& lowerCorner, const worldmap::TWorldMapCoordinate& upperCorner);

public slots:
    virtual void loadingMinimapTileSucceeded(quarn::minimap::TMinimapTile MinimapTileFromDisk);
    virtual void loadingMinimapTileFailed(quarn::minimap::TMinimapTileID MinimapTileID);
    // Hands every loaded tile to be saved and drops it. Tiles still waiting for their saved state stay; a copy of each
    // changed one goes to be merged with its saved state on disk, which the exit would otherwise never wait for.
    virtual void saveAllTilesToDisk();
    void onAsyncEmitTileChangedTimerTimeout();

signals:
    void startLoadingMinimapTileFromDisk(quarn::minimap::TMinimapTileID MinimapTileID);
    void startSavingMinimapTileToDisk(std::shared_ptr<quarn::minimap::TMinimapTile> pMinimapTile);
    void startMergingMinimapTileIntoDisk(std::shared_ptr<quarn::minimap::TMinimapTile> pMinimapTile);
    // At most once per tile and event-loop pass.
    void minimapTileChanged(std::shared_ptr<quarn::minimap::TMinimapTile> pMinimapTile);
    void reloadVisibleMinimap();

private:
    void createTile(const TMinimapTileID& tileId);
    void markChanged(const TMinimapTileID& tileId);
    // Announces `tile` for saving and removes it; returns its id.
    TMinimapTileID saveAndDrop(TTiles::iterator tile);

    std::shared_ptr<worldmap::TWorldMapStorage> m_worldMapStorage;
    TTiles m_tiles;
    std::set<worldmap::TWorldMapCoordinate> m_obstacleFields;
    TWaypointCostMap m_waypointCostMap;
    int32_t m_currentFloor = 0;
    std::set<TMinimapTileID> m_changedTiles;
    QTimer m_announcementTimer;
};

} // namespace quarn::minimap
