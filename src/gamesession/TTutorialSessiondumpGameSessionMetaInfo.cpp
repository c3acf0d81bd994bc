/*
 * Reports the class constant Kind, which is 2, as the session kind.
 */
#include "gamesession/TTutorialSessiondumpGameSessionMetaInfo.h"

namespace quarn::game {

int32_t TTutorialSessiondumpGameSessionMetaInfo::getSessionKind() const
{
    return Kind;
}

} // namespace quarn::game
