#pragma once
// The badges page's rows filtered by locked, unlocked, public or hidden, in the storage's order; it owns its
// source model.

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TAccountBadgesModel;

class TAccountBadgesSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // The values of the badges page's EBadgeFilter.
    enum EBadgeFilter { ShowAll = 0, ShowLocked = 1, ShowUnlocked = 2, ShowPublic = 3, ShowHidden = 4 };

    explicit TAccountBadgesSortProxyModel(QObject* parent = nullptr);

    TAccountBadgesModel* badgesModel() const { return m_model; }
    int badgeFilter() const { return m_badgeFilter; }
    // Re-filters at once; a value outside the enumeration hides every row.
    void setBadgeFilter(int filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TAccountBadgesModel* m_model;
    int m_badgeFilter = ShowAll;
};

} // namespace quarn::gamewindow
