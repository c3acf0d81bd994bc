/*
 * Carries highscore requests out and the lists in through one call, so both directions exist
 * together and a handler wired here can ask for a list and get the answer.
 */
#include "gamesession/wiring/HighscoresWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireHighscores(protocol::TProtocolMessageQueue* queue, highscores::THighscoresProtocolMessageHandler* highscores)
{
    using Q = protocol::TProtocolMessageQueue;
    using H = highscores::THighscoresProtocolMessageHandler;
    connectRoutes(queue, highscores, route(&Q::receivedHighscoresMessage, &H::handleHighscoresMessage));
    connectRoutes(highscores, queue, route(&H::sendHighscoresMessage, &Q::sendHighscoresMessage));
}

} // namespace quarn::game::wiring
