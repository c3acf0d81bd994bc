/*
 * Stores the marker's id, signals it only when the value really changes, and returns the scene
 * graph node it was given, so it adds no drawing of its own.
 */
#include "qmlcomponents/TTutorialMarkerQuickItem.h"

namespace quarn::qmlcomponents {

TTutorialMarkerQuickItem::TTutorialMarkerQuickItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

int TTutorialMarkerQuickItem::getMarkerID() const
{
    return m_markerID;
}

void TTutorialMarkerQuickItem::setMarkerID(int markerID)
{
    if (markerID == m_markerID)
        return;
    m_markerID = markerID;
    emit markerIDChanged();
}

QSGNode* TTutorialMarkerQuickItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    return oldNode;
}

} // namespace quarn::qmlcomponents
