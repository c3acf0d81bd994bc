#pragma once
// Hands copies of explored-minimap tiles to the map items that draw them as sprites: taken from the tile storage or
// read from disk on request, and announced stale to the sprite texture cache, through game actions, when they change.

#include "minimap/TMinimapTile.h"
#include "renderer/IMinimapTileImageSource.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>

namespace quarn::input {
class IGameAction;
}

namespace quarn::minimap {

class TMinimapDiskIO;
class TMinimapTileStorage;

class TMinimapTileManager : public QObject, public renderer::IMinimapTileImageSource {
    Q_OBJECT

public:
    static constexpr float spriteScaleFactor = 0.03125F;

    TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> diskIO, std::shared_ptr<TMinimapTileStorage> tileStorage);
    ~TMinimapTileManager() override;

    // Null while the tile is neither copied here nor held by the storage; the disk is then asked once, and the
    // caller draws a placeholder until the answer comes.
    std::shared_ptr<TMinimapTile> getTile(const TMinimapTileID& tileId);
    QImage getMinimapTileImage(const worldmap::TWorldMapCoordinate& tileOrigin, int32_t imageMode) override;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void onLoadingMinimapTileSucceeded(quarn::minimap::TMinimapTile MinimapTile);
    void onLoadingMinimapTileFailed(quarn::minimap::TMinimapTileID MinimapTileID);
    void onMinimapTileChangedInStorage(std::shared_ptr<quarn::minimap::TMinimapTile> pMinimapTile);
    // Drops the copy of a tile whose pictures the texture cache was told to drop.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    // Both pictures of the tile are stale: the unexplored mask first, then the colour image.
    void publishCacheRemoval(const TMinimapTileID& tileId);

    std::shared_ptr<TMinimapDiskIO> m_diskIO;
    std::shared_ptr<TMinimapTileStorage> m_tileStorage;
    std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>> m_tiles;
    std::set<TMinimapTileID> m_requestedTiles;
};

} // namespace quarn::minimap
