#pragma once
// The spells a player is offered to choose from, sorted by name: only spells of the attack,
// healing and support groups that some vocation may cast, and unless asked otherwise
// only those the player knows.

#include "gamewindow/TSpellListDataModel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace quarn::gamewindow {

class TSpellListDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // The storage is not owned and must outlive the proxy.
    explicit TSpellListDataModelSortFilterProxy(game::TSpellInfoStorage* spells, QObject* parent = nullptr);

    bool showUnknownSpells() const;
    // A change re-filters the list and announces configChanged.
    void setShowUnknownSpells(bool show);

signals:
    void configChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::shared_ptr<TSpellListDataModel> m_sourceModel;
    game::TSpellInfoStorage* m_spells;
    // No game session tells the list which spells the character knows, so every spell
    // counts as unknown and only this switch lets spells in.
    bool m_showUnknownSpells = false;
};

} // namespace quarn::gamewindow
