#include "gamewindow/sidebarbase/TSidebarWidgetControllerWithFocusHandling.h"

#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/sidebarbase/TClickedOutsideEventFilter.h"
#include "input/keyboard/TEventFilterManager.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTimer>

namespace quarn::gamewindow {

TSidebarWidgetControllerWithFocusHandling::TSidebarWidgetControllerWithFocusHandling(const QUrl& qmlFile,
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, std::shared_ptr<input::TEventFilterManager> eventFilterManager)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_clickedOutsideFilter(new TClickedOutsideEventFilter(widgetQuickItem(), this))
    , m_eventFilterManager(std::move(eventFilterManager))
{
    connect(m_clickedOutsideFilter, &TClickedOutsideEventFilter::clickedOutside, this,
        &TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget);
}

TSidebarWidgetControllerWithFocusHandling::~TSidebarWidgetControllerWithFocusHandling()
{
    if (!m_hasFocus)
        return;
    disconnectFromEventFilterManager();
    m_hasFocus = false;
    if (m_eventFilterManager) {
        m_eventFilterManager->dialogHasFocus = false;
        m_eventFilterManager->updateEventFilters();
        emit m_eventFilterManager->releaseDialogFocus();
    }
}

void TSidebarWidgetControllerWithFocusHandling::show()
{
    TSidebarWidgetControllerBase::show();
    takeFocus();
    // The item becomes visible in this turn; its text field can take the keyboard in the next.
    QTimer::singleShot(0, this, [this] {
        if (m_hasFocus)
            emit requestWidgetControlToTakeFocus();
    });
}

void TSidebarWidgetControllerWithFocusHandling::hide()
{
    releaseFocus();
    TSidebarWidgetControllerBase::hide();
}

void TSidebarWidgetControllerWithFocusHandling::takeFocus()
{
    if (m_hasFocus)
        return;
    // An open dialog holds the keys: a widget that the server opens under it leaves them there, and a later click
    // beside the widget does not end a hold of the dialog's.
    if (const std::shared_ptr<TDialogStackController>& dialogs = TDialogStackController::instance();
        dialogs && !dialogs->isEmpty())
        return;
    m_hasFocus = true;
    emit focusChanged();
    QCoreApplication::instance()->installEventFilter(m_clickedOutsideFilter);
    if (!m_eventFilterManager)
        return;
    m_eventFilterManager->dialogHasFocus = true;
    m_eventFilterManager->updateEventFilters();
    emit m_eventFilterManager->requestDialogFocus();
    // Connected after the widget's own request, so that only a later one (a dialog opening,
    // another focus widget) ends the widget's hold.
    m_focusRequestedConnection = connect(m_eventFilterManager.get(), &input::TEventFilterManager::requestDialogFocus,
        this, &TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager);
    m_focusReleasedConnection = connect(m_eventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus,
        this, &TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager);
}

void TSidebarWidgetControllerWithFocusHandling::releaseFocus()
{
    if (!m_hasFocus)
        return;
    if (!m_eventFilterManager) {
        onFocusTakenByEventFilterManager();
        return;
    }
    m_eventFilterManager->dialogHasFocus = false;
    m_eventFilterManager->updateEventFilters();
    // Reaches onFocusTakenByEventFilterManager, which ends the hold.
    emit m_eventFilterManager->releaseDialogFocus();
}

void TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget()
{
    releaseFocus();
}

void TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager()
{
    if (!m_hasFocus)
        return;
    disconnectFromEventFilterManager();
    m_hasFocus = false;
    emit focusChanged();
}

void TSidebarWidgetControllerWithFocusHandling::disconnectFromEventFilterManager()
{
    disconnect(m_focusRequestedConnection);
    disconnect(m_focusReleasedConnection);
    QCoreApplication::instance()->removeEventFilter(m_clickedOutsideFilter);
}

} // namespace quarn::gamewindow
