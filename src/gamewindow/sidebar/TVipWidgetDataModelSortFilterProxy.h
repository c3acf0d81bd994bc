#pragma once
// The VIP list as shown: offline VIPs hidden on request, one row per VIP unless groups are shown,
// ordered by group (ungrouped last) and then by the player's sort keys, the latest chosen first.

#include <QSortFilterProxyModel>

#include <vector>

namespace quarn::gamewindow {

class TVipWidgetDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool showGroups READ showGroups NOTIFY showGroupsChanged)

public:
    enum ESortKey { BY_NAME = 0, BY_TYPE = 1, BY_STATE = 2 };

    TVipWidgetDataModelSortFilterProxy();

    // Puts the key first; the other keys keep their order.
    void setSortOrder(ESortKey key);
    // Replaces the keys as stored; unknown and repeated keys are dropped.
    void setSortKeys(const std::vector<int>& keys);
    const std::vector<int>& sortKeys() const { return m_sortKeys; }
    // Each returns whether the flag changed; a change re-filters.
    bool setHideOffline(bool hide);
    bool setShowGroups(bool show);
    bool hideOffline() const { return m_hideOffline; }
    bool showGroups() const { return m_showGroups; }

signals:
    void sortOrderChanged();
    void showGroupsChanged();
    // The player changed how the list is shown: the widget saves its options.
    void configChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool m_hideOffline = false;
    bool m_showGroups = false;
    std::vector<int> m_sortKeys;
};

} // namespace quarn::gamewindow
