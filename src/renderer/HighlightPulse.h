#pragma once
// The highlight of sprites on the world map: its colour per highlight value and the alpha
// with which it pulses, written by the client's frame tick and read during synchronisation.

#include <QColor>

namespace quarn::renderer {

// 1 yellow (#ffe137, also every unknown value), 2 red, 3 green; opaque.
QColor highlightColor(int highlight);

float highlightPulseAlpha();
void setHighlightPulseAlpha(float alpha);

} // namespace quarn::renderer
