/*
 * Filters and sorts an item summary model that it holds itself. Each setter stores its new value
 * and invalidates the filter, which makes the base class call filterAcceptsRow again for the rows;
 * lessThan serves the base class when the view is sorted. The filter reads the elements directly,
 * the comparison goes through the model's roles.
 */
#include "gamewindow/charinfo/TItemSummaryModelSortFilterProxy.h"

namespace quarn::gamewindow {

TItemSummaryModelSortFilterProxy::TItemSummaryModelSortFilterProxy(
    std::shared_ptr<config::TClientOptions> clientOptions, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(std::move(clientOptions))
{
    setSourceModel(&m_model);
}

void TItemSummaryModelSortFilterProxy::setFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    // Stored before the refilter, because filterAcceptsRow reads the flag while invalidateFilter
    // runs.
    flag = value;
    invalidateFilter();
    emit filterChanged();
}

void TItemSummaryModelSortFilterProxy::setShowInventory(bool show)
{
    setFlag(m_showInventory, show);
}

void TItemSummaryModelSortFilterProxy::setShowStash(bool show)
{
    setFlag(m_showStash, show);
}

void TItemSummaryModelSortFilterProxy::setShowDepot(bool show)
{
    setFlag(m_showDepot, show);
}

void TItemSummaryModelSortFilterProxy::setShowInbox(bool show)
{
    setFlag(m_showInbox, show);
}

void TItemSummaryModelSortFilterProxy::setShowStoreInbox(bool show)
{
    setFlag(m_showStoreInbox, show);
}

void TItemSummaryModelSortFilterProxy::updateNameFilter(const QString& NameFilter)
{
    if (NameFilter == m_nameFilter)
        return;
    m_nameFilter = NameFilter;
    invalidateFilter();
}

bool TItemSummaryModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The model is a flat list, and this range check also guards the direct element access below.
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_model.rowCount())
        return false;
    const auto& row = m_model.getElements()[static_cast<size_t>(sourceRow)];
    // With only inventory shown, a row with 0 there and 5 in the depot is hidden; with all five
    // flags off, nothing passes.
    const bool inShownPlace = (m_showInventory && row.inventoryAmount > 0) || (m_showStash && row.stashAmount > 0)
        || (m_showDepot && row.depotAmount > 0) || (m_showInbox && row.inboxAmount > 0)
        || (m_showStoreInbox && row.storeInboxAmount > 0);
    return inShownPlace && (m_nameFilter.isEmpty() || row.name.contains(m_nameFilter, Qt::CaseInsensitive));
}

bool TItemSummaryModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Case is ignored, so "Sword" and "sword" tie and the lower upgrade tier comes first.
    const int byName = QString::compare(left.data(TItemSummaryModel::NameRole).toString(),
        right.data(TItemSummaryModel::NameRole).toString(), Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    return left.data(TItemSummaryModel::UpgradeTierRole).toInt()
        < right.data(TItemSummaryModel::UpgradeTierRole).toInt();
}

} // namespace quarn::gamewindow
