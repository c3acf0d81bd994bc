#pragma once
// The cost of walking onto each field, for path finding: blocks of 256 by 256 one-byte
// costs, one per minimap tile (tile origin x and y rounded down to multiples of 256, and the
// floor); a field no block holds costs 254.

#include "shared/TWorldMapCoordinate.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace quarn::minimap {

class TWaypointCostMap {
public:
    static constexpr int32_t tileSize = 256;
    static constexpr uint8_t unknownCost = 254;

    // Sets one field's cost, adding its tile's block (filled with 254) when missing.
    void setTileByteInBlockGrid(const worldmap::TWorldMapCoordinate& coordinate, uint8_t cost);
    // Copies a tile's 256 by 256 cost image (one byte per field) into its block, adding the block when missing.
    void setWaypointCostBlockFromImage(const worldmap::TWorldMapCoordinate& tileId, const QImage& costImage);
    uint8_t getWaypointCost(const worldmap::TWorldMapCoordinate& coordinate) const;
    // Keeps the order of the other blocks.
    void removeWaypointCostBlocks(const std::vector<worldmap::TWorldMapCoordinate>& tileIds);
    size_t getBlockCount() const { return m_blocks.size(); }

    // The tile that holds a field (coordinates are never negative).
    static worldmap::TWorldMapCoordinate tileIdOf(const worldmap::TWorldMapCoordinate& coordinate);

private:
    struct TBlock {
        worldmap::TWorldMapCoordinate tileId;
        std::vector<uint8_t> costs;
    };
    TBlock& blockOf(const worldmap::TWorldMapCoordinate& tileId);
    const TBlock* findBlock(const worldmap::TWorldMapCoordinate& tileId) const;

    std::vector<TBlock> m_blocks;
};

} // namespace quarn::minimap
