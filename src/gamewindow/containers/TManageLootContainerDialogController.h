/*
 * Connects the QML dialog to the quick loot state of the current session. Most properties read
 * straight from the session's storages, so little is kept here beyond the rows, the filter text
 * and the state of a running pick. The owner supplies the session and the premium provider
 * separately, feeds incoming actions to handleGameAction and forwards those that publishGameAction
 * emits.
 */
#pragma once
// The loot containers: one row per loot category with the container the server assigned, choosing one by
// picking an object, the main backpack as fallback, and the black or white list of object types.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/containers/TLootContainerQMLInfo.h"
#include "gamewindow/itemlists/TAppearanceTypeListModelSortFilterProxy.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>
#include <vector>

namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game
namespace quarn::quickloot {
class TQuickLootBlackWhitelistStorage;
class TQuickLootStorage;
} // namespace quarn::quickloot

namespace quarn::gamewindow {

// Works without a session: the getters then return defaults and the rows stay empty. Two message
// dialogs are part of it and close with it.
class TManageLootContainerDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(QList<QObject*> lootContainers READ lootContainers CONSTANT)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(QObject* listItems READ listItems CONSTANT)
    Q_PROPERTY(bool useMainBackpackAsFallback READ useMainBackpackAsFallback WRITE setUseMainBackpackAsFallback NOTIFY
            useMainBackpackAsFallbackChanged)
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    TManageLootContainerDialogController(
        QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<config::TClientOptions> options);
    ~TManageLootContainerDialogController() override;

    void close() override;
    void createQmlItem() override;
    // Closes the dialog and swaps all session data; null is allowed and leaves the list and the
    // rows empty.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumStatusProvider(std::shared_ptr<game::TPremiumTimeStorage> provider);

    bool isPremium() const;
    QList<QObject*> lootContainers() const { return m_lootContainers; }
    int blackWhiteListType() const;
    QObject* listItems() { return &m_listItems; }
    TAppearanceTypeListModelSortFilterProxy& listProxy() { return m_listItems; }
    bool useMainBackpackAsFallback() const;
    // Sends a request only; the getter keeps its old value until the storage changes.
    void setUseMainBackpackAsFallback(bool useMainBackpack);
    QString filterString() const { return m_filterString; }
    void setFilterString(const QString& filter);
    // True from a row's select click until the selection ends or the invalid-container message is
    // closed, a time in which the dialog is normally hidden.
    bool isPickingContainer() const { return m_selectionPending; }
    TMessageDialogController& invalidContainerDialog() { return m_invalidContainerDialog; }
    TMessageDialogController& clearListDialog() { return m_clearListDialog; }

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void getPremiumClicked();
    void requestClearItemBlackWhitelist();
    void requestLootBlackWhitelistSwitch(int mode);
    void requestAddItemBlackWhitelist();
    void removeItemFromList(int typeId);
    void showItemDetails(int typeId);
    void onPremiumTimeChanged();
    void onLootContainersUpdated();
    void onRequestSelectLootContainer(int category);
    void onRequestClearLootContainer(int category);
    void onRequestOpenLootContainer(int category);
    void onClearItemBlackWhitelistConfirmed();
    void onLootBlackWhitelisteChanged();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void premiumStatusChanged();
    void useMainBackpackAsFallbackChanged();
    void lootBlackWhitelistChanged();
    void scrollDown();
    void filterStringChanged();

private:
    // May return null.
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> blackWhitelist() const;
    void refreshList();
    void onTargetSelected(const input::IGameAction& selection);

    ::shared::TQtConnectionManager m_rowConnections;
    ::shared::TQtConnectionManager m_sessionConnections;
    ::shared::TQtConnectionManager m_premiumConnections;
    TMessageDialogController m_invalidContainerDialog;
    TMessageDialogController m_clearListDialog;
    // Owns the rows; m_lootContainers holds plain pointers to the same objects in the same order,
    // so the two have to be changed together.
    std::vector<std::shared_ptr<TLootContainerQMLInfo>> m_rows;
    QList<QObject*> m_lootContainers;
    bool m_selectionPending = false;
    // Set together with m_selectionPending and read only while that is true, so the initial 31,
    // the first listed category, is replaced before it is used.
    int m_pendingCategory = 31;
    QString m_filterString;
    std::shared_ptr<game::IGameSession> m_session;
    // Taken from m_session and replaced along with it; null when there is no session or the
    // session has no such storage.
    std::shared_ptr<quickloot::TQuickLootStorage> m_quickLoot;
    std::shared_ptr<game::TPremiumTimeStorage> m_premium;
    // Holds what refreshList last built from the active list, narrowed by m_filterString. It is a
    // copy of the types, so a change to the list shows only after another refresh.
    TAppearanceTypeListModelSortFilterProxy m_listItems;
};

} // namespace quarn::gamewindow
