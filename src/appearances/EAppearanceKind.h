#pragma once
// The four kinds of appearance types of the appearances asset, and the word that names a
// kind in messages (for example the error raised for a missing appearance type).

#include <QString>

#include <cstdint>

namespace quarn::appearances {

enum class EAppearanceKind : int32_t { OBJECT = 0, OUTFIT = 1, EFFECT = 2, MISSILE = 3 };

// Empty for a value without word; the table itself never changes.
QString appearanceKindName(EAppearanceKind kind);

} // namespace quarn::appearances
