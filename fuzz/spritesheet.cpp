// A picture as the decoder reads it for each of its callers: a store picture from the store's image server or its
// disk cache (PNG, at most four times the 64 x 64 asked for, shrunk later), and a sprite sheet or map picture of the game world (PNG or BMP as
// its file name says, at most 4096 on a side). What is decoded is never larger than the caller takes.

#include "FuzzSupport.h"

#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetDecompressor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using quarn::sprites::TSpritesheetDecompressor;
    // A blob of no bytes stands for a file to read; the store never decodes an empty download.
    if (size == 0)
        return 0;
    const auto blob = std::make_shared<::shared::TReadOnlyMemoryBlob>(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    const TSpritesheetDecompressor::TAcceptedImage callers[] = {
        { "PNG", QSize(64 * 4, 64 * 4) },
        TSpritesheetDecompressor::acceptedSheetImage(QStringLiteral("sprites-1-144.png")),
        TSpritesheetDecompressor::acceptedSheetImage(QStringLiteral("sprites-145-288.bmp")),
    };
    for (const auto& accepted : callers) {
        const auto image = TSpritesheetDecompressor::decodeSpritesheet(blob, accepted);
        if (!image || image->width() > accepted.largestSize.width() || image->height() > accepted.largestSize.height())
            std::abort();
        if (!image->isNull() && image->format() != QImage::Format_ARGB32_Premultiplied)
            std::abort();
    }
    return 0;
}
