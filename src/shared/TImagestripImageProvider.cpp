#include "shared/TImagestripImageProvider.h"
#include "shared/InterfaceConstants.h"

namespace quarn::shared {

namespace {

std::shared_future<QImage> readyStrip(const QImage& strip)
{
    std::promise<QImage> ready;
    ready.set_value(strip);
    return ready.get_future().share();
}

} // namespace

TImagestripImageProvider::TImagestripImageProvider(const QImage& strip)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_strip(readyStrip(strip))
{
}

TImagestripImageProvider::TImagestripImageProvider(const QImage& strip, int tileWidth)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_strip(readyStrip(strip))
    , m_tileWidth(tileWidth)
{
}

TImagestripImageProvider::TImagestripImageProvider(const QString& path, std::optional<int> tileWidth)
    : QQuickImageProvider(QQuickImageProvider::Image)
    // A deferred task runs once, in the first thread that waits for it; the others wait for its result.
    , m_strip(std::async(std::launch::deferred, [path] { return QImage(path); }).share())
    , m_tileWidth(tileWidth)
{
}

int TImagestripImageProvider::tileWidth() const
{
    const QImage& strip = m_strip.get();
    return strip.isNull() ? 0 : m_tileWidth.value_or(strip.height());
}

int TImagestripImageProvider::tileCount() const
{
    const int width = tileWidth();
    return width > 0 ? m_strip.get().width() / width : 0;
}

QImage TImagestripImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    const QImage& strip = m_strip.get();
    const int width = tileWidth();
    const int height = strip.height();
    bool isNumber = false;
    const uint index = id.toUInt(&isNumber);
    QImage result;
    if (isNumber && index < static_cast<uint>(tileCount())) {
        result = strip.copy(static_cast<int>(index) * width, 0, width, height);
    } else if (width > 0 && height > 0) {
        result = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        result.fill(missingIconColor);
    }
    if (size)
        *size = result.size();
    return result;
}

} // namespace quarn::shared
