/*
 * Holds the forge's state and announces changes by signals. Except for the base data, the setters
 * compare first and emit only on a difference, after the fields are written, so that a slot reads
 * the new state. The price and tier queries all read one map, from classification to tier to
 * price, which only the base data fills.
 */
#include "exaltation/TExaltationStorage.h"

#include <set>

namespace quarn::exaltation {

void TExaltationStorage::setBaseData(const TExaltationBaseData& baseData)
{
    m_dustPerSliver = baseData.dustPerSliver;
    m_sliversPerConversion = baseData.sliversPerConversion;
    m_sliversPerCore = baseData.sliversPerCore;
    m_dustLimitCostOffset = baseData.dustLimitCostOffset;
    m_maxDustLimit = baseData.maxDustLimit;
    m_fusionDustCost = baseData.fusionDustCost;
    m_transferDustCost = baseData.transferDustCost;
    m_fusionSuccessChance = baseData.fusionSuccessChance;
    m_fusionSuccessChanceBonus = baseData.fusionSuccessChanceBonus;
    m_improvedTierLoss = baseData.improvedTierLoss;
    // If one message prices a pair twice, the later entry wins. An inner map comes into being only
    // together with its first price, so none is ever empty; upgradeTiersOfClassification() relies
    // on that.
    for (const TExaltationGoldCost& cost : baseData.goldCosts)
        m_goldCosts[cost.classification][cost.upgradeTier] = cost.price;
    emit baseDataChanged();
}

void TExaltationStorage::setCurrentDustLimit(uint8_t dustLimit)
{
    if (dustLimit == m_currentDustLimit)
        return;
    m_currentDustLimit = dustLimit;
    emit currentDustLimitChanged();
}

uint64_t TExaltationStorage::fusionGoldPrice(uint8_t classification, uint8_t upgradeTier) const
{
    // Looks up with find, since a subscript would insert an empty tier map for an unknown
    // classification.
    const auto tiers = m_goldCosts.find(classification);
    if (tiers == m_goldCosts.end())
        return 0;
    const auto price = tiers->second.find(upgradeTier);
    return price == tiers->second.end() ? 0 : price->second;
}

// Example: if the fusion at tier 2 costs 500, a transfer from tier 3 costs 500 too.
uint64_t TExaltationStorage::transferGoldPrice(uint8_t classification, uint8_t upgradeTier) const
{
    return fusionGoldPrice(classification, static_cast<uint8_t>(upgradeTier - 1));
}

std::vector<uint8_t> TExaltationStorage::upgradeClassifications() const
{
    std::vector<uint8_t> classifications;
    for (const auto& [classification, tiers] : m_goldCosts)
        classifications.push_back(classification);
    return classifications;
}

std::vector<uint8_t> TExaltationStorage::upgradeTiersOfClassification(uint8_t classification) const
{
    const auto found = m_goldCosts.find(classification);
    if (found == m_goldCosts.end())
        return {};
    std::vector<uint8_t> tiers;
    for (const auto& [tier, price] : found->second)
        tiers.push_back(tier);
    // The map iterates in ascending order, so the last tier is the highest: priced tiers 0, 1 and
    // 2 give 0, 1, 2, 3.
    tiers.push_back(static_cast<uint8_t>(tiers.back() + 1));
    return tiers;
}

std::vector<uint8_t> TExaltationStorage::allUpgradeTiers() const
{
    // The set drops tiers that classifications share and sorts the rest: 0, 1 and 0, 1, 2 become
    // 0, 1, 2.
    std::set<uint8_t> tiers;
    for (const auto& [classification, prices] : m_goldCosts) {
        const std::vector<uint8_t> ofClassification = upgradeTiersOfClassification(classification);
        tiers.insert(ofClassification.begin(), ofClassification.end());
    }
    return { tiers.begin(), tiers.end() };
}

void TExaltationStorage::setFusionGroups(const std::vector<TExaltationFusionGroup>& groups)
{
    if (groups == m_fusionGroups)
        return;
    m_fusionGroups = groups;
    emit fusionGroupsChanged();
}

void TExaltationStorage::setTransferGroups(const std::vector<TExaltationTransferGroup>& groups)
{
    if (groups == m_transferGroups)
        return;
    m_transferGroups = groups;
    emit transferGroupsChanged();
}

void TExaltationStorage::setHistory(uint16_t page, uint16_t pageCount, const std::vector<THistoryEntry>& entries)
{
    if (page == m_historyPage && pageCount == m_historyPageCount && entries == m_historyEntries)
        return;
    m_historyPage = page;
    m_historyPageCount = pageCount;
    m_historyEntries = entries;
    emit historyChanged();
}

void TExaltationStorage::reset()
{
    // Goes through the setters, so listeners hear of it unless the groups were already empty.
    // Prices, dust limit and balances stay.
    setFusionGroups({});
    setTransferGroups({});
    // Quietly: the history page asks for page 0 again whenever it is shown.
    m_historyPage = 0;
    m_historyPageCount = 1;
    m_historyEntries.clear();
}

// The three balances share one signal, so a listener has to read all of them again. Field and
// value must have the same type, or T cannot be deduced.
template <class T> void TExaltationStorage::setBalance(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    emit exaltedCurrencyBalanceChanged();
}

void TExaltationStorage::setDustBalance(uint8_t balance)
{
    setBalance(m_dustBalance, balance);
}

void TExaltationStorage::setSliverBalance(uint16_t balance)
{
    setBalance(m_sliverBalance, balance);
}

void TExaltationStorage::setCoreBalance(uint16_t balance)
{
    setBalance(m_coreBalance, balance);
}

} // namespace quarn::exaltation
