/*
 * Serves resource pictures at the size asked for. requestImage settles the target size, loads the
 * picture or a filled substitute, and then returns it as it is, scales it or lets tileFrame repeat
 * its inner pixels.
 */
#include "shared/TOptimized1PixelBorderImageProvider.h"
#include "shared/InterfaceConstants.h"

#include <cstring>

namespace quarn::shared {

namespace {

// The source coordinate that a target coordinate repeats: the first and last
// line are the border, the lines between repeat the source's inner lines.
int sourceCoordinate(int target, int targetLength, int sourceLength)
{
    if (target == 0)
        return 0;
    if (target == targetLength - 1)
        return sourceLength - 1;
    // Needs a source length of at least 3, or the modulus would be zero. For source length 5 and
    // target length 10, targets 1, 2, 3, 4 give 1, 2, 3, 1, and target 9 gives 4.
    return 1 + (target - 1) % (sourceLength - 2);
}

QImage tileFrame(const QImage& source, const QSize& target)
{
    QImage result(target, source.format());
    // Indexed pixels are copied as indexes, so they need the source's colour table to keep their
    // colours.
    result.setColorTable(source.colorTable());
    const int depth = source.depth();
    for (int y = 0; y < target.height(); ++y) {
        const int sourceY = sourceCoordinate(y, target.height(), source.height());
        for (int x = 0; x < target.width(); ++x) {
            const int sourceX = sourceCoordinate(x, target.width(), source.width());
            if (depth % 8 == 0) {
                const int bytes = depth / 8;
                std::memcpy(result.scanLine(y) + x * bytes, source.constScanLine(sourceY) + sourceX * bytes, bytes);
            } else {
                // Pixels smaller than a byte cannot be copied with memcpy, so their colour index
                // is carried over one by one.
                result.setPixel(x, y, source.pixelIndex(sourceX, sourceY));
            }
        }
    }
    return result;
}

} // namespace

TOptimized1PixelBorderImageProvider::TOptimized1PixelBorderImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TOptimized1PixelBorderImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QSize target = requestedSize;
    // One side below 3 replaces both: a request of 2 by 50 becomes 3 by 3.
    if (target.width() < 3 || target.height() < 3)
        target = QSize(3, 3);
    QImage picture(QLatin1Char(':') + id);
    if (picture.isNull()) {
        picture = QImage(target, QImage::Format_ARGB32_Premultiplied);
        picture.fill(missingIconColor);
    }
    // Without a usable requested size the picture keeps its own, which for the substitute is 3 by
    // 3.
    if (requestedSize.width() < 1 || requestedSize.height() < 1)
        target = picture.size();

    QImage result;
    if (picture.size() == target)
        result = picture;
    else if (picture.width() < 3 || picture.height() < 3)
        // Too small to have a frame: nothing to repeat, so it is scaled as a whole.
        result = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    else
        result = tileFrame(picture, target);
    if (size)
        *size = result.size();
    return result;
}

} // namespace quarn::shared
