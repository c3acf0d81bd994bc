#include "gamewindow/dialogframework/TDialogStackController.h"

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/keyboard/TEventFilterManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// Made during static initialisation, so it is released after main returns.
std::shared_ptr<TDialogStackController> dialogStackController;


} // namespace

std::shared_ptr<TDialogStackController>& TDialogStackController::instance()
{
    return dialogStackController;
}

TDialogStackController::TDialogStackController(std::shared_ptr<input::TEventFilterManager> eventFilterManager)
    : m_eventFilterManager(std::move(eventFilterManager))
{
    m_pressWait.setInterval(50);
    connect(&m_pressWait, &QTimer::timeout, this, [this] {
        if (m_dialogs.empty() || !isPlayerBusy(m_dialogs.back())) {
            m_pressWait.stop();
            refresh();
        }
    });
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool TDialogStackController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const bool paused = !m_sinceKeyPress.isValid() || m_sinceKeyPress.elapsed() >= typingPauseMs;
        m_sinceKeyPress.start();
        const bool typed = typesCharacter(*static_cast<const QKeyEvent*>(event));
        if (m_holdingTypedKeys && (paused || !typed))
            m_holdingTypedKeys = false;
        m_typingAtDialog = typed && isFocusInShownDialog();
        return m_holdingTypedKeys;
    }
    case QEvent::MouseButtonPress:
        m_typingAtDialog = false;
        m_holdingTypedKeys = false;
        break;
    case QEvent::FocusIn:
        if (auto* item = qobject_cast<QQuickItem*>(watched))
            keepKeysWithShownDialog(item, static_cast<const QFocusEvent*>(event)->reason());
        break;
    default:
        break;
    }
    return false;
}

