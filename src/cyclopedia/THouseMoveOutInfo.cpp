/*
 * Defines the empty move-out record and equality over both fields, date and error code.
 */
#include "cyclopedia/THouseMoveOutInfo.h"

#include <tuple>

namespace quarn::cyclopedia {

const THouseMoveOutInfo emptyHouseMoveOutInfo {};

bool THouseMoveOutInfo::operator==(const THouseMoveOutInfo& Other) const
{
    return std::tie(moveOutDate, cancelMoveOutErrorCode) == std::tie(Other.moveOutDate, Other.cancelMoveOutErrorCode);
}

} // namespace quarn::cyclopedia
