/*
 * Shows a tooltip made from a QML delegate after the pointer has rested on the item for a delay.
 * Hovering starts the timer, its timeout calls showTooltip, and that closes other tooltips,
 * creates the instance and places it by the cursor. A non-null m_tooltipInstance is what "visible"
 * means throughout. While the tooltip covers the cursor the item grabs the mouse, so it goes on
 * receiving the events that move or close the tooltip. The ways of closing it all end in
 * releaseInstance.
 */
#include "qmlcomponents/TTooltipAreaQuickItem.h"

#include "qmlcomponents/TLayoutHoverFilter.h"
#include "qmlcomponents/TTooltipAreaGlobal.h"

#include <QCursor>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace quarn::qmlcomponents {

namespace {
constexpr int defaultTooltipDelayMs = 500;
// Lifts the tooltip above its siblings in the window's content item.
constexpr qreal tooltipZ = 9999;

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

bool isKeyOrWheelEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::Wheel;
}
} // namespace

TTooltipAreaQuickItem::TTooltipAreaQuickItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    m_delayTimer.setSingleShot(true);
    m_delayTimer.setInterval(defaultTooltipDelayMs);
    connect(&m_delayTimer, &QTimer::timeout, this, &TTooltipAreaQuickItem::onTimerTimeout);
    // Each area hears its own broadcasts too, so showTooltip also closes a tooltip this area still
    // has open.
    connect(&tooltipAreaGlobal(), &TTooltipAreaGlobal::closeTooltips, this,
        &TTooltipAreaQuickItem::onHideTooltipThroughSignal);
    setAcceptingInput(true);
    // Quick items announce a change of their enabled state by this signal, not by an event.
    connect(this, &QQuickItem::enabledChanged, this, [this] {
        if (!isEnabled())
            internalHideTooltip(false);
    });
}

TTooltipAreaQuickItem::~TTooltipAreaQuickItem()
{
    m_connections.disconnectAll();
    m_delayTimer.stop();
    // Bindings to the visible state still learn that the tooltip is gone.
    if (m_tooltipInstance) {
        releaseInstance();
        emit tooltipVisibleChanged();
    }
}

int TTooltipAreaQuickItem::getDelayInMs() const
{
    return m_delayTimer.interval();
}

void TTooltipAreaQuickItem::setDelayInMs(int delayInMs)
{
    if (delayInMs == m_delayTimer.interval())
        return;
    m_delayTimer.setInterval(delayInMs);
    emit showTooltipDelayMsChanged();
}

bool TTooltipAreaQuickItem::isTooltipVisible() const
{
    return m_tooltipInstance != nullptr;
}

bool TTooltipAreaQuickItem::getAutoShow() const
{
    return m_autoShow;
}

void TTooltipAreaQuickItem::setAutoShow(bool autoShow)
{
    if (autoShow == m_autoShow)
        return;
    m_autoShow = autoShow;
    // Without automatic showing the item takes neither hover nor mouse buttons, so it starts no
    // timer and only a call of showTooltip opens the tooltip.
    setAcceptingInput(autoShow);
    emit autoShowChanged();
}

QQmlComponent* TTooltipAreaQuickItem::getDelegate() const
{
    return m_delegate;
}

void TTooltipAreaQuickItem::setDelegate(QQmlComponent* delegate)
{
    if (delegate == m_delegate)
        return;
    // The open tooltip came from the old delegate, so it goes first. Passing true leaves other
    // areas' tooltips alone.
    internalHideTooltip(true);
    m_delegate = delegate;
    emit delegateChanged();
}

