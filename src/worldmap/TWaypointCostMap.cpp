#include "worldmap/TWaypointCostMap.h"

#include <algorithm>

namespace quarn::minimap {

namespace {
size_t indexInTile(const worldmap::TWorldMapCoordinate& coordinate)
{
    constexpr int32_t size = TWaypointCostMap::tileSize;
    return static_cast<size_t>(coordinate.x % size) + static_cast<size_t>(coordinate.y % size) * size;
}
} // namespace

worldmap::TWorldMapCoordinate TWaypointCostMap::tileIdOf(const worldmap::TWorldMapCoordinate& coordinate)
{
    return worldmap::TWorldMapCoordinate(
        coordinate.x / tileSize * tileSize, coordinate.y / tileSize * tileSize, coordinate.z);
}

TWaypointCostMap::TBlock& TWaypointCostMap::blockOf(const worldmap::TWorldMapCoordinate& tileId)
{
    if (const auto* found = findBlock(tileId))
        return const_cast<TBlock&>(*found);
    m_blocks.push_back({ tileId, std::vector<uint8_t>(size_t(tileSize) * tileSize, unknownCost) });
    return m_blocks.back();
}

const TWaypointCostMap::TBlock* TWaypointCostMap::findBlock(const worldmap::TWorldMapCoordinate& tileId) const
{
    const auto found
        = std::find_if(m_blocks.begin(), m_blocks.end(), [&](const TBlock& block) { return block.tileId == tileId; });
    return found == m_blocks.end() ? nullptr : &*found;
}

void TWaypointCostMap::setTileByteInBlockGrid(const worldmap::TWorldMapCoordinate& coordinate, uint8_t cost)
{
    blockOf(tileIdOf(coordinate)).costs[indexInTile(coordinate)] = cost;
}

void TWaypointCostMap::setWaypointCostBlockFromImage(
    const worldmap::TWorldMapCoordinate& tileId, const QImage& costImage)
{
    // Anything but a tile's indexed image has no one-byte costs to take.
    if (costImage.format() != QImage::Format_Indexed8 || costImage.width() != tileSize
        || costImage.height() != tileSize)
        return;
    std::vector<uint8_t>& costs = blockOf(tileId).costs;
    for (int32_t y = 0; y < tileSize; ++y)
        std::copy_n(costImage.constScanLine(y), tileSize, costs.begin() + static_cast<ptrdiff_t>(y) * tileSize);
}

uint8_t TWaypointCostMap::getWaypointCost(const worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto* block = findBlock(tileIdOf(coordinate));
    return block ? block->costs[indexInTile(coordinate)] : unknownCost;
}

void TWaypointCostMap::removeWaypointCostBlocks(const std::vector<worldmap::TWorldMapCoordinate>& tileIds)
{
    m_blocks.erase(std::remove_if(m_blocks.begin(), m_blocks.end(),
                       [&](const TBlock& block) {
                           return std::find(tileIds.begin(), tileIds.end(), block.tileId) != tileIds.end();
                       }),
        m_blocks.end());
}

} // namespace quarn::minimap
