#pragma once
// The four kinds of appearance types of the appearances asset, and the word
// that names a kind in the error raised for a missing appearance type.

#include <QString>

namespace quarn::appearances {

enum class EAppearanceTypeKind { OBJECTS = 0, OUTFITS = 1, EFFECTS = 2, MISSILES = 3 };

// Empty for a value without word; the table itself never changes.
QString appearanceTypeKindName(EAppearanceTypeKind kind);

} // namespace quarn::appearances
