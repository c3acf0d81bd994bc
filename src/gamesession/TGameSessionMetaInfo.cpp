/*
 * Gives the session parameters a default movement intent configuration, so that this pointer
 * starts out non-null.
 */
#include "gamesession/TGameSessionMetaInfo.h"

namespace quarn::game {

TGameSessionMetaInfo::TGameSessionMetaInfo()
    : playerMovementIntentHandlerConfiguration(std::make_shared<TPlayerMovementIntentHandlerConfiguration>())
{
}

TGameSessionMetaInfo::~TGameSessionMetaInfo() = default;

} // namespace quarn::game
