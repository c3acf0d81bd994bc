/*
 * Defines the empty transfer record and the equality that operator!= negates.
 */
#include "cyclopedia/THouseTransferInfo.h"

#include <tuple>

namespace quarn::cyclopedia {

const THouseTransferInfo emptyHouseTransferInfo {};

bool THouseTransferInfo::operator==(const THouseTransferInfo& Other) const
{
    // Both lists must name the fields in the same order, as tuples compare by position; std::tie
    // holds references, so no string is copied.
    return std::tie(transferDate, newOwnerName, hasNewOwnerAccepted, transferPrice, isHouseOfferedToMe,
               acceptTransferErrorCode, rejectTransferErrorCode, cancelTransferErrorCode)
        == std::tie(Other.transferDate, Other.newOwnerName, Other.hasNewOwnerAccepted, Other.transferPrice,
            Other.isHouseOfferedToMe, Other.acceptTransferErrorCode, Other.rejectTransferErrorCode,
            Other.cancelTransferErrorCode);
}

} // namespace quarn::cyclopedia
