/*
 * rebuild turns one pattern cell into a list with one picture per animation phase. For each phase
 * makePart creates the body and the chosen add-ons from their rows of the pattern grid, tinting
 * them where a mask layer exists, and several parts are stacked into one layered picture. The
 * configuration must be set beforehand, because colours and add-ons are read during the rebuild;
 * the animator is created at the end.
 */
#include "appearances/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"

#include "appearances/ColorTables.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"

namespace quarn::appearances {

namespace {
TAppearanceTypeSpritesInfo::TSpritePointer spriteOrFallback(TAppearanceTypeSpritesInfo::TSpritePointer sprite)
{
    return sprite ? std::move(sprite) : fallbackSpritesInfo().sprites.front();
}

// The reverse flags come east, west, north, south; pattern columns north, east, south, west.
bool reversesAddons(const TAppearanceInstanceSpriteSequence::TReverseAddonFlags& flags, uint32_t direction)
{
    // South, column 2, therefore reads flags[3]. A column above 3 has no flag and keeps the normal
    // order.
    switch (direction) {
    case 0:
        return flags[2];
    case 1:
        return flags[0];
    case 2:
        return flags[3];
    case 3:
        return flags[1];
    default:
        return false;
    }
}
} // namespace

TCustomizableOutfitAppearanceInstanceSpriteSequence::TCustomizableOutfitAppearanceInstanceSpriteSequence(
    std::shared_ptr<const TAppearanceTypeSpritesInfo> spritesInfo, bool moving)
    : TAppearanceInstanceSpriteSequence(std::move(spritesInfo), moving)
{
}

void TCustomizableOutfitAppearanceInstanceSpriteSequence::setOutfitConfiguration(
    const TOutfitConfiguration& configuration)
{
    m_configuration = configuration;
}

std::shared_ptr<const IAppearanceInstanceSpriteInfo> TCustomizableOutfitAppearanceInstanceSpriteSequence::makePart(
    const TSpritePattern& cell, uint32_t phase, const QRect& boundingBox) const
{
    auto base = spriteOrFallback(m_spritesInfo->getSpriteAt(cell, 0, phase));
    // Without a second layer there is no mask, so the sprite is used untinted and the configured
    // colours have no effect.
    if (m_spritesInfo->layers < 2)
        return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(std::move(base), boundingBox);
    // The order head, torso, legs, detail is fixed here, and the hash passed along is computed
    // from this same array, so the two must be changed together.
    const TMaskedAppearanceInstanceSpriteInfo::TColours colours { getOutfitColor(m_configuration.headColor),
        getOutfitColor(m_configuration.torsoColor), getOutfitColor(m_configuration.legsColor),
        getOutfitColor(m_configuration.detailColor) };
    return std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(std::move(base),
        spriteOrFallback(m_spritesInfo->getSpriteAt(cell, 1, phase)), colours,
        TMaskedAppearanceInstanceSpriteInfo::colourHash(colours), boundingBox);
}

void TCustomizableOutfitAppearanceInstanceSpriteSequence::rebuild(const TSpritePattern& pattern,
    const TAnimationInfo& animationInfo, const TReverseAddonFlags& reverseAddons, bool useReverseAddons)
{
    m_spriteInfos.clear();
    // The body cell's box serves the add-ons and the stacked picture too, so that all parts share
    // one frame.
    const QRect boundingBox = m_spritesInfo->getPatternBoundingBox(pattern);
    // Row 0 is the body, row 1 the first add-on, row 2 the second. A type with patternHeight 2 can
    // show the first only, even when the configuration asks for both.
    const bool firstAddOn = m_configuration.firstAddOn && m_spritesInfo->patternHeight > 1;
    const bool secondAddOn = m_configuration.secondAddOn && m_spritesInfo->patternHeight > 2;
    const bool reverse = useReverseAddons && reversesAddons(reverseAddons, pattern.x);
    // x and z are kept from the body's cell, so an add-on matches its direction and depth.
    const TSpritePattern firstRow { pattern.x, 1, pattern.z };
    const TSpritePattern secondRow { pattern.x, 2, pattern.z };
    const auto phases = static_cast<uint32_t>(m_spritesInfo->getPhaseCount());
    for (uint32_t phase = 0; phase < phases; ++phase) {
        TLayeredAppearanceInstanceSpriteInfo::TParts parts;
        parts.reserve(3);
        parts.push_back(makePart(pattern, phase, boundingBox));
        // The body stays at the front of the list. With both add-ons the order is body, second,
        // first when reversed and body, first, second otherwise; with just one, reversing changes
        // nothing.
        if (reverse && secondAddOn)
            parts.push_back(makePart(secondRow, phase, boundingBox));
        if (firstAddOn)
            parts.push_back(makePart(firstRow, phase, boundingBox));
        if (!reverse && secondAddOn)
            parts.push_back(makePart(secondRow, phase, boundingBox));
        // A lone body is stored directly, without a layered wrapper.
        if (parts.size() == 1)
            m_spriteInfos.push_back(std::move(parts.front()));
        else
            m_spriteInfos.push_back(
                std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(std::move(parts), boundingBox));
    }
    createAnimator(animationInfo.startTime);
}

} // namespace quarn::appearances