void TTooltipAreaQuickItem::showTooltip()
{
    emit tooltipAreaGlobal().closeTooltips();
    if (!window() || !isEnabled() || m_suppressed)
        return;
    // An area that does not show by itself takes input only for its tooltip, so that mouse events
    // can close it; releaseInstance turns this off again.
    if (!m_autoShow)
        setAcceptingInput(true);
    if (!m_delegate)
        return;

    QQmlComponent* delegate = m_delegate;
    // Creation has two steps: beginCreate makes the object, and its bindings are evaluated only in
    // completeCreate. In between, handlers of beforeTooltipShow can prepare data and the item gets
    // its parents.
    m_tooltipInstance = qobject_cast<QQuickItem*>(delegate->beginCreate(qmlContext(this)));
    if (!m_tooltipInstance) {
        if (delegate->isError())
            qCritical().noquote() << delegate->errorString();
        return;
    }
    emit beforeTooltipShow();
    // A QML handler may have hidden it again or changed the delegate meanwhile.
    if (!m_tooltipInstance)
        return;
    // The QObject parent ties the tooltip's lifetime to this area, while the visual parent is the
    // window's content, so it can reach beyond this item and is positioned in window coordinates.
    m_tooltipInstance->setParent(this);
    m_tooltipInstance->setParentItem(window()->contentItem());
    m_tooltipInstance->setZ(tooltipZ);
    delegate->completeCreate();
    if (delegate->isError()) {
        m_tooltipInstance->deleteLater();
        m_tooltipInstance = nullptr;
        qCritical().noquote() << delegate->errorString();
        return;
    }
    const bool coversCursor = calculateTooltipPositionAndReturnsIfItContainsCursor();
    // Connected only after creation is complete, so size changes during set-up do not trigger a
    // new placement.
    m_connections.addConnection(connect(m_tooltipInstance, &QQuickItem::widthChanged, this,
        &TTooltipAreaQuickItem::onTooltipComponentResized));
    m_connections.addConnection(connect(m_tooltipInstance, &QQuickItem::heightChanged, this,
        &TTooltipAreaQuickItem::onTooltipComponentResized));
    setCoversCursorAndGrab(coversCursor);
    emit tooltipVisibleChanged();
}

void TTooltipAreaQuickItem::hideTooltip()
{
    internalHideTooltip(false);
}

// The base class handles the event first and its result is returned unchanged; the tooltip logic
// only watches.
bool TTooltipAreaQuickItem::event(QEvent* event)
{
    const bool result = QQuickItem::event(event);
    const QEvent::Type type = event->type();
    if (m_tooltipInstance) {
        if (type == QEvent::MouseMove) {
            const QPointF position = static_cast<QMouseEvent*>(event)->localPos();
            // A move within the item, edges included, makes the tooltip follow the cursor. A move
            // outside, which can arrive through the mouse grab, falls through and closes it.
            if (position.x() >= 0 && position.x() <= width() && position.y() >= 0 && position.y() <= height()) {
                calculateTooltipPositionAndReturnsIfItContainsCursor();
                return result;
            }
        }
        if (isMouseEvent(type) || isKeyOrWheelEvent(type))
            internalHideTooltip(false);
    } else if (m_delayTimer.isActive()) {
        // A move starts the wait afresh, while a click, key or wheel turn cancels the pending
        // tooltip.
        if (type == QEvent::MouseMove)
            m_delayTimer.start();
        else if (isMouseEvent(type) || isKeyOrWheelEvent(type))
            m_delayTimer.stop();
    }
    return result;
}

void TTooltipAreaQuickItem::hoverEnterEvent(QHoverEvent* event)
{
    QQuickItem::hoverEnterEvent(event);
    // Ignored so that items beneath this one can receive the hover as well.
    event->ignore();
    m_delayTimer.start();
    emit hoverEnter();
}

void TTooltipAreaQuickItem::hoverMoveEvent(QHoverEvent* event)
{
    QQuickItem::hoverMoveEvent(event);
    event->ignore();
    // The window repeats the last hover with timestamp 0 whenever items change; only real moves count.
    if (event->timestamp() == 0)
        return;
    // A real move closes an open tooltip, and the full delay has to pass again.
    internalHideTooltip(false);
    m_delayTimer.stop();
    m_delayTimer.start();
}

void TTooltipAreaQuickItem::hoverLeaveEvent(QHoverEvent* event)
{
    QQuickItem::hoverLeaveEvent(event);
    event->ignore();
    internalHideTooltip(false);
    m_delayTimer.stop();
    emit hoverLeave();
}

