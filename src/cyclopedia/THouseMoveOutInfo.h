#pragma once
// The pending move-out of the renter of a house.

#include "cyclopedia/THouseActionErrorCode.h"

#include <cstdint>

namespace quarn::cyclopedia {

struct THouseMoveOutInfo {
    // Seconds since the epoch.
    uint32_t moveOutDate = 0;
    THouseActionErrorCode cancelMoveOutErrorCode = 0;

    bool operator==(const THouseMoveOutInfo& Other) const;
    bool operator!=(const THouseMoveOutInfo& Other) const { return !(*this == Other); }
};

// Zeros: what a house without this record shows.
extern const THouseMoveOutInfo emptyHouseMoveOutInfo;

} // namespace quarn::cyclopedia
