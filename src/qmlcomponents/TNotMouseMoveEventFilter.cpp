/*
 * Sorts application events by type: the listed ones emit the signal, and the return value tells Qt
 * whether to stop delivery.
 */
#include "qmlcomponents/TNotMouseMoveEventFilter.h"

#include <QEvent>

namespace quarn::qmlcomponents {

TNotMouseMoveEventFilter::TNotMouseMoveEventFilter(QObject* parent)
    : QObject(parent)
{
}

bool TNotMouseMoveEventFilter::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::MouseTrackingChange:
        emit notMouseMoveEventHappend();
        return true;
    case QEvent::KeyPress:
    case QEvent::Close:
        emit notMouseMoveEventHappend();
        return false;
    // Mouse moves end here, so hovering from spot to spot does not end the mode.
    default:
        return false;
    }
}

} // namespace quarn::qmlcomponents
