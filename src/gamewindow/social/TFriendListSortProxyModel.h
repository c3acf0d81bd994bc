#pragma once
// The friend list page's rows by main character name, ignoring case, filtered by friend group; it owns its list
// model.

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TFriendListModel;

class TFriendListSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // The values of the page controller's EShowFilter.
    enum EFriendListFilter { ShowAll = 0, ShowCloseFriends = 1, ShowFriends = 2, ShowContacts = 3 };

    explicit TFriendListSortProxyModel(QObject* parent = nullptr);

    TFriendListModel* friendListModel() const { return m_model; }
    EFriendListFilter showFilter() const { return m_showFilter; }
    // Re-filters at once.
    void setShowFilter(EFriendListFilter filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TFriendListModel* m_model;
    EFriendListFilter m_showFilter = ShowAll;
};

} // namespace quarn::gamewindow
