// The map asset ("map"), downloaded without a checksum and loaded at every start into the cyclopedia map's storage:
// its areas, NPCs and pictures go into the map's indexes, which are then asked what the map and the minimap ask
// them. A loaded asset has only usable picture scales, and the explored-minimap tiles of a view are those of the grid
// over the map's bounds that meet it.

#include "FuzzSupport.h"

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

using quarn::worldmap::TGenericWorldMapAreaData;
using quarn::worldmap::TWorldMapCoordinate;
using quarn::worldmap::TWorldMapCuboid;
using quarn::worldmap::TWorldMapExtent;

constexpr int tileSize = 256;

void checkPictures(const quarn::cyclopedia::TCyclopediaMapStaticDataStorage& map, int type, const TWorldMapCuboid& all)
{
    const std::set<float> scales = map.getTileScaleFactors(type);
    for (const float scale : scales)
        if (!std::isfinite(scale) || scale <= 0 || scale > 1)
            std::abort();
    for (const TGenericWorldMapAreaData& entry : map.getMapTilesInVolume(type, all, 16)) {
        const auto* picture = boost::get<quarn::worldmap::TMapTileMapAreaData>(&entry.data);
        if (!picture || !scales.count(picture->scaleFactor) || picture->pictureSize.width() < 0
            || picture->pictureSize.height() < 0)
            std::abort();
    }
}

// A view of the map, one floor, as the minimap asks for it: the tiles whose key boxes meet its own.
void checkExploredTiles(const quarn::cyclopedia::TCyclopediaMapStaticDataStorage& map, const TWorldMapCuboid& view)
{
    const TWorldMapCoordinate& lower = map.getMapVolume().highestTopLeftCoordinate;
    const TWorldMapCoordinate& upper = map.getMapVolume().lowestBottomRightCoordinate;
    const TWorldMapCoordinate& corner = view.highestTopLeftCoordinate;
    // On one floor a tile at (x, y) meets the view when x <= view x + width and view x <= x + 256, and so for y.
    size_t columns = 0;
    for (int x = lower.x / tileSize * tileSize; x < upper.x; x += tileSize)
        columns += x <= corner.x + view.extent.x && corner.x <= x + tileSize ? 1 : 0;
    size_t rows = 0;
    for (int y = lower.y / tileSize * tileSize; y < upper.y; y += tileSize)
        rows += y <= corner.y + view.extent.y && corner.y <= y + tileSize ? 1 : 0;
    const size_t expected = columns * rows;
    const auto tiles = map.getMapTilesInVolume(quarn::cyclopedia::LocalMinimap, view, 1);
    if (tiles.size() != expected)
        std::abort();
    for (const TGenericWorldMapAreaData& tile : tiles) {
        const auto* explored = boost::get<quarn::worldmap::TMinimapTileMapAreaData>(&tile.data);
        if (!explored || explored->tileOrigin != tile.volume.highestTopLeftCoordinate
            || explored->tileOrigin.z != corner.z || explored->tileOrigin.x % tileSize != 0
            || explored->tileOrigin.y % tileSize != 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static quarn::cyclopedia::TCyclopediaMapStaticDataStorage map(nullptr);
    try {
        map.loadMapAsset(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    } catch (const std::runtime_error&) {
        return 0;
    }
    const TWorldMapCuboid all(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(65536 + 16, 65536 + 16, 1));
    checkPictures(map, quarn::cyclopedia::Satellite, all);
    checkPictures(map, quarn::cyclopedia::Minimap, all);
    if (map.getTileScaleFactors(quarn::cyclopedia::LocalMinimap) != std::set<float> { 0.03125F })
        std::abort();

    // The map's own corner and centre as the minimap shows them: a few hundred fields on the map's floor.
    const TWorldMapCuboid& bounds = map.getMapVolume();
    const TWorldMapCoordinate& corner = bounds.highestTopLeftCoordinate;
    const TWorldMapCoordinate centre = quarn::worldmap::getVolumeCentre(bounds);
    checkExploredTiles(map, TWorldMapCuboid(corner, TWorldMapExtent(300, 200, 1)));
    checkExploredTiles(
        map, TWorldMapCuboid({ centre.x - 150, centre.y - 100, centre.z }, TWorldMapExtent(300, 200, 1)));

    for (const auto& [id, area] : map.getAreas()) {
        map.getSubAreaIdsOfArea(id);
        map.getMarkersInVolume(area.volume);
    }
    for (const auto& [id, subArea] : map.getSubAreas()) {
        if (map.getAreaIdOfSubArea(id) != subArea.parentAreaId)
            std::abort();
        map.isCoordinateInSubArea(id, subArea.labelCoordinate);
        map.getSubAreasInVolume(subArea.volume);
    }
    map.getAreaIndexEntries(bounds, 1);
    return 0;
}
