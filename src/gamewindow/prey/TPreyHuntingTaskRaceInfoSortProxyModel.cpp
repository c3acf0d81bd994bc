/*
 * Owns the race model it sorts and filters, so callers fill the list through sourceRaces() and
 * views read this proxy.
 */
#include "gamewindow/prey/TPreyHuntingTaskRaceInfoSortProxyModel.h"

namespace quarn::gamewindow {

using RaceRoles = TPreyHuntingTaskRaceInfoModel;

TPreyHuntingTaskRaceInfoSortProxyModel::TPreyHuntingTaskRaceInfoSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_source);
    // One call is enough: the proxy's dynamic sorting, on by default, places later rows through
    // lessThan.
    sort(0, Qt::AscendingOrder);
}

// The source is a member and goes first: the proxy lets go of it before.
TPreyHuntingTaskRaceInfoSortProxyModel::~TPreyHuntingTaskRaceInfoSortProxyModel()
{
    setSourceModel(nullptr);
}

void TPreyHuntingTaskRaceInfoSortProxyModel::setFilterText(const QString& filter)
{
    if (filter == m_filterText)
        return;
    m_filterText = filter;
    invalidateFilter();
}

bool TPreyHuntingTaskRaceInfoSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // An empty filter accepts each valid row, since every string contains the empty one.
    const QModelIndex index = m_source.index(sourceRow, 0, sourceParent);
    return index.isValid() && index.data(RaceRoles::NameRole).toString().contains(m_filterText, Qt::CaseInsensitive);
}

bool TPreyHuntingTaskRaceInfoSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftPrey = left.data(RaceRoles::IsPreySelectedRole).toBool();
    const bool rightPrey = right.data(RaceRoles::IsPreySelectedRole).toBool();
    // Being an active prey outweighs the name: a selected "Wolf" comes before an unselected
    // "Bear", and two unselected races compare as "bear" < "wolf".
    if (leftPrey != rightPrey)
        return leftPrey;
    return left.data(RaceRoles::NameRole).toString().toLower() < right.data(RaceRoles::NameRole).toString().toLower();
}

} // namespace quarn::gamewindow
