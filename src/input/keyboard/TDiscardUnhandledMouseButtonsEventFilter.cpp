/*
 * Replaces a mouse event that involves a foreign button with a copy reduced to left and right, and
 * lets events without one through.
 */
#include "input/keyboard/TDiscardUnhandledMouseButtonsEventFilter.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace quarn::input {

namespace {

const Qt::MouseButtons handledButtons = Qt::LeftButton | Qt::RightButton;

bool isMouseButtonOrMoveEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick
        || type == QEvent::MouseMove;
}

} // namespace

bool TDiscardUnhandledMouseButtonsEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!isMouseButtonOrMoveEvent(event->type()))
        return false;
    const auto* mouseEvent = static_cast<const QMouseEvent*>(event);
    // Moves carry no button of their own, so the held buttons are checked too.
    if (((mouseEvent->button() | mouseEvent->buttons()) & ~handledButtons) == Qt::NoButton)
        return false;
    // Middle pressed while left is held has button 4 and buttons 5; the copy has 0 and 1. The copy
    // passes this filter again, but it no longer holds a foreign button, so it is not reposted.
    QCoreApplication::postEvent(watched,
        new QMouseEvent(mouseEvent->type(), mouseEvent->localPos(), mouseEvent->windowPos(), mouseEvent->screenPos(),
            Qt::MouseButton(int(mouseEvent->button() & handledButtons)), mouseEvent->buttons() & handledButtons,
            mouseEvent->modifiers()));
    return true;
}

} // namespace quarn::input
