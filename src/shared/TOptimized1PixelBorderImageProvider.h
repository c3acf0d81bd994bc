#pragma once
// Resizes a framed picture whose border is one pixel wide without blurring the
// border: corners stay, edges and centre are repeated, never scaled.
// "image://optimized1pixelborderimage/<resource path>" with the item's size as source size.

#include <QQuickImageProvider>

namespace quarn::shared {

class TOptimized1PixelBorderImageProvider : public QQuickImageProvider {
public:
    TOptimized1PixelBorderImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace quarn::shared