bool TDialogStackController::typesCharacter(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().at(0).isPrint()
        && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

void TDialogStackController::keepKeysWithShownDialog(QQuickItem* item, Qt::FocusReason reason)
{
    // Tab and a click are the player's, and so is the focus coming back to what had it before a popup or another
    // window took it; the focus that making, showing and filling items hands round is not.
    const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    QPointer<QQuickItem> dialog = shownDialogItem();
    if (!dialog || !dialog->isVisible())
        return;
    if (item == dialog || dialog->isAncestorOf(item)) {
        if (tab || (!item->inherits("QQuickAbstractButton") && !item->inherits("QQuickComboBox")))
            return;
        // Taken away once the focus has been handed round, since its events are still being sent; the dialog
        // around the button keeps the keys.
        QPointer<QQuickItem> button(item);
        QMetaObject::invokeMethod(
            this,
            [button] {
                if (button && button->hasActiveFocus())
                    button->setFocus(false);
            },
            Qt::QueuedConnection);
        return;
    }
    // A popup lies in the window's overlay, outside the dialog that opened it.
    for (const QQuickItem* ancestor = item; ancestor; ancestor = ancestor->parentItem())
        if (ancestor->inherits("QQuickOverlay"))
            return;
    // Tab from the dialog's last control goes round to its first one (Shift+Tab from the first to the last), never
    // to what lies behind the dialog; a hidden dialog's control, or one behind the dialogs, that takes the keys
    // hands them back to the dialog on top, where the player looks.
    const bool forward = reason == Qt::TabFocusReason;
    QMetaObject::invokeMethod(
        this,
        [dialog, tab, forward] {
            if (!dialog || !dialog->isVisible() || dialog->hasActiveFocus())
                return;
            if (tab)
                QMetaObject::invokeMethod(dialog, "passKeysOn", Q_ARG(QVariant, forward));
            else
                QMetaObject::invokeMethod(dialog, "takeKeysBack");
        },
        Qt::QueuedConnection);
}

bool TDialogStackController::isEmpty() const
{
    return m_dialogs.empty();
}

const std::vector<TDialogControllerBase*>& TDialogStackController::getDialogs() const
{
    return m_dialogs;
}

void TDialogStackController::putOnTop(TDialogControllerBase* dialog)
{
    m_dialogs.erase(std::remove(m_dialogs.begin(), m_dialogs.end(), dialog), m_dialogs.end());
    m_dialogs.push_back(dialog);
    refresh();
}

void TDialogStackController::remove(TDialogControllerBase* dialog)
{
    m_dialogs.erase(std::remove(m_dialogs.begin(), m_dialogs.end(), dialog), m_dialogs.end());
    refresh();
}

void TDialogStackController::refresh()
{
    // The dialog the player was typing at is gone, by a key he typed (Space on a button) or by itself: the rest of
    // the line he types was meant for it and goes nowhere until he pauses or clicks.
    if (m_typingAtDialog && m_sinceKeyPress.elapsed() < typingPauseMs && m_shownDialog && !shownDialogItem())
        m_holdingTypedKeys = true;
    if (m_eventFilterManager) {
        m_eventFilterManager->dialogHasFocus = !m_dialogs.empty();
        m_eventFilterManager->leavingGameAllowedInDialog
            = !m_dialogs.empty() && m_dialogs.back()->isLeavingGameAllowed();
        m_eventFilterManager->updateEventFilters();
        if (m_dialogs.empty())
            emit m_eventFilterManager->releaseDialogFocus();
        else
            emit m_eventFilterManager->requestDialogFocus();
    }
    // A dialog that comes while the player presses a button of the shown one waits until he lets go, one that comes
    // while he picks in a menu until the menu closes, one that comes unasked while he types in the shown dialog until
    // he pauses: showing it now would drop the click, the pick or the keys he is making, his answer among them.
    // Until then the shown dialog stays in view and takes the pointer.
    TDialogControllerBase* const top = m_dialogs.empty() ? nullptr : m_dialogs.back();
    if (top && top != m_shownDialog && isPlayerBusy(top)) {
        for (TDialogControllerBase* dialog : m_dialogs)
            if (dialog != m_shownDialog && dialog->getShieldItem())
                dialog->getShieldItem()->setVisible(false);
        m_pressWait.start();
    } else {
        m_pressWait.stop();
        applyVisibility();
    }
    emit dialogVisible(!m_dialogs.empty());
}

bool TDialogStackController::isPlayerBusy(const TDialogControllerBase* top) const
{
    if (isPressHeldOnShownDialog() || (m_eventFilterManager && m_eventFilterManager->contextMenuOpen))
        return true;
    const QQuickItem* item = top->getQmlItem();
    return item && item->property("leavesTypingAlone").toBool() && isTypingInShownDialog();
}

bool TDialogStackController::isTypingInShownDialog() const
{
    if (!m_sinceKeyPress.isValid() || m_sinceKeyPress.elapsed() >= typingPauseMs
        || std::find(m_dialogs.begin(), m_dialogs.end(), m_shownDialog) == m_dialogs.end())
        return false;
    const QQuickItem* item = m_shownDialog->getQmlItem();
    const auto* field = qobject_cast<const QQuickItem*>(QGuiApplication::focusObject());
    return item && item->isVisible() && field && item->isAncestorOf(field)
        && (field->inherits("QQuickTextInput") || field->inherits("QQuickTextEdit"))
        && !field->property("readOnly").toBool();
}

QQuickItem* TDialogStackController::shownDialogItem() const
{
    return std::find(m_dialogs.begin(), m_dialogs.end(), m_shownDialog) != m_dialogs.end() ? m_shownDialog->getQmlItem()
                                                                                           : nullptr;
}

bool TDialogStackController::isFocusInShownDialog() const
{
    const QQuickItem* item = shownDialogItem();
    const auto* focused = qobject_cast<const QQuickItem*>(QGuiApplication::focusObject());
    return item && focused && (focused == item || item->isAncestorOf(focused));
}

bool TDialogStackController::isPressHeldOnShownDialog() const
{
    if (std::find(m_dialogs.begin(), m_dialogs.end(), m_shownDialog) == m_dialogs.end())
        return false;
    QQuickItem* item = m_shownDialog->getQmlItem();
    QQuickWindow* window = item && item->isVisible() ? item->window() : nullptr;
    QQuickItem* grabber = window ? window->mouseGrabberItem() : nullptr;
    // While a release is handled the grab is still there, but the button is up already.
    return grabber && QGuiApplication::mouseButtons() != Qt::NoButton
        && (grabber == item || item->isAncestorOf(grabber));
}

void TDialogStackController::applyVisibility()
{
    m_shownDialog = nullptr;
    if (m_dialogs.empty())
        return;
    // Walked on a copy: the top dialog's hook may show another dialog, whose own refresh
    // then has the final say.
    const std::vector<TDialogControllerBase*> dialogs = m_dialogs;
    TDialogControllerBase* top = dialogs.back();
    for (TDialogControllerBase* dialog : dialogs) {
        QQuickItem* shield = dialog->getShieldItem();
        if (!shield)
            continue;
        shield->setVisible(dialog == top);
        if (QQuickItem* item = dialog->getQmlItem()) {
            if (dialog == top) {
                top->onBecameTopDialog();
                if (m_dialogs != dialogs)
                    return;
                m_shownDialog = top;
                // The dialog waits for the same pause in the player's typing before it takes the keys.
                item->setProperty("typingPauseMs", static_cast<int>(typingPauseMs));
            }
            item->setVisible(dialog == top);
        }
    }
}

} // namespace quarn::gamewindow
