#pragma once
// An invisible item of the game window that makes the window render a frame on every frame
// tick: the tick polishes it, and its polish schedules an update, so the scene graph
// synchronises and renders even when nothing else changed. It draws nothing itself.

#include <QQuickItem>

namespace quarn::qmlcomponents {

class TRenderDriver : public QQuickItem {
    Q_OBJECT
public:
    explicit TRenderDriver(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void updatePolish() override;
};

} // namespace quarn::qmlcomponents
