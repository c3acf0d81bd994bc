/*
 * Looks up the pixel size of a sprite by its sheet's sprite type.
 */
#include "sprites/SpritesheetLayout.h"

#include <array>

namespace quarn::sprites {

namespace {
// Indexed by the catalogue's sprite type.
constexpr std::array<std::array<int, 2>, 4> spriteSizes { { { 32, 32 }, { 32, 64 }, { 64, 32 }, { 64, 64 } } };
} // namespace

QSize spriteSizeOfSpriteType(int32_t spriteType)
{
    // Checked before the cast, which would turn -1 into a huge index.
    if (spriteType < 0 || spriteType >= static_cast<int32_t>(spriteSizes.size()))
        return QSize(0, 0);
    const auto& size = spriteSizes[static_cast<size_t>(spriteType)];
    // Width comes first: type 1 is 32 wide and 64 high.
    return QSize(size[0], size[1]);
}

} // namespace quarn::sprites
