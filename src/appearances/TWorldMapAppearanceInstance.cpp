#include "appearances/TWorldMapAppearanceInstance.h"

namespace quarn::appearances {

void TWorldMapAppearanceInstance::appendRenderInfos(
    const worldmap::TWorldMapCoordinate& field, std::vector<TAppearanceInstanceRenderInfo>& renderInfos) const
{
    // Made in place in the caller's list: no entry to build beside it and move.
    TAppearanceInstanceRenderInfo& renderInfo = renderInfos.emplace_back();
    renderInfo.appearanceType = &getAppearanceType();
    renderInfo.spriteInfo = getCurrentSpriteInfo();
    renderInfo.field = field;
    renderInfo.displacement = getDisplacement();
    renderInfo.movementOffset = getMovementOffset();
    renderInfo.layer = TAppearanceInstanceRenderInfo::LayerInstance;
    renderInfo.creature = isCreatureAppearance() ? 1 : 0;
}

} // namespace quarn::appearances
