/*
 * Shows friends in name order and, unless everything is wanted, from one friend group only. Both
 * the group and the name are read through the roles of the list model, which the proxy creates and
 * owns.
 */
#include "gamewindow/social/TFriendListSortProxyModel.h"

#include "friends/EFriendGroup.h"
#include "gamewindow/social/TFriendListModel.h"

namespace quarn::gamewindow {

TFriendListSortProxyModel::TFriendListSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(new TFriendListModel(this))
{
    setSourceModel(m_model);
    // Sorting must be started once; after that the proxy's default dynamic sorting places later
    // rows too.
    sort(0, Qt::AscendingOrder);
}

void TFriendListSortProxyModel::setShowFilter(EFriendListFilter filter)
{
    m_showFilter = filter;
    invalidateFilter();
}

bool TFriendListSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_showFilter == ShowAll)
        return true;
    const auto group = static_cast<friends::EFriendGroup>(
        sourceModel()->index(sourceRow, 0, sourceParent).data(TFriendListModel::FriendGroupRole).toInt());
    switch (m_showFilter) {
    case ShowCloseFriends:
        return group == friends::EFriendGroup::CloseFriend;
    case ShowFriends:
        return group == friends::EFriendGroup::Friend;
    case ShowContacts:
        return group == friends::EFriendGroup::Contact;
    // Reached only by a number outside the enumeration, which then hides nothing.
    default:
        return true;
    }
}

bool TFriendListSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Lower-casing both sides puts "anna" before "Bert"; compared as they stand, the capital B
    // would come first.
    return left.data(TFriendListModel::MaincharNameRole).toString().toLower()
        < right.data(TFriendListModel::MaincharNameRole).toString().toLower();
}

} // namespace quarn::gamewindow
