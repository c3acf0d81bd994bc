/*
 * Reports the session kind from the class constant, which is 1.
 */
#include "gamesession/TSessiondumpGameSessionMetaInfo.h"

namespace quarn::game {

int32_t TSessiondumpGameSessionMetaInfo::getSessionKind() const
{
    return Kind;
}

} // namespace quarn::game
