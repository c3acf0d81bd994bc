#pragma once
// The colour of a health bar (creature bars and the creature HUD), from dark
// red when nearly dead to green at full health.

#include <QColor>

namespace quarn::creatures {

// `ratio` is the health percent divided by 100, or 1 when the health is not known.
QColor healthRatioColor(float ratio);

} // namespace quarn::creatures
