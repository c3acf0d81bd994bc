/*
 * Picks and orders the rows of one battle list. Each row is first traced back to its creature
 * through the id role, then judged by view mode and filters, while ordering reads only the row's
 * roles. New options or a new session are stored before invalidate(), so the filter and sort that
 * follow already see them.
 */
#include "gamewindow/sidebar/TBattleListDataModelSortFilterProxy.h"

#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TBattleListDataModel.h"
#include "worldmap/actions/BattleListRules.h"

namespace quarn::gamewindow {

namespace {

// The braces fill the struct by position, so this order must stay that of its fields: two swapped
// uint keys would still compile.
TBattleListSortKeys sortKeysOf(const QModelIndex& index)
{
    return { index.data(TBattleListDataModel::CreatureIdRole).toUInt(),
        index.data(TBattleListDataModel::CreatureBecomesVisibleOrderRole).toUInt(),
        index.data(TBattleListDataModel::DistanceToPlayerRole).toUInt(),
        index.data(TBattleListDataModel::HealthProgressbarPercentRole).toFloat(),
        index.data(TBattleListDataModel::CreatureNameRole).toString() };
}

} // namespace

TBattleListDataModelSortFilterProxy::TBattleListDataModelSortFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void TBattleListDataModelSortFilterProxy::setOptions(const config::TBattleListSettings& options)
{
    m_options = options;
    invalidate();
}

void TBattleListDataModelSortFilterProxy::setGameSession(const std::shared_ptr<game::IGameSession>& session)
{
    m_creatureStorage = session ? session->getCreatureStorage() : nullptr;
    invalidate();
}

bool TBattleListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceModel())
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    if (!m_creatureStorage)
        return true;
    const std::shared_ptr<creatures::TCreature> creature
        = m_creatureStorage->getCreature(index.data(TBattleListDataModel::CreatureIdRole).toUInt());
    if (!creature)
        return true;
    // Party view does not look at the viewport at all: a creature with a shared experience state
    // passes even when IsInViewportRole is false. The other view asks only for the viewport. The
    // hide filters then apply to both.
    const bool shownByView = m_options.isPartyView ? creature->hasSharedExperienceState()
                                                   : index.data(TBattleListDataModel::IsInViewportRole).toBool();
    return shownByView && !isHiddenByBattleListFilters(*creature, m_options.filters);
}

bool TBattleListDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!sourceModel())
        return false;
    return isBattleListRowBefore(sortKeysOf(left), sortKeysOf(right), m_options.sortOrder);
}

} // namespace quarn::gamewindow
