#pragma once
// Base of the fixed sidebar panels' controllers: keeps the QML item that the panels manager hands
// over, tells it which controller drives it, forwards its position changes and lets go of it
// when the item or the column holding it goes away.

#include "shared/TQtConnectionManager.h"

#include <QObject>

class QQuickItem;

namespace quarn::gamewindow {

class TSidebarPanelControllerBase : public QObject {
    Q_OBJECT
public:
    TSidebarPanelControllerBase() = default;
    // Deletes the item when one is attached.
    ~TSidebarPanelControllerBase() override;

    virtual void hide();
    virtual void show();
    // Takes `item` as the panel's item and sets its "panelController" to this controller.
    virtual void attachQuickItem(QQuickItem* item);
    // Takes the item out of the item tree and deletes it at once; nothing without an item.
    virtual void releaseQuickItem();

    // The number the sidebar manager gave the item in its column; -1 without item.
    int identifier() const;
    QQuickItem* panelQuickItem() const { return m_panelQuickItem; }

signals:
    void requestClose();
    void positionInSidebarChanged();

public slots:
    virtual void onSidebarDestroyed();
    // The item is being destroyed by someone else: the panel only forgets it.
    virtual void onPanelQuickItemDestroyed();

private:
    ::shared::TQtConnectionManager m_itemConnections;
    QQuickItem* m_panelQuickItem = nullptr;
};

} // namespace quarn::gamewindow
