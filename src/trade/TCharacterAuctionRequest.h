#pragma once
// What the character trade dialog asks the server to check or to confirm: the minimum bid, the auction's end, and
// the objects, store objects and textual highlights the auction is to feature.

#include <cstdint>
#include <vector>

namespace quarn::trade {

struct TCharacterAuctionRequest {
    struct TItem {
        uint16_t typeId = 0;
        uint8_t tier = 0;
    };

    int32_t minimumBid = 0;
    // Seconds since the epoch.
    int32_t auctionEndTimestamp = 0;
    std::vector<TItem> selectedItems;
    std::vector<TItem> selectedStoreItems;
    std::vector<uint16_t> selectedHighlightIds;
};

} // namespace quarn::trade
