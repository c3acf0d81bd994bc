#pragma once
// Which icon of the map's icon sheets a render info shows, and where: the same for drawing and for
// finding what lies under the pointer.

#include "cyclopedia/TGenericWorldMapAreaData.h"

#include <QPointF>
#include <QRect>

#include <optional>

namespace quarn::sprites {
class TResourceSpritesManager;
}

namespace quarn::minimap {

struct TMinimapRenderIcon {
    // The id of the sheet in the resource sprites manager.
    int32_t sheet = 0;
    // The icon's place in its sheet's row.
    int index = 0;
};

// None for areas, sub-areas and map pictures.
std::optional<TMinimapRenderIcon> getRenderInfoIcon(const worldmap::TGenericWorldMapAreaData& renderInfo);
// The centre of the render info's field in map pixels, before the camera: (x × 32 + 16, y × 32 + 16) moved by z × 32.
QPointF getRenderInfoMapCentre(const worldmap::TGenericWorldMapAreaData& renderInfo);
// The part of the sheet that holds the icon; empty for an unknown sheet.
QRect getRenderIconSource(const sprites::TResourceSpritesManager& icons, const TMinimapRenderIcon& icon);

} // namespace quarn::minimap
