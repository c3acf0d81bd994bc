#pragma once
// Turns the compressed image file of a spritesheet into a decoded image ready for texture
// upload and announces it; the implementations differ in the thread that decodes.

#include "sprites/SpritesheetMetaTypes.h"

#include <QObject>

namespace quarn::sprites {

class TSpritesheetDecompressor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TSpritesheetDecompressor() override;

    virtual void decompressSpritesheet(const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob)
        = 0;

    // Largest decoded sheet accepted: larger images (and files that could only hold such) take the
    // corrupted path before anything of their size is allocated.
    static constexpr int maximumSpritesheetSide = 4096;
    static constexpr qint64 maximumSpritesheetFileLength
        = qint64(maximumSpritesheetSide) * maximumSpritesheetSide * 4 + 1024 * 1024;

    // Reads (and unpacks) the blob and decodes it into premultiplied ARGB. Bytes that are not an
    // image, or an image larger than the bound, give a null image; read errors throw.
    static TSpritesheetPointer decodeSpritesheet(const TCompressedSpritesheetPointer& blob);

signals:
    // The image pointer is null when decoding failed with an exception.
    void decompressingSpritesheetFinished(
        const TSpritesheetID& SpritesheetID, const TSpritesheetPointer& pDecompressedSpritesheet);
};

} // namespace quarn::sprites
