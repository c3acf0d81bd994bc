#include "gamewindow/trade/TTextualHighlightsSortProxyModel.h"

namespace quarn::gamewindow {

using ETextualHighlightRole = TTextualHighlightsAbstractListModel::ERole;

TTextualHighlightsSortProxyModel::TTextualHighlightsSortProxyModel(
    std::shared_ptr<TCharacterAuctionConfiguration::THighlightSet> selected, bool overview, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_selected(std::move(selected))
    , m_overview(overview)
{
    setSourceModel(&m_model);
    setDynamicSortFilter(true);
    sort(0);
}

void TTextualHighlightsSortProxyModel::setFilterString(const QString& filter)
{
    if (filter == m_filterString)
        return;
    m_filterString = filter;
    invalidateFilter();
    emit filterStringChanged();
}

bool TTextualHighlightsSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = m_model.index(sourceRow, 0, sourceParent);
    const bool chosen = m_selected && m_selected->count(row.data(ETextualHighlightRole::HighlightIdRole).toInt()) != 0;
    return chosen == m_overview
        && (row.data(ETextualHighlightRole::CategoryRole).toString().contains(m_filterString, Qt::CaseInsensitive)
            || row.data(ETextualHighlightRole::HighlightRole).toString().contains(m_filterString, Qt::CaseInsensitive));
}

bool TTextualHighlightsSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return left.data(ETextualHighlightRole::CategoryRole).toString().toLower() < right.data(ETextualHighlightRole::CategoryRole).toString().toLower();
}

} // namespace quarn::gamewindow
