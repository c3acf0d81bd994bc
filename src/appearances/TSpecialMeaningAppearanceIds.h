#pragma once
// The object types with a fixed role in the client (coins, letter, supply stash, reward
// chest), as the appearances asset names them; 0 while the asset names none.

#include <cstdint>

namespace quarn::appearances {

struct TSpecialMeaningAppearanceIds {
    uint16_t goldCoinId = 0;
    uint16_t platinumCoinId = 0;
    uint16_t crystalCoinId = 0;
    uint16_t quarnCoinId = 0;
    uint16_t stampedLetterId = 0;
    uint16_t supplyStashId = 0;
    uint16_t standardRewardChestId = 0;
};

// Process-wide: written by every load of the appearances asset, read by any subsystem.
extern TSpecialMeaningAppearanceIds specialMeaningAppearanceIds;

} // namespace quarn::appearances
