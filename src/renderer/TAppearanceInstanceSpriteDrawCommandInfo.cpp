/*
 * Classifies a sprite, places it in world pixels and packs its drawing order into one integer, so
 * that ordering the draw list needs only an integer comparison. A category from getDrawCategory
 * goes through getDrawClass into the constructor, and toCompact finally turns the record into a
 * list entry. Smaller keys are drawn first. Fields that influence the order, such as
 * ownStackPosition, must be set before toCompact.
 */
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfo.h"

#include <array>

namespace quarn::renderer {

namespace {

constexpr int32_t recordFieldPixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
// Must equal the class of the top effect row in the table below, whose rows are indexed by the
// Category constants.
constexpr int32_t topEffectDrawClass = 4;

// Draw class and order in class, by category.
constexpr std::array<TAppearanceInstanceSpriteDrawCommandInfo::TDrawClass, 10> drawClassesByCategory { {
    { 5, 8 }, // missile
    { 4, 0 }, // top effect
    { 3, 7 }, // other effect
    { 2, 6 }, // top object
    { 2, 5 }, // creature
    { 2, 3 }, // lying object
    { 2, 3 }, // common object
    { 2, 2 }, // bottom object
    { 1, 1 }, // clip (ground border)
    { 1, 0 }, // ground
} };

} // namespace

int32_t TAppearanceInstanceSpriteDrawCommandInfo::getDrawCategory(
    const appearances::TAppearanceType& type, bool creature)
{
    using appearances::EAppearanceKind;
    if (type.kind == EAppearanceKind::EFFECT)
        return type.topEffect ? CategoryTopEffect : CategoryEffect;
    if (type.kind == EAppearanceKind::MISSILE)
        return CategoryMissile;
    // Tested before the creature flag, so a creature whose type is marked top is ordered as a top
    // object.
    if (type.top)
        return CategoryTopObject;
    if (creature)
        return CategoryCreature;
    if (type.bottom)
        return CategoryBottomObject;
    if (type.clip)
        return CategoryClip;
    if (type.isGround)
        return CategoryGround;
    return type.lyingObject ? CategoryLyingObject : CategoryCommonObject;
}

TAppearanceInstanceSpriteDrawCommandInfo::TDrawClass TAppearanceInstanceSpriteDrawCommandInfo::getDrawClass(
    int32_t category)
{
    // An unknown category is drawn with the objects, ahead of the others on its field.
    if (category < 0 || category >= int32_t(drawClassesByCategory.size()))
        return { 2, 0 };
    return drawClassesByCategory[std::size_t(category)];
}

// The sprite info must not be null. The size is read through this->spriteInfo because the
// parameter of the same name has already been moved from.
TAppearanceInstanceSpriteDrawCommandInfo::TAppearanceInstanceSpriteDrawCommandInfo(
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> spriteInfo,
    const worldmap::TWorldMapCoordinate& field, int32_t offsetX, int32_t offsetY, int32_t stackPosition,
    TDrawClass drawClass, uint8_t layer)
    : spriteInfo(std::move(spriteInfo))
    , sortCoordinate(field)
    , stackPosition(stackPosition)
    , drawClass(drawClass.drawClass)
    , orderInClass(drawClass.orderInClass)
    , layer(layer)
    , size(this->spriteInfo->getSize())
{
    const QPoint corner = placeSprite(size, field, offsetX, offsetY);
    x = corner.x();
    y = corner.y();
}

uint64_t TAppearanceInstanceSpriteDrawCommandInfo::makeSortKey() const
{
    // Twelve bits are kept, so the column wraps every 4096 fields: x 31872 gives 32768 and thus
    // column 0, x 31873 column 1.
    const uint64_t column = uint64_t(uint32_t(sortCoordinate.x + 896)) & 0xFFFU;
    const uint64_t row = uint64_t(uint32_t(sortCoordinate.y + 1792)) & 0xFFFU;
    uint64_t keyClass = uint64_t(uint32_t(drawClass));
    if (drawClass == 1) {
        // Ground larger than a field is drawn after the one-field grounds and borders of the
        // floor, so that its neighbours' borders do not cover it.
        const QRect rectangle = spriteInfo->getRectangle();
        if (size.width() - rectangle.left() > recordFieldPixels || size.height() - rectangle.top() > recordFieldPixels)
            keyClass += 1;
    }
    // Top effects: the later stack entry first.
    const uint32_t stack = drawClass == topEffectDrawClass ? ~uint32_t(stackPosition) : uint32_t(stackPosition);
    // From the top bit down: floor (4 bits, deeper floors first), class (3), diagonal (13), column
    // (12), order in class (4), stack (8), own stack (4), layer (2). The diagonal is at most 4095
    // + 4095 = 8190, which fits its 13 bits. For top effects, stack positions 0 and 1 become 255
    // and 254.
    return (uint64_t(15U - (uint32_t(sortCoordinate.z) & 15U)) << 46) | ((keyClass & 7U) << 43) | ((column + row) << 30)
        | (column << 18) | (uint64_t(orderInClass & 15U) << 14) | (uint64_t(stack & 0xFFU) << 6)
        | (uint64_t(uint32_t(ownStackPosition) & 15U) << 2) | uint64_t(layer & 3U);
}

TAppearanceInstanceSpriteDrawCommandInfoCompact TAppearanceInstanceSpriteDrawCommandInfo::toCompact() &&
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact compact;
    // The key comes first because makeSortKey may still read spriteInfo, which the next line
    // empties.
    compact.sortKey = makeSortKey();
    compact.spriteInfo = std::move(spriteInfo);
    compact.x = x;
    compact.y = y;
    compact.z = sortCoordinate.z;
    compact.width = uint16_t(size.width());
    compact.height = uint16_t(size.height());
    return compact;
}

} // namespace quarn::renderer
