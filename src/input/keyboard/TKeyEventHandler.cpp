/*
 * Translates Qt key events into keyPressed and keyReleased calls on the shared status storage and
 * passes each event on.
 */
#include "input/keyboard/TKeyEventHandler.h"

#include <QKeyEvent>

namespace quarn::input {

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> keyboardStatusStorage)
    : m_keyboardStatusStorage(std::move(keyboardStatusStorage))
{
}

const std::shared_ptr<TKeyboardStatusStorage>& TKeyEventHandler::getKeyboardStatusStorage() const
{
    return m_keyboardStatusStorage;
}

bool TKeyEventHandler::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    const int32_t key = keyEvent->key();
    const bool arrowKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    // Some platforms set the keypad modifier on the arrow block too, so it counts only for other
    // keys: keypad 8 gives true, Up gives false from either block.
    const bool keypad = !arrowKey && keyEvent->modifiers().testFlag(Qt::KeypadModifier);
    if (event->type() == QEvent::KeyPress) {
        // NumLock changes the code a held keypad key reports, for example from 8 to Up, so its
        // release may not match its press.
        if (key == Qt::Key_NumLock)
            m_keyboardStatusStorage->forgetKeys(true);
        m_keyboardStatusStorage->keyPressed(key, keypad, keyEvent->modifiers());
    } else if (!keyEvent->isAutoRepeat()) {
        m_keyboardStatusStorage->keyReleased(key, keypad, keyEvent->modifiers());
    }
    return false;
}

} // namespace quarn::input
