#pragma once
// The sidebar columns of the game window: opens and closes columns on either side, places
// widgets in a given column or the first one with room, moves them when the player drops them on
// another column, places the fixed panels in the first right-hand column, and announces shortly
// after a change that the arrangement of panels or widgets should be saved.

#include "gamewindow/sidebarbase/TSidebarID.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <cstddef>
#include <map>
#include <memory>

class QQmlEngine;

namespace quarn::gamewindow {

class TSidebarController;
class TSidebarPanelControllerBase;
class TSidebarWidgetControllerBase;

class TSidebarManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canOpenSidebar READ canOpenSidebar NOTIFY sidebarMangerOptionsChanged)
    Q_PROPERTY(bool canCloseRightSidebar READ canCloseRightSidebar NOTIFY sidebarMangerOptionsChanged)
    Q_PROPERTY(bool canCloseLeftSidebar READ canCloseLeftSidebar NOTIFY sidebarMangerOptionsChanged)

public:
    // The keys of the two sides in the column counts.
    static constexpr int rightSide = 0;
    static constexpr int leftSide = 1;
    // A new column needs more free width than this.
    static constexpr int sidebarWidthNeeded = 175;
    // The most columns a side can hold: the right-hand ids end below the left-hand ones, and those
    // end below the id that means no column.
    static constexpr int maximumRightSidebars = firstLeftSidebarId;
    static constexpr int maximumLeftSidebars = noSidebarId - firstLeftSidebarId;

    using TSidebars = std::map<TSidebarID, std::shared_ptr<TSidebarController>>;

    // Opens the first right-hand column (id 0) in `rightPlaceholder`; the two sidebar-manager items
    // (the add and remove buttons of each side) get the manager as their "controller".
    TSidebarManager(QQmlEngine* engine, QQuickItem* rightPlaceholder, QQuickItem* rightSidebarManagerItem,
        QQuickItem* leftPlaceholder, QQuickItem* leftSidebarManagerItem);
    ~TSidebarManager() override;

    // Right-hand ids below the right count, left-hand ids from 100 below 100 plus the left count.
    bool isValidSidebarId(TSidebarID sidebarId) const;
    // Opens or closes columns of `side` (0 right, 1 left) until it has `count`, at most as many as the
    // side's ids allow; throws std::out_of_range for another side.
    void setNumberOfSidebars(int side, int count);
    // Into the column `sidebarId` when that is valid, else into the first column with room.
    void openWidgetInSidebar(TSidebarID sidebarId, TSidebarWidgetControllerBase* widget);
    // Returns false, and places nothing, when the id is not valid.
    bool addWidgetToSidebar(TSidebarID sidebarId, TSidebarWidgetControllerBase* widget);
    // Into the first column (in ascending id) whose free height takes the widget, else into the
    // last opened left-hand column, or the last right-hand one when there is no left-hand column.
    void addWidgetToFirstSidebarWithRoom(TSidebarWidgetControllerBase* widget);
    // Into the upper pane of column 0; both do nothing while column 0 does not exist.
    void addPanel(TSidebarPanelControllerBase* panel);
    void reassignPanelIdentifier(TSidebarPanelControllerBase* panel);

    // In ascending id: right-hand columns first, then left-hand ones.
    const TSidebars& sidebars() const { return m_sidebars; }
    int numberOfSidebars(int side) const;
    // The engine that the widgets placed here create their items with.
    QQmlEngine* qmlEngine() const { return m_engine; }

    bool canOpenSidebar() const { return m_unusedWidth > sidebarWidthNeeded; }
    bool canCloseRightSidebar() const { return numberOfSidebars(rightSide) > 1; }
    bool canCloseLeftSidebar() const { return numberOfSidebars(leftSide) > 0; }

    // Called by the side's "+" button with "left" or "right"; opens whatever the free width, unless the
    // side has no id left.
    Q_INVOKABLE void openAdditionalSidebar(QString Position);
    // Called by the side's "-" button: closes the side's last opened column, never the last
    // right-hand one.
    Q_INVOKABLE void closeSidebarClosestToGamewindow(QString Position);

signals:
    void sidebarMangerOptionsChanged();
    void numberOfSidebarsChanged(size_t NewNumber);
    void panelConfigurationChanged();
    void widgetConfigurationChanged();

public slots:
    void onUnusedWidthChanged(int UnusedWidth);
    void onWidgetWantsToMoveToSidebar(
        quint8 TargetSidebarId, quarn::gamewindow::TSidebarWidgetControllerBase* pWidgetToMove);
    void onWidgetDragChanged(quint8 StartSidebarId, bool IsDragging);
    void enqueuePanelConfigurationChangedToBeEmitted();
    void enqueueWidgetConfigurationChangedToBeEmitted();

private:
    static int sideOfPosition(const QString& position);
    static int maximumSidebars(int side);
    // Column 0, where the panels go; null while there is none.
    TSidebarController* firstRightSidebar() const;
    void openSidebar(int side);
    void closeLastSidebar(int side);

    QTimer m_panelConfigurationTimer;
    QTimer m_widgetConfigurationTimer;
    QQmlEngine* m_engine;
    QPointer<QQuickItem> m_rightPlaceholder;
    QPointer<QQuickItem> m_rightSidebarManagerItem;
    QPointer<QQuickItem> m_leftPlaceholder;
    QPointer<QQuickItem> m_leftSidebarManagerItem;
    TSidebars m_sidebars;
    std::map<int, quint8> m_numberOfSidebars;
    int m_unusedWidth = 0;
};

} // namespace quarn::gamewindow
