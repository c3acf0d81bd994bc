/*
 * Forwards a key press to the handler when its sequence is bound and returns the handler's
 * verdict, so a press that published nothing still reaches other receivers.
 */
#include "input/keyboard/TKeyboardShortcutHandlerEventFilter.h"

#include "input/keyboard/TKeyboardShortcutHandler.h"

#include <QKeyEvent>

namespace quarn::input {

TKeyboardShortcutHandlerEventFilter::TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler* handler)
    : m_handler(handler)
{
}

void TKeyboardShortcutHandlerEventFilter::setBoundKeySequences(std::set<QKeySequence> keySequences)
{
    m_boundKeySequences = std::move(keySequences);
}

const std::set<QKeySequence>& TKeyboardShortcutHandlerEventFilter::getBoundKeySequences() const
{
    return m_boundKeySequences;
}

bool TKeyboardShortcutHandlerEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_boundKeySequences.empty())
        return QObject::eventFilter(watched, event);
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    const int key = keyEvent->key();
    // A modifier pressed alone is only part of a combination; it shows up in modifiers() of the
    // key that follows.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt)
        return false;
    // The keypad modifier stays in, so keypad keys bind apart from their main-block twins.
    const QKeySequence keySequence(key + int(keyEvent->modifiers()));
    // Ctrl+F1 and F1 are different entries, since the modifiers are added to the key code.
    if (m_boundKeySequences.count(keySequence) == 0)
        return false;
    return m_handler->handleShortcut(keySequence, keyEvent->isAutoRepeat());
}

} // namespace quarn::input
