#pragma once
// Decodes a spritesheet at once on the caller's thread and announces it before returning; for
// callers that need the image immediately.

#include "sprites/TSpritesheetDecompressor.h"

namespace quarn::sprites {

class TSpritesheetDecompressorSynchronous : public TSpritesheetDecompressor {
public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;
    ~TSpritesheetDecompressorSynchronous() override;

    // Read errors of the blob pass to the caller.
    void decompressSpritesheet(const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob,
        const TAcceptedImage& accepted) override;
};

} // namespace quarn::sprites
