/*
 * Creates the QML item of one sidebar and keeps the state that belongs to it: whether the pointer
 * is over the widget area, whether a layout is being restored and whether drops are accepted.
 * Pointer tracking works through an event filter on the window that holds the item, and the filter
 * moves along when the item changes windows. The setters signal real changes only. Widgets and
 * panels draw their numbers from separate counters, and removeWidget releases a widget from the
 * column without destroying it.
 */
#include "gamewindow/sidebarbase/TSidebarController.h"

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "qmlcomponents/QmlComponentCreation.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <stdexcept>

namespace quarn::gamewindow {

TSidebarController::TSidebarController(TSidebarID sidebarId, QQmlEngine* engine, QQuickItem* parentItem)
    : m_engine(engine)
    , m_sidebarId(sidebarId)
{
    m_sidebarQuickItem = qmlcomponents::createQmlComponentItem(
        QUrl(QStringLiteral("qrc:/qml/sidebar.qml")), m_engine, parentItem, this);
    m_sidebarQuickItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    m_upperPane = m_sidebarQuickItem->findChild<QQuickItem*>(QStringLiteral("sidebarUpperPane"));
    m_lowerPane = m_sidebarQuickItem->findChild<QQuickItem*>(QStringLiteral("sidebarLowerPane"));
    m_lowerArea = m_sidebarQuickItem->findChild<QQuickItem*>(QStringLiteral("sidebarLowerArea"));
    // The event filter uses the lower area without a null check, so construction must not finish
    // without it.
    if (!m_upperPane || !m_lowerPane || !m_lowerArea)
        throw std::runtime_error("The sidebar item has no upper or lower pane.");
    // QQuickItem declares no such slot, so it is looked up by name at run time; a renamed slot
    // would not stop the build.
    connect(this, SIGNAL(checkBounds()), m_sidebarQuickItem, SLOT(onApplyWindowBounds()));
    connect(m_sidebarQuickItem, &QQuickItem::windowChanged, this, &TSidebarController::watchWindow);
    // windowChanged reports later changes only, so a window that the item already has must be
    // picked up here.
    watchWindow();
}

void TSidebarController::watchWindow()
{
    // Otherwise events from the former window would still change the pointer state.
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = m_sidebarQuickItem->window();
    if (m_watchedWindow)
        m_watchedWindow->installEventFilter(this);
    // Where the pointer is in the new window is unknown until that window's next mouse event.
    setPointerOnWidgets(false);
}

bool TSidebarController::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // While a button is held (a widget dragged or resized by its handle) the pointer's place counts only once it is
    // let go: a column that scrolled while the pointer crossed its edge would move the widget under the drag.
    if ((type == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
        || type == QEvent::MouseButtonRelease) {
        const QPointF scenePoint = static_cast<QMouseEvent*>(event)->windowPos();
        // The event's position is in window coordinates, so the area is mapped to the scene before
        // the two are compared. A hidden area never counts.
        setPointerOnWidgets(m_lowerArea->isVisible()
            && m_lowerArea->mapRectToScene(QRectF(0, 0, m_lowerArea->width(), m_lowerArea->height()))
                   .contains(scenePoint));
    } else if (type == QEvent::Leave) {
        // No further move arrives once the pointer has left the window, so the state would
        // otherwise stay on.
        setPointerOnWidgets(false);
    }
    return QObject::eventFilter(watched, event);
}

void TSidebarController::setPointerOnWidgets(bool on)
{
    if (on == m_pointerOnWidgets)
        return;
    m_pointerOnWidgets = on;
    emit pointerOnWidgetsChanged();
}

void TSidebarController::setRestoringLayout(bool restoring)
{
    if (restoring == m_restoringLayout)
        return;
    m_restoringLayout = restoring;
    emit restoringLayoutChanged();
}

void TSidebarController::setAcceptsWidgetDrops(bool accepts)
{
    if (accepts == m_acceptsWidgetDrops)
        return;
    m_acceptsWidgetDrops = accepts;
    emit acceptsWidgetDropsChanged();
}

int TSidebarController::remainingHeight() const
{
    return m_sidebarQuickItem->property("remainingHeight").toInt();
}

int TSidebarController::takeNextWidgetNumber()
{
    // Returns the current number and then advances, so removing a widget does not free its number
    // for another.
    return m_nextWidgetNumber++;
}

int TSidebarController::takeNextPanelNumber()
{
    return m_nextPanelNumber++;
}

bool TSidebarController::removeWidget(TSidebarWidgetControllerBase* widget)
{
    QQuickItem* item = widget->widgetQuickItem();
    // A widget whose item is not in this column is left untouched.
    if (!item || !m_lowerPane || !m_lowerPane->childItems().contains(item))
        return false;
    disconnect(this, &QObject::destroyed, widget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    // Height and maximized state are written back as the widget's initial values while it is still
    // attached, so they are set before the detaching starts.
    widget->setInitialContentHeightAndMaximized(widget->maximizedContentHeight(), widget->isMaximized());
    widget->detachFromSidebar();
    // This clears only the visual parent, which takes the item out of the scene without deleting
    // it.
    item->setParentItem(nullptr);
    return true;
}

} // namespace quarn::gamewindow
