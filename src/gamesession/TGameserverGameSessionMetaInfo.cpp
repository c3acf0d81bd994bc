/*
 * Reports the kind of a game server session through the virtual getSessionKind, which returns the
 * class constant 0.
 */
#include "gamesession/TGameserverGameSessionMetaInfo.h"

namespace quarn::game {

int32_t TGameserverGameSessionMetaInfo::getSessionKind() const
{
    return Kind;
}

} // namespace quarn::game
