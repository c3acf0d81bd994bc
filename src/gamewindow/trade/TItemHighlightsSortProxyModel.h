#pragma once
// The auction's objects as one of two lists: the picker shows those not chosen, the character overview those
// chosen; both filtered by a name text and sorted by type id.

#include "gamewindow/trade/TAuctionSelectionSortProxyModel.h"
#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TItemHighlightsAbstractListModel.h"

#include <memory>

namespace quarn::gamewindow {

class TItemHighlightsSortProxyModel : public TAuctionSelectionSortProxyModel {
    Q_OBJECT

public:
    // `overview` lists the chosen objects, else those not chosen.
    TItemHighlightsSortProxyModel(
        std::shared_ptr<TCharacterAuctionConfiguration::TItemSet> selected, bool overview, QObject* parent = nullptr);

    TItemHighlightsAbstractListModel& itemsModel() { return m_model; }

protected:
    bool isChosen(const QModelIndex& row) const override;
    bool matches(const QModelIndex& row, const QString& filter) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TItemHighlightsAbstractListModel m_model;
    std::shared_ptr<TCharacterAuctionConfiguration::TItemSet> m_selected;
};

} // namespace quarn::gamewindow
