/*
 * Converts a key press into a single-stroke key sequence and emits it, consuming the event so that
 * the watched object does not act on it.
 */
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"

#include <QKeyEvent>

namespace quarn::input {

bool TRecordKeyboardShortcutHandler::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_unknown)
        return false;
    if (keyEvent->isAutoRepeat())
        return true;
    const int key = keyEvent->key();
    const int modifiers = int(keyEvent->modifiers());
    const bool modifierKeyAlone
        = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
    // Key code and modifier flags occupy separate bits, so adding them combines both. Adding a
    // lone Shift's key code would report Shift twice.
    emit shortcutPressed(QKeySequence(modifierKeyAlone ? modifiers : key + modifiers));
    return true;
}

} // namespace quarn::input
