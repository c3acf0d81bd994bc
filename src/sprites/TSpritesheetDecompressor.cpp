#include "sprites/TSpritesheetDecompressor.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

#include <stdexcept>

namespace quarn::sprites {

TSpritesheetDecompressor::~TSpritesheetDecompressor() = default;

TSpritesheetPointer TSpritesheetDecompressor::decodeSpritesheet(const TCompressedSpritesheetPointer& blob)
{
    if (!blob)
        throw std::invalid_argument("no spritesheet blob to decode");
    QByteArray bytes = blob->boundedData(maximumSpritesheetFileLength);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is recognised from the data; the size is read from the header before any pixel.
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.width() > maximumSpritesheetSide || size.height() > maximumSpritesheetSide) {
        qCritical().noquote() << QString("spritesheet '%1' claims %2x%3 pixels, more than %4x%4")
                                     .arg(blob->fileName())
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(maximumSpritesheetSide);
        return std::make_shared<QImage>();
    }
    const QImage image = reader.read();
    return std::make_shared<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace quarn::sprites
