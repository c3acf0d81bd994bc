/*
 * Builds appearance types and animations in memory, so that a test can work out from a sprite id
 * which cell, layer and phase is shown.
 */
#include "InstanceTestTypes.h"

#include "appearances/AppearanceTypeConversion.h"

namespace quarn::appearances::tests {

TAppearanceType patternType(uint16_t id, int32_t width, int32_t height, int32_t depth, int32_t layers, int32_t phases,
    const std::optional<TAppearanceTypeAnimation>& animation)
{
    TAppearanceTypeSpritesInfo spritesInfo;
    spritesInfo.patternWidth = width;
    spritesInfo.patternHeight = height;
    spritesInfo.patternDepth = depth;
    spritesInfo.layers = layers;
    const int32_t count = width * height * depth * layers * phases;
    // A 2 by 1 grid with one layer and two phases gets four sprites: ids 1 and 2 for the first
    // phase, 3 and 4 for the second.
    for (int32_t index = 0; index < count; ++index)
        spritesInfo.sprites.push_back(
            sprites::makeSpriteFromSpritesheetInfo(static_cast<uint32_t>(index + 1), QRect(0, 0, 32, 32)));
    if (animation) {
        spritesInfo.hasAnimation = true;
        spritesInfo.animation = *animation;
    }
    TAppearanceType type;
    type.id = id;
    type.insertFrameGroup(EFrameGroup::OBJECT_INITIAL, spritesInfo);
    finishFrameGroups(type);
    return type;
}

TAppearanceTypeAnimation fixedAnimation(const std::vector<uint32_t>& durations, int32_t loopType, uint32_t loopCount)
{
    TAppearanceTypeAnimation animation;
    for (const auto duration : durations) {
        // Equal minimum and maximum leave no room for a varying duration, so tests can name the
        // exact millisecond of a phase change.
        animation.phases.emplace_back(duration, duration);
        animation.totalMinimumDuration += duration;
        animation.totalMaximumDuration += duration;
    }
    animation.loopType = loopType;
    animation.loopCount = loopCount;
    return animation;
}

} // namespace quarn::appearances::tests
