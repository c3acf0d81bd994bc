#pragma once
// The QML item "Minimap": draws the colour images of the held tiles in view through the scene graph, one image node
// per tile that lives as long as the tile's image does not change, and carries the crosshair the panel places.

#include <QMatrix4x4>
#include <QQuickItem>

#include <memory>
#include <utility>
#include <vector>

namespace quarn::minimap {

class TMinimapRenderProvider;
class TMinimapVisibleArea;

class TMinimapQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int crosshairX MEMBER m_crosshairX NOTIFY crosshairChanged)
    Q_PROPERTY(int crosshairY MEMBER m_crosshairY NOTIFY crosshairChanged)
    Q_PROPERTY(bool crosshairVisible MEMBER m_crosshairVisible NOTIFY crosshairChanged)
    Q_PROPERTY(bool crosshairIsDark MEMBER m_crosshairIsDark NOTIFY crosshairChanged)

public:
    explicit TMinimapQuickItem(QQuickItem* parent = nullptr);
    ~TMinimapQuickItem() override;

    void setProviders(
        std::shared_ptr<TMinimapRenderProvider> renderProvider, std::shared_ptr<TMinimapVisibleArea> visibleArea);
    // Collects the tiles again and draws them in the next frame.
    void refresh();

signals:
    void crosshairChanged();
    // The pointer entered or left the item.
    void entered();
    void left();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    std::shared_ptr<TMinimapRenderProvider> m_renderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_visibleArea;
    // What the last polish collected, for the next paint-node update (GUI thread blocked then).
    std::vector<std::pair<QPoint, QImage>> m_tileImages;
    QMatrix4x4 m_viewMatrix;
    double m_scale = 1;
    bool m_hasContent = false;
    int m_crosshairX = 0;
    int m_crosshairY = 0;
    bool m_crosshairVisible = false;
    bool m_crosshairIsDark = false;
};

} // namespace quarn::minimap
