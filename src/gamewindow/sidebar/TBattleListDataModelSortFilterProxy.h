#pragma once
// One battle list's view of the shared battle-list rows: hides rows by the list's filters and view
// mode (creatures in view, or the player's party anywhere) and orders them by its sort orders.

#include "config/SidebarWidgetSettings.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace quarn::creatures {
class TCreatureStorage;
}
namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TBattleListDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TBattleListDataModelSortFilterProxy(QObject* parent = nullptr);

    const config::TBattleListSettings& options() const { return m_options; }
    // Filters and sorts again by the new options.
    void setOptions(const config::TBattleListSettings& options);
    // Without a session (an empty pointer) no creature is known and every row shows.
    void setGameSession(const std::shared_ptr<game::IGameSession>& session);

protected:
    // A row whose creature the storage does not know shows whatever the filters say.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // The sort orders in turn, then the creature id: a total order, stable from frame to frame.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    config::TBattleListSettings m_options;
    std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
};

} // namespace quarn::gamewindow
