/*
 * Decides which VIP rows are shown and in what order, reading everything through the source
 * model's roles. The filter and the comparison depend on the flags and the key list held here, so
 * each setter changes its value first and then invalidates, which makes Qt run them again. The
 * comparison goes from group to sort keys to source row and stops at the first difference.
 * setSortOrder also emits configChanged, whereas setSortKeys emits nothing, so applying stored
 * keys does not trigger a save.
 */
#include "gamewindow/sidebar/TVipWidgetDataModelSortFilterProxy.h"

#include "creatures/EVipState.h"
#include "gamewindow/sidebar/TVipWidgetDataModel.h"

#include <algorithm>

namespace quarn::gamewindow {

namespace {

using creatures::EVipState;

// Pending is not counted here, so such a VIP stays visible while offline ones are hidden, although
// stateRank sorts it among them.
bool isAway(int state)
{
    return state == static_cast<int>(EVipState::Offline) || state == static_cast<int>(EVipState::Logout);
}

int stateRank(int state)
{
    switch (static_cast<EVipState>(state)) {
    case EVipState::Online:
    case EVipState::ExerciseWeaponTraining:
    case EVipState::InitialLogin:
        return 0;
    case EVipState::Offline:
    case EVipState::Pending:
    case EVipState::Logout:
        return 1;
    }
    // A state not listed above sorts last, after the offline ones.
    return 2;
}

bool isKnownKey(int key)
{
    return key >= TVipWidgetDataModelSortFilterProxy::BY_NAME && key <= TVipWidgetDataModelSortFilterProxy::BY_STATE;
}

} // namespace

TVipWidgetDataModelSortFilterProxy::TVipWidgetDataModelSortFilterProxy()
{
    setDynamicSortFilter(true);
    // The proxy keeps the source order until sort() has been called with a column; dynamic sorting
    // alone would not order the rows.
    sort(0, Qt::AscendingOrder);
}

void TVipWidgetDataModelSortFilterProxy::setSortOrder(ESortKey key)
{
    // Erasing before inserting keeps each key unique: {0, 2} becomes {1, 0, 2} for BY_TYPE, and
    // then {2, 1, 0} for BY_STATE.
    m_sortKeys.erase(std::remove(m_sortKeys.begin(), m_sortKeys.end(), key), m_sortKeys.end());
    m_sortKeys.insert(m_sortKeys.begin(), key);
    invalidate();
    emit sortOrderChanged();
    emit configChanged();
}

void TVipWidgetDataModelSortFilterProxy::setSortKeys(const std::vector<int>& keys)
{
    m_sortKeys.clear();
    // Stored {2, 7, 2, 0} becomes {2, 0}.
    for (const int key : keys)
        if (isKnownKey(key) && std::find(m_sortKeys.begin(), m_sortKeys.end(), key) == m_sortKeys.end())
            m_sortKeys.push_back(key);
    invalidate();
}

bool TVipWidgetDataModelSortFilterProxy::setHideOffline(bool hide)
{
    if (hide == m_hideOffline)
        return false;
    m_hideOffline = hide;
    // The comparison does not read this flag, so filtering again is enough.
    invalidateFilter();
    return true;
}

bool TVipWidgetDataModelSortFilterProxy::setShowGroups(bool show)
{
    if (show == m_showGroups)
        return false;
    m_showGroups = show;
    emit showGroupsChanged();
    // Both the filter and the comparison read this flag, so the rows must be filtered and sorted
    // again.
    invalidate();
    return true;
}

bool TVipWidgetDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (m_hideOffline && isAway(row.data(TVipWidgetDataModel::VIP_STATE).toInt()))
        return false;
    return m_showGroups || row.data(TVipWidgetDataModel::PRIMARY_ROW).toBool();
}

bool TVipWidgetDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (m_showGroups) {
        // The ungrouped rows, and a group named like them, come after every named group.
        const QString ungrouped = qtTrId("vip_ungrouped_group_name");
        const auto groupOf = [&](const QModelIndex& row) {
            const QString name = row.data(TVipWidgetDataModel::GROUP_NAME).toString();
            return name == ungrouped ? QString() : name;
        };
        const QString leftGroup = groupOf(left);
        const QString rightGroup = groupOf(right);
        // When exactly one row is ungrouped, the left one comes first only if the right one is
        // that row.
        if (leftGroup.isEmpty() != rightGroup.isEmpty())
            return rightGroup.isEmpty();
        if (const int difference = QString::compare(leftGroup, rightGroup, Qt::CaseInsensitive))
            return difference < 0;
    }
    // A later key counts only on a tie: with {2, 0}, two online VIPs both rank 0 and their names
    // decide. An empty list leaves the source order.
    for (const int key : m_sortKeys) {
        int difference = 0;
        if (key == BY_NAME)
            difference = QString::compare(left.data(TVipWidgetDataModel::VIP_NAME).toString(),
                right.data(TVipWidgetDataModel::VIP_NAME).toString(), Qt::CaseInsensitive);
        else if (key == BY_TYPE)
            difference = left.data(TVipWidgetDataModel::VIP_ICON_ID).toInt()
                - right.data(TVipWidgetDataModel::VIP_ICON_ID).toInt();
        else
            difference = stateRank(left.data(TVipWidgetDataModel::VIP_STATE).toInt())
                - stateRank(right.data(TVipWidgetDataModel::VIP_STATE).toInt());
        if (difference != 0)
            return difference < 0;
    }
    // Equal rows keep the storage's order.
    return left.row() < right.row();
}

} // namespace quarn::gamewindow
