/*
 * Keeps a map from column id to column and a separate count for each side, and the two change
 * together: the highest open id of a side follows from its count, so columns are opened and closed
 * only at the end of that side's range. Widgets come in through openWidgetInSidebar, which settles
 * on a column, while addWidgetToSidebar connects the widget, numbers its item and puts it in the
 * lower pane. A drop on another column arrives as a widget signal, takes the widget out of its old
 * column and goes down the same path. Changes restart one of two timers, whose timeout announces
 * the new arrangement.
 */
#include "gamewindow/sidebarbase/TSidebarManager.h"

#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "sound/TSoundHelperService.h"

#include <QVariant>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// Bursts of changes (a resize, several widgets placed at once) are announced once.
constexpr int configurationSettleMs = 100;

// Accepts a null item because the items are held in QPointers, which turn null when the QML side
// destroys them first, as can happen before the manager's destructor runs.
void setController(QQuickItem* item, QObject* controller)
{
    if (item)
        item->setProperty("controller", QVariant::fromValue(controller));
}

} // namespace

TSidebarManager::TSidebarManager(QQmlEngine* engine, QQuickItem* rightPlaceholder, QQuickItem* rightSidebarManagerItem,
    QQuickItem* leftPlaceholder, QQuickItem* leftSidebarManagerItem)
    : m_engine(engine)
    , m_rightPlaceholder(rightPlaceholder)
    , m_rightSidebarManagerItem(rightSidebarManagerItem)
    , m_leftPlaceholder(leftPlaceholder)
    , m_leftSidebarManagerItem(leftSidebarManagerItem)
    , m_numberOfSidebars { { rightSide, 0 }, { leftSide, 0 } }
{
    // Single-shot timers that are restarted by each change: the signal comes 100 ms after the last
    // change, not after the first.
    for (QTimer* timer : { &m_panelConfigurationTimer, &m_widgetConfigurationTimer }) {
        timer->setInterval(configurationSettleMs);
        timer->setSingleShot(true);
    }
    connect(&m_panelConfigurationTimer, &QTimer::timeout, this, &TSidebarManager::panelConfigurationChanged);
    connect(&m_widgetConfigurationTimer, &QTimer::timeout, this, &TSidebarManager::widgetConfigurationChanged);
    // Needs both keys in m_numberOfSidebars already, since numberOfSidebars reads them with at().
    // The column exists before the button items get their controller, so they find the counts
    // filled in.
    setNumberOfSidebars(rightSide, 1);
    setController(m_rightSidebarManagerItem, this);
    setController(m_leftSidebarManagerItem, this);
}

TSidebarManager::~TSidebarManager()
{
    // A pending announcement is dropped, so the closing of the columns below is not taken for an
    // arrangement to be saved.
    m_panelConfigurationTimer.stop();
    m_widgetConfigurationTimer.stop();
    setController(m_rightSidebarManagerItem, nullptr);
    setController(m_leftSidebarManagerItem, nullptr);
    // Each column's destruction closes its widgets and panels.
    m_sidebars.clear();
}

bool TSidebarManager::isValidSidebarId(TSidebarID sidebarId) const
{
    // Ids on a side have no gaps, so comparing with the count is enough. With 2 right-hand and 1
    // left-hand columns, 0, 1 and 100 are valid, while 2 and 101 are not.
    if (sidebarId < firstLeftSidebarId)
        return sidebarId < numberOfSidebars(rightSide);
    return sidebarId - firstLeftSidebarId < numberOfSidebars(leftSide);
}

int TSidebarManager::numberOfSidebars(int side) const
{
    // at() throws std::out_of_range for a key other than the two sides; operator[] would add an
    // entry instead and cannot be used in a const method.
    return m_numberOfSidebars.at(side);
}

void TSidebarManager::setNumberOfSidebars(int side, int count)
{
    const int current = numberOfSidebars(side);
    // Stored layouts come from a file: a count beyond the side's ids would give columns ids of the
    // other side or the id of no column.
    count = std::clamp(count, 0, maximumSidebars(side));
    if (count == current)
        return;
    // `current` was read before the loops, because openSidebar and closeLastSidebar change the
    // stored count themselves. Going from 1 to 3 on the left opens 101 and then 102; at most one
    // of the two loops runs.
    for (int opened = current; opened < count; ++opened)
        openSidebar(side);
    for (int closed = count; closed < current; ++closed)
        closeLastSidebar(side);
    // Sent once after the whole change, with the total of both sides rather than the count of
    // `side`.
    emit numberOfSidebarsChanged(m_sidebars.size());
    emit sidebarMangerOptionsChanged();
}

