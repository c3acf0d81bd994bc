/*
 * Keeps the member model in name order by acting as a proxy over a model it owns, so that callers
 * fill membersModel() and views read the proxy.
 */
#include "gamewindow/analysers/TPartyHuntMembersListModelSortFilterProxy.h"

namespace quarn::gamewindow {

TPartyHuntMembersListModelSortFilterProxy::TPartyHuntMembersListModelSortFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Makes the proxy sort again when source rows are inserted or change, so setMembers needs no
    // further call to sort.
    setDynamicSortFilter(true);
    setSourceModel(&m_model);
    sort(0, Qt::AscendingOrder);
}

TPartyHuntMembersListModelSortFilterProxy::~TPartyHuntMembersListModelSortFilterProxy()
{
    // Members are destroyed before the base class, which would otherwise still be attached to
    // m_model while it goes away.
    setSourceModel(nullptr);
}

bool TPartyHuntMembersListModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Filters out no existing row; the proxy is there for its order.
    return m_model.index(sourceRow, 0, sourceParent).isValid();
}

bool TPartyHuntMembersListModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return QString::compare(left.data(TPartyHuntMembersListModel::NameRole).toString(),
               right.data(TPartyHuntMembersListModel::NameRole).toString(), Qt::CaseInsensitive)
        < 0;
}

} // namespace quarn::gamewindow
