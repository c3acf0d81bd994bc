#include "gamewindow/TDialogStackController.h"

#include "gamewindow/TDialogControllerBase.h"
#include "input/keyboard/TEventFilterManager.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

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
        if (!isPressHeldOnShownDialog()) {
            m_pressWait.stop();
            refresh();
        }
    });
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
    // A dialog that comes while the player presses a button of the shown one waits until he lets go: hiding the
    // shown dialog now would drop the click he is making, his answer among them.
    TDialogControllerBase* const top = m_dialogs.empty() ? nullptr : m_dialogs.back();
    if (top != m_shownDialog && isPressHeldOnShownDialog()) {
        m_pressWait.start();
    } else {
        m_pressWait.stop();
        applyVisibility();
    }
    emit dialogVisible(!m_dialogs.empty());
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
