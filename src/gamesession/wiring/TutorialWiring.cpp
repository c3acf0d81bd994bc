/*
 * Makes the single connection that carries tutorial hints from the queue to their handler; nothing
 * is sent back, so there is no separate live function.
 */
#include "gamesession/wiring/TutorialWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "tutorial/TTutorialProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireTutorial(protocol::TProtocolMessageQueue* queue, tutorial::TTutorialProtocolMessageHandler* tutorial)
{
    connectRoutes(queue, tutorial,
        route(&protocol::TProtocolMessageQueue::receivedTutorialHintMessage,
            &tutorial::TTutorialProtocolMessageHandler::handleTutorialHintMessage));
}

} // namespace quarn::game::wiring
