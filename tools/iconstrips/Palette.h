#pragma once
// The colours of the interface pictures.

#include <QRgb>

namespace iconstrips {

// The palette: warm light tones on the dark interface, a colour per element and rank.
inline constexpr QRgb gold = qRgb(0xe6, 0xc4, 0x6a);
inline constexpr QRgb parchment = qRgb(0xec, 0xe4, 0xcc);
inline constexpr QRgb silver = qRgb(0xc4, 0xca, 0xd4);
inline constexpr QRgb bronze = qRgb(0xc8, 0x84, 0x4c);
inline constexpr QRgb red = qRgb(0xe4, 0x52, 0x40);
inline constexpr QRgb blue = qRgb(0x58, 0x9c, 0xec);
inline constexpr QRgb green = qRgb(0x6c, 0xc8, 0x58);
inline constexpr QRgb yellow = qRgb(0xf2, 0xd4, 0x46);
inline constexpr QRgb purple = qRgb(0xb4, 0x7c, 0xe4);
inline constexpr QRgb orange = qRgb(0xf2, 0x96, 0x38);
inline constexpr QRgb cyan = qRgb(0x7c, 0xdc, 0xec);
inline constexpr QRgb white = qRgb(0xf4, 0xf0, 0xe6);
inline constexpr QRgb grey = qRgb(0x8c, 0x92, 0x9c);
inline constexpr QRgb brown = qRgb(0xac, 0x7c, 0x4c);
inline constexpr QRgb black = qRgb(0x3c, 0x3c, 0x40);
inline constexpr QRgb slate = qRgb(0x2a, 0x30, 0x3c);
inline constexpr QRgb slotDark = qRgb(0x1c, 0x21, 0x2a);
inline constexpr QRgb lineDark = qRgb(0x12, 0x15, 0x1a);
inline constexpr QRgb lineBright = qRgb(0x5a, 0x64, 0x76);

} // namespace iconstrips
