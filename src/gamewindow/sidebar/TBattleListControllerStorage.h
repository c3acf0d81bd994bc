#pragma once
// Owns every open battle list of the game window: opens them within the limit and the premium rule,
// knows the primary and the party list, refreshes the rows they share once per frame and handles
// the battle-list game actions.

#include "config/OptionFileEnumerations.h"
#include "gamewindow/sidebar/TBattleListDataModel.h"
#include "gamewindow/sidebar/TBattleListID.h"
#include "gamewindow/sidebarbase/TSidebarID.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <map>
#include <memory>

class QQuickItem;

namespace quarn::config {
class TSidebarOptions;
}
namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
}
namespace quarn::input {
class TMouseInputToGameActionMapper;
}

namespace quarn::gamewindow {

class TBattleListController;
class TSidebarManager;

class TBattleListControllerStorage : public QObject {
    Q_OBJECT

public:
    using EWidgetType = config::EWidgetType;
    using TBattleLists = std::map<TBattleListID, std::shared_ptr<TBattleListController>>;

    TBattleListControllerStorage(std::shared_ptr<TSidebarManager> sidebarManager,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, QQuickItem* gameWindowQuickItem,
        QObject* parent = nullptr);
    ~TBattleListControllerStorage() override;

    // Closes every list (saving its options into the ending session's sidebar options) and binds
    // the lists opened from now on to `pGameSession`; empty when the session ended.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);
    void closeAllBattleLists(bool saveOptions);
    // Requested id 255, 20 or above, or taken gives the lowest free id; 254 also makes the list primary.
    void openBattleList(TSidebarID sidebarId, TBattleListID requestedId, bool makePrimary, bool partyView);
    // Only an open list with a stored record becomes primary; any other id changes nothing.
    void makeBattleListPrimary(TBattleListID battleListId);

    const TBattleLists& battleLists() const { return m_battleLists; }
    TBattleListController* primaryBattleList() const { return m_primaryBattleList.get(); }
    TBattleListController* partyBattleList() const { return m_partyBattleList.get(); }
    TBattleListDataModel& model() { return m_model; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void battleListRemovedFromStorage();
    void widgetVisible(quarn::config::EWidgetType WidgetType);
    void widgetHidden(quarn::config::EWidgetType WidgetType);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Once per frame: the shared rows take the session's current battle-list rows (none without session);
    // while no list is open the rows are not built.
    void triggerUpdate();
    // Drops the records of secondary lists that the layout restore did not reopen.
    void onLoginRampUpFinished();

private slots:
    void onBattleListClosed(quarn::gamewindow::TBattleListID BattleListID);

private:
    TBattleListID chooseFreeId(TBattleListID requestedId) const;
    void publishStatusLine(const char* textId, const QColor& colour);

    ::shared::TQtConnectionManager m_sessionConnections;
    TBattleListDataModel m_model;
    std::shared_ptr<TSidebarManager> m_sidebarManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    QQuickItem* m_gameWindowQuickItem;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<config::TSidebarOptions> m_sidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    std::shared_ptr<TBattleListController> m_primaryBattleList;
    std::shared_ptr<TBattleListController> m_partyBattleList;
    TBattleLists m_battleLists;
};

} // namespace quarn::gamewindow

Q_DECLARE_METATYPE(quarn::config::EWidgetType)
