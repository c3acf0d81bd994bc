/*
 * The constructor chooses the pile picture once from the count, which has no setter. pictureIndex
 * yields 0 to 7, and that index becomes a cell in a grid read row by row, four columns wide.
 */
#include "appearances/TCumulativeObjectAppearanceInstance.h"

#include <array>

namespace quarn::appearances {

namespace {
struct TCountPicture {
    uint8_t lowestCount;
    uint32_t index;
};

// The highest entry whose lowest count is reached gives the picture; 0 and 1 share one.
constexpr std::array<TCountPicture, 8> countPictures { {
    { 0, 0 }, { 2, 1 }, { 3, 2 }, { 4, 3 }, { 5, 4 }, { 10, 5 }, { 25, 6 }, { 50, 7 } } };

uint32_t pictureIndex(uint8_t count)
{
    // The loop runs through to the last match, so the table must stay in ascending order: 7 passes
    // the entries up to 5 and ends at index 4.
    uint32_t index = 0;
    for (const auto& entry : countPictures)
        if (count >= entry.lowestCount)
            index = entry.index;
    return index;
}
} // namespace

TCumulativeObjectAppearanceInstance::TCumulativeObjectAppearanceInstance(
    const TAppearanceType& appearanceType, uint8_t count, const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_count(count)
{
    const auto& spritesInfo = getSpritesInfo();
    if (count == 0 || (spritesInfo.patternWidth <= 1 && spritesInfo.patternHeight <= 1 && spritesInfo.patternDepth <= 1))
        return;
    const uint32_t index = pictureIndex(count);
    // A count of 30 gives index 6, so column 2 in row 1.
    const TSpritePattern pattern { index % 4, index / 4, 0 };
    if (pattern != TSpritePattern())
        setPattern(pattern);
}

} // namespace quarn::appearances
