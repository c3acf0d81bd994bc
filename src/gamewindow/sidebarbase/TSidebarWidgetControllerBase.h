#pragma once
// Base of every movable sidebar widget: creates and owns the widget's QML item, keeps the id of
// the column holding it, reads and writes the item's size, and turns the item's close, drag and
// move requests into signals for the sidebar manager.

#include "gamewindow/sidebarbase/TSidebarID.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QUrl;

namespace quarn::config {
class TSidebarOptions;
}

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TSidebarWidgetControllerBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* gameWindowQuickItem READ gameWindowQuickItem CONSTANT)
    Q_PROPERTY(uint parentSidebarId READ parentSidebarIdAsUint NOTIFY sidebarIdChanged)

public:
    // A widget item's height when it tells none of its own.
    static constexpr int defaultInitialHeight = 57;

    // Creates the widget's item from `qmlFile` (no parent item; the sidebar manager places it).
    // Throws std::runtime_error when the document cannot be created.
    TSidebarWidgetControllerBase(const QUrl& qmlFile, QQuickItem* gameWindowQuickItem, QQmlEngine* engine);
    ~TSidebarWidgetControllerBase() override;

    // Binds the widget to a session (empty when the session ended); the widget then loads its
    // stored size and settings.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) = 0;
    virtual void hide();
    virtual void show();
    virtual QQmlEngine* qmlEngine() const;
    // Null once the item was destroyed.
    virtual QQuickItem* widgetQuickItem() const;
    virtual void setParentSidebarId(TSidebarID sidebarId);
    virtual void detachFromSidebar();
    virtual TSidebarID parentSidebarId() const;
    // The number the sidebar manager gave the item in its column; -1 without item.
    virtual int identifier() const;
    virtual void setMinContentHeight(int height);
    virtual void setMaxContentHeight(int height);
    // Applies a stored content height unless the player is resizing the widget right now.
    virtual void setInitialContentHeight(int height);
    virtual void setMaximized(bool maximized);
    virtual void setInitialContentHeightAndMaximized(int height, bool maximized);
    virtual void minimize();
    virtual void maximize();
    virtual int initialHeight() const;
    virtual int maximizedContentHeight() const;
    virtual bool isMaximized() const;

    QQuickItem* gameWindowQuickItem() const { return m_gameWindowQuickItem; }

    // Switches the vertical-resize cursor on and off while the pointer is over the resize handle.
    Q_INVOKABLE void setCursorToResizeVertical(bool Enabled);

signals:
    void widgetClosed();
    void widgetWantsToMoveToSidebar(
        quint8 TargetSidebarId, quarn::gamewindow::TSidebarWidgetControllerBase* pWidgetToMove);
    void widgetDragChanged(quint8 SidebarId, bool IsDragging);
    void contentSizeChanged();
    void positionInSidebarChanged();
    void sidebarIdChanged();
    // Emitted by derived widgets; the widgets manager forwards it to the game-action router.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    virtual void onCloseClicked();
    virtual void onRequestClose();
    // A negative target is ignored.
    virtual void onRequestMoveToSidebar(int TargetSidebar);
    virtual void onSetDragActive(bool Active);
    // The column holding the widget is going away: the widget closes.
    virtual void onSidebarDestroyed();
    virtual void onLevelUpClicked();
    // Writes the widget's record into the session's sidebar options; nothing without them.
    virtual void saveWidgetOptions() = 0;

protected slots:
    // Reads the widget's record from the sidebar options and applies it; nothing without them.
    virtual void onWidgetOptionsChanged() = 0;

protected:
    // The common start of every widget's setGameSession: drops what belonged to the old session,
    // keeps the new one and fetches its sidebar options (empty without a session).
    void adoptGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Tells the owner once that the widget is to be closed; later calls do nothing, so the owner
    // never closes a widget twice.
    void announceClose();

    const std::shared_ptr<game::IGameSession>& gameSession() const { return m_gameSession; }
    const std::shared_ptr<config::TSidebarOptions>& sidebarOptions() const { return m_sidebarOptions; }
    // Connections to the current session's objects, cut whenever the session changes.
    ::shared::TQtConnectionManager& sessionConnections() { return m_sessionConnections; }

private slots:
    void onWidgetQuickItemDestroyed();
    void onManuallyResizing();

private:
    uint parentSidebarIdAsUint() const { return m_parentSidebarId; }

    QQuickItem* m_gameWindowQuickItem;
    QQmlEngine* m_engine;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<config::TSidebarOptions> m_sidebarOptions;
    ::shared::TQtConnectionManager m_itemConnections;
    QQuickItem* m_widgetQuickItem = nullptr;
    QTimer m_resizeTimer;
    TSidebarID m_parentSidebarId = noSidebarId;
    bool m_closeAnnounced = false;
};

} // namespace quarn::gamewindow
