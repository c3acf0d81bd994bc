/*
 * Builds appearance types that have a frame group but no sprites.
 */
#include "appearances/EmptyAppearanceTypes.h"

#include "appearances/AppearanceTypeConversion.h"

namespace quarn::appearances {

TAppearanceType makeEmptyAppearanceType(EAppearanceKind kind, uint16_t id)
{
    TAppearanceType type;
    type.id = id;
    type.kind = kind;
    // Inserted before finishFrameGroups, which would otherwise give a type without frame groups
    // the fallback sprites.
    type.insertFrameGroup(EFrameGroup::OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
    finishFrameGroups(type);
    return type;
}

const TAppearanceType& creaturePlaceholderAppearanceType()
{
    static const TAppearanceType placeholder = makeEmptyAppearanceType(EAppearanceKind::OUTFIT, 99);
    return placeholder;
}

} // namespace quarn::appearances
