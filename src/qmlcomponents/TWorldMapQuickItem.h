#pragma once
// The QML element "WorldMap": each frame it turns the render provider's draw list into draw
// commands, one sprite per entry, under a camera command when the map is shown scaled.

#include "renderer/TScenegraphDrawCommandsRendererQuickItem.h"

#include <QQmlListProperty>

#include <memory>

namespace quarn::renderer {
class TWorldMapRenderProvider;
}

namespace quarn::worldmap {

class TWorldMapCamera;
class TWorldMapCameraViewport;
class TWorldMapViewport;

class TWorldMapQuickItem : public renderer::TScenegraphDrawCommandsRendererQuickItem {
    Q_OBJECT
    Q_PROPERTY(float renderScaleFactor READ getRenderScaleFactor WRITE setRenderScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ getSmoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
            smoothTextureFilteringChanged)
public:
    explicit TWorldMapQuickItem(QQuickItem* parent = nullptr);
    ~TWorldMapQuickItem() override;

    // The game window's map: the sprites follow the viewport's top-left corner.
    void setupWithViewportAndCamera(std::shared_ptr<renderer::TWorldMapRenderProvider> renderProvider,
        std::shared_ptr<TWorldMapViewport> viewport, std::shared_ptr<TWorldMapCamera> sessionCamera);
    // A dialog's map, placed by its camera viewport.
    void setupWithCameraViewport(std::shared_ptr<renderer::TWorldMapRenderProvider> renderProvider,
        std::shared_ptr<TWorldMapCameraViewport> cameraViewport);
    bool isReady() const { return m_ready; }

    float getRenderScaleFactor() const { return m_renderScaleFactor; }
    void setRenderScaleFactor(float scaleFactor);
    bool getSmoothTextureFiltering() const { return m_smoothTextureFiltering; }
    void setSmoothTextureFiltering(bool smooth);
    // The item's own camera, which carries the scale.
    const std::shared_ptr<TWorldMapCamera>& getCamera() const { return m_ownCamera; }

    // Builds this frame's tree.
    std::unique_ptr<renderer::IScenegraphDrawCommand>& drawCommands() override;

signals:
    void scaleFactorChanged();
    void smoothTextureFilteringChanged();

private:
    std::shared_ptr<renderer::TWorldMapRenderProvider> m_renderProvider;
    std::shared_ptr<TWorldMapViewport> m_viewport;
    std::shared_ptr<TWorldMapCamera> m_sessionCamera;
    std::shared_ptr<TWorldMapCameraViewport> m_cameraViewport;
    bool m_ready = false;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_drawCommands;
    float m_renderScaleFactor = 1.0F;
    bool m_smoothTextureFiltering = false;
    std::shared_ptr<TWorldMapCamera> m_ownCamera;
};

} // namespace quarn::worldmap

Q_DECLARE_METATYPE(QQmlListProperty<quarn::worldmap::TWorldMapQuickItem>)
