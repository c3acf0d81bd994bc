/*
 * Emits the result only after decoding, so directly connected slots have run when the call
 * returns; if decoding throws, nothing is emitted.
 */
#include "sprites/TSpritesheetDecompressorSynchronous.h"

namespace quarn::sprites {

TSpritesheetDecompressorSynchronous::~TSpritesheetDecompressorSynchronous() = default;

void TSpritesheetDecompressorSynchronous::decompressSpritesheet(
    const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob, const TAcceptedImage& accepted)
{
    emit decompressingSpritesheetFinished(spritesheetId, decodeSpritesheet(blob, accepted));
}

} // namespace quarn::sprites
