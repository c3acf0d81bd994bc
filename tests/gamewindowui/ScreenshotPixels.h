#pragma once
// Counting a colour in a window's screenshot, and finding an interface picture in it, for the window tests that check
// what was drawn.

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace quarn::gamewindowuitest {

// Pixels of the picture within `rect` that are within `tolerance` of `colour` in each channel.
inline int pixelsNear(const QImage& picture, const QRect& rect, QRgb colour, int tolerance)
{
    int count = 0;
    const QRect inside = rect.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(colour)) <= tolerance
                && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance
                && std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance)
                ++count;
        }
    return count;
}

// How well the screenshot shows `picture` somewhere within `area`: the best share, over every place where the picture
// fits, of the picture's opaque pixels whose colour the screenshot has there (within `tolerance`). A picture larger
// than the area is compared as scaled to it. The tests compare with the picture the build drew, whatever it shows.
inline double pictureShare(const QImage& screenshot, const QRect& area, const QImage& picture, int tolerance = 10)
{
    const QImage shown = (picture.width() > area.width() || picture.height() > area.height()
                                 ? picture.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 : picture)
                             .convertToFormat(QImage::Format_ARGB32);
    double best = 0;
    for (int top = area.top(); top + shown.height() <= area.bottom() + 1; ++top)
        for (int left = area.left(); left + shown.width() <= area.right() + 1; ++left) {
            int opaque = 0;
            int matched = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb wanted = shown.pixel(x, y);
                    if (qAlpha(wanted) < 255 || !screenshot.rect().contains(left + x, top + y))
                        continue;
                    ++opaque;
                    matched += pixelsNear(screenshot, QRect(left + x, top + y, 1, 1), wanted, tolerance);
                }
            if (opaque > 0)
                best = std::max(best, static_cast<double>(matched) / opaque);
        }
    return best;
}

} // namespace quarn::gamewindowuitest
