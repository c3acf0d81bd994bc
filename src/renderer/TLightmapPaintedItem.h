#pragma once
// The QML element LightMap: paints the newest light map of the session's world-map render
// provider as a small image, one pixel per field, which the map window scales up over the
// world map and multiplies with it.

#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapViewport.h"

#include <QQuickPaintedItem>

#include <memory>

namespace quarn::renderer {

class TLightmapPaintedItem : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit TLightmapPaintedItem(QQuickItem* parent = nullptr);

    // Both empty while no game session runs.
    void setRenderProvider(std::shared_ptr<TWorldMapRenderProvider> renderProvider);
    void setViewport(std::shared_ptr<worldmap::TWorldMapViewport> viewport);
    std::shared_ptr<worldmap::TWorldMapViewport> getViewport() const { return m_viewport; }

    void paint(QPainter* painter) override;

private:
    std::shared_ptr<TWorldMapRenderProvider> m_renderProvider;
    std::shared_ptr<worldmap::TWorldMapViewport> m_viewport;
};

} // namespace quarn::renderer
