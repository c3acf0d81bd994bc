#pragma once
// The auction's objects as one of two lists: the picker shows those not chosen, the character overview those
// chosen; both filtered by a name text and sorted by type id.

#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TItemHighlightsAbstractListModel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace quarn::gamewindow {

class TItemHighlightsSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    // `overview` lists the chosen objects, else those not chosen.
    TItemHighlightsSortProxyModel(
        std::shared_ptr<TCharacterAuctionConfiguration::TItemSet> selected, bool overview, QObject* parent = nullptr);

    TItemHighlightsAbstractListModel& itemsModel() { return m_model; }
    QString filterString() const { return m_filterString; }
    void setFilterString(const QString& filter);
    // The chosen set changed.
    void refilter() { invalidateFilter(); }

signals:
    void filterStringChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TItemHighlightsAbstractListModel m_model;
    std::shared_ptr<TCharacterAuctionConfiguration::TItemSet> m_selected;
    bool m_overview;
    QString m_filterString;
};

} // namespace quarn::gamewindow
