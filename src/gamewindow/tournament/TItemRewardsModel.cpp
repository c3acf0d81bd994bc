/*
 * Builds one row list for QML from two reward lists: unclaimed items first, then claimed ones,
 * then blank rows up to a minimum count. The source lists are kept, so buildRows can start afresh
 * whenever the minimum changes.
 */
#include "gamewindow/tournament/TItemRewardsModel.h"

namespace quarn::gamewindow {

TItemRewardsModel::TItemRewardsModel(std::vector<tournament::TTournamentUnclaimedItem> unclaimedItems,
    std::vector<tournament::TTournamentClaimedItem> claimedItems, QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
    , m_unclaimedItems(std::move(unclaimedItems))
    , m_claimedItems(std::move(claimedItems))
{
    buildRows();
}

TItemRewardsModel::~TItemRewardsModel() = default;

QHash<int, QByteArray> TItemRewardsModel::roleNames() const
{
    return {
        { ItemIdRole, "itemid" },
        { AppearanceTypeIdRole, "appearancetypeid" },
        { AmountRole, "amount" },
    };
}

void TItemRewardsModel::setMinimumItemCount(int count)
{
    // An unchanged count neither rebuilds the rows nor signals.
    if (count == m_minimumItemCount)
        return;
    m_minimumItemCount = count;
    buildRows();
    emit minimumItemCountChanged();
}

QVariant TItemRewardsModel::dataForElement(const TItemRewardInfo& element, int role) const
{
    switch (role) {
    case ItemIdRole:
        return element.itemId;
    case AppearanceTypeIdRole:
        return static_cast<uint>(element.appearanceTypeId);
    case AmountRole:
        return element.amount;
    default:
        return {};
    }
}

void TItemRewardsModel::buildRows()
{
    std::vector<TItemRewardInfo> rows;
    // Unclaimed items have an ID and amount 0; claimed items below have an amount and ID 0.
    for (const tournament::TTournamentUnclaimedItem& item : m_unclaimedItems)
        rows.push_back({ item.itemId, item.appearanceTypeId, 0 });
    for (const tournament::TTournamentClaimedItem& item : m_claimedItems)
        rows.push_back({ 0, item.appearanceTypeId, item.amount });
    // Three items with a minimum of 5 get two blank rows; seven items stay seven. Testing for a
    // positive count first keeps a negative one from becoming a huge size_t.
    if (m_minimumItemCount > 0 && rows.size() < static_cast<size_t>(m_minimumItemCount))
        rows.resize(static_cast<size_t>(m_minimumItemCount));
    setElements(std::move(rows));
}

} // namespace quarn::gamewindow
