/*
 * Holds the player's edits as five switches and two row lists in the controller itself, beside the
 * shared `m_whiteBlacklist`. QML reads the switches through properties that return these members
 * directly, and each property setter goes through setSwitch. The helpers for adding, removing and
 * clearing rows take the list as a parameter, so one body can serve both lists.
 */
#pragma once
// The dialog in which the player edits the chat's ignore list, its allow list and their five
// switches. It works on a copy and writes everything back only on OK.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QList>

#include <memory>

namespace quarn::chat {
// A forward declaration is enough, because a shared_ptr can be held and passed while its class is
// still incomplete.
class TWhiteBlacklist;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TWhiteBlacklistDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool blacklistActive READ isBlacklistActive WRITE setBlacklistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool whitelistActive READ isWhitelistActive WRITE setWhitelistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignoreYelling READ isIgnoreYelling WRITE setIgnoreYelling NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignorePrivateMessages READ isIgnorePrivateMessages WRITE setIgnorePrivateMessages NOTIFY
            displayDataChanged)
    Q_PROPERTY(bool allowVips READ isAllowVips WRITE setAllowVips NOTIFY displayDataChanged)

public:
    TWhiteBlacklistDialogController(
        QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<chat::TWhiteBlacklist> whiteBlacklist);
    ~TWhiteBlacklistDialogController() override;

    bool isBlacklistActive() const { return m_blacklistActive; }
    // The member goes by reference so that setSwitch can change whichever switch it is given;
    // setBlacklistActive(false) hands over m_blacklistActive and false.
    void setBlacklistActive(bool active) { setSwitch(m_blacklistActive, active); }
    bool isWhitelistActive() const { return m_whitelistActive; }
    void setWhitelistActive(bool active) { setSwitch(m_whitelistActive, active); }
    bool isIgnoreYelling() const { return m_ignoreYelling; }
    void setIgnoreYelling(bool ignore) { setSwitch(m_ignoreYelling, ignore); }
    bool isIgnorePrivateMessages() const { return m_ignorePrivateMessages; }
    void setIgnorePrivateMessages(bool ignore) { setSwitch(m_ignorePrivateMessages, ignore); }
    bool isAllowVips() const { return m_allowVips; }
    void setAllowVips(bool allow) { setSwitch(m_allowVips, allow); }

    // Returns a reference to the controller's own list: it follows later changes to the rows and
    // must not outlive the controller.
    const QList<QObject*>& getBlacklistRows() const { return m_blacklistRows; }
    const QList<QObject*>& getWhitelistRows() const { return m_whitelistRows; }

    void close() override;
    void createQmlItem() override;
    // Rebuilds the rows from the current lists and shows the dialog.
    virtual void showDialog();

    Q_INVOKABLE void onCancelClicked();
    Q_INVOKABLE void onOkClicked();
    Q_INVOKABLE void onControllerFinished();
    Q_INVOKABLE void addNewBlacklistEntry();
    Q_INVOKABLE void addNewWhitelistEntry();
    Q_INVOKABLE void removeEntryAtIndexFromBlacklist(int RowIndex);
    Q_INVOKABLE void removeEntryAtIndexFromWhitelist(int RowIndex);

signals:
    // One signal serves all five properties, so a single emission makes QML read every switch
    // again.
    void displayDataChanged();

public slots:
    // Opening the ignore list (type 154) shows the dialog.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void setSwitch(bool& value, bool newValue);
    void clearRows(QList<QObject*>& rows);
    void publishRows();
    void addNewEntry(QList<QObject*>& rows);
    void removeEntryAt(QList<QObject*>& rows, int index);

    std::shared_ptr<chat::TWhiteBlacklist> m_whiteBlacklist;
    // Until the switches are assigned, both lists count as active and the other three are off.
    bool m_blacklistActive = true;
    bool m_whitelistActive = true;
    bool m_ignoreYelling = false;
    bool m_ignorePrivateMessages = false;
    bool m_allowVips = false;
    // The list holds plain pointers and deletes nothing itself; a deleted row must not stay in it.
    QList<QObject*> m_blacklistRows;
    QList<QObject*> m_whitelistRows;
};

} // namespace quarn::gamewindow
