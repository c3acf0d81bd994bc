#pragma once
// The character the player puts up for auction and the auction's limits, as the server describes them:
// name, vocation, outfit, world type and level, the allowed end times and minimum bid, and the conditions
// the character must fulfil to be sold.

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::trade {

struct TCharacterTradeBaseData {
    struct TSellCondition {
        QString text;
        bool fulfilled = false;

        bool operator==(const TSellCondition& other) const
        {
            return text == other.text && fulfilled == other.fulfilled;
        }
    };

    QString characterName;
    // The translated vocation name, promotion included.
    QString vocation;
    uint16_t outfitId = 0;
    // Indices into the outfit colour table.
    uint8_t head = 0;
    uint8_t torso = 0;
    uint8_t legs = 0;
    uint8_t detail = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
    // The translated name of the world's PvP type.
    QString worldType;
    int32_t level = 0;
    // Seconds since the epoch.
    int32_t minimumAuctionEnd = 0;
    int32_t maximumAuctionEnd = 0;
    int32_t minimumMinimumBid = 0;
    std::vector<TSellCondition> sellConditions;

    bool operator==(const TCharacterTradeBaseData& other) const
    {
        return characterName == other.characterName && vocation == other.vocation && outfitId == other.outfitId
            && head == other.head && torso == other.torso && legs == other.legs && detail == other.detail
            && firstAddOn == other.firstAddOn && secondAddOn == other.secondAddOn && worldType == other.worldType
            && level == other.level && minimumAuctionEnd == other.minimumAuctionEnd
            && maximumAuctionEnd == other.maximumAuctionEnd && minimumMinimumBid == other.minimumMinimumBid
            && sellConditions == other.sellConditions;
    }
    bool operator!=(const TCharacterTradeBaseData& other) const { return !(*this == other); }
};

} // namespace quarn::trade
