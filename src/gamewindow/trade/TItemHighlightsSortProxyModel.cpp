/*
 * Decides which objects appear in a list and in what order, reading the rows of its own source
 * model through their roles. The set of chosen objects is shared through a pointer, so this model
 * sees changes made to it elsewhere.
 */
#include "gamewindow/trade/TItemHighlightsSortProxyModel.h"

namespace quarn::gamewindow {

using EItemHighlightRole = TItemHighlightsAbstractListModel::ERole;

TItemHighlightsSortProxyModel::TItemHighlightsSortProxyModel(
    std::shared_ptr<TCharacterAuctionConfiguration::TItemSet> selected, bool overview, QObject* parent)
    : TAuctionSelectionSortProxyModel(overview, parent)
    , m_selected(std::move(selected))
{
    showSortedAndFiltered(&m_model);
}

// The key needs both id and tier: the same object at tier 0 and tier 2 is chosen separately. A
// null set counts as nothing chosen.
bool TItemHighlightsSortProxyModel::isChosen(const QModelIndex& row) const
{
    const TCharacterAuctionConfiguration::TItemKey key { static_cast<uint16_t>(
                                                             row.data(EItemHighlightRole::IdRole).toUInt()),
        static_cast<uint8_t>(row.data(EItemHighlightRole::UpgradeTierRole).toUInt()) };
    return m_selected && m_selected->count(key) != 0;
}

bool TItemHighlightsSortProxyModel::matches(const QModelIndex& row, const QString& filter) const
{
    // An empty filter is contained in every name and so matches all rows.
    return row.data(EItemHighlightRole::NameRole).toString().contains(filter, Qt::CaseInsensitive);
}

bool TItemHighlightsSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return left.data(EItemHighlightRole::IdRole).toUInt() < right.data(EItemHighlightRole::IdRole).toUInt();
}

} // namespace quarn::gamewindow
