#pragma once
// The auction's textual highlights as one of two lists: the picker shows those not chosen, the character overview
// those chosen; both filtered by a text in the category or the highlight and sorted by category.

#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TTextualHighlightsAbstractListModel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace quarn::gamewindow {

class TTextualHighlightsSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    // `overview` lists the chosen highlights, else those not chosen.
    TTextualHighlightsSortProxyModel(std::shared_ptr<TCharacterAuctionConfiguration::THighlightSet> selected,
        bool overview, QObject* parent = nullptr);

    TTextualHighlightsAbstractListModel& highlightsModel() { return m_model; }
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
    TTextualHighlightsAbstractListModel m_model;
    std::shared_ptr<TCharacterAuctionConfiguration::THighlightSet> m_selected;
    bool m_overview;
    QString m_filterString;
};

} // namespace quarn::gamewindow
