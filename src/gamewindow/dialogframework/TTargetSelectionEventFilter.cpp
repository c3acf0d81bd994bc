/*
 * Judges the application's input events during a target selection, returning true to swallow an
 * event and false to let it through. Mouse presses and Esc are swallowed, and other keys pass. A
 * left release first looks up the target under it and calls that item, then the end is signalled;
 * other buttons and Esc signal the end without a target.
 */
#include "gamewindow/dialogframework/TTargetSelectionEventFilter.h"

#include "qmlcomponents/QuickItemSearch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace quarn::gamewindow {

TTargetSelectionEventFilter::TTargetSelectionEventFilter(QQuickItem* gameWindowItem, QObject* parent)
    : QObject(parent)
    , m_gameWindowItem(gameWindowItem)
{
}

bool TTargetSelectionEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The window passes what it lets through on to its items; each input event is judged once, where
    // it arrives at the window.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        // The press ends nothing but must not reach the interface, where Esc could trigger
        // something else; the release ends the selection.
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape)
            return false;
        // Auto-repeat can produce releases while the key is still down; these are swallowed
        // without ending the selection.
        if (!key->isAutoRepeat())
            emit targetSelectionFinished();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::MouseButton button = mouse->button();
        // Read before the bit is cleared. With the right button held at the start, its first
        // release finds the bit set and passes through; a further right release would be
        // swallowed.
        const bool pending = m_pendingButtons.testFlag(button);
        m_pendingButtons &= ~Qt::MouseButtons(button);
        if (button == Qt::LeftButton)
            selectTargetAt(mouse->windowPos());
        emit targetSelectionFinished();
        return !pending;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

void TTargetSelectionEventFilter::selectTargetAt(const QPointF& scenePosition)
{
    if (!m_gameWindowItem)
        return;
    QQuickItem* target = qmlcomponents::findItemOfClassAt(
        scenePosition, m_gameWindowItem->childItems(), qmlcomponents::targetSelectionClassName);
    if (!target)
        return;
    // The target expects whole pixels in its own coordinates; the cast drops the fraction, so 12.7
    // becomes 12.
    const QPointF local = target->mapFromScene(scenePosition);
    QMetaObject::invokeMethod(target, "targetSelected", Q_ARG(int, static_cast<int>(local.x())),
        Q_ARG(int, static_cast<int>(local.y())));
}

} // namespace quarn::gamewindow
