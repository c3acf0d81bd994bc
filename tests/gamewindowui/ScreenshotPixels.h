#pragma once
// Counting a colour in a window's screenshot, for the window tests that check what was drawn.

#include <QImage>
#include <QRect>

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

} // namespace quarn::gamewindowuitest
