/*
 * Walks all held tiles and pairs the id of each one that overlaps the visible area with its colour
 * image.
 */
#include "minimap/TMinimapRenderProvider.h"

#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"

namespace quarn::minimap {

TMinimapRenderProvider::TMinimapRenderProvider(
    std::shared_ptr<TMinimapTileStorage> tileStorage, std::shared_ptr<TMinimapVisibleArea> visibleArea)
    : m_tileStorage(std::move(tileStorage))
    , m_visibleArea(std::move(visibleArea))
{
}

TMinimapRenderProvider::~TMinimapRenderProvider() = default;

TMinimapRenderProvider::TTileImages TMinimapRenderProvider::getTileImagesToShow() const
{
    TTileImages result;
    for (const auto& [tileId, tile] : m_tileStorage->getTiles()) {
        // The image shares its pixels with the tile until the tile is next written, so collecting
        // copies no pixels.
        if (m_visibleArea->intersectsTile(tileId))
            result.emplace_back(tileId, tile->getColorImage());
    }
    return result;
}

} // namespace quarn::minimap
