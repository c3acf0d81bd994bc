#pragma once
// The auction's textual highlights as one of two lists: the picker shows those not chosen, the character overview those
// chosen; both filtered by a text in the category or the highlight and sorted by category.

#include "gamewindow/trade/TAuctionSelectionSortProxyModel.h"
#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TTextualHighlightsAbstractListModel.h"

#include <memory>

namespace quarn::gamewindow {

class TTextualHighlightsSortProxyModel : public TAuctionSelectionSortProxyModel {
    Q_OBJECT

public:
    // `overview` lists the chosen highlights, else those not chosen.
    TTextualHighlightsSortProxyModel(std::shared_ptr<TCharacterAuctionConfiguration::THighlightSet> selected,
        bool overview, QObject* parent = nullptr);

    TTextualHighlightsAbstractListModel& highlightsModel() { return m_model; }

protected:
    bool isChosen(const QModelIndex& row) const override;
    bool matches(const QModelIndex& row, const QString& filter) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TTextualHighlightsAbstractListModel m_model;
    std::shared_ptr<TCharacterAuctionConfiguration::THighlightSet> m_selected;
};

} // namespace quarn::gamewindow
