/*
 * Filters and sorts an owned skin list by reading each skin's name role, so both depend on that
 * role returning text.
 */
#include "gamewindow/cyclopedia/TBossSkinSortProxyModel.h"

namespace quarn::gamewindow {

TBossSkinSortProxyModel::TBossSkinSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_skins);
    // Without a sort column Qt keeps the source order and does not call lessThan.
    sort(0, Qt::AscendingOrder);
}

// The skins go before the proxy's own part: let go of them first.
TBossSkinSortProxyModel::~TBossSkinSortProxyModel()
{
    setSourceModel(nullptr);
}

void TBossSkinSortProxyModel::setOutfitNameFilter(const QString& filter)
{
    if (filter == m_outfitNameFilter)
        return;
    m_outfitNameFilter = filter;
    // Only the filter has to run again, since the order does not depend on the typed text.
    invalidateFilter();
}

void TBossSkinSortProxyModel::resetFilter()
{
    m_outfitNameFilter.clear();
    invalidateFilter();
}

bool TBossSkinSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return m_outfitNameFilter.isEmpty()
        || m_skins.index(sourceRow, 0, sourceParent)
               .data(TBossSkinModel::OutfitNameRole)
               .toString()
               .contains(m_outfitNameFilter, Qt::CaseInsensitive);
}

bool TBossSkinSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Compares by character code, unlike the filter: "Zeta" comes before "alpha".
    return left.data(TBossSkinModel::OutfitNameRole).toString() < right.data(TBossSkinModel::OutfitNameRole).toString();
}

} // namespace quarn::gamewindow
