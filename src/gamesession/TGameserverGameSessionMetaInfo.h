#pragma once
// The start parameters of a live session on a game server.

#include "gamesession/TGameSessionMetaInfo.h"

namespace quarn::game {

class TGameserverGameSessionMetaInfo : public TGameSessionMetaInfo {
public:
    static constexpr int32_t Kind = 0;

    int32_t getSessionKind() const override;
};

} // namespace quarn::game
