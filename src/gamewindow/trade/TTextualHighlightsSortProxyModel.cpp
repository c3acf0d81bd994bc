/*
 * Supplies the tests for choice, text and order with which the base class splits the highlights
 * into two lists.
 */
#include "gamewindow/trade/TTextualHighlightsSortProxyModel.h"

namespace quarn::gamewindow {

using ETextualHighlightRole = TTextualHighlightsAbstractListModel::ERole;

TTextualHighlightsSortProxyModel::TTextualHighlightsSortProxyModel(
    std::shared_ptr<TCharacterAuctionConfiguration::THighlightSet> selected, bool overview, QObject* parent)
    : TAuctionSelectionSortProxyModel(overview, parent)
    , m_selected(std::move(selected))
{
    // Belongs in the body: only now are m_model and m_selected constructed and this class's
    // overrides in force.
    showSortedAndFiltered(&m_model);
}

bool TTextualHighlightsSortProxyModel::isChosen(const QModelIndex& row) const
{
    // Without a set, no highlight counts as chosen.
    return m_selected && m_selected->count(row.data(ETextualHighlightRole::HighlightIdRole).toInt()) != 0;
}

bool TTextualHighlightsSortProxyModel::matches(const QModelIndex& row, const QString& filter) const
{
    // An empty filter matches every row, because each string contains the empty one.
    return row.data(ETextualHighlightRole::CategoryRole).toString().contains(filter, Qt::CaseInsensitive)
        || row.data(ETextualHighlightRole::HighlightRole).toString().contains(filter, Qt::CaseInsensitive);
}

bool TTextualHighlightsSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Compared in lower case, so "Boss" and "boss" tie and neither sorts before the other.
    return left.data(ETextualHighlightRole::CategoryRole).toString().toLower()
        < right.data(ETextualHighlightRole::CategoryRole).toString().toLower();
}

} // namespace quarn::gamewindow
