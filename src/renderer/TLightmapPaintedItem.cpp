#include "renderer/TLightmapPaintedItem.h"

#include <QPainter>

namespace quarn::renderer {

TLightmapPaintedItem::TLightmapPaintedItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void TLightmapPaintedItem::setRenderProvider(std::shared_ptr<TWorldMapRenderProvider> renderProvider)
{
    m_renderProvider = std::move(renderProvider);
    update();
}

void TLightmapPaintedItem::setViewport(std::shared_ptr<worldmap::TWorldMapViewport> viewport)
{
    m_viewport = std::move(viewport);
}

void TLightmapPaintedItem::paint(QPainter* painter)
{
    if (!m_renderProvider)
        return;
    // Held for the whole paint: the provider may replace its map meanwhile, and the pool
    // reuses a map only once nobody holds it.
    const std::shared_ptr<TLightMap> lightMap = m_renderProvider->getLightMap();
    if (!lightMap)
        return;
    const QImage image = lightMap->toImage();
    if (!qFuzzyCompare(width(), qreal(image.width())) || !qFuzzyCompare(height(), qreal(image.height())))
        setSize(QSizeF(image.width(), image.height()));
    painter->drawImage(QPointF(0, 0), image);
}

} // namespace quarn::renderer
