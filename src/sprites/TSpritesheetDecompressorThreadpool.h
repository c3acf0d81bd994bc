#pragma once
// Decodes spritesheets on Qt's global thread pool, so the GUI thread only receives finished
// images; each result is announced on the decompressor's own thread.

#include "sprites/TSpritesheetDecompressor.h"

namespace quarn::sprites {

class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor {
    Q_OBJECT
public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;
    ~TSpritesheetDecompressorThreadpool() override;

    // Must be called on the decompressor's thread.
    void decompressSpritesheet(const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob,
        const TAcceptedImage& accepted) override;
};

} // namespace quarn::sprites
