#pragma once
// The session's model of the exaltation forge: the server's numbers and gold prices, the dust limit, the
// objects the player may fuse or transfer, the forge currencies and one page of the forge history.

#include "exaltation/ExaltationRecords.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace quarn::exaltation {

class TExaltationStorage : public QObject {
    Q_OBJECT

public:
    struct THistoryEntry {
        uint32_t timestamp = 0;
        QString actionText;
        QString detailsText;
        bool highlighted = false;

        bool operator==(const THistoryEntry& other) const
        {
            return timestamp == other.timestamp && actionText == other.actionText && detailsText == other.detailsText
                && highlighted == other.highlighted;
        }
    };

    using QObject::QObject;

    // Prices the base data leaves out keep what an earlier base data set; always announced.
    virtual void setBaseData(const TExaltationBaseData& baseData);
    virtual uint8_t dustPerSliver() const { return m_dustPerSliver; }
    virtual uint8_t sliversPerConversion() const { return m_sliversPerConversion; }
    virtual uint8_t sliversPerCore() const { return m_sliversPerCore; }
    virtual uint8_t dustLimitCostOffset() const { return m_dustLimitCostOffset; }
    virtual void setCurrentDustLimit(uint8_t dustLimit);
    virtual uint8_t currentDustLimit() const { return m_currentDustLimit; }
    virtual uint8_t maxDustLimit() const { return m_maxDustLimit; }
    virtual uint8_t fusionDustCost() const { return m_fusionDustCost; }
    virtual uint8_t transferDustCost() const { return m_transferDustCost; }
    virtual uint8_t fusionSuccessChance() const { return m_fusionSuccessChance; }
    virtual uint8_t fusionSuccessChanceBonus() const { return m_fusionSuccessChanceBonus; }
    // Without the paid improvement a failed fusion always loses the tier.
    virtual uint8_t baseTierLoss() const { return 100; }
    virtual uint8_t improvedTierLoss() const { return m_improvedTierLoss; }
    // 0 for a pair the server never priced; the pages show 0 as unknown.
    virtual uint64_t fusionGoldPrice(uint8_t classification, uint8_t upgradeTier) const;
    // A transfer from tier t costs the fusion at tier t - 1 (8-bit: tier 0 asks for 255, which is never priced).
    virtual uint64_t transferGoldPrice(uint8_t classification, uint8_t upgradeTier) const;
    virtual std::vector<uint8_t> upgradeClassifications() const;
    // The priced tiers and one beyond the highest: the tier a fusion at the highest priced tier reaches.
    virtual std::vector<uint8_t> upgradeTiersOfClassification(uint8_t classification) const;
    virtual std::vector<uint8_t> allUpgradeTiers() const;
    virtual void setFusionGroups(const std::vector<TExaltationFusionGroup>& groups);
    virtual const std::vector<TExaltationFusionGroup>& fusionGroups() const { return m_fusionGroups; }
    virtual void setTransferGroups(const std::vector<TExaltationTransferGroup>& groups);
    virtual const std::vector<TExaltationTransferGroup>& transferGroups() const { return m_transferGroups; }
    virtual void setHistory(uint16_t page, uint16_t pageCount, const std::vector<THistoryEntry>& entries);
    virtual uint16_t historyPage() const { return m_historyPage; }
    virtual uint16_t historyPageCount() const { return m_historyPageCount; }
    virtual const std::vector<THistoryEntry>& historyEntries() const { return m_historyEntries; }
    // Forgets groups and history when the dialog closes, so a reopened dialog shows nothing stale.
    virtual void reset();
    virtual void setDustBalance(uint8_t balance);
    virtual uint8_t dustBalance() const { return m_dustBalance; }
    virtual void setSliverBalance(uint16_t balance);
    virtual uint16_t sliverBalance() const { return m_sliverBalance; }
    virtual void setCoreBalance(uint16_t balance);
    virtual uint16_t coreBalance() const { return m_coreBalance; }

signals:
    void baseDataChanged();
    void currentDustLimitChanged();
    void fusionGroupsChanged();
    void transferGroupsChanged();
    void exaltedCurrencyBalanceChanged();
    void historyChanged();

private:
    template <class T> void setBalance(T& field, T value);

    uint8_t m_dustPerSliver = 20;
    uint8_t m_sliversPerConversion = 3;
    uint8_t m_sliversPerCore = 50;
    uint8_t m_dustLimitCostOffset = 75;
    uint8_t m_currentDustLimit = 100;
    uint8_t m_maxDustLimit = 225;
    uint8_t m_fusionDustCost = 100;
    uint8_t m_transferDustCost = 100;
    uint8_t m_fusionSuccessChance = 50;
    uint8_t m_fusionSuccessChanceBonus = 15;
    uint8_t m_improvedTierLoss = 50;
    std::map<uint8_t, std::map<uint8_t, uint64_t>> m_goldCosts;
    std::vector<TExaltationFusionGroup> m_fusionGroups;
    std::vector<TExaltationTransferGroup> m_transferGroups;
    uint16_t m_historyPage = 0;
    uint16_t m_historyPageCount = 1;
    std::vector<THistoryEntry> m_historyEntries;
    uint8_t m_dustBalance = 0;
    uint16_t m_sliverBalance = 0;
    uint16_t m_coreBalance = 0;
};

} // namespace quarn::exaltation
