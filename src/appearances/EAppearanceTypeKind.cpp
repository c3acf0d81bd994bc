/*
 * Maps a type kind to its word through a constant table, separate from the one for
 * EAppearanceKind.
 */
#include "appearances/EAppearanceTypeKind.h"

#include "shared/TEnumTextMap.h"

namespace quarn::appearances {

namespace {
const ::shared::TEnumTextMap<EAppearanceTypeKind> kindNames {
    { EAppearanceTypeKind::OBJECTS, "OBJECTS" },
    { EAppearanceTypeKind::OUTFITS, "OUTFITS" },
    { EAppearanceTypeKind::EFFECTS, "EFFECTS" },
    { EAppearanceTypeKind::MISSILES, "MISSILES" },
};
} // namespace

QString appearanceTypeKindName(EAppearanceTypeKind kind)
{
    const auto& entries = kindNames.entries();
    // The lookup must be checked before use: a value outside the four kinds finds no entry.
    const auto entry = entries.find(kind);
    return entry == entries.end() ? QString() : entry->second;
}

} // namespace quarn::appearances
