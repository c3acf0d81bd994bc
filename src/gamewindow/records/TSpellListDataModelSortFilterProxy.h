#pragma once
// The spells a character is offered, sorted by name and narrowed by the player's choices: own
// vocation or level only, known spells only, vocations, spell groups, premium or free spells.
// Follows the character's vocation, level and known spells through the game session.

#include "gamewindow/records/TSpellListDataModel.h"
#include "shared/TQtConnectionManager.h"

#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace quarn::game {
class IGameSession;
class TPlayerData;
} // namespace quarn::game

namespace quarn::gamewindow {

class TSpellListDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // The filter switches, in the order the character's stored record keeps them.
    enum EFlag {
        OnlyCurrentVocation,
        OnlyCurrentLevel,
        ShowUnknownSpells,
        ShowDruidSpells,
        ShowKnightSpells,
        ShowPaladinSpells,
        ShowSorcererSpells,
        ShowAttackGroup,
        ShowHealingGroup,
        ShowSupportGroup,
        ShowPremiumSpells,
        ShowFreeSpells,
        FlagCount
    };

    // The storage is not owned and must outlive the proxy.
    explicit TSpellListDataModelSortFilterProxy(const game::TSpellInfoStorage* spells, QObject* parent = nullptr);

    // Follows the session's character; without a session no spell is known and vocation and level are 0.
    void setPlayerData(std::shared_ptr<game::IGameSession> gameSession);

    bool flag(EFlag flag) const;
    // A change re-filters the list and announces configChanged.
    void setFlag(EFlag flag, bool value);
    bool showUnknownSpells() const;
    void setShowUnknownSpells(bool show);

    // Whether the character may cast the row's spell (castPossible); every other role is the spell list's.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void configChanged();

public slots:
    // The value of a role, by its name, as a string; an empty string for an unknown name or row.
    QVariant getDataWithRoleName(int RowIndex, QByteArray RoleName);
    void onPlayerDataChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::shared_ptr<TSpellListDataModel> m_sourceModel;
    const game::TSpellInfoStorage* m_spells;
    ::shared::TQtConnectionManager m_sessionConnections;
    uint8_t m_vocation = 0;
    uint16_t m_level = 0;
    std::unordered_set<uint16_t> m_knownSpells;
    // Only the two "only current" switches and the unknown spells start off.
    bool m_flags[FlagCount] = { false, false, false, true, true, true, true, true, true, true, true, true };
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<game::TPlayerData> m_playerData;
};

} // namespace quarn::gamewindow
