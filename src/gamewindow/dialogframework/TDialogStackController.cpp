#include "gamewindow/dialogframework/TDialogStackController.h"

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/keyboard/TEventFilterManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// Made during static initialisation, so it is released after main returns.
std::shared_ptr<TDialogStackController> dialogStackController;

// A pause this long between two keys ends the typing that keeps a dialog coming unasked from showing.
constexpr qint64 typingPauseMs = 1000;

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

bool TDialogStackController::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        m_sinceKeyPress.start();
    return false;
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
            }
            item->setVisible(dialog == top);
        }
    }
}

} // namespace quarn::gamewindow
