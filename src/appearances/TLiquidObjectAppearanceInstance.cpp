#include "appearances/TLiquidObjectAppearanceInstance.h"

#include <array>

namespace quarn::appearances {

namespace {
struct TLiquidCell {
    uint32_t x;
    uint32_t y;
};

// The cell of each liquid, by its number; liquids from 19 on show the water cell.
constexpr std::array<TLiquidCell, 19> liquidCells { {
    { 0, 0 }, // empty
    { 1, 0 }, // water
    { 3, 1 }, // wine
    { 3, 0 }, // beer
    { 3, 0 }, // mud
    { 2, 0 }, // blood
    { 0, 1 }, // slime
    { 3, 0 }, // oil
    { 1, 1 }, // urine
    { 2, 1 }, // milk
    { 3, 1 }, // mana fluid
    { 2, 0 }, // life fluid
    { 1, 1 }, // lemonade
    { 3, 0 }, // rum
    { 1, 1 }, // fruit juice
    { 2, 1 }, // coconut milk
    { 3, 0 }, // mead
    { 3, 0 }, // tea
    { 0, 2 }, // ink
} };

uint32_t cellModulo(uint32_t value, int32_t size)
{
    return size > 0 ? value % static_cast<uint32_t>(size) : 0;
}
} // namespace

TLiquidObjectAppearanceInstance::TLiquidObjectAppearanceInstance(
    const TAppearanceType& appearanceType, ELiquidType liquid, const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_liquid(liquid)
{
    const auto number = static_cast<size_t>(liquid);
    const TLiquidCell cell = number < liquidCells.size() ? liquidCells[number] : liquidCells[1];
    const auto& spritesInfo = getSpritesInfo();
    const TSpritePattern pattern { cellModulo(cell.x, spritesInfo.patternWidth),
        cellModulo(cell.y, spritesInfo.patternHeight), 0 };
    if (pattern != TSpritePattern())
        setPattern(pattern);
}

} // namespace quarn::appearances
