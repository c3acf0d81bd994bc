/*
 * Draws the minimap in two steps. The polish step asks the providers for the tile images, the view
 * matrix and the scale and keeps them in the item; the paint step turns these into scene graph
 * nodes without asking the providers again. Image nodes are reused from frame to frame as long as
 * their image stays the same.
 */
#include "minimap/TMinimapQuickItem.h"

#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapVisibleArea.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>

#include <cmath>
#include <map>

namespace quarn::minimap {

namespace {

// The root node keeps the tiles' image nodes by their image's cache key from frame to frame, and deletes them with
// itself on the render thread.
class TMinimapRootNode : public QSGTransformNode {
public:
    ~TMinimapRootNode() override
    {
        removeAllChildNodes();
        // The image nodes are not owned by their parent, so they would outlive the root if the
        // cache did not delete them.
        dropCache();
    }

    void dropCache()
    {
        for (auto& entry : cache)
            delete entry.second;
        cache.clear();
    }

    std::map<qint64, QSGImageNode*> cache;
    // The scale that the software renderer's cached textures were made for; 0 until its first
    // frame.
    double softwareScale = 0;
};

} // namespace

TMinimapQuickItem::TMinimapQuickItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setAcceptHoverEvents(true);
}

TMinimapQuickItem::~TMinimapQuickItem() = default;

void TMinimapQuickItem::setProviders(
    std::shared_ptr<TMinimapRenderProvider> renderProvider, std::shared_ptr<TMinimapVisibleArea> visibleArea)
{
    m_renderProvider = std::move(renderProvider);
    m_visibleArea = std::move(visibleArea);
    refresh();
}

void TMinimapQuickItem::refresh()
{
    // Both are needed: update alone would draw what the last polish collected.
    polish();
    update();
}

void TMinimapQuickItem::updatePolish()
{
    m_tileImages.clear();
    m_hasContent = m_renderProvider && m_visibleArea;
    if (!m_hasContent)
        return;
    for (auto& [tileId, image] : m_renderProvider->getTileImagesToShow())
        m_tileImages.emplace_back(QPoint(tileId.x, tileId.y), std::move(image));
    m_viewMatrix = m_visibleArea->getViewMatrix();
    m_scale = m_visibleArea->getScaleFactor();
}

QSGNode* TMinimapQuickItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (!m_hasContent) {
        delete oldNode;
        return nullptr;
    }
    auto* root = static_cast<TMinimapRootNode*>(oldNode);
    if (!root)
        root = new TMinimapRootNode;
    // With every node detached first, having a parent after the loop below means being used in
    // this frame.
    root->removeAllChildNodes();
    root->setMatrix(m_viewMatrix);

    // The software renderer draws textures pixel for pixel: its images are made at the shown size.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (software && m_scale != root->softwareScale) {
        root->softwareScale = m_scale;
        root->dropCache();
    }
    for (const auto& [origin, image] : m_tileImages) {
        // A changed image has a new cache key, so its tile gets a new node here and the old one is
        // swept out below.
        QSGImageNode*& node = root->cache[image.cacheKey()];
        if (!node) {
            node = window()->createImageNode();
            node->setFlag(QSGNode::OwnedByParent, false);
            // At a scale of 0.5 a tile's 256 fields become 128 pixels.
            const int side = static_cast<int>(std::lround(TMinimapTile::size * m_scale));
            const QImage shown
                = software ? image.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation) : image;
            node->setTexture(window()->createTextureFromImage(shown));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Nearest);
            // The rectangle is in map fields; the root's matrix brings it to its place in the
            // item.
            node->setRect(QRectF(origin.x(), origin.y(), TMinimapTile::size, TMinimapTile::size));
        }
        root->appendChildNode(node);
    }
    for (auto it = root->cache.begin(); it != root->cache.end();) {
        // A node without a parent was not drawn this time: its tile left the view or its image
        // changed.
        if (it->second->parent()) {
            ++it;
            continue;
        }
        delete it->second;
        it = root->cache.erase(it);
    }
    return root;
}

void TMinimapQuickItem::hoverEnterEvent(QHoverEvent* event)
{
    QQuickItem::hoverEnterEvent(event);
    emit entered();
}

void TMinimapQuickItem::hoverLeaveEvent(QHoverEvent* event)
{
    QQuickItem::hoverLeaveEvent(event);
    emit left();
}

} // namespace quarn::minimap
