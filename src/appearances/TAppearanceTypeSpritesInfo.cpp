#include "appearances/TAppearanceTypeSpritesInfo.h"

#include <tuple>

namespace quarn::appearances {

bool TAppearanceTypeSpritesInfo::operator==(const TAppearanceTypeSpritesInfo& other) const
{
    const auto fields = [](const TAppearanceTypeSpritesInfo& info) {
        return std::tie(info.patternWidth, info.patternHeight, info.patternDepth, info.layers,
            info.boundingBoxesPerDirection, info.sprites, info.hasAnimation, info.opaque, info.animation);
    };
    return fields(*this) == fields(other);
}

size_t TAppearanceTypeSpritesInfo::getPhaseCount() const
{
    const int64_t cells = int64_t(patternWidth) * patternHeight * patternDepth * layers;
    return cells > 0 ? sprites.size() / static_cast<size_t>(cells) : 0;
}

size_t TAppearanceTypeSpritesInfo::spriteIndex(const TSpritePattern& pattern, uint32_t layer, size_t phase) const
{
    const auto width = static_cast<size_t>(patternWidth);
    const auto height = static_cast<size_t>(patternHeight);
    const auto depth = static_cast<size_t>(patternDepth);
    const auto layerCount = static_cast<size_t>(layers);
    return layer + layerCount * (((phase * depth + pattern.z) * height + pattern.y) * width + pattern.x);
}

std::vector<TAppearanceTypeSpritesInfo::TSpritePointer> TAppearanceTypeSpritesInfo::getPatternSprites(
    const TSpritePattern& pattern) const
{
    const size_t phases = getPhaseCount();
    std::vector<TSpritePointer> patternSprites;
    patternSprites.reserve(phases);
    for (size_t phase = 0; phase < phases; ++phase) {
        const size_t index = spriteIndex(pattern, 0, phase);
        if (index < sprites.size() && sprites[index])
            patternSprites.push_back(sprites[index]);
        else
            patternSprites.push_back(fallbackSpritesInfo().sprites.front());
    }
    return patternSprites;
}

QRect TAppearanceTypeSpritesInfo::getPatternBoundingBox(const TSpritePattern& pattern) const
{
    if (pattern.x < boundingBoxesPerDirection.size())
        return boundingBoxesPerDirection[pattern.x];
    if (!sprites.empty() && sprites.front())
        return QRect(0, 0, sprites.front()->width, sprites.front()->height);
    return QRect(0, 0, 32, 32);
}

TAppearanceTypeSpritesInfo::TSpritePointer TAppearanceTypeSpritesInfo::getSpriteAt(
    const TSpritePattern& pattern, uint32_t layer, uint32_t phase) const
{
    const size_t index = spriteIndex(pattern, layer, phase);
    return index < sprites.size() ? sprites[index] : nullptr;
}

const TAppearanceTypeSpritesInfo& fallbackSpritesInfo()
{
    static const TAppearanceTypeSpritesInfo fallback = [] {
        TAppearanceTypeSpritesInfo info;
        info.sprites.push_back(sprites::makeSpriteFromSpritesheetInfo(0, QRect()));
        return info;
    }();
    return fallback;
}

} // namespace quarn::appearances
