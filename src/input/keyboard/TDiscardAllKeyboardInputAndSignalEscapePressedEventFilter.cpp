/*
 * Consumes each key press the application sends, emitting escapePressed first when the key is
 * Escape, while key releases and other events pass through.
 */
#include "input/keyboard/TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"

#include <QKeyEvent>

namespace quarn::input {

bool TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
        emit escapePressed();
    return true;
}

} // namespace quarn::input
