/*
 * Brings game news and the login success into the news handler and takes its read marks out to the
 * queue; the login success is a shared message, which several other handlers also receive.
 */
#include "gamesession/wiring/NewsWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireNews(protocol::TProtocolMessageQueue* queue, news::TNewsProtocolMessageHandler* news)
{
    using Q = protocol::TProtocolMessageQueue;
    using N = news::TNewsProtocolMessageHandler;
    connectRoutes(queue, news, route(&Q::receivedShowGameNewsMessage, &N::handleShowGameNewsMessage),
        route(&Q::receivedLoginSuccessMessage, &N::handleLoginSuccessMessage));
    connectRoutes(news, queue, route(&N::sendMarkGameNewsAsRead, &Q::sendMarkGameNewsAsRead));
}

} // namespace quarn::game::wiring
