#pragma once
// How sprites are laid out in a spritesheet image: the sheet's sprite type fixes the
// size of every sprite in it, and the sprites fill the square image row by row.

#include <QSize>

#include <cstdint>

namespace quarn::sprites {

constexpr int spritesheetImageSize = 384;

// 32x32, 32x64, 64x32 and 64x64 for the types 0 to 3; an empty size for any other type.
QSize spriteSizeOfSpriteType(int32_t spriteType);

} // namespace quarn::sprites
