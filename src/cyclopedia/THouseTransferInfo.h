#pragma once
// The pending transfer of a rented house to a new owner.

#include "cyclopedia/THouseActionErrorCode.h"

#include <QString>

#include <cstdint>

namespace quarn::cyclopedia {

struct THouseTransferInfo {
    // Seconds since the epoch.
    uint32_t transferDate = 0;
    QString newOwnerName;
    bool hasNewOwnerAccepted = false;
    int64_t transferPrice = 0;
    // The character is the new owner.
    bool isHouseOfferedToMe = false;
    THouseActionErrorCode acceptTransferErrorCode = 0;
    THouseActionErrorCode rejectTransferErrorCode = 0;
    THouseActionErrorCode cancelTransferErrorCode = 0;

    bool operator==(const THouseTransferInfo& Other) const;
    bool operator!=(const THouseTransferInfo& Other) const { return !(*this == Other); }
};

// Empty texts, zeros and false: what a house without this record shows.
extern const THouseTransferInfo emptyHouseTransferInfo;

} // namespace quarn::cyclopedia
