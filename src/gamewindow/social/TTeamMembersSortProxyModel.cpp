/*
 * Sorts the team's members for display and passes on the counts of its list model. The counts are
 * read from that model on each call, while countChanged comes only from refresh. An update
 * therefore takes two steps: setMembers on the list model, then refresh here.
 */
#include "gamewindow/social/TTeamMembersSortProxyModel.h"

#include "gamewindow/social/TTeamMembersModel.h"
#include "gamewindow/social/TeamFinderPageSupport.h"

namespace quarn::gamewindow {

TTeamMembersSortProxyModel::TTeamMembersSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(new TTeamMembersModel(this))
{
    setSourceModel(m_model);
    setDynamicSortFilter(true);
    // Without this call the proxy would keep the source order, since dynamic sorting needs a sort
    // column.
    sort(0, Qt::AscendingOrder);
}

void TTeamMembersSortProxyModel::refresh()
{
    // Rows are put in order before the signal, so a listener sees the new order along with the new
    // counts.
    invalidate();
    emit countChanged();
}

uint TTeamMembersSortProxyModel::countAccepted() const
{
    return m_model->getCounter(TTeamMembersModel::CountAccepted);
}

uint TTeamMembersSortProxyModel::countInvited() const
{
    return m_model->getCounter(TTeamMembersModel::CountInvited);
}

uint TTeamMembersSortProxyModel::countRejected() const
{
    return m_model->getCounter(TTeamMembersModel::CountRejected);
}

uint TTeamMembersSortProxyModel::countPending() const
{
    return m_model->getCounter(TTeamMembersModel::CountPending);
}

uint TTeamMembersSortProxyModel::countDruid() const
{
    return m_model->getCounter(TTeamMembersModel::CountDruid);
}

uint TTeamMembersSortProxyModel::countKnight() const
{
    return m_model->getCounter(TTeamMembersModel::CountKnight);
}

uint TTeamMembersSortProxyModel::countPaladin() const
{
    return m_model->getCounter(TTeamMembersModel::CountPaladin);
}

uint TTeamMembersSortProxyModel::countSorcerer() const
{
    return m_model->getCounter(TTeamMembersModel::CountSorcerer);
}

// The status rank decides first and the name only breaks ties. Names compare by character code, so
// upper case sorts before lower case: "Zed" comes before "adam" at equal rank.
bool TTeamMembersSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftRank = teamFinderStatusRank(left.data(TTeamMembersModel::StatusRole).toInt());
    const int rightRank = teamFinderStatusRank(right.data(TTeamMembersModel::StatusRole).toInt());
    if (leftRank != rightRank)
        return leftRank < rightRank;
    return left.data(TTeamMembersModel::NameRole).toString() < right.data(TTeamMembersModel::NameRole).toString();
}

} // namespace quarn::gamewindow
