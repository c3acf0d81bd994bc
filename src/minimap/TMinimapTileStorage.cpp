/*
 * Field updates pass through setFieldData, which writes the colour into a held tile, the cost into
 * the waypoint cost map and the blocked state into the obstacle set. A tile is created empty and
 * its saved state requested at once; live fields go into it while it waits, and the answer is
 * merged in later. A tile not yet marked loaded is never handed over by saveAndDrop. Field updates
 * and finished loads collect tile ids in m_changedTiles, and a timer announces them together.
 */
#include "minimap/TMinimapTileStorage.h"

#include "appearances/ColorTables.h"
#include "worldmap/TWorldMapStorage.h"

namespace quarn::minimap {

namespace {

// Integer division cuts toward zero, so this gives a tile's corner just for values from 0 up;
// callers clamp first. With 256 fields to a tile side, 300 gives 256, while -100 would give 0
// instead of -256.
int32_t tileOriginOf(int32_t value)
{
    return value / TMinimapTile::size * TMinimapTile::size;
}

// The right and bottom bounds are exclusive, so a tile that merely touches the area's edge does
// not overlap it. The sums are 64 bits wide so that they cannot wrap near the int32_t limit.
// Floors are not compared here; the caller does that.
bool tileOverlaps(const TMinimapTileID& tileId, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return tileId.x < right && int64_t(tileId.x) + TMinimapTile::size > left && tileId.y < bottom
        && int64_t(tileId.y) + TMinimapTile::size > top;
}

constexpr int32_t areaMargin = 128;

} // namespace

TMinimapTileStorage::TMinimapTileStorage()
{
    // Registered so that these types can travel through queued connections, for instance to an
    // object living on another thread.
    qRegisterMetaType<quarn::minimap::TMinimapTile>("TMinimapTile");
    qRegisterMetaType<quarn::minimap::TMinimapTileID>("TMinimapTileID");
    qRegisterMetaType<std::shared_ptr<quarn::minimap::TMinimapTile>>("std::shared_ptr<TMinimapTile>");
    m_announcementTimer.setSingleShot(true);
    // A single shot of 0 ms fires once the event loop gets back to its timers, so a burst of field
    // updates ends in one announcement.
    m_announcementTimer.setInterval(0);
    connect(&m_announcementTimer, &QTimer::timeout, this, &TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout);
}

// The slot is called directly because the timer can no longer fire for this object. The members
// still exist in the destructor's body, so the announced tiles can still be looked up.
TMinimapTileStorage::~TMinimapTileStorage()
{
    m_announcementTimer.stop();
    onAsyncEmitTileChangedTimerTimeout();
}

void TMinimapTileStorage::setWorldMapStorage(std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage)
{
    m_worldMapStorage = std::move(worldMapStorage);
}

// The floor is remembered even without a world map, but then nothing is read. Setting the same
// floor again returns early, and that includes floor 0 at the start.
void TMinimapTileStorage::setCurrentFloor(int32_t floor)
{
    if (floor == m_currentFloor)
        return;
    m_currentFloor = floor;
    if (!m_worldMapStorage)
        return;
    for (const auto& [field, data] : m_worldMapStorage->getMinimapDataOfFloor(floor))
        setFieldData(field, data.automapColor, data.waypoints, data.hasUnpassableObject, data.isBlocked);
}

void TMinimapTileStorage::updateFieldsWithoutData()
{
    if (!m_worldMapStorage)
        return;
    const worldmap::TWorldMapCuboid volume = m_worldMapStorage->getStoredVolume();
    const worldmap::TWorldMapCuboid layer = volume.makeFloorRangeVolume(m_currentFloor, 1);
    if (layer.extent.x <= 0 || layer.extent.y <= 0 || layer.extent.z <= 0)
        return;
    // Floors below the volume's highest one are drawn shifted up and left by one field per floor.
    const int32_t shift = volume.highestTopLeftCoordinate.z - m_currentFloor;
    const QColor black = appearances::colorFromEightBitIndex(TMinimapTile::unexploredColorIndex);
    for (int32_t dx = 0; dx < layer.extent.x; ++dx) {
        // With a highest floor of 5 and a current floor of 7 the shift is -2, so a layer starting
        // at x 100 is scanned from x 98. The result can fall below 0; setFieldData ignores such
        // fields.
        const int32_t x = layer.highestTopLeftCoordinate.x + shift + dx;
        for (int32_t dy = 0; dy < layer.extent.y; ++dy) {
            const int32_t y = layer.highestTopLeftCoordinate.y + shift + dy;
            const worldmap::TWorldMapCoordinate field(x, y, m_currentFloor);
            if (!m_worldMapStorage->hasField(field))
                setFieldData(field, black, TMinimapTile::impassableWaypointCost, true, false);
        }
    }
}

void TMinimapTileStorage::updateFieldIfOnCurrentFloor(const worldmap::TWorldMapCoordinate& field)
{
    if (field.z == m_currentFloor)
        updateField(field);
}

void TMinimapTileStorage::updateField(const worldmap::TWorldMapCoordinate& field)
{
    if (!m_worldMapStorage)
        return;
    if (const auto data = m_worldMapStorage->getMinimapDataOfField(field))
        setFieldData(field, data->automapColor, data->waypoints, data->hasUnpassableObject, data->isBlocked);
}

// Creates and requests the tile if it is not held yet. The tile counts as changed even when the
// new values equal the old ones.
void TMinimapTileStorage::setFieldData(const worldmap::TWorldMapCoordinate& field, const QColor& color,
    uint8_t waypointCost, bool impassable, bool obstacle)
{
    // The map has no fields west or north of its edge (the shear of lower floors can point there); no tile holds
    // them.
    if (field.x < 0 || field.y < 0)
        return;
    const TMinimapTileID tileId = TMinimapTile::tileIdOf(field);
    // Must come before the lookup below, since at() throws for a missing tile.
    ensureTile(tileId);
    m_tiles.at(tileId)->setColorAndWaypointCost(field, color, waypointCost, impassable);
    if (obstacle)
        m_obstacleFields.insert(field);
    else
        m_obstacleFields.erase(field);
    // The cost map has no separate flag for impassable fields, so the impassable cost takes the
    // place of the given one here; the tile receives both values.
    m_waypointCostMap.setTileByteInBlockGrid(field, impassable ? TMinimapTile::impassableWaypointCost : waypointCost);
    markChanged(tileId);
}

void TMinimapTileStorage::pruneObstacleFields()
{
    if (!m_worldMapStorage)
        return;
    for (auto it = m_obstacleFields.begin(); it != m_obstacleFields.end();)
        it = m_worldMapStorage->isInStoredVolume(*it) ? std::next(it) : m_obstacleFields.erase(it);
}

// Expects a valid iterator and invalidates it, so callers fetch the next one beforehand. Id and
// pointer are copied before the erase, and the shared pointer keeps the tile alive for the
// receivers. The tile is already gone from m_tiles when the signal is emitted.
TMinimapTileID TMinimapTileStorage::saveAndDrop(TTiles::iterator tile)
{
    const TMinimapTileID tileId = tile->first;
    const std::shared_ptr<TMinimapTile> saved = tile->second;
    m_tiles.erase(tile);
    emit startSavingMinimapTileToDisk(saved);
    return tileId;
}

void TMinimapTileStorage::unloadTilesOutsideArea(
    const worldmap::TWorldMapCoordinate& corner, const worldmap::TWorldMapExtent& extent)
{
    const int64_t right = int64_t(corner.x) + extent.x;
    const int64_t bottom = int64_t(corner.y) + extent.y;
    std::vector<TMinimapTileID> dropped;
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        const TMinimapTileID& tileId = it->first;
        const bool onKeptFloor = tileId.z == corner.z || tileId.z == m_currentFloor;
        // A tile still waiting for the disk stays wherever it lies, because its saved state has
        // yet to be merged into it.
        const bool keep
            = (onKeptFloor && tileOverlaps(tileId, corner.x, corner.y, right, bottom)) || !it->second->isLoaded();
        if (keep) {
            ++it;
            continue;
        }
        const auto next = std::next(it);
        dropped.push_back(saveAndDrop(it));
        it = next;
    }
    removeWaypointCostBlocks(dropped);
}

