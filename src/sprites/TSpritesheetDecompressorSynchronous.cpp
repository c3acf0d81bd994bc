#include "sprites/TSpritesheetDecompressorSynchronous.h"

namespace quarn::sprites {

TSpritesheetDecompressorSynchronous::~TSpritesheetDecompressorSynchronous() = default;

void TSpritesheetDecompressorSynchronous::decompressSpritesheet(
    const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob)
{
    emit decompressingSpritesheetFinished(spritesheetId, decodeSpritesheet(blob));
}

} // namespace quarn::sprites
