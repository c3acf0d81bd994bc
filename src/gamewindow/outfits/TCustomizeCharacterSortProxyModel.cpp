/*
 * Sorts and filters the rows it owns for one list of the outfit dialog. The filter setters store
 * their value and have the filter run again, while filterAcceptsRow and lessThan read the rows
 * through the model's roles. Whoever replaces the rows calls refresh afterwards, so that both
 * filter and order are computed anew.
 */
#include "gamewindow/outfits/TCustomizeCharacterSortProxyModel.h"

#include <algorithm>

namespace quarn::gamewindow {

namespace {

using OutfitModel = TCustomiseCharacterModel;

// Owned first, then golden and token outfits, store and anything else last.
int typeRank(int outfitType)
{
    // The enum's own order would not do: store is 1 and golden 2, yet golden must come first, with
    // rank 2 against 4.
    switch (static_cast<EOutfitType>(outfitType)) {
    case EOutfitType::OutfitTypeOwned:
        return 1;
    case EOutfitType::OutfitTypeUnavailableGoldenOutfit:
        return 2;
    case EOutfitType::OutfitTypeUnavailableTokenOutfit:
        return 3;
    default:
        return 4;
    }
}

} // namespace

TCustomizeCharacterSortProxyModel::TCustomizeCharacterSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_rows);
    // Without this call the proxy keeps the source order and lessThan goes unused; the list has
    // the single column 0.
    sort(0, Qt::AscendingOrder);
}

// The rows go before the proxy's own part: let go of them first.
TCustomizeCharacterSortProxyModel::~TCustomizeCharacterSortProxyModel()
{
    setSourceModel(nullptr);
}

void TCustomizeCharacterSortProxyModel::setShowOnlyOwnOutfits(bool onlyOwn)
{
    if (onlyOwn == m_showOnlyOwnOutfits)
        return;
    m_showOnlyOwnOutfits = onlyOwn;
    invalidateFilter();
}

void TCustomizeCharacterSortProxyModel::setOutfitNameFilter(const QString& filter)
{
    if (filter == m_outfitNameFilter)
        return;
    m_outfitNameFilter = filter;
    invalidateFilter();
}

int TCustomizeCharacterSortProxyModel::numberOfOwnedOutfits() const
{
    const auto& elements = m_rows.getElements();
    return static_cast<int>(std::count_if(elements.begin(), elements.end(),
        [](const TCustomiseCharacterOutfitData& row) { return row.outfitType == EOutfitType::OutfitTypeOwned; }));
}

void TCustomizeCharacterSortProxyModel::resetFilter()
{
    m_showOnlyOwnOutfits = false;
    m_outfitNameFilter.clear();
    invalidateFilter();
}

void TCustomizeCharacterSortProxyModel::refresh()
{
    // Unlike invalidateFilter, this also sorts again.
    invalidate();
}

// Both conditions must hold. An empty name filter accepts every name; otherwise a matching part in
// any letter case is enough.
bool TCustomizeCharacterSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = m_rows.index(sourceRow, 0, sourceParent);
    if (m_showOnlyOwnOutfits && row.data(OutfitModel::OutfitTypeRole).toInt() != static_cast<int>(EOutfitType::OutfitTypeOwned))
        return false;
    return m_outfitNameFilter.isEmpty()
        || row.data(OutfitModel::OutfitNameRole).toString().contains(m_outfitNameFilter, Qt::CaseInsensitive);
}

bool TCustomizeCharacterSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftRank = typeRank(left.data(OutfitModel::OutfitTypeRole).toInt());
    const int rightRank = typeRank(right.data(OutfitModel::OutfitTypeRole).toInt());
    if (leftRank != rightRank)
        return leftRank < rightRank;
    // Equal ranks fall back to the id, so two owned outfits with ids 130 and 128 show as 128, 130.
    return left.data(OutfitModel::OutfitIDRole).toInt() < right.data(OutfitModel::OutfitIDRole).toInt();
}

} // namespace quarn::gamewindow
