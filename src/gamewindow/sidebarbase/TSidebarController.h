#pragma once
// One sidebar column of the game window: its QML item with an upper pane for the fixed panels
// and a lower pane for the movable widgets, the numbers it gives the items placed in it,
// whether it takes a widget dropped on it, and whether the pointer rests on its widgets.

#include "gamewindow/sidebarbase/TSidebarID.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

class QQmlEngine;
class QQuickItem;

namespace quarn::gamewindow {

class TSidebarWidgetControllerBase;

class TSidebarController : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint sidebarId READ sidebarIdAsUint CONSTANT)
    Q_PROPERTY(bool acceptsWidgetDrops READ acceptsWidgetDrops NOTIFY acceptsWidgetDropsChanged)
    Q_PROPERTY(bool pointerOnWidgets READ pointerOnWidgets NOTIFY pointerOnWidgetsChanged)
    Q_PROPERTY(bool restoringLayout READ restoringLayout NOTIFY restoringLayoutChanged)

public:
    // Creates the column's item from "qrc:/qml/sidebar.qml" under `parentItem`.
    // Throws std::runtime_error with the QML error text when the document cannot be created, and when it
    // lacks one of the panes.
    TSidebarController(TSidebarID sidebarId, QQmlEngine* engine, QQuickItem* parentItem);

    TSidebarID sidebarId() const { return m_sidebarId; }
    bool acceptsWidgetDrops() const { return m_acceptsWidgetDrops; }
    // Emits acceptsWidgetDropsChanged only on a change.
    void setAcceptsWidgetDrops(bool accepts);

    // Whether the pointer lies over the lower pane's room: its view and the signs at the view's ends. Read from the
    // window's own mouse moves: the widgets' parts take the hover events themselves, so no handler of the column sees
    // all of them.
    bool pointerOnWidgets() const { return m_pointerOnWidgets; }

    // While the player's stored layout is being restored, the widgets placed here are laid out, not opened by the
    // player: the column fits them in and does not scroll to them. Emits restoringLayoutChanged only on a change.
    bool restoringLayout() const { return m_restoringLayout; }
    void setRestoringLayout(bool restoring);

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
    void pointerOnWidgetsChanged();
    void restoringLayoutChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    uint sidebarIdAsUint() const { return m_sidebarId; }
    void watchWindow();
    void setPointerOnWidgets(bool on);

    QQmlEngine* m_engine;
    TSidebarID m_sidebarId;
    bool m_acceptsWidgetDrops = false;
    bool m_pointerOnWidgets = false;
    bool m_restoringLayout = false;
    int m_nextWidgetNumber = 1;
    int m_nextPanelNumber = 1;
    QQuickItem* m_sidebarQuickItem = nullptr;
    QQuickItem* m_upperPane = nullptr;
    QQuickItem* m_lowerPane = nullptr;
    QQuickItem* m_lowerArea = nullptr;
    QPointer<QQuickWindow> m_watchedWindow;
};

} // namespace quarn::gamewindow
