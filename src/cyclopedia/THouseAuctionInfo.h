#pragma once
// The auction of a house that is up for auction, as the server last reported it.

#include "cyclopedia/THouseActionErrorCode.h"

#include <QString>

#include <cstdint>

namespace quarn::cyclopedia {

struct THouseAuctionInfo {
    // Empty when nobody has bid.
    QString highestBidderName;
    // The character has a bid limit on this house.
    bool ownLimitSet = false;
    THouseActionErrorCode bidErrorCode = 0;
    // Seconds since the epoch.
    uint32_t auctionEnd = 0;
    // Seconds from the time the auction was stored to its end; negative once it has ended.
    int64_t timeUntilAuctionEnd = 0;
    int64_t highestBid = 0;
    int64_t ownBidLimit = 0;

    bool operator==(const THouseAuctionInfo& Other) const;
    bool operator!=(const THouseAuctionInfo& Other) const { return !(*this == Other); }
};

// Empty texts, zeros and false: what a house without this record shows.
extern const THouseAuctionInfo emptyHouseAuctionInfo;

} // namespace quarn::cyclopedia
