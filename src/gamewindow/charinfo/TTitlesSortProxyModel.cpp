/*
 * Filters titles by name text and by one category, and orders them by name. Both setters ignore an
 * unchanged value, then store, refilter and announce, in that order, since filterAcceptsRow reads
 * the stored values. Rows are read through the roles of TTitlesModel, so the source model must
 * provide them.
 */
#include "gamewindow/charinfo/TTitlesSortProxyModel.h"

#include "gamewindow/charinfo/TTitlesModel.h"

namespace quarn::gamewindow {

void TTitlesSortProxyModel::setNameFilter(const QString& filter)
{
    if (filter == m_nameFilter)
        return;
    m_nameFilter = filter;
    invalidateFilter();
    emit filterChanged();
}

void TTitlesSortProxyModel::setTitleFilter(EQmlTitleFilter filter)
{
    if (filter == m_titleFilter)
        return;
    m_titleFilter = filter;
    invalidateFilter();
    emit filterChanged();
}

bool TTitlesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!row.isValid())
        return false;
    // An empty text skips the name test; otherwise a title must pass both this and the category
    // below.
    if (!m_nameFilter.isEmpty()
        && !row.data(TTitlesModel::NameRole).toString().contains(m_nameFilter, Qt::CaseInsensitive))
        return false;
    const bool permanent = row.data(TTitlesModel::IsPermanentRole).toBool();
    const bool unlocked = row.data(TTitlesModel::IsUnlockedRole).toBool();
    switch (m_titleFilter) {
    case ShowPermanentTitles:
        return permanent;
    case ShowTemporaryTitles:
        return !permanent;
    case ShowUnlockedTitles:
        return unlocked;
    case ShowLockedTitles:
        return !unlocked;
    // A filter value without its own case leaves the category open.
    default:
        return true;
    }
}

bool TTitlesSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Lower case on both sides keeps capitals from sorting ahead of small letters.
    return left.data(TTitlesModel::NameRole).toString().toLower()
        < right.data(TTitlesModel::NameRole).toString().toLower();
}

} // namespace quarn::gamewindow
