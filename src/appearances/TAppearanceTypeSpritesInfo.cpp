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
