/*
 * Maps a pattern cell, layer and phase to a place in one flat sprite list. The phase count is not
 * stored but follows from the list's length divided by the sprites one phase needs. Lookups that
 * miss the list give a null pointer or the shared fallback sprite.
 */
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

// For sizes 4, 1, 1 and 2 with 24 sprites the product is 8; with only 7 sprites the last size, 2,
// exceeds 7 / 4 = 1 and the result is 0.
uint64_t spritesPerPatternPhase(uint64_t width, uint64_t height, uint64_t depth, uint64_t layers, uint64_t spriteCount)
{
    uint64_t product = 1;
    for (const uint64_t size : { width, height, depth, layers }) {
        // product <= spriteCount, so the division keeps the comparison free of overflow.
        if (size == 0 || size > spriteCount / product)
            return 0;
        product *= size;
    }
    return product;
}

// The division rounds down, so sprites left over after the last full phase are not counted: 26
// sprites at 8 per phase give 3 phases.
size_t TAppearanceTypeSpritesInfo::getPhaseCount() const
{
    // A negative size becomes larger than any sprite count.
    const auto size = [](int32_t value) { return static_cast<uint64_t>(static_cast<int64_t>(value)); };
    const uint64_t cells
        = spritesPerPatternPhase(size(patternWidth), size(patternHeight), size(patternDepth), size(layers), sprites.size());
    return cells > 0 ? static_cast<size_t>(sprites.size() / cells) : 0;
}

size_t TAppearanceTypeSpritesInfo::spriteIndex(const TSpritePattern& pattern, uint32_t layer, size_t phase) const
{
    const auto width = static_cast<size_t>(patternWidth);
    const auto height = static_cast<size_t>(patternHeight);
    const auto depth = static_cast<size_t>(patternDepth);
    const auto layerCount = static_cast<size_t>(layers);
    // The layer varies fastest, then x, y, z and last the phase. With width 4, height and depth 1
    // and 2 layers, x 2 in layer 1 of phase 1 is 1 + 2 * (4 + 2) = 13.
    return layer + layerCount * (((phase * depth + pattern.z) * height + pattern.y) * width + pattern.x);
}

std::vector<TAppearanceTypeSpritesInfo::TSpritePointer> TAppearanceTypeSpritesInfo::getPatternSprites(
    const TSpritePattern& pattern) const
{
    const size_t phases = getPhaseCount();
    std::vector<TSpritePointer> patternSprites;
    patternSprites.reserve(phases);
    // Each phase adds exactly one entry, a missing sprite being replaced and not skipped, so a
    // position in the result is the phase number.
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
    // A function-local static is initialised once even when threads race for it, and the reference
    // stays valid while the program runs. Its one sprite is what lets getPatternSprites call
    // front() without a check.
    static const TAppearanceTypeSpritesInfo fallback = [] {
        TAppearanceTypeSpritesInfo info;
        info.sprites.push_back(sprites::makeSpriteFromSpritesheetInfo(0, QRect()));
        return info;
    }();
    return fallback;
}

} // namespace quarn::appearances
