/*
 * Decides which of the trader's goods are listed and in what order. The proxy owns its source
 * model, so the comparison reads the goods directly by source row instead of going through roles.
 * A changed name text, direction or trade option goes through one refilter step, which filters and
 * sorts again and then tells listeners. The options and the storage are only kept when they are
 * set; the list takes them into account the next time it sorts.
 */
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"

#include "config/OptionFileEnumerations.h"
#include "config/TSidebarOptions.h"
#include "trade/TNPCTradeStorage.h"

#include <tuple>

namespace quarn::gamewindow {

TTraderInventorySortFilterProxyModel::TTraderInventorySortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_model);
    setDynamicSortFilter(true);
    // Dynamic sorting only has an effect once a sort column is set, so this one call keeps later
    // model changes in order too.
    sort(0, Qt::AscendingOrder);
}

void TTraderInventorySortFilterProxyModel::setOptions(std::shared_ptr<config::TSidebarOptions> options)
{
    m_options = std::move(options);
}

void TTraderInventorySortFilterProxyModel::setStorage(std::shared_ptr<trade::TNPCTradeStorage> storage)
{
    m_storage = std::move(storage);
}

void TTraderInventorySortFilterProxyModel::setNameFilter(const QString& nameFilter)
{
    if (nameFilter == m_nameFilter)
        return;
    m_nameFilter = nameFilter;
    refilter();
}

void TTraderInventorySortFilterProxyModel::setTradeDirection(int32_t direction)
{
    if (direction == m_tradeDirection)
        return;
    m_tradeDirection = direction;
    refilter();
}

void TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged()
{
    refilter();
}

void TTraderInventorySortFilterProxyModel::refilter()
{
    // Invalidating redoes the sorting as well as the filtering, which a new direction or sort
    // field needs.
    invalidate();
    emit filterOrSortingChanged();
}

bool TTraderInventorySortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_model.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // A text of blanks only counts as no filter and lets each good through.
    const QString filter = m_nameFilter.trimmed();
    return filter.isEmpty()
        || index.data(TTraderInventoryModel::NameRole).toString().contains(filter, Qt::CaseInsensitive);
}

bool TTraderInventorySortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    using config::ENpcTradeSortField;
    const TTradableGood& a = m_model.getElements()[static_cast<size_t>(left.row())];
    const TTradableGood& b = m_model.getElements()[static_cast<size_t>(right.row())];
    int field = static_cast<int>(ENpcTradeSortField::NAME);
    // Any direction other than 0 uses the selling field; without options the goods are sorted by
    // name.
    if (m_options)
        field = m_tradeDirection != 0 ? m_options->npcTradeOptions().sortFieldWhenSelling
                                      : m_options->npcTradeOptions().sortFieldWhenBuying;
    // Settles ties so that the order does not depend on how the rows arrived: with equal prices
    // "axe" comes before "Rope", because case is ignored, and equal names fall back to the type
    // id.
    const auto byNameThenId = [&] {
        return std::make_tuple(a.name.toLower(), a.appearanceId) < std::make_tuple(b.name.toLower(), b.appearanceId);
    };
    switch (static_cast<ENpcTradeSortField>(field)) {
    case ENpcTradeSortField::PRICE:
        if (a.tradePrice != b.tradePrice)
            return a.tradePrice < b.tradePrice;
        break;
    case ENpcTradeSortField::WEIGHT:
        if (a.weight != b.weight)
            return a.weight < b.weight;
        break;
    case ENpcTradeSortField::AMOUNT:
        if (m_storage) {
            // More owned first.
            const uint16_t amountA = m_storage->getSellableAmount(a.appearanceId);
            const uint16_t amountB = m_storage->getSellableAmount(b.appearanceId);
            // The comparison is turned round because the proxy sorts ascending: 5 owned comes
            // before 2 owned.
            if (amountA != amountB)
                return amountA > amountB;
        }
        break;
    default:
        break;
    }
    return byNameThenId();
}

} // namespace quarn::gamewindow
