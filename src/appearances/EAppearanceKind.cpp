/*
 * Maps a kind to its word through a constant table.
 */
#include "appearances/EAppearanceKind.h"

#include "shared/TEnumTextMap.h"

namespace quarn::appearances {

namespace {
const ::shared::TEnumTextMap<EAppearanceKind> kindNames {
    { EAppearanceKind::OBJECT, "OBJECTS" },
    { EAppearanceKind::OUTFIT, "OUTFITS" },
    { EAppearanceKind::EFFECT, "EFFECTS" },
    { EAppearanceKind::MISSILE, "MISSILES" },
};
} // namespace

QString appearanceKindName(EAppearanceKind kind)
{
    const auto& entries = kindNames.entries();
    // A number cast to the enum may have no entry, so the result is compared with end() before it
    // is read.
    const auto entry = entries.find(kind);
    return entry == entries.end() ? QString() : entry->second;
}

} // namespace quarn::appearances
