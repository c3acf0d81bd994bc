#pragma once
// The game's two compact colour forms: the 8-bit index into a 6x6x6 colour cube (light,
// minimap and text colours) and the outfit colour index (head, torso, legs and detail).

#include <QColor>

#include <cstdint>

namespace quarn::appearances {

// Indices 216 to 255 lie outside the cube and give opaque black.
QColor colorFromEightBitIndex(uint8_t index);
// Indices 0 to 132 are 7 rows of 19 colours, 133 is black and every higher index white.
QColor getOutfitColor(int32_t index);
// The first outfit colour index whose colour equals `color`, or 0 when there is none.
uint8_t findOutfitColorIndex(const QColor& color);

} // namespace quarn::appearances
