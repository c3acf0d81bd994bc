/*
 * Drives one widget's QML item by property and method name, and survives the loss of that item:
 * the accessors then return defaults and the setters do nothing. Resizing by hand and a change of
 * the maximized state both end in contentSizeChanged, which queues saveWidgetOptions. A close can
 * start from a click, the column or the item's destruction, and all of them meet in announceClose,
 * which emits widgetClosed once.
 */
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/sidebarbase/SessionSidebarOptions.h"
#include "qmlcomponents/QmlComponentCreation.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace quarn::gamewindow {

namespace {

// How long the player must pause in resizing before the new size counts as settled.
constexpr int resizeSettleMs = 100;

} // namespace

TSidebarWidgetControllerBase::TSidebarWidgetControllerBase(
    const QUrl& qmlFile, QQuickItem* gameWindowQuickItem, QQmlEngine* engine)
    : m_gameWindowQuickItem(gameWindowQuickItem)
    , m_engine(engine)
{
    // Comes first, since the connections below need an existing item; a failure throws and leaves
    // no widget.
    m_widgetQuickItem = qmlcomponents::createQmlComponentItem(qmlFile, engine, nullptr, this);

    m_resizeTimer.setInterval(resizeSettleMs);
    m_resizeTimer.setSingleShot(true);
    connect(&m_resizeTimer, &QTimer::timeout, this, &TSidebarWidgetControllerBase::contentSizeChanged);
    // The save runs on a later turn, after every handler of the size change has run.
    connect(this, &TSidebarWidgetControllerBase::contentSizeChanged, this,
        &TSidebarWidgetControllerBase::saveWidgetOptions, Qt::QueuedConnection);

    m_itemConnections.addConnection(connect(
        m_widgetQuickItem, &QObject::destroyed, this, &TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed));
    // Goes straight to contentSizeChanged, without the resize timer: a change of the maximized
    // state is a single step, not a stream of small ones.
    m_itemConnections.addConnection(
        connect(m_widgetQuickItem, SIGNAL(maximizedChanged()), this, SIGNAL(contentSizeChanged())));
    m_itemConnections.addConnection(
        connect(m_widgetQuickItem, SIGNAL(manuallyResizing()), this, SLOT(onManuallyResizing())));
    m_itemConnections.addConnection(
        connect(m_widgetQuickItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
}

TSidebarWidgetControllerBase::~TSidebarWidgetControllerBase()
{
    // Cut first, so that hiding and deleting the item cannot call back into a controller that is
    // being destroyed.
    m_itemConnections.disconnectAll();
    m_resizeTimer.stop();
    if (m_widgetQuickItem) {
        m_widgetQuickItem->setVisible(false);
        // Deleted on a later turn, as the destructor may run from a handler of the item itself,
        // such as a click on its close button. It is hidden above so that it does not show until
        // then.
        m_widgetQuickItem->deleteLater();
        m_widgetQuickItem = nullptr;
    }
    m_gameSession.reset();
    m_sidebarOptions.reset();
    m_sessionConnections.disconnectAll();
}

void TSidebarWidgetControllerBase::hide()
{
    if (m_widgetQuickItem)
        m_widgetQuickItem->setVisible(false);
}

void TSidebarWidgetControllerBase::show()
{
    if (m_widgetQuickItem)
        m_widgetQuickItem->setVisible(true);
}

QQmlEngine* TSidebarWidgetControllerBase::qmlEngine() const
{
    return m_engine;
}

QQuickItem* TSidebarWidgetControllerBase::widgetQuickItem() const
{
    return m_widgetQuickItem;
}

void TSidebarWidgetControllerBase::setParentSidebarId(TSidebarID sidebarId)
{
    if (sidebarId == m_parentSidebarId)
        return;
    m_parentSidebarId = sidebarId;
    emit sidebarIdChanged();
}

void TSidebarWidgetControllerBase::detachFromSidebar()
{
    // Only the id changes, to 255; the item stays where it is in the item tree.
    setParentSidebarId(noSidebarId);
}

TSidebarID TSidebarWidgetControllerBase::parentSidebarId() const
{
    return m_parentSidebarId;
}

int TSidebarWidgetControllerBase::identifier() const
{
    return m_widgetQuickItem ? m_widgetQuickItem->property("identifier").toInt() : -1;
}

void TSidebarWidgetControllerBase::setMinContentHeight(int height)
{
    if (m_widgetQuickItem)
        m_widgetQuickItem->setProperty("minContentHeight", height);
}

void TSidebarWidgetControllerBase::setMaxContentHeight(int height)
{
    if (m_widgetQuickItem)
        m_widgetQuickItem->setProperty("maxContentHeight", height);
}

void TSidebarWidgetControllerBase::setInitialContentHeight(int height)
{
    // An active timer means the player moved the handle within the last 100 ms, and a stored
    // height must not override that. Zero and negative heights are ignored too.
    if (!m_widgetQuickItem || height <= 0 || m_resizeTimer.isActive())
        return;
    m_widgetQuickItem->setProperty("initialContentHeight", height);
    // Called explicitly after the property is set, so it also runs when the height equals the
    // previous one and the property reports no change.
    QMetaObject::invokeMethod(m_widgetQuickItem, "applyInitialContentHeight");
}

void TSidebarWidgetControllerBase::setMaximized(bool maximized)
{
    if (!m_widgetQuickItem)
        return;
    // Unlike the stored height, this is applied even during a resize.
    m_widgetQuickItem->setProperty("maximized", maximized);
    QMetaObject::invokeMethod(m_widgetQuickItem, "applyInitialContentHeight");
}

void TSidebarWidgetControllerBase::setInitialContentHeightAndMaximized(int height, bool maximized)
{
    if (!m_widgetQuickItem || height <= 0 || m_resizeTimer.isActive())
        return;
    // Both values are set before the single apply call. A save caused by the maximized change is
    // queued, so it runs after the height is in place as well. When the check above fails, the
    // maximized state is dropped along with the height.
    m_widgetQuickItem->setProperty("maximized", maximized);
    m_widgetQuickItem->setProperty("initialContentHeight", height);
    QMetaObject::invokeMethod(m_widgetQuickItem, "applyInitialContentHeight");
}

void TSidebarWidgetControllerBase::minimize()
{
    if (m_widgetQuickItem)
        m_widgetQuickItem->setProperty("maximized", false);
}

void TSidebarWidgetControllerBase::maximize()
{
    // Sets the flag only, without applying the initial height as setMaximized does.
    if (m_widgetQuickItem)
        m_widgetQuickItem->setProperty("maximized", true);
}

int TSidebarWidgetControllerBase::initialHeight() const
{
    if (!m_widgetQuickItem)
        return defaultInitialHeight;
    // Takes the first positive value: an item with initialHeight 0 and minHeight 40 gives 40, and
    // one with neither gives 57. The sidebar manager compares the result with the columns' free
    // height.
    if (const int height = m_widgetQuickItem->property("initialHeight").toInt(); height > 0)
        return height;
    if (const int height = m_widgetQuickItem->property("minHeight").toInt(); height > 0)
        return height;
    return defaultInitialHeight;
}

int TSidebarWidgetControllerBase::maximizedContentHeight() const
{
    return m_widgetQuickItem ? m_widgetQuickItem->property("maximizedContentHeight").toInt() : 0;
}

bool TSidebarWidgetControllerBase::isMaximized() const
{
    // A widget without an item counts as maximized.
    return m_widgetQuickItem ? m_widgetQuickItem->property("maximized").toBool() : true;
}

void TSidebarWidgetControllerBase::setCursorToResizeVertical(bool Enabled)
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->setResizeVertical(Enabled);
}

void TSidebarWidgetControllerBase::onCloseClicked()
{
    // Passes through the virtual onRequestClose, so a derived class that overrides it covers the
    // click and the loss of the column together.
    onRequestClose();
}

void TSidebarWidgetControllerBase::onRequestClose()
{
    announceClose();
}

void TSidebarWidgetControllerBase::onRequestMoveToSidebar(int TargetSidebar)
{
    if (TargetSidebar < 0)
        return;
    // Ends the drag while the widget still has its old column id, so the columns stop accepting
    // drops before the move starts.
    onSetDragActive(false);
    emit widgetWantsToMoveToSidebar(static_cast<TSidebarID>(TargetSidebar), this);
}

void TSidebarWidgetControllerBase::onSetDragActive(bool Active)
{
    emit widgetDragChanged(m_parentSidebarId, Active);
}

void TSidebarWidgetControllerBase::onSidebarDestroyed()
{
    // A widget whose item is gone has announced its close already.
    if (!m_widgetQuickItem)
        return;
    onRequestClose();
    // Checked again because the close request may have led to the item's destruction.
    if (m_widgetQuickItem)
        m_widgetQuickItem->setParentItem(nullptr);
    // A derived close that keeps the widget open cannot keep it in a column that no longer exists.
    announceClose();
}

// Does nothing by default; derived widgets can override it.
void TSidebarWidgetControllerBase::onLevelUpClicked()
{
}

void TSidebarWidgetControllerBase::adoptGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old session's connections and options go first, so with an empty session the widget
    // neither hears from the old one nor writes into its options.
    m_sessionConnections.disconnectAll();
    m_sidebarOptions.reset();
    m_gameSession = std::move(pGameSession);
    if (!m_gameSession)
        return;
    m_sidebarOptions = sidebarOptionsOf(*m_gameSession);
}

void TSidebarWidgetControllerBase::announceClose()
{
    if (m_closeAnnounced)
        return;
    // Set before the signal, so a handler that leads back here returns at the check. It is not
    // reset, so a widget announces its close once in its life.
    m_closeAnnounced = true;
    emit widgetClosed();
}

void TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed()
{
    // Cleared before the close is announced, so handlers of widgetClosed get null from
    // widgetQuickItem, and the destructor does not delete the item a second time.
    m_widgetQuickItem = nullptr;
    m_itemConnections.disconnectAll();
    announceClose();
}

void TSidebarWidgetControllerBase::onManuallyResizing()
{
    // Each notice starts the 100 ms again: notices at 0, 40 and 90 ms give one contentSizeChanged
    // at about 190 ms.
    m_resizeTimer.start();
}

} // namespace quarn::gamewindow
