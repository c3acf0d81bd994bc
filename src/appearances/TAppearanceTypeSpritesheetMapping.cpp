/*
 * Collects the spritesheets named by a type's sprites into one set, filed under kind and id, and
 * hands that set out by reference.
 */
#include "appearances/TAppearanceTypeSpritesheetMapping.h"

namespace quarn::sprites {

using appearances::EAppearanceKind;

namespace {
// Returned by reference for types that were not recorded.
const std::set<TSpritesheetID> noSpritesheets;
} // namespace

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    // Creates the entry of each of these kinds, since both methods below reach it with at(), which
    // throws for a missing key.
    for (const auto kind : { EAppearanceKind::EFFECT, EAppearanceKind::MISSILE, EAppearanceKind::OBJECT,
             EAppearanceKind::OUTFIT })
        m_spritesheetIds[kind];
}

void TAppearanceTypeSpritesheetMapping::addAppearanceType(
    const TSpritesheetsMetadataManager&, const appearances::TAppearanceType& appearanceType)
{
    // A set keeps a sheet once, however many sprites of the type use it.
    std::set<TSpritesheetID> spritesheets;
    for (const auto& group : appearanceType.frameGroups)
        for (const auto& sprite : group.second.sprites)
            if (sprite->spritesheet != invalidSpritesheetID)
                spritesheets.insert(sprite->spritesheet);
    m_spritesheetIds.at(appearanceType.kind)[appearanceType.id] = std::move(spritesheets);
}

const std::set<TSpritesheetID>& TAppearanceTypeSpritesheetMapping::getSpritesheetIDs(
    const appearances::TAppearanceType& appearanceType) const
{
    const auto& types = m_spritesheetIds.at(appearanceType.kind);
    const auto type = types.find(appearanceType.id);
    return type == types.end() ? noSpritesheets : type->second;
}

} // namespace quarn::sprites
