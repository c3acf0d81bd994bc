#include "gamewindow/trade/TAuctionSelectionSortProxyModel.h"

namespace quarn::gamewindow {

TAuctionSelectionSortProxyModel::TAuctionSelectionSortProxyModel(bool overview, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_overview(overview)
{
}

void TAuctionSelectionSortProxyModel::showSortedAndFiltered(QAbstractItemModel* source)
{
    setSourceModel(source);
    setDynamicSortFilter(true);
    sort(0);
}

void TAuctionSelectionSortProxyModel::setFilterString(const QString& filter)
{
    if (filter == m_filterString)
        return;
    m_filterString = filter;
    invalidateFilter();
    emit filterStringChanged();
}

bool TAuctionSelectionSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return isChosen(row) == m_overview && matches(row, m_filterString);
}

} // namespace quarn::gamewindow
