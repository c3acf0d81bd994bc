#pragma once
// Picks the held tiles that the sidebar minimap shows: those on the shown floor that overlap the shown rectangle.

#include "minimap/TMinimapTile.h"

#include <QImage>

#include <memory>
#include <utility>
#include <vector>

namespace quarn::minimap {

class TMinimapTileStorage;
class TMinimapVisibleArea;

class TMinimapRenderProvider {
public:
    using TTileImages = std::vector<std::pair<TMinimapTileID, QImage>>;

    TMinimapRenderProvider(
        std::shared_ptr<TMinimapTileStorage> tileStorage, std::shared_ptr<TMinimapVisibleArea> visibleArea);
    virtual ~TMinimapRenderProvider();

    // The colour image of each tile in view, in tile-id order.
    virtual TTileImages getTileImagesToShow() const;

private:
    std::shared_ptr<TMinimapTileStorage> m_tileStorage;
    std::shared_ptr<TMinimapVisibleArea> m_visibleArea;
};

} // namespace quarn::minimap
