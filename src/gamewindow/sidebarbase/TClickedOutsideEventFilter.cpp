#include "gamewindow/sidebarbase/TClickedOutsideEventFilter.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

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
    if (!isOnWatchedItem(static_cast<QMouseEvent*>(event)->windowPos()))
        emit clickedOutside();
    return false;
}

bool TClickedOutsideEventFilter::isOnWatchedItem(const QPointF& windowPoint) const
{
    const QRectF itemInScene(m_watchedItem->mapToScene(QPointF(0, 0)), m_watchedItem->boundingRect().size());
    if (itemInScene.contains(windowPoint))
        return true;
    // A popup that the item opened (a drop-down box's list) lies in the window's overlay, often beyond the item, but
    // belongs to it: a click there must not end the item's hold, whose end moves the keyboard focus away and so
    // closes the popup before the click reaches it.
    QQuickWindow* window = m_watchedItem->window();
    if (!window)
        return false;
    for (QQuickItem* overlay : window->contentItem()->childItems()) {
        if (!overlay->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem* popupItem : overlay->childItems()) {
            QObject* popup = popupItem->parent();
            auto* opener = popup ? popup->property("parent").value<QQuickItem*>() : nullptr;
            if (popupItem->isVisible() && opener && (opener == m_watchedItem || m_watchedItem->isAncestorOf(opener))
                && popupItem->contains(popupItem->mapFromScene(windowPoint)))
                return true;
        }
    }
    return false;
}

} // namespace quarn::gamewindow
