#pragma once
// The one place that opens, places and closes the movable sidebar widgets of the game window: it makes a
// widget's controller when the widget is toggled or a stored layout brings it back, keeps at most one of each
// single kind, owns the battle lists through their storage, tells listeners which kinds are open, drives the
// widgets that need the frame, and stores and restores the character's layout of columns and widgets.

#include "config/OptionFileEnumerations.h"
#include "config/SidebarWidgetSettings.h"
#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"
#include "gamewindow/sidebar/TBattleListControllerStorage.h"
#include "gamewindow/sidebarbase/TSidebarID.h"
#include "input/IGameAction.h"
#include "shared/Durations.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

namespace quarn::config {
class TClientOptions;
class TSidebarOptions;
} // namespace quarn::config

namespace quarn::gamewindow {

class TAnalyticsSelectorWidgetController;
class TContainerStorageController;
class TDepotSearchWidgetController;
class TSidebarManager;
class TSidebarWidgetControllerBase;

class TSidebarWidgetsManager : public QObject {
    Q_OBJECT

public:
    using EWidgetType = config::EWidgetType;

    // Without the container windows' controller the layout is restored but never saved: a save would drop the
    // container windows (the game client always gives one).
    TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> sidebarManager,
        std::shared_ptr<TContainerStorageController> containerStorageController,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager,
        std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper,
        const game::TSpellInfoStorage* spellInfoStorage, QQuickItem* gameWindowQuickItem,
        TSidebarWidgetKinds widgetKinds = sidebarWidgetKinds());
    // Deletes every widget without saving options or layout and without signals.
    ~TSidebarWidgetsManager() override;

    // Closes every widget and resets the columns to one on the right; the new character's layout comes back
    // when its configuration is loaded. Empty when the session ended.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    TBattleListControllerStorage& battleListStorage() { return m_battleListStorage; }
    // Null while the kind is closed (or not one the manager opens itself).
    TSidebarWidgetControllerBase* openWidget(EWidgetType kind) const;
    // Null while no depot search is open.
    TDepotSearchWidgetController* depotSearchWidget() const { return m_depotSearch.get(); }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void widgetVisible(quarn::config::EWidgetType WidgetType);
    void widgetHidden(quarn::config::EWidgetType WidgetType);

public slots:
    void saveCurrentOpenWidgets();
    void restoreSidebarConfigurationFromOptions();
    void updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp);
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private slots:
    void onWidgetClosed(quarn::config::EWidgetType Type, bool SaveWidgetOptions);
    void onPremiumTimeChanged();
    // The server's depot search result opens the depot search (once), its close message closes it.
    void openDepotSearchWidget();
    void closeDepotSearchWidget();

private:
    const TSidebarWidgetKind* findKind(EWidgetType kind) const;
    void toggleWidget(const TSidebarWidgetKind& kind, TSidebarID targetSidebarId);
    // The selector's buttons show which analysers are open: those open now, then each the manager opens or closes.
    void followOpenWidgets(TAnalyticsSelectorWidgetController& selector);
    void closeAllWidgets();
    bool hasPremium() const;
    // Switches the server's reports of the imbuements' times on or off.
    void trackImbuements(bool track);
    // The trade widgets come and go with the trades the server opens and ends; they are no part of the layout.
    void openTradeWidget(std::unique_ptr<TSidebarWidgetControllerBase>& slot,
        std::unique_ptr<TSidebarWidgetControllerBase> created);
    void closeTradeWidget(std::unique_ptr<TSidebarWidgetControllerBase>& slot);
    void connectTradeHandlers();
    config::TSidebarOpenWidgets collectOpenWidgetsLayout() const;

    ::shared::TQtConnectionManager m_connections;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<TSidebarManager> m_sidebarManager;
    std::shared_ptr<TContainerStorageController> m_containerStorageController;
    TSidebarWidgetInputs m_inputs;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<config::TSidebarOptions> m_sidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    bool m_restoring = false;
    // What a restore that the window's width cut short produced; not saved until the layout changes.
    std::optional<config::TSidebarOpenWidgets> m_collapsedRestoreResult;
    TSidebarWidgetKinds m_kinds;
    // One entry per kind of `m_kinds`, empty while the kind is closed.
    std::map<EWidgetType, std::unique_ptr<TSidebarWidgetControllerBase>> m_widgets;
    TBattleListControllerStorage m_battleListStorage;
    std::unique_ptr<TSidebarWidgetControllerBase> m_npcTradeWidget;
    std::unique_ptr<TSidebarWidgetControllerBase> m_playerTradeWidget;
    // Not a kind of the layout: the server opens it, and it does not come back at the next login.
    std::unique_ptr<TDepotSearchWidgetController> m_depotSearch;
};

} // namespace quarn::gamewindow