void TSidebarManager::openSidebar(int side)
{
    const int count = numberOfSidebars(side);
    // The count before opening is the offset of the new column: with 2 left-hand columns (100 and
    // 101) the next one gets 102.
    const auto sidebarId = static_cast<TSidebarID>(side == leftSide ? firstLeftSidebarId + count : count);
    QQuickItem* placeholder = side == leftSide ? m_leftPlaceholder.data() : m_rightPlaceholder.data();
    // The column's constructor can throw. The right-hand side is evaluated first, so a throw
    // leaves neither an empty map entry nor a raised count.
    m_sidebars[sidebarId] = std::make_shared<TSidebarController>(sidebarId, m_engine, placeholder);
    m_numberOfSidebars[side] = static_cast<quint8>(count + 1);
    m_widgetConfigurationTimer.start();
}

void TSidebarManager::closeLastSidebar(int side)
{
    const int count = numberOfSidebars(side);
    // The highest id of the side: 3 left-hand columns give 102, 3 right-hand ones give 2. With a
    // count of 0 the result is -1 or 99; the first is caught by the check below and the second
    // finds nothing to erase, so the count cannot drop below 0.
    const int sidebarId = side == leftSide ? firstLeftSidebarId - 1 + count : count - 1;
    if (sidebarId >= 0 && m_sidebars.erase(static_cast<TSidebarID>(sidebarId)) > 0)
        m_numberOfSidebars[side] = static_cast<quint8>(count - 1);
    m_widgetConfigurationTimer.start();
}

int TSidebarManager::sideOfPosition(const QString& position)
{
    // The comparison is exact and case-sensitive; whatever is not "left" counts as the right side.
    return position == QLatin1String("left") ? leftSide : rightSide;
}

int TSidebarManager::maximumSidebars(int side)
{
    return side == leftSide ? maximumLeftSidebars : maximumRightSidebars;
}

void TSidebarManager::openAdditionalSidebar(QString Position)
{
    const int side = sideOfPosition(Position);
    // Without this limit a 101st right-hand column would get id 100, which belongs to the left
    // side.
    if (numberOfSidebars(side) >= maximumSidebars(side))
        return;
    openSidebar(side);
    emit numberOfSidebarsChanged(m_sidebars.size());
}

void TSidebarManager::closeSidebarClosestToGamewindow(QString Position)
{
    const int side = sideOfPosition(Position);
    // The right side keeps one column because the panels live in column 0; the left side may
    // become empty.
    if (numberOfSidebars(side) <= (side == leftSide ? 0 : 1))
        return;
    closeLastSidebar(side);
    emit numberOfSidebarsChanged(m_sidebars.size());
}

void TSidebarManager::onUnusedWidthChanged(int UnusedWidth)
{
    if (UnusedWidth == m_unusedWidth)
        return;
    // canOpenSidebar compares this width with 175: 176 allows a new column, 175 does not.
    m_unusedWidth = UnusedWidth;
    emit sidebarMangerOptionsChanged();
}

void TSidebarManager::openWidgetInSidebar(TSidebarID sidebarId, TSidebarWidgetControllerBase* widget)
{
    // A column that is no longer open, for instance one named in a stored layout, is treated like
    // noSidebarId, so the widget still finds a place.
    if (sidebarId != noSidebarId && isValidSidebarId(sidebarId))
        addWidgetToSidebar(sidebarId, widget);
    else
        addWidgetToFirstSidebarWithRoom(widget);
}

bool TSidebarManager::addWidgetToSidebar(TSidebarID sidebarId, TSidebarWidgetControllerBase* widget)
{
    if (!isValidSidebarId(sidebarId))
        return false;
    // A widget moved between columns comes here again: one connection of each kind is enough.
    connect(widget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
        &TSidebarManager::onWidgetWantsToMoveToSidebar, Qt::UniqueConnection);
    connect(widget, &TSidebarWidgetControllerBase::widgetDragChanged, this, &TSidebarManager::onWidgetDragChanged,
        Qt::UniqueConnection);
    connect(widget, &TSidebarWidgetControllerBase::positionInSidebarChanged, this,
        &TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted, Qt::UniqueConnection);

    // at() cannot throw here, since a valid id has its entry in the map.
    TSidebarController* sidebar = m_sidebars.at(sidebarId).get();
    connect(
        sidebar, &QObject::destroyed, widget, &TSidebarWidgetControllerBase::onSidebarDestroyed, Qt::UniqueConnection);
    // The item gets its number and the widget its column id before the item enters the pane, so
    // whatever reacts to the new child finds both up to date.
    const int number = sidebar->takeNextWidgetNumber();
    widget->setParentSidebarId(sidebarId);
    if (QQuickItem* item = widget->widgetQuickItem()) {
        item->setProperty("identifier", number);
        item->setParentItem(sidebar->lowerPane());
    }
    m_widgetConfigurationTimer.start();
    return true;
}

