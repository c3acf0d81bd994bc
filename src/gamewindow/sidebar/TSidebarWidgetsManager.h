#pragma once
// The one place that opens, places and closes the movable sidebar widgets of the game window: it makes a
// widget's controller when the widget is toggled, the server opens it or a stored layout brings it back, keeps at
// most one of each single kind, owns the battle lists through their storage, tells listeners which kinds are open,
// drives the widgets that need the frame, and stores and restores the character's layout of columns and widgets.
// Each feature gives the rows of its own widgets; the manager knows none of them.

#include "config/OptionFileEnumerations.h"
#include "config/SidebarWidgetSettings.h"
#include "gamewindow/sidebar/TBattleListControllerStorage.h"
#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"
#include "gamewindow/sidebarbase/TSidebarID.h"
#include "input/IGameAction.h"
#include "shared/Durations.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quarn::config {
class TClientOptions;
class TSidebarOptions;
} // namespace quarn::config

namespace quarn::gamewindow {

class TSidebarManager;
class TSidebarWidgetControllerBase;

class TSidebarWidgetsManager : public QObject {
    Q_OBJECT

public:
    using EWidgetType = config::EWidgetType;

    // Without container windows the layout is restored but never saved: a save would drop the container windows
    // (the game client always gives them). Their controller's removal of a window reaches saveCurrentOpenWidgets.
    TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> sidebarManager, TLayoutContainerWindows containerWindows,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager,
        std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper,
        const game::TSpellInfoStorage* spellInfoStorage, QQuickItem* gameWindowQuickItem,
        TSidebarWidgetKinds widgetKinds, TServerOpenedWidgetKinds serverOpenedKinds = {});
    // Deletes every widget without saving options or layout and without signals.
    ~TSidebarWidgetsManager() override;

    // Closes every widget and resets the columns to one on the right; the new character's layout comes back
    // when its configuration is loaded. Empty when the session ended.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    TBattleListControllerStorage& battleListStorage() { return m_battleListStorage; }
    // Null while the kind is closed (or not one the manager opens itself).
    TSidebarWidgetControllerBase* openWidget(EWidgetType kind) const;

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
    // Tells the open widgets that follow the others of a kind that opened or closed.
    void tellFollowers(quarn::config::EWidgetType WidgetType, bool open);

private:
    const TSidebarWidgetKind* findKind(EWidgetType kind) const;
    void toggleWidget(const TSidebarWidgetKind& kind, TSidebarID targetSidebarId);
    void closeAllWidgets();
    bool hasPremium() const;
    // The widgets the server opens come and go with its messages; they are no part of the layout.
    void openServerOpenedWidget(std::size_t kind);
    void closeServerOpenedWidget(std::size_t kind);
    void followServerOpenedWidgets();
    config::TSidebarOpenWidgets collectOpenWidgetsLayout() const;

    ::shared::TQtConnectionManager m_connections;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<TSidebarManager> m_sidebarManager;
    TLayoutContainerWindows m_containerWindows;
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
    TServerOpenedWidgetKinds m_serverOpenedKinds;
    // One entry per kind of `m_serverOpenedKinds`, empty while it is closed; none comes back at the next login.
    std::vector<std::unique_ptr<TSidebarWidgetControllerBase>> m_serverOpenedWidgets;
};

} // namespace quarn::gamewindow
