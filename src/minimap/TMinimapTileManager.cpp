/*
 * Hands out tiles and their images from private copies, which it makes from the tile storage or,
 * failing that, from what the disk delivers later. The first request for a tile that is only on
 * disk thus yields nothing. When a tile arrives or changes, removal actions for its images are
 * published; a removal that reaches handleGameAction drops the copy, and the next request makes a
 * fresh one.
 */
#include "minimap/TMinimapTileManager.h"

#include "input/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapTileStorage.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"

namespace quarn::minimap {

TMinimapTileManager::TMinimapTileManager(
    std::shared_ptr<TMinimapDiskIO> diskIO, std::shared_ptr<TMinimapTileStorage> tileStorage)
    : m_diskIO(std::move(diskIO))
    , m_tileStorage(std::move(tileStorage))
{
    connect(m_diskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded, this,
        &TMinimapTileManager::onLoadingMinimapTileSucceeded);
    connect(m_diskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed, this,
        &TMinimapTileManager::onLoadingMinimapTileFailed);
    connect(m_tileStorage.get(), &TMinimapTileStorage::minimapTileChanged, this,
        &TMinimapTileManager::onMinimapTileChangedInStorage);
}

TMinimapTileManager::~TMinimapTileManager() = default;

std::shared_ptr<TMinimapTile> TMinimapTileManager::getTile(const TMinimapTileID& tileId)
{
    if (const auto copy = m_tiles.find(tileId); copy != m_tiles.end())
        return copy->second;
    const auto& held = m_tileStorage->getTiles();
    if (const auto tile = held.find(tileId); tile != held.end()) {
        // A held tile takes the same path as one from disk, so its copy is stored and its old
        // images are announced as outdated.
        onLoadingMinimapTileSucceeded(*tile->second);
        // The copy is filed under the tile's own origin, so it is looked up again and not taken
        // for granted.
        const auto copy = m_tiles.find(tileId);
        return copy == m_tiles.end() ? nullptr : copy->second;
    }
    // The insertion succeeds only for an id not yet awaited, so repeated requests start a single
    // load.
    if (m_requestedTiles.insert(tileId).second)
        m_diskIO->loadTileFromFileSystemIfItExists(tileId);
    return nullptr;
}

QImage TMinimapTileManager::getMinimapTileImage(const worldmap::TWorldMapCoordinate& tileOrigin, int32_t imageMode)
{
    const auto tile = getTile(tileOrigin);
    // The null image tells the caller that the tile is not there yet.
    if (!tile)
        return {};
    return imageMode == sprites::TMinimapTileSpritesheetIdentifier::DerivedImage ? tile->getUnexploredMask()
                                                                                 : tile->getColorImage();
}

void TMinimapTileManager::onLoadingMinimapTileSucceeded(TMinimapTile MinimapTile)
{
    const TMinimapTileID tileId = MinimapTile.origin();
    // Announced before the copy is stored: if the action came straight back to handleGameAction,
    // the other order would erase the new copy.
    publishCacheRemoval(tileId);
    m_tiles[tileId] = std::make_shared<TMinimapTile>(MinimapTile);
    m_requestedTiles.erase(tileId);
}

void TMinimapTileManager::onLoadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    // With the id no longer awaited, the next request for the tile tries the disk again.
    m_requestedTiles.erase(MinimapTileID);
}

void TMinimapTileManager::onMinimapTileChangedInStorage(std::shared_ptr<TMinimapTile> pMinimapTile)
{
    // Only the removal is announced here; the outdated copy stays until that action arrives at
    // handleGameAction.
    if (pMinimapTile && pMinimapTile->isDirty())
        publishCacheRemoval(pMinimapTile->origin());
}

void TMinimapTileManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The cast yields null for other actions and for a null pointer alike.
    const auto* removal = dynamic_cast<const input::TGameActionRemoveSpriteIdentifierFromCache*>(pGameAction.get());
    if (!removal || removal->getSpriteIdentifier().getKind() != sprites::ISpriteIdentifier::KindMinimapTile)
        return;
    // The test of the kind above is what permits the unchecked cast.
    const auto& identifier
        = static_cast<const sprites::TMinimapTileSpritesheetIdentifier&>(removal->getSpriteIdentifier());
    // Either image's removal drops the copy that serves both; the second one finds nothing left to
    // erase.
    m_tiles.erase(identifier.getTileOrigin());
}

void TMinimapTileManager::publishCacheRemoval(const TMinimapTileID& tileId)
{
    // Mask and colour image have separate identifiers but come from the same tile, so both go out
    // of date together.
    for (const int32_t imageMode : { sprites::TMinimapTileSpritesheetIdentifier::DerivedImage,
             sprites::TMinimapTileSpritesheetIdentifier::ColourImage }) {
        emit publishGameAction(std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(
            std::make_unique<sprites::TMinimapTileSpritesheetIdentifier>(tileId, imageMode, spriteScaleFactor)));
    }
}

} // namespace quarn::minimap