void TSidebarManager::addWidgetToFirstSidebarWithRoom(TSidebarWidgetControllerBase* widget)
{
    const int height = widget->initialHeight();
    qmlcomponents::getSoundHelperServiceInstance()->playSound(
        qmlcomponents::TSoundHelperService::OPEN_DIALOG_OR_WIDGET);
    // Past this check at least one side has a column, so the fallback below names an existing one.
    if (m_sidebars.empty())
        return;
    // The fallback when no column has room: with 2 left-hand columns it is 101, and with none on
    // the left and 3 on the right it is 2. The widget is placed there although it does not fit.
    const int lastLeft = numberOfSidebars(leftSide);
    TSidebarID target
        = static_cast<TSidebarID>(lastLeft > 0 ? firstLeftSidebarId - 1 + lastLeft : numberOfSidebars(rightSide) - 1);
    for (const auto& [sidebarId, sidebar] : m_sidebars) {
        // An exact fit counts as room. The map is ordered by id, so right-hand columns are tried
        // before left-hand ones.
        if (sidebar->remainingHeight() >= height) {
            target = sidebarId;
            break;
        }
    }
    addWidgetToSidebar(target, widget);
}

void TSidebarManager::onWidgetWantsToMoveToSidebar(quint8 TargetSidebarId, TSidebarWidgetControllerBase* pWidgetToMove)
{
    if (!isValidSidebarId(TargetSidebarId))
        return;
    bool removed = false;
    // The columns are asked in turn, since only the one holding the widget returns true. A widget
    // that no column holds is left where it is.
    for (const auto& [sidebarId, sidebar] : m_sidebars) {
        if (sidebar->removeWidget(pWidgetToMove)) {
            removed = true;
            break;
        }
    }
    if (!removed)
        return;
    // Made again by addWidgetToSidebar, to which the call below leads because the target id was
    // checked above.
    disconnect(pWidgetToMove, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
        &TSidebarManager::onWidgetWantsToMoveToSidebar);
    openWidgetInSidebar(TargetSidebarId, pWidgetToMove);
}

void TSidebarManager::onWidgetDragChanged(quint8 StartSidebarId, bool IsDragging)
{
    // While a widget from column 1 is dragged, columns 0 and 100 accept it and column 1 does not.
    // When the drag ends, IsDragging is false and every column stops accepting. A detached widget
    // starts from 255, so all columns accept it.
    for (const auto& [sidebarId, sidebar] : m_sidebars)
        sidebar->setAcceptsWidgetDrops(sidebarId != StartSidebarId && IsDragging);
}

void TSidebarManager::addPanel(TSidebarPanelControllerBase* panel)
{
    TSidebarController* sidebar = firstRightSidebar();
    if (!sidebar)
        return;
    connect(panel, &TSidebarPanelControllerBase::positionInSidebarChanged, this,
        &TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted, Qt::UniqueConnection);
    connect(
        sidebar, &QObject::destroyed, panel, &TSidebarPanelControllerBase::onSidebarDestroyed, Qt::UniqueConnection);
    if (QQuickItem* item = panel->panelQuickItem()) {
        // Panels are numbered separately from widgets, because each column keeps a counter for
        // either kind.
        item->setProperty("identifier", sidebar->takeNextPanelNumber());
        item->setParentItem(sidebar->upperPane());
        // setParentItem only places the item on screen; setParent also makes the pane its QObject
        // owner, so the item is deleted with the pane unless its controller released it earlier.
        item->setParent(sidebar->upperPane());
    }
    m_panelConfigurationTimer.start();
}

void TSidebarManager::reassignPanelIdentifier(TSidebarPanelControllerBase* panel)
{
    // The new number is higher than those column 0 has given to panels before, so it cannot clash
    // with another panel's.
    TSidebarController* sidebar = firstRightSidebar();
    if (!sidebar)
        return;
    if (QQuickItem* item = panel->panelQuickItem())
        item->setProperty("identifier", sidebar->takeNextPanelNumber());
}

TSidebarController* TSidebarManager::firstRightSidebar() const
{
    // Uses find because column 0 can be missing: setNumberOfSidebars accepts 0 for the right side
    // as well.
    const auto sidebar = m_sidebars.find(0);
    return sidebar == m_sidebars.end() ? nullptr : sidebar->second.get();
}

void TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted()
{
    // Starting a running timer begins its interval anew, which is what joins a burst of position
    // changes into one signal.
    m_panelConfigurationTimer.start();
}

void TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted()
{
    m_widgetConfigurationTimer.start();
}

} // namespace quarn::gamewindow
