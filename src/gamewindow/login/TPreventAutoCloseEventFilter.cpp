/*
 * Turns key, wheel and mouse-button events into one signal and passes each event on.
 */
#include "gamewindow/login/TPreventAutoCloseEventFilter.h"

#include <QEvent>

namespace quarn::gamewindow {

bool TPreventAutoCloseEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse moves fall to the default branch, so moving the pointer alone reports nothing.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        emit preventAutoClose();
        break;
    default:
        break;
    }
    // QObject's version returns false, which lets the event reach its target.
    return QObject::eventFilter(watched, event);
}

} // namespace quarn::gamewindow
