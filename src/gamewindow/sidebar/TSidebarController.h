#pragma once
// One sidebar column of the game window: its QML item with an upper pane for the fixed panels
// and a lower pane for the movable widgets, the numbers it gives the items placed in it, and
// whether it takes a widget dropped on it.

#include "gamewindow/sidebar/TSidebarID.h"

#include <QObject>

class QQmlEngine;
class QQuickItem;

namespace quarn::gamewindow {

class TSidebarWidgetControllerBase;

class TSidebarController : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint sidebarId READ sidebarIdAsUint CONSTANT)
    Q_PROPERTY(bool acceptsWidgetDrops READ acceptsWidgetDrops NOTIFY acceptsWidgetDropsChanged)

public:
    // Creates the column's item from "qrc:/qml/sidebar.qml" under `parentItem`.
    // Throws std::runtime_error with the QML error text when the document cannot be created, and when it
    // lacks one of the panes.
    TSidebarController(TSidebarID sidebarId, QQmlEngine* engine, QQuickItem* parentItem);

    TSidebarID sidebarId() const { return m_sidebarId; }
    bool acceptsWidgetDrops() const { return m_acceptsWidgetDrops; }
    // Emits acceptsWidgetDropsChanged only on a change.
    void setAcceptsWidgetDrops(bool accepts);

    QQuickItem* sidebarQuickItem() const { return m_sidebarQuickItem; }
    QQuickItem* upperPane() const { return m_upperPane; }
    QQuickItem* lowerPane() const { return m_lowerPane; }
    // The free height of the lower pane, as the item reports it.
    int remainingHeight() const;

    // The number for the next widget or panel placed here; each call gives a new, higher one.
    int takeNextWidgetNumber();
    int takeNextPanelNumber();

    // Takes the widget out of the lower pane, keeping its size for when it is added again.
    // Returns false when the widget is not in this column.
    bool removeWidget(TSidebarWidgetControllerBase* widget);

signals:
    // Makes the item fit its widgets into the window.
    void checkBounds();
    void acceptsWidgetDropsChanged();

private:
    uint sidebarIdAsUint() const { return m_sidebarId; }

    QQmlEngine* m_engine;
    TSidebarID m_sidebarId;
    bool m_acceptsWidgetDrops = false;
    int m_nextWidgetNumber = 1;
    int m_nextPanelNumber = 1;
    QQuickItem* m_sidebarQuickItem = nullptr;
    QQuickItem* m_upperPane = nullptr;
    QQuickItem* m_lowerPane = nullptr;
};

} // namespace quarn::gamewindow
