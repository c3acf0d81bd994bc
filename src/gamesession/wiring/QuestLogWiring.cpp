/*
 * Connects the queue's quest signals to the quest log handler, and in a second function the
 * requests of that handler and of the action handler back to the queue.
 */
#include "gamesession/wiring/QuestLogWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "questlog/TQuestLogGameActionHandler.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireQuestLog(protocol::TProtocolMessageQueue* queue, questlog::TQuestLogProtocolMessageHandler* questLog)
{
    using Q = protocol::TProtocolMessageQueue;
    using H = questlog::TQuestLogProtocolMessageHandler;
    connectRoutes(queue, questLog, route(&Q::receivedQuestLogMessage, &H::handleQuestLogMessage),
        route(&Q::receivedQuestLineMessage, &H::handleQuestLineMessage),
        route(&Q::receivedTrackedQuestflagsMessage, &H::handleTrackedQuestflagsMessage));
}

// Adds the outgoing half and none of the incoming rows, so a session on a game server needs
// wireQuestLog as well.
void wireLiveQuestLog(protocol::TProtocolMessageQueue* queue, questlog::TQuestLogProtocolMessageHandler* questLog,
    questlog::TQuestLogGameActionHandler* actions)
{
    using Q = protocol::TProtocolMessageQueue;
    using H = questlog::TQuestLogProtocolMessageHandler;
    connectRoutes(questLog, queue, route(&H::sendGetQuestLog, &Q::sendGetQuestLog),
        route(&H::sendGetQuestLine, &Q::sendGetQuestLine), route(&H::sendTrackQuestflags, &Q::sendTrackQuestflags));
    // Tracking changes have two senders, the protocol handler above and the action handler here;
    // both end in the same sendTrackQuestflags of the queue.
    connectRoutes(
        actions, queue, route(&questlog::TQuestLogGameActionHandler::sendTrackQuestflags, &Q::sendTrackQuestflags));
}

} // namespace quarn::game::wiring
