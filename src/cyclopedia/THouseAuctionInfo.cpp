/*
 * Defines the shared empty auction record and the field-by-field comparison.
 */
#include "cyclopedia/THouseAuctionInfo.h"

#include <tuple>

namespace quarn::cyclopedia {

const THouseAuctionInfo emptyHouseAuctionInfo {};

// timeUntilAuctionEnd counts too, so the same auction stored at another moment can compare
// unequal.
bool THouseAuctionInfo::operator==(const THouseAuctionInfo& Other) const
{
    return std::tie(
               highestBidderName, ownLimitSet, bidErrorCode, auctionEnd, timeUntilAuctionEnd, highestBid, ownBidLimit)
        == std::tie(Other.highestBidderName, Other.ownLimitSet, Other.bidErrorCode, Other.auctionEnd,
            Other.timeUntilAuctionEnd, Other.highestBid, Other.ownBidLimit);
}

} // namespace quarn::cyclopedia