// An empty area returns before anything is unloaded. Otherwise the margin keeps nearby tiles, so
// that small moves to and fro do not save and reload them.
void TMinimapTileStorage::ensureTilesForArea(
    const worldmap::TWorldMapCoordinate& corner, const worldmap::TWorldMapExtent& extent)
{
    if (extent.x <= 0 || extent.y <= 0)
        return;
    unloadTilesOutsideArea(worldmap::TWorldMapCoordinate(corner.x - areaMargin, corner.y - areaMargin, corner.z),
        worldmap::TWorldMapExtent(extent.x + 2 * areaMargin, extent.y + 2 * areaMargin, extent.z));
    // The extent is exclusive, hence the -1: a corner at x 200 with an extent of 100 ends at field
    // 299, which with tiles of 256 needs the origins 0 and 256.
    const int32_t lastX = tileOriginOf(std::max(corner.x + extent.x - 1, 0));
    const int32_t lastY = tileOriginOf(std::max(corner.y + extent.y - 1, 0));
    for (int32_t y = tileOriginOf(std::max(corner.y, 0)); y <= lastY; y += TMinimapTile::size)
        for (int32_t x = tileOriginOf(std::max(corner.x, 0)); x <= lastX; x += TMinimapTile::size)
            ensureTile(TMinimapTileID(x, y, corner.z));
}

void TMinimapTileStorage::ensureTileForField(const worldmap::TWorldMapCoordinate& field)
{
    ensureTile(TMinimapTile::tileIdOf(field));
}

void TMinimapTileStorage::ensureTile(const TMinimapTileID& tileId)
{
    if (m_tiles.count(tileId) == 0)
        createTile(tileId);
}

