#include "sprites/TSpritesheetDecompressor.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

#include <stdexcept>

namespace quarn::sprites {

TSpritesheetDecompressor::~TSpritesheetDecompressor() = default;

TSpritesheetDecompressor::TAcceptedImage TSpritesheetDecompressor::acceptedSheetImage(const TSpritesheetID& fileName)
{
    const QSize largest(maximumSpritesheetSide, maximumSpritesheetSide);
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return { "PNG", largest };
    if (fileName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return { "BMP", largest };
    return { QByteArray(), largest };
}

TSpritesheetPointer TSpritesheetDecompressor::decodeSpritesheet(
    const TCompressedSpritesheetPointer& blob, const TAcceptedImage& accepted)
{
    if (!blob)
        throw std::invalid_argument("no spritesheet blob to decode");
    QByteArray bytes = blob->boundedData(maximumSpritesheetFileLength);
    if (accepted.format.isEmpty())
        return std::make_shared<QImage>();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the named format reads the bytes: left to guess from the content, Qt would also read, say, a GIF whose
    // header promises a small first frame but whose canvas, allocated whole, is a gigabyte. The size is read from
    // the header before any pixel.
    QImageReader reader(&buffer, accepted.format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    const QSize& largest = accepted.largestSize;
    if (!size.isValid())
        return std::make_shared<QImage>();
    if (size.width() > largest.width() || size.height() > largest.height()) {
        qCritical().noquote() << QString("spritesheet '%1' claims %2x%3 pixels, more than %4x%5")
                                     .arg(blob->fileName())
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(largest.width())
                                     .arg(largest.height());
        return std::make_shared<QImage>();
    }
    QImage image;
    if (!reader.read(&image) || image.size() != size)
        return std::make_shared<QImage>();
    return std::make_shared<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace quarn::sprites
