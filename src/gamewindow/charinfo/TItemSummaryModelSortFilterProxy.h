#pragma once
// The item summary by name (and tier), showing the rows with an amount in one of the places chosen and whose
// name holds the search text.

#include "gamewindow/charinfo/TItemSummaryModel.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace quarn::gamewindow {

class TItemSummaryModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool showInventory READ showInventory WRITE setShowInventory NOTIFY filterChanged)
    Q_PROPERTY(bool showStash READ showStash WRITE setShowStash NOTIFY filterChanged)
    Q_PROPERTY(bool showDepot READ showDepot WRITE setShowDepot NOTIFY filterChanged)
    Q_PROPERTY(bool showInbox READ showInbox WRITE setShowInbox NOTIFY filterChanged)
    Q_PROPERTY(bool showStoreInbox READ showStoreInbox WRITE setShowStoreInbox NOTIFY filterChanged)

public:
    explicit TItemSummaryModelSortFilterProxy(
        std::shared_ptr<config::TClientOptions> clientOptions, QObject* parent = nullptr);

    TItemSummaryModel& itemModel() { return m_model; }

    bool showInventory() const { return m_showInventory; }
    bool showStash() const { return m_showStash; }
    bool showDepot() const { return m_showDepot; }
    bool showInbox() const { return m_showInbox; }
    bool showStoreInbox() const { return m_showStoreInbox; }
    // Each refilters and announces only a changed value.
    void setShowInventory(bool show);
    void setShowStash(bool show);
    void setShowDepot(bool show);
    void setShowInbox(bool show);
    void setShowStoreInbox(bool show);

    // Refilters on a new text, without announcing it: the search field keeps its own text.
    Q_INVOKABLE void updateNameFilter(const QString& NameFilter);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void setFlag(bool& flag, bool value);

    TItemSummaryModel m_model;
    QString m_nameFilter;
    bool m_showInventory = true;
    bool m_showStash = false;
    bool m_showDepot = false;
    bool m_showInbox = false;
    bool m_showStoreInbox = false;
};

} // namespace quarn::gamewindow
