/*
 * Shows a socket object with up to two outfits by appending one render info for each outfit after
 * the socket's own. Both outfits share a single displacement, taken from the mount when there is
 * one, so that rider and mount stay together. Hiding the base drops its picture and the lift it
 * would give them.
 */
#include "appearances/TShowOffSocketAppearanceInstance.h"

namespace quarn::appearances {

TShowOffSocketAppearanceInstance::TShowOffSocketAppearanceInstance(const TAppearanceType& socketType, bool showBase,
    std::shared_ptr<TOutfitAppearanceInstance> rider, std::shared_ptr<TOutfitAppearanceInstance> mount,
    const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(socketType, animationInfo)
    , m_showBase(showBase)
    , m_rider(std::move(rider))
    , m_mount(std::move(mount))
{
}

bool TShowOffSocketAppearanceInstance::advance(int64_t now)
{
    bool changed = TObjectAppearanceInstance::advance(now);
    if (!changed && m_rider)
        changed = m_rider->advance(now);
    if (!changed && m_mount)
        changed = m_mount->advance(now);
    return changed;
}

worldmap::TWorldMapSubfieldExtent TShowOffSocketAppearanceInstance::getOutfitDisplacement() const
{
    // Tests the rider alone, so a mount without one gets no shift of its own, only the lift added
    // when rendering.
    if (!m_rider)
        return worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    // With a mount present, the rider's own displacement is not used.
    const auto shift = (m_mount ? m_mount : m_rider)->getDisplacement();
    return worldmap::TWorldMapSubfieldExtent(shift.x, shift.y, getElevationOffset());
}

void TShowOffSocketAppearanceInstance::appendRenderInfos(
    const worldmap::TWorldMapCoordinate& field, std::vector<TAppearanceInstanceRenderInfo>& renderInfos) const
{
    int32_t lift = 0;
    if (m_showBase) {
        TObjectAppearanceInstance::appendRenderInfos(field, renderInfos);
        // Goes into both x and y: an elevation of 8 turns a shift of (4, 4) into (12, 12), while z
        // is untouched.
        lift = getAppearanceType().elevation;
    }
    auto displacement = getOutfitDisplacement();
    displacement.x += lift;
    displacement.y += lift;
    const auto appendOutfit = [&](const TOutfitAppearanceInstance& outfit, uint8_t layer) {
        TAppearanceInstanceRenderInfo renderInfo;
        // Names the socket's type although the sprite comes from the outfit.
        renderInfo.appearanceType = &getAppearanceType();
        renderInfo.spriteInfo = outfit.getIdleSpriteInfo();
        renderInfo.field = field;
        renderInfo.displacement = displacement;
        renderInfo.movementOffset = worldmap::TWorldMapSubfieldExtent(0, 0, 0);
        renderInfo.layer = layer;
        renderInfo.creature = 0;
        renderInfos.push_back(std::move(renderInfo));
    };
    if (m_mount)
        appendOutfit(*m_mount, TAppearanceInstanceRenderInfo::LayerMount);
    if (m_rider)
        appendOutfit(*m_rider, TAppearanceInstanceRenderInfo::LayerRider);
}

} // namespace quarn::appearances
