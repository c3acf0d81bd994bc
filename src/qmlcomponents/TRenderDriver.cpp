/*
 * An invisible item that requests a scene graph update each time it is polished, without
 * contributing a node.
 */
#include "qmlcomponents/TRenderDriver.h"

#include <QSGNode>

namespace quarn::qmlcomponents {

TRenderDriver::TRenderDriver(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode, and update() would have no
    // effect.
    setFlag(QQuickItem::ItemHasContents);
    setTransformOrigin(QQuickItem::TopLeft);
}

QSGNode* TRenderDriver::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // The item is responsible for the node it was handed; returning null without deleting it would
    // leak it.
    delete oldNode;
    return nullptr;
}

void TRenderDriver::updatePolish()
{
    update();
}

} // namespace quarn::qmlcomponents
