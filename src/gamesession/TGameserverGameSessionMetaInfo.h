#pragma once
// The start parameters of a live session on a game server.

#include "authentication/TGameserverLoginRequestData.h"
#include "gamesession/TGameSessionMetaInfo.h"

namespace quarn::game {

class TGameserverGameSessionMetaInfo : public TGameSessionMetaInfo {
public:
    static constexpr int32_t Kind = 0;

    int32_t getSessionKind() const override;

    // The credentials and the chosen character's world that the session logs in with.
    authentication::TGameserverLoginRequestData loginRequestData;
};

} // namespace quarn::game
