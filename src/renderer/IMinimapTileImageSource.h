#pragma once
// Where the sprite resolver finds the pictures of explored-minimap tiles: the minimap, which sits above the
// renderer, implements it and the client installs it.

#include "shared/TWorldMapCoordinate.h"

#include <QImage>

#include <cstdint>

namespace quarn::renderer {

class IMinimapTileImageSource {
public:
    virtual ~IMinimapTileImageSource() = default;
    // The colour image (image mode 0) or the unexplored mask (image mode 1) of the tile with that origin; a null
    // image while no copy of the tile exists yet.
    virtual QImage getMinimapTileImage(const worldmap::TWorldMapCoordinate& tileOrigin, int32_t imageMode) = 0;
};

} // namespace quarn::renderer
