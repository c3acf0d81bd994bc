#include "gamewindow/TDialogStackController.h"

#include "gamewindow/TDialogControllerBase.h"
#include "input/keyboard/TEventFilterManager.h"

#include <QQuickItem>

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
    if (!m_dialogs.empty()) {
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
                }
                item->setVisible(dialog == top);
            }
        }
    }
    emit dialogVisible(!m_dialogs.empty());
}

} // namespace quarn::gamewindow
