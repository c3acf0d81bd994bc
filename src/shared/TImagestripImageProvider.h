#pragma once
// Serves one icon strip to QML: "image://<provider>/<i>" is tile i of the
// strip, counted from the left; an unknown index shows a red tile.

#include <QQuickImageProvider>

namespace quarn::shared {

class TImagestripImageProvider : public QQuickImageProvider {
public:
    // Square tiles: as wide as the strip is high.
    explicit TImagestripImageProvider(const QImage& strip);
    TImagestripImageProvider(const QImage& strip, int tileWidth);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    int tileCount() const;

private:
    const QImage m_strip;
    const int m_tileWidth;
    const int m_tileHeight;
};

} // namespace quarn::shared
