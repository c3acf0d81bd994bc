/*
 * Makes a single connection, from the queue's screenshot event signal to the handler's slot;
 * nothing goes back to the queue, so there is no separate live function.
 */
#include "gamesession/wiring/ScreenshotWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "screenshot/TScreenshotProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireScreenshots(protocol::TProtocolMessageQueue* queue, screenshot::TScreenshotProtocolMessageHandler* screenshots)
{
    connectRoutes(queue, screenshots,
        route(&protocol::TProtocolMessageQueue::receivedScreenshotEventMessage,
            &screenshot::TScreenshotProtocolMessageHandler::handleScreenshotEventMessage));
}

} // namespace quarn::game::wiring
