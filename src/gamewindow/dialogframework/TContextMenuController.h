#pragma once
// The client's one context menu: lines shown at the mouse cursor over a transparent mouse
// shield, built by hand, from the game actions offered for a clicked thing, or for a text field.

#include "input/IGameAction.h"
#include "input/MouseControlTables.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::gamewindow {

class TContextMenuEntryItem;

class TContextMenuController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> entries READ getEntries NOTIFY entriesChanged)
public:
    // The one menu of the client: empty until the game client sets it, cleared again in the
    // game client's destructor.
    static std::shared_ptr<TContextMenuController>& instance();

    // Creates the shield and the menu under `parentItem` and sets the context property
    // "quarnContextMenuController". The manager may be null.
    // Throws std::runtime_error when the menu's QML cannot be created.
    TContextMenuController(
        QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<input::TEventFilterManager> eventFilterManager);
    ~TContextMenuController() override;

    const QList<QObject*>& getEntries() const;
    bool isEnabled() const;
    QQuickItem* getMenuItem() const;
    QQuickItem* getShieldItem() const;

    // Building a menu by hand: clearEntries, addEntry and addSeparator, then showAtCursor.
    void clearEntries();
    // The new entry closes the menu when triggered, before anything the caller connects runs.
    TContextMenuEntryItem* addEntry(const QString& text, const QString& shortcutString);
    void addSeparator();
    // Opens the menu at the mouse cursor, inside the parent item, on the next turn of the event
    // loop; nothing happens while the menu is disabled.
    void showAtCursor();

    // A menu of the offered actions (separators included); an entry publishes its action. The
    // entries of the types a Shift, Ctrl or Alt left click performs show that modifier.
    void showForGameActions(const std::vector<std::shared_ptr<input::IGameAction>>& actions,
        const std::vector<int>& shiftTypes, const std::vector<int>& ctrlTypes, const std::vector<int>& altTypes);
    // As showForGameActions, with the modifier types the mouse-control table gives the left
    // button for the kind of the clicked thing.
    void showForGameActionsWithModifierHints(const std::vector<std::shared_ptr<input::IGameAction>>& actions,
        int mouseControlKind, const input::TMouseControlTable& mouseControlTable);

    // The cut, copy, paste, delete and select-all menu of a QML text field.
    Q_INVOKABLE void showContextMenuForTextInputQmlItem(QObject* pTextInput);

signals:
    void entriesChanged();
    void contextMenuClosed();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void onRequestClose();
    void onAsyncShow();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    QPointer<QQuickItem> m_parentItem;
    std::shared_ptr<input::TEventFilterManager> m_eventFilterManager;
    QPointer<QQuickItem> m_shieldItem;
    QPointer<QQuickItem> m_menuItem;
    QList<QObject*> m_entries;
    bool m_enabled = true;
    QTimer m_asyncShowTimer;
};

} // namespace quarn::gamewindow
