#include "gamewindow/trade/TItemHighlightsSortProxyModel.h"

namespace quarn::gamewindow {

using EItemHighlightRole = TItemHighlightsAbstractListModel::ERole;

TItemHighlightsSortProxyModel::TItemHighlightsSortProxyModel(
    std::shared_ptr<TCharacterAuctionConfiguration::TItemSet> selected, bool overview, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_selected(std::move(selected))
    , m_overview(overview)
{
    setSourceModel(&m_model);
    setDynamicSortFilter(true);
    sort(0);
}

void TItemHighlightsSortProxyModel::setFilterString(const QString& filter)
{
    if (filter == m_filterString)
        return;
    m_filterString = filter;
    invalidateFilter();
    emit filterStringChanged();
}

bool TItemHighlightsSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = m_model.index(sourceRow, 0, sourceParent);
    const TCharacterAuctionConfiguration::TItemKey key { static_cast<uint16_t>(row.data(EItemHighlightRole::IdRole).toUInt()),
        static_cast<uint8_t>(row.data(EItemHighlightRole::UpgradeTierRole).toUInt()) };
    const bool chosen = m_selected && m_selected->count(key) != 0;
    return chosen == m_overview && row.data(EItemHighlightRole::NameRole).toString().contains(m_filterString, Qt::CaseInsensitive);
}

bool TItemHighlightsSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return left.data(EItemHighlightRole::IdRole).toUInt() < right.data(EItemHighlightRole::IdRole).toUInt();
}

} // namespace quarn::gamewindow
