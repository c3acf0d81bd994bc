/*
 * Sorts and narrows a race list that it owns itself. Qt calls lessThan and filterAcceptsRow for
 * the source rows, and both read the rows through the model's roles, so those roles must keep
 * returning a name and a flag.
 */
#include "gamewindow/prey/TPreyBestiarySelectionSortProxyModel.h"

namespace quarn::gamewindow {

using M = TPreyBestiarySelectionModel;

TPreyBestiarySelectionSortProxyModel::TPreyBestiarySelectionSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_source);
    // A proxy keeps the source order until sort is called once; after that Qt applies lessThan to
    // new rows too.
    sort(0, Qt::AscendingOrder);
}

// The source is a member and goes first: the proxy lets go of it before.
TPreyBestiarySelectionSortProxyModel::~TPreyBestiarySelectionSortProxyModel()
{
    setSourceModel(nullptr);
}

void TPreyBestiarySelectionSortProxyModel::setNameFilter(const QString& filter)
{
    if (filter == m_nameFilter)
        return;
    m_nameFilter = filter;
    invalidateFilter();
}

bool TPreyBestiarySelectionSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_source.index(sourceRow, 0, sourceParent);
    // An empty filter is contained in every name, so it lets all valid rows through.
    return index.isValid() && index.data(M::NameRole).toString().contains(m_nameFilter, Qt::CaseInsensitive);
}

bool TPreyBestiarySelectionSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftHunted = left.data(M::IsHuntingTaskSelectedRole).toBool();
    const bool rightHunted = right.data(M::IsHuntingTaskSelectedRole).toBool();
    // The flag outranks the name: a hunted "Wolf" comes before an unhunted "Bear".
    if (leftHunted != rightHunted)
        return leftHunted;
    return left.data(M::NameRole).toString().toLower() < right.data(M::NameRole).toString().toLower();
}

} // namespace quarn::gamewindow