void TMinimapTileStorage::createTile(const TMinimapTileID& tileId)
{
    // The tile is stored before the request goes out, so that an answer arriving during the emit
    // already finds it.
    m_tiles[tileId] = std::make_shared<TMinimapTile>(tileId);
    emit startLoadingMinimapTileFromDisk(tileId);
}

void TMinimapTileStorage::removeWaypointCostBlocks(const std::vector<TMinimapTileID>& tileIds)
{
    if (!tileIds.empty())
        m_waypointCostMap.removeWaypointCostBlocks(tileIds);
}

void TMinimapTileStorage::refreshWaypointCostBlock(const TMinimapTileID& tileId)
{
    const auto tile = m_tiles.find(tileId);
    if (tile != m_tiles.end())
        m_waypointCostMap.setWaypointCostBlockFromImage(tileId, tile->second->getWaypointCostImage());
}

void TMinimapTileStorage::reloadTilesInArea(
    const worldmap::TWorldMapCoordinate& lowerCorner, const worldmap::TWorldMapCoordinate& upperCorner)
{
    std::vector<int32_t> xOrigins;
    // Runs one tile size past the upper corner: with tiles of 256, corners 0 and 256 give the
    // origins 0, 256 and 512. The 64-bit counter keeps the sum from overflowing.
    for (int64_t x = tileOriginOf(std::max(lowerCorner.x, 0)); x <= int64_t(upperCorner.x) + TMinimapTile::size;
         x += TMinimapTile::size)
        xOrigins.push_back(static_cast<int32_t>(x));
    std::vector<int32_t> yOrigins;
    for (int64_t y = tileOriginOf(std::max(lowerCorner.y, 0)); y <= int64_t(upperCorner.y) + TMinimapTile::size;
         y += TMinimapTile::size)
        yOrigins.push_back(static_cast<int32_t>(y));
    // Waiting announcements belong to tiles about to be dropped, so they go too. The ids are
    // gathered before the tiles are cleared, because the cost blocks are removed by id.
    m_changedTiles.clear();
    std::vector<TMinimapTileID> dropped;
    for (const auto& entry : m_tiles)
        dropped.push_back(entry.first);
    m_tiles.clear();
    removeWaypointCostBlocks(dropped);
    for (const int32_t x : xOrigins)
        for (const int32_t y : yOrigins)
            createTile(TMinimapTileID(x, y, lowerCorner.z));
}

void TMinimapTileStorage::loadingMinimapTileSucceeded(quarn::minimap::TMinimapTile MinimapTileFromDisk)
{
    const TMinimapTileID tileId = MinimapTileFromDisk.origin();
    const auto held = m_tiles.find(tileId);
    // The tile may have been dropped while the disk was reading; its answer is then ignored.
    if (held == m_tiles.end())
        return;
    held->second->merge(MinimapTileFromDisk);
    // Until now the cost map had just the single fields learnt live, so the whole block is
    // rewritten from the merged tile.
    m_waypointCostMap.setWaypointCostBlockFromImage(tileId, held->second->getWaypointCostImage());
    markChanged(tileId);
}

// Without a saved state the live data is all there is. Marking the tile loaded lets it be saved
// and dropped later; otherwise it would stay held as one still waiting. Its picture does not
// change, so nothing is announced.
void TMinimapTileStorage::loadingMinimapTileFailed(quarn::minimap::TMinimapTileID MinimapTileID)
{
    const auto held = m_tiles.find(MinimapTileID);
    if (held != m_tiles.end())
        held->second->setLoaded();
}

void TMinimapTileStorage::saveAllTilesToDisk()
{
    std::vector<TMinimapTileID> dropped;
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        if (!it->second->isLoaded()) {
            // A copy: the held tile keeps changing on this thread while the disk thread reads it.
            if (it->second->isDirty())
                emit startMergingMinimapTileIntoDisk(std::make_shared<TMinimapTile>(*it->second));
            ++it;
            continue;
        }
        const auto next = std::next(it);
        dropped.push_back(saveAndDrop(it));
        it = next;
    }
    removeWaypointCostBlocks(dropped);
}

// The set folds repeated changes of a tile into one. A running timer is not restarted, so a steady
// stream of updates cannot put off the announcement.
void TMinimapTileStorage::markChanged(const TMinimapTileID& tileId)
{
    m_changedTiles.insert(tileId);
    if (!m_announcementTimer.isActive())
        m_announcementTimer.start();
}

void TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout()
{
    // The ids are moved out first, so that changes made by a receiver during the emits gather in
    // the emptied member for the next announcement instead of disturbing this loop. Tiles dropped
    // in the meantime are skipped.
    const std::set<TMinimapTileID> changed = std::move(m_changedTiles);
    m_changedTiles.clear();
    for (const TMinimapTileID& tileId : changed) {
        const auto held = m_tiles.find(tileId);
        if (held != m_tiles.end())
            emit minimapTileChanged(held->second);
    }
}

} // namespace quarn::minimap
