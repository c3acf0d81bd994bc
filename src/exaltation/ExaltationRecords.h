#pragma once
// The forge's plain records: the objects it offers, the groups it may fuse or transfer and the
// prices and numbers it works with.

#include <cstdint>
#include <vector>

namespace quarn::exaltation {

// One object kind the forge offers, with how many such objects the player has.
struct TUpgradeableObjectEntry {
    uint16_t typeId = 0;
    uint8_t upgradeTier = 0;
    uint32_t count = 0;

    bool operator==(const TUpgradeableObjectEntry& other) const
    {
        return typeId == other.typeId && upgradeTier == other.upgradeTier && count == other.count;
    }
    bool operator!=(const TUpgradeableObjectEntry& other) const { return !(*this == other); }
};

// Objects the server allows to be fused with each other.
using TExaltationFusionGroup = std::vector<TUpgradeableObjectEntry>;

// Objects whose tier may be transferred, and the object types that may receive it (always tier 0).
struct TExaltationTransferGroup {
    std::vector<TUpgradeableObjectEntry> sources;
    std::vector<TUpgradeableObjectEntry> targets;

    bool operator==(const TExaltationTransferGroup& other) const
    {
        return sources == other.sources && targets == other.targets;
    }
    bool operator!=(const TExaltationTransferGroup& other) const { return !(*this == other); }
};

// The gold a fusion of objects of this classification at this tier costs.
struct TExaltationGoldCost {
    uint64_t price = 0;
    uint8_t upgradeTier = 0;
    uint8_t classification = 0;
};

struct TExaltationBaseData {
    uint8_t dustPerSliver = 0;
    uint8_t sliversPerConversion = 0;
    uint8_t sliversPerCore = 0;
    uint8_t dustLimitCostOffset = 0;
    uint8_t maxDustLimit = 0;
    uint8_t fusionDustCost = 0;
    uint8_t transferDustCost = 0;
    uint8_t fusionSuccessChance = 0;
    uint8_t fusionSuccessChanceBonus = 0;
    uint8_t improvedTierLoss = 0;
    std::vector<TExaltationGoldCost> goldCosts;
};

} // namespace quarn::exaltation
