/*
 * Synthesizes Qt drag events from the mouse events an event filter sees. Each window-level mouse
 * move or left release searches for the drop area under the pointer, and m_lastDropArea remembers
 * the one already entered, so that enters and leaves stay paired. All endings run through
 * finish(), which leaves a still entered area and then signals the end.
 */
#include "gamewindow/draganddrop/TDragAndDropControllerEventFilter.h"

#include "qmlcomponents/QuickItemSearch.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QQuickItem>

namespace quarn::gamewindow {

const QString TDragAndDropControllerEventFilter::moveObjectFormat = QStringLiteral("application/x-move-quarn-object");

TDragAndDropControllerEventFilter::TDragAndDropControllerEventFilter(QQuickItem* gameWindowItem, QObject* parent)
    : QObject(parent)
    , m_gameWindowItem(gameWindowItem)
    , m_mimeData(new QMimeData)
{
    // The search in trackDropArea matches areas against the formats listed here, so this entry
    // must exist before the first event.
    m_mimeData->setData(moveObjectFormat, QByteArray());
}

TDragAndDropControllerEventFilter::~TDragAndDropControllerEventFilter()
{
    // The mime data has no QObject parent. Posted drag events only point to it and do not own it.
    delete m_mimeData;
}

bool TDragAndDropControllerEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // This goes out for each event of whatever type, repeats to items included, so a connected
    // slot must be cheap and bear repeated calls.
    emit dragAndDropMouseCursorPositionChanged();
    // A window hands its mouse and key events on to its items, and the filter sees each handing
    // again: only the window's own delivery counts, so that every event acts once.
    const bool windowDelivery = watched && watched->isWindowType();
    switch (event->type()) {
    case QEvent::ApplicationStateChange:
        finish();
        break;
    case QEvent::MouseButtonPress:
        if (windowDelivery)
            finish();
        break;
    case QEvent::KeyPress:
        if (windowDelivery && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            finish();
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        if (!windowDelivery)
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() != Qt::LeftButton) {
            finish();
            break;
        }
        // A release is tracked like a move, so an area reached without a prior move still gets its
        // enter before the drop.
        QObject* area = trackDropArea(mouse->windowPos(), mouse->modifiers());
        if (event->type() == QEvent::MouseMove)
            break;
        if (area) {
            // The modifiers are announced first, as the drop itself is only queued and arrives
            // later.
            emit dragAndDropConfirmed(mouse->modifiers());
            const QPointF local = static_cast<QQuickItem*>(area)->mapFromScene(mouse->windowPos());
            QCoreApplication::postEvent(area,
                new QDropEvent(local, Qt::MoveAction, m_mimeData, Qt::LeftButton, mouse->modifiers()));
            // Forgetting the area here keeps finish() from posting a leave behind the drop.
            forgetLastDropArea();
        }
        finish();
        break;
    }
    default:
        break;
    }
    // Returning false lets the watched objects still receive their events.
    return false;
}

QObject* TDragAndDropControllerEventFilter::trackDropArea(const QPointF& windowPoint, Qt::KeyboardModifiers modifiers)
{
    QQuickItem* area = m_gameWindowItem ? qmlcomponents::findDropItemOfClassAt(windowPoint,
                           m_gameWindowItem->childItems(), qmlcomponents::dropAreaClassName, m_mimeData->formats())
                                        : nullptr;
    if (m_lastDropArea && m_lastDropArea != area)
        leaveLastDropArea();
    if (!area)
        return nullptr;
    const QPoint local = area->mapFromScene(windowPoint).toPoint();
    // QDragEnterEvent derives from QDragMoveEvent, so one pointer serves both cases.
    QDragMoveEvent* drag = area == m_lastDropArea
        ? new QDragMoveEvent(local, Qt::MoveAction, m_mimeData, Qt::LeftButton, modifiers)
        : new QDragEnterEvent(local, Qt::MoveAction, m_mimeData, Qt::LeftButton, modifiers);
    // A window offers a drag to an item as accepted; the item refuses it by ignoring the event.
    drag->accept();
    // The event queue takes ownership of the event, which must therefore be on the heap.
    QCoreApplication::postEvent(area, drag);
    if (area != m_lastDropArea) {
        m_lastDropArea = area;
        connect(area, &QObject::destroyed, this, &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
    }
    return area;
}

void TDragAndDropControllerEventFilter::leaveLastDropArea()
{
    QCoreApplication::postEvent(m_lastDropArea, new QDragLeaveEvent);
    forgetLastDropArea();
}

void TDragAndDropControllerEventFilter::forgetLastDropArea()
{
    // Without the disconnect, the later destruction of an area already left would clear the
    // pointer to its successor.
    if (m_lastDropArea)
        disconnect(m_lastDropArea, &QObject::destroyed, this,
            &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
    m_lastDropArea = nullptr;
}

void TDragAndDropControllerEventFilter::finish()
{
    if (m_lastDropArea)
        leaveLastDropArea();
    emit dragAndDropEventFilterFinished();
}

void TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed()
{
    // No leave is posted, since its receiver is being destroyed.
    m_lastDropArea = nullptr;
}

} // namespace quarn::gamewindow
