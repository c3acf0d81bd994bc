/*
 * Picks an object's pattern cell from its map coordinate, taking each axis modulo the grid size.
 * The cell is chosen once, in the constructor.
 */
#include "appearances/TPatternObjectAppearanceInstance.h"

namespace quarn::appearances {

namespace {
// A non-negative remainder, also for map coordinates below zero.
uint32_t wrapped(int32_t value, int32_t size)
{
    // Also keeps the remainder below from dividing by zero.
    if (size <= 0)
        return 0;
    // The remainder takes the sign of `value`: for -1 and size 4 it is -1, and adding 4 gives 3,
    // the cell before 0.
    const int32_t remainder = value % size;
    return static_cast<uint32_t>(remainder < 0 ? remainder + size : remainder);
}
} // namespace

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType,
    const worldmap::TWorldMapCoordinate& coordinate, const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
{
    const TSpritePattern pattern = patternAtCoordinate(getSpritesInfo(), coordinate);
    if (pattern != TSpritePattern())
        setPattern(pattern);
}

TSpritePattern TPatternObjectAppearanceInstance::patternAtCoordinate(
    const TAppearanceTypeSpritesInfo& spritesInfo, const worldmap::TWorldMapCoordinate& coordinate)
{
    return { wrapped(coordinate.x, spritesInfo.patternWidth), wrapped(coordinate.y, spritesInfo.patternHeight),
        wrapped(coordinate.z, spritesInfo.patternDepth) };
}

} // namespace quarn::appearances
