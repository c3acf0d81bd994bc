#include "appearances/TWorldMapAppearanceInstance.h"

namespace quarn::appearances {

void TWorldMapAppearanceInstance::appendRenderInfos(
    const worldmap::TWorldMapCoordinate& field, std::vector<TAppearanceInstanceRenderInfo>& renderInfos) const
{
    TAppearanceInstanceRenderInfo renderInfo;
    renderInfo.appearanceType = &getAppearanceType();
    renderInfo.spriteInfo = getCurrentSpriteInfo();
    renderInfo.field = field;
    renderInfo.displacement = getDisplacement();
    renderInfo.movementOffset = getMovementOffset();
    renderInfo.layer = TAppearanceInstanceRenderInfo::LayerInstance;
    renderInfo.creature = isCreatureAppearance() ? 1 : 0;
    renderInfos.push_back(std::move(renderInfo));
}

} // namespace quarn::appearances