QQuickItem* TTooltipAreaQuickItem::getTooltipInstance() const
{
    return m_tooltipInstance;
}

void TTooltipAreaQuickItem::setSuppressed(bool suppressed)
{
    // Only keeps showTooltip from opening a new tooltip; one already open stays.
    m_suppressed = suppressed;
}

void TTooltipAreaQuickItem::onTimerTimeout()
{
    // What the layout moved under a resting pointer waits for the pointer to move.
    if (layoutHoverFilter().isHoverFromLayout()) {
        // The timer is single-shot, so it is started again and the question is asked anew after
        // each delay.
        m_delayTimer.start();
        return;
    }
    showTooltip();
}

// Answers the broadcast and must not broadcast itself, or the signal would call this slot without
// end.
void TTooltipAreaQuickItem::onHideTooltipThroughSignal()
{
    if (!m_tooltipInstance)
        return;
    releaseInstance();
    emit tooltipVisibleChanged();
}

void TTooltipAreaQuickItem::internalHideTooltip(bool ThroughGlobalSignal)
{
    // Its own tooltip is released before the broadcast, so the slot finds nothing left to do when
    // the signal comes back here.
    onHideTooltipThroughSignal();
    if (!ThroughGlobalSignal)
        emit tooltipAreaGlobal().closeTooltips();
}

bool TTooltipAreaQuickItem::calculateTooltipPositionAndReturnsIfItContainsCursor()
{
    QQuickWindow* const itemWindow = window();
    if (!m_tooltipInstance || !itemWindow)
        return true;
    const QPoint cursor = itemWindow->mapFromGlobal(QCursor::pos());
    // Whole pixels, rounded up: a tooltip of a fractional width placed at the window's edge stays inside it.
    const int tooltipWidth = static_cast<int>(std::ceil(m_tooltipInstance->width()));
    const int tooltipHeight = static_cast<int>(std::ceil(m_tooltipInstance->height()));
    // The tooltip sits above the cursor and is held inside the window. In a window 800 wide, a
    // 200.4x50 tooltip counts as 201 wide; with the cursor at (700, 300) it goes to (599, 250) and
    // does not contain the cursor. At (700, 20) the top is held at 0, so it covers the cursor and
    // the result is true.
    int x = std::min(itemWindow->width() - tooltipWidth, cursor.x());
    if (x <= 0)
        x = 0;
    int y = cursor.y() - tooltipHeight;
    if (y <= 0)
        y = 0;
    m_tooltipInstance->setPosition(QPointF(x, y));
    return QRect(x, y, tooltipWidth, tooltipHeight).contains(cursor, true);
}

void TTooltipAreaQuickItem::onTooltipComponentResized()
{
    // Given up first, so a tooltip that still covers the cursor at its new size takes a fresh
    // grab; without this the second call would see no change.
    setCoversCursorAndGrab(false);
    setCoversCursorAndGrab(calculateTooltipPositionAndReturnsIfItContainsCursor());
}

void TTooltipAreaQuickItem::setAcceptingInput(bool accepting)
{
    setAcceptHoverEvents(accepting);
    setAcceptedMouseButtons(accepting ? Qt::AllButtons : Qt::NoButton);
}

// Requires an instance; callers check for one.
void TTooltipAreaQuickItem::releaseInstance()
{
    if (!m_autoShow)
        setAcceptingInput(false);
    m_connections.disconnectAll();
    // Deleted later rather than at once, so a handler of the tooltip that is still running can
    // finish.
    m_tooltipInstance->deleteLater();
    m_tooltipInstance = nullptr;
    // The pointer is already null here, so an event caused by giving up the grab cannot release
    // the instance a second time.
    setCoversCursorAndGrab(false);
}

// Grabs or releases only when the state changes, so repeated calls with the same value do nothing.
void TTooltipAreaQuickItem::setCoversCursorAndGrab(bool covers)
{
    if (m_tooltipCoversCursor && !covers)
        ungrabMouse();
    else if (!m_tooltipCoversCursor && covers)
        grabMouse();
    m_tooltipCoversCursor = covers;
}

} // namespace quarn::qmlcomponents
