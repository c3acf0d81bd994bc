/*
 * Filters badges by a single number: setBadgeFilter stores it and filterAcceptsRow reads it for
 * each source row. The source model is created here as a child, so it goes when the proxy goes.
 */
#include "gamewindow/social/TAccountBadgesSortProxyModel.h"

#include "gamewindow/records/TAccountBadgesModel.h"

namespace quarn::gamewindow {

TAccountBadgesSortProxyModel::TAccountBadgesSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(new TAccountBadgesModel(this))
{
    setSourceModel(m_model);
}

void TAccountBadgesSortProxyModel::setBadgeFilter(int filter)
{
    m_badgeFilter = filter;
    // The proxy keeps its accepted rows until told otherwise, so the new number must be stored
    // before this call runs the filter again.
    invalidateFilter();
}

bool TAccountBadgesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_model->index(sourceRow, 0, sourceParent);
    switch (m_badgeFilter) {
    case ShowAll:
        return true;
    case ShowLocked:
        return !index.data(TAccountBadgesModel::IsBadgeUnlockedRole).toBool();
    case ShowUnlocked:
        return index.data(TAccountBadgesModel::IsBadgeUnlockedRole).toBool();
    case ShowPublic:
        return index.data(TAccountBadgesModel::IsBadgeVisibleRole).toBool();
    case ShowHidden:
        return !index.data(TAccountBadgesModel::IsBadgeVisibleRole).toBool();
    default:
        return false;
    }
}

} // namespace quarn::gamewindow
