/*
 * Defines the empty rental record and the comparison behind both operators; a field added to the
 * struct must join both tie lists.
 */
#include "cyclopedia/THouseRentalInfo.h"

#include <tuple>

namespace quarn::cyclopedia {

const THouseRentalInfo emptyHouseRentalInfo {};

bool THouseRentalInfo::operator==(const THouseRentalInfo& Other) const
{
    return std::tie(renterName, paidUntil, isOwnHouse, moveOutErrorCode, transferErrorCode)
        == std::tie(
            Other.renterName, Other.paidUntil, Other.isOwnHouse, Other.moveOutErrorCode, Other.transferErrorCode);
}

} // namespace quarn::cyclopedia
