#include "shared/TImagestripImageProvider.h"
#include "shared/InterfaceConstants.h"

namespace quarn::shared {

TImagestripImageProvider::TImagestripImageProvider(const QImage& strip)
    : TImagestripImageProvider(strip, strip.height())
{
}

TImagestripImageProvider::TImagestripImageProvider(const QImage& strip, int tileWidth)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_strip(strip)
    , m_tileWidth(strip.isNull() ? 0 : tileWidth)
    , m_tileHeight(strip.height())
{
}

int TImagestripImageProvider::tileCount() const
{
    return m_tileWidth > 0 ? m_strip.width() / m_tileWidth : 0;
}

QImage TImagestripImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    bool isNumber = false;
    const uint index = id.toUInt(&isNumber);
    QImage result;
    if (isNumber && index < static_cast<uint>(tileCount())) {
        result = m_strip.copy(static_cast<int>(index) * m_tileWidth, 0, m_tileWidth, m_tileHeight);
    } else if (m_tileWidth > 0 && m_tileHeight > 0) {
        result = QImage(m_tileWidth, m_tileHeight, QImage::Format_ARGB32_Premultiplied);
        result.fill(missingIconColor);
    }
    if (size)
        *size = result.size();
    return result;
}

} // namespace quarn::shared
