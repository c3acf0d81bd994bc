#pragma once
// Serves one icon strip to QML: "image://<provider>/<i>" is tile i of the
// strip, counted from the left; an unknown index shows a red tile.

#include <QQuickImageProvider>

#include <future>
#include <optional>

namespace quarn::shared {

class TImagestripImageProvider : public QQuickImageProvider {
public:
    // Square tiles: as wide as the strip is high.
    explicit TImagestripImageProvider(const QImage& strip);
    TImagestripImageProvider(const QImage& strip, int tileWidth);
    // The strip in the picture file `path`, read when it is first asked for, on whichever thread asks first: a
    // session shows few of the strips, and reading all of them would hold up the start screen. Without a tile
    // width, square tiles.
    TImagestripImageProvider(const QString& path, std::optional<int> tileWidth);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    int tileCount() const;

private:
    int tileWidth() const;

    const std::shared_future<QImage> m_strip;
    // None: square tiles.
    const std::optional<int> m_tileWidth;
};

} // namespace quarn::shared
