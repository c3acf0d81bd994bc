#pragma once
// Turns the compressed image file of a spritesheet into a decoded image ready for texture
// upload and announces it; the implementations differ in the thread that decodes.

#include "sprites/SpritesheetMetaTypes.h"

#include <QByteArray>
#include <QObject>
#include <QSize>

namespace quarn::sprites {

class TSpritesheetDecompressor : public QObject {
    Q_OBJECT
public:
    // What the caller can use: the one image format it reads (as Qt names it, "PNG", "BMP") and the largest
    // image. Bytes of any other format, and images larger than that, are refused before a pixel is decoded.
    struct TAcceptedImage {
        QByteArray format;
        QSize largestSize;
    };

    using QObject::QObject;
    ~TSpritesheetDecompressor() override;

    virtual void decompressSpritesheet(
        const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob, const TAcceptedImage& accepted)
        = 0;

    // Largest decoded sheet of the game world accepted: larger images (and files that could only hold such) take
    // the corrupted path before anything of their size is allocated.
    static constexpr int maximumSpritesheetSide = 4096;
    static constexpr qint64 maximumSpritesheetFileLength
        = qint64(maximumSpritesheetSide) * maximumSpritesheetSide * 4 + 1024 * 1024;

    // A sheet of the game world, named after its file: the format its suffix names (".png" or ".bmp"; any other
    // names no format, and nothing is decoded), at most maximumSpritesheetSide on each side.
    static TAcceptedImage acceptedSheetImage(const TSpritesheetID& fileName);

    // Reads (and unpacks) the blob and decodes it into premultiplied ARGB. Bytes that are not an image of the
    // accepted format, or an image larger than the accepted one, give a null image; read errors throw.
    static TSpritesheetPointer decodeSpritesheet(const TCompressedSpritesheetPointer& blob, const TAcceptedImage& accepted);

signals:
    // The image pointer is null when decoding failed with an exception.
    void decompressingSpritesheetFinished(
        const TSpritesheetID& SpritesheetID, const TSpritesheetPointer& pDecompressedSpritesheet);
};

} // namespace quarn::sprites
