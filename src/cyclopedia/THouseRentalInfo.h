#pragma once
// Who rents a house and until when, with the reasons the renter may not move out or transfer it.

#include "cyclopedia/THouseActionErrorCode.h"

#include <QString>

#include <cstdint>

namespace quarn::cyclopedia {

struct THouseRentalInfo {
    QString renterName;
    // Seconds since the epoch.
    uint32_t paidUntil = 0;
    // The character rents the house; the two reasons are only sent for own houses.
    bool isOwnHouse = false;
    THouseActionErrorCode moveOutErrorCode = 0;
    THouseActionErrorCode transferErrorCode = 0;

    bool operator==(const THouseRentalInfo& Other) const;
    bool operator!=(const THouseRentalInfo& Other) const { return !(*this == Other); }
};

// Empty texts, zeros and false: what a house without this record shows.
extern const THouseRentalInfo emptyHouseRentalInfo;

} // namespace quarn::cyclopedia
