#pragma once
// The assemble page's member table: applicants first, then invited, accepted and rejected members, each by name,
// with the composition counts of its list model; it owns that model.

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TTeamMembersModel;

class TTeamMembersSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(uint countAccepted READ countAccepted NOTIFY countChanged)
    Q_PROPERTY(uint countInvited READ countInvited NOTIFY countChanged)
    Q_PROPERTY(uint countRejected READ countRejected NOTIFY countChanged)
    Q_PROPERTY(uint countPending READ countPending NOTIFY countChanged)
    Q_PROPERTY(uint countDruid READ countDruid NOTIFY countChanged)
    Q_PROPERTY(uint countKnight READ countKnight NOTIFY countChanged)
    Q_PROPERTY(uint countPaladin READ countPaladin NOTIFY countChanged)
    Q_PROPERTY(uint countSorcerer READ countSorcerer NOTIFY countChanged)

public:
    explicit TTeamMembersSortProxyModel(QObject* parent = nullptr);

    TTeamMembersModel* membersModel() const { return m_model; }
    // Re-filters and re-sorts after the list model has changed, and announces the counts.
    void refresh();

    uint countAccepted() const;
    uint countInvited() const;
    uint countRejected() const;
    uint countPending() const;
    uint countDruid() const;
    uint countKnight() const;
    uint countPaladin() const;
    uint countSorcerer() const;

signals:
    void countChanged();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TTeamMembersModel* m_model;
};

} // namespace quarn::gamewindow
