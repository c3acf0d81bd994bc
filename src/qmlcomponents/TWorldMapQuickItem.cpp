/*
 * Builds the tree of draw commands for the world map from the render provider's sprite list. A
 * camera viewport, when there is one, places the map; otherwise the viewport's top-left corner and
 * the item's own camera do. The tree lives on in m_drawCommands between calls, so that its root
 * and sprites can be filled again instead of being made anew. Until a setup has supplied all its
 * objects, the tree is an empty group.
 */
#include "qmlcomponents/TWorldMapQuickItem.h"

#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapCameraViewport.h"
#include "worldmap/TWorldMapViewport.h"

namespace quarn::worldmap {

TWorldMapQuickItem::TWorldMapQuickItem(QQuickItem* parent)
    : TScenegraphDrawCommandsRendererQuickItem(parent)
    , m_ownCamera(std::make_shared<TWorldMapCamera>())
{
}

TWorldMapQuickItem::~TWorldMapQuickItem() = default;

void TWorldMapQuickItem::setupWithViewportAndCamera(std::shared_ptr<renderer::TWorldMapRenderProvider> renderProvider,
    std::shared_ptr<TWorldMapViewport> viewport, std::shared_ptr<TWorldMapCamera> sessionCamera)
{
    m_renderProvider = std::move(renderProvider);
    m_viewport = std::move(viewport);
    m_sessionCamera = std::move(sessionCamera);
    // drawCommands uses these pointers without a further null check once m_ready is set.
    m_ready = m_renderProvider && m_viewport && m_sessionCamera;
    update();
}

void TWorldMapQuickItem::setupWithCameraViewport(std::shared_ptr<renderer::TWorldMapRenderProvider> renderProvider,
    std::shared_ptr<TWorldMapCameraViewport> cameraViewport)
{
    m_renderProvider = std::move(renderProvider);
    m_cameraViewport = std::move(cameraViewport);
    m_ready = m_renderProvider && m_cameraViewport;
    update();
}

void TWorldMapQuickItem::setRenderScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_renderScaleFactor)
        return;
    m_renderScaleFactor = scaleFactor;
    // getCamera hands this camera out, so it may already carry the new scale; then it is left
    // alone.
    if (scaleFactor != m_ownCamera->getScaleFactor())
        m_ownCamera->setScaleKeepingPoint(scaleFactor);
    emit scaleFactorChanged();
}

void TWorldMapQuickItem::setSmoothTextureFiltering(bool smooth)
{
    if (smooth == m_smoothTextureFiltering)
        return;
    m_smoothTextureFiltering = smooth;
    emit smoothTextureFilteringChanged();
    // The filter reaches the sprites only in drawCommands, so another frame is needed to show it.
    update();
}

std::unique_ptr<renderer::IScenegraphDrawCommand>& TWorldMapQuickItem::drawCommands()
{
    // The last frame's root and sprite commands are shown again with this frame's entries: a steady frame makes none.
    const int32_t lastKind = m_drawCommands ? m_drawCommands->getKind() : renderer::IScenegraphDrawCommand::KindBase;
    // The sprites are taken out before the root may be replaced below, as they would be destroyed
    // together with it. On the first call there is no root and the list starts empty.
    renderer::TScenegraphDrawCommandWithChilds::TChildren sprites;
    if (lastKind == renderer::IScenegraphDrawCommand::KindWithChilds
        || lastKind == renderer::IScenegraphDrawCommand::KindCamera)
        sprites = static_cast<renderer::TScenegraphDrawCommandWithChilds&>(*m_drawCommands).takeChildren();
    // Until the item is set up, an empty group: nothing is drawn.
    QMatrix4x4 matrix;
    float scale = 1.0F;
    if (m_ready && m_cameraViewport) {
        matrix = m_cameraViewport->getTransformationMatrix();
        scale = m_cameraViewport->getScaleFactor();
    } else if (m_ready) {
        const TWorldMapSubfieldCoordinate origin = m_viewport->getTopLeftVisibleSubfield();
        // The session camera is not read here, but it gets the same origin so that others who use
        // its matrix place things in step with this frame.
        m_sessionCamera->setViewportOrigin(origin);
        m_ownCamera->setViewportOrigin(origin);
        matrix = m_ownCamera->getViewMatrix();
        scale = m_ownCamera->getScaleFactor();
    }
    // The place where map pixel (0, 0) lands on the item. Unscaled, adding this shift to each
    // sprite is all the placing there is.
    QPoint offset = matrix.map(QPoint(0, 0));
    // Scaled, the sprites stay on whole pixels of the map and the scene graph scales them.
    if (scale != 1.0F) {
        // Rounds to whole map pixels; the translation takes the same rounded value back, so
        // nothing moves. With scale 2 and a shift of (-100, -60) the offset becomes (-50, -30). A
        // sprite at (60, 40) is then set at (10, 10), and the matrix shows it at 2 * (10 + 50) -
        // 100 = 20 and 2 * (10 + 30) - 60 = 20, as without the detour.
        offset /= scale;
        matrix.translate(static_cast<float>(-offset.x()), static_cast<float>(-offset.y()), 0.0F);
        if (lastKind == renderer::IScenegraphDrawCommand::KindCamera)
            static_cast<renderer::TCameraScenegraphDrawCommand&>(*m_drawCommands).setMatrix(matrix);
        else
            m_drawCommands = renderer::makeCameraScenegraphDrawCommand(matrix);
    } else if (lastKind != renderer::IScenegraphDrawCommand::KindWithChilds) {
        // Reached on the first frame and when the scale returns to 1; a plain group from the last
        // frame is kept.
        m_drawCommands = std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
    }
    auto& root = static_cast<renderer::TScenegraphDrawCommandWithChilds&>(*m_drawCommands);
    if (!m_ready)
        return m_drawCommands;
    // Counts the sprites placed, not the entries read: entries without sprite info are skipped and
    // must leave no gap in the children.
    std::size_t count = 0;
    if (const auto& drawList = m_renderProvider->getSpriteDrawCommandInfos()) {
        sprites.reserve(drawList->size());
        for (const auto& entry : *drawList) {
            if (!entry.spriteInfo)
                continue;
            const int32_t x = entry.x + offset.x();
            const int32_t y = entry.y + offset.y();
            // Every child here was made by this function.
            if (count < sprites.size()) {
                static_cast<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand&>(*sprites[count])
                    .showSpriteInfo(entry.spriteInfo, x, y);
            } else {
                sprites.push_back(
                    std::make_unique<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(entry.spriteInfo, x, y));
            }
            auto& sprite = static_cast<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand&>(*sprites[count]);
            // Set on every sprite each frame, because a reused command still carries the values of
            // the entry it showed before.
            sprite.setHighlight(static_cast<int32_t>(entry.highlight));
            sprite.setSmoothTextureFiltering(m_smoothTextureFiltering);
            ++count;
        }
    }
    // Drops what is left of a longer last frame: with 120 commands kept and 100 placed, the last
    // 20 go. Without a draw list the count is 0 and all go.
    sprites.resize(count);
    root.setChildren(std::move(sprites));
    return m_drawCommands;
}

} // namespace quarn::worldmap
