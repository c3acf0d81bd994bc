#pragma once
// The passive abilities sorted by name, each marked whether the player's current vocation
// can use it; follows the player's vocation and level through the game session.

#include "gamewindow/actionassignment/TPassiveAbilityListDataModel.h"
#include "shared/TQtConnectionManager.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace quarn::game {
class IGameSession;
class TPlayerData;
} // namespace quarn::game

namespace quarn::gamewindow {

class TPassiveAbilityListDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // The storage is not owned and must outlive the proxy.
    explicit TPassiveAbilityListDataModelSortFilterProxy(
        game::TPassiveAbilityInfoStorage* abilities, QObject* parent = nullptr);

    // An empty session: no vocation, so no ability is usable.
    void setGameSession(std::shared_ptr<game::IGameSession> gameSession);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The value of a role, by its name, as a string; an empty string for an unknown name.
    Q_INVOKABLE QVariant getDataWithRoleName(int RowIndex, QString RoleName) const;

public slots:
    void onPlayerDataChanged();

signals:
    void configChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::shared_ptr<TPassiveAbilityListDataModel> m_sourceModel;
    game::TPassiveAbilityInfoStorage* m_abilities;
    ::shared::TQtConnectionManager m_connections;
    uint8_t m_vocation = 0;
    uint16_t m_level = 0;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<game::TPlayerData> m_playerData;
};

} // namespace quarn::gamewindow
