#pragma once
// The party's members sorted by name, case-insensitive, over the member model it holds.

#include "gamewindow/analysers/TPartyHuntMembersListModel.h"

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TPartyHuntMembersListModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TPartyHuntMembersListModelSortFilterProxy(QObject* parent = nullptr);
    // Lets go of the member model before it is destroyed.
    ~TPartyHuntMembersListModelSortFilterProxy() override;

    TPartyHuntMembersListModel& membersModel() { return m_model; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TPartyHuntMembersListModel m_model;
};

} // namespace quarn::gamewindow
