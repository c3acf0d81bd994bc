#pragma once
// The live session with its movement objects in reach of the tests: the intent handler (to hand it the explored
// map's costs, which the client's minimap would give) and the timer of delayed steps.

#include "gamesession/TGameserverGameSession.h"

namespace quarn::game::tests {

class TTestGameserverGameSession : public TGameserverGameSession {
public:
    using TGameserverGameSession::TGameserverGameSession;

    std::shared_ptr<input::TPlayerMovementIntentHandler> movementIntentHandler() const
    {
        return m_pPlayerMovementIntentHandler;
    }
    const QTimer& movementTimer() const { return m_movementTimer; }
};

} // namespace quarn::game::tests
