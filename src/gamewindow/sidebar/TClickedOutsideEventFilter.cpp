/*
 * Emits clickedOutside for mouse presses, releases and double clicks outside the watched item, and
 * consumes no event.
 */
#include "gamewindow/sidebar/TClickedOutsideEventFilter.h"

#include <QMouseEvent>
#include <QQuickItem>

namespace quarn::gamewindow {

TClickedOutsideEventFilter::TClickedOutsideEventFilter(QQuickItem* watchedItem, QObject* parent)
    : QObject(parent)
    , m_watchedItem(watchedItem)
{
}

bool TClickedOutsideEventFilter::eventFilter(QObject*, QEvent* event)
{
    if (!m_watchedItem)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    // Compared in scene coordinates, which the event's window position also uses.
    const QRectF itemInScene(m_watchedItem->mapToScene(QPointF(0, 0)), m_watchedItem->boundingRect().size());
    if (!itemInScene.contains(static_cast<QMouseEvent*>(event)->windowPos()))
        emit clickedOutside();
    // The click still reaches whatever lies under it.
    return false;
}

} // namespace quarn::gamewindow
