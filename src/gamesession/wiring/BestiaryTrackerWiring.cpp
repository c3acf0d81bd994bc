/*
 * Joins the message queue and the tracker handler with one route in each direction. Neither
 * function calls the other, so a session that needs both directions has to call both.
 */
#include "gamesession/wiring/BestiaryTrackerWiring.h"

#include "cyclopedia/TBestiaryTrackerProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireBestiaryTracker(
    protocol::TProtocolMessageQueue* queue, cyclopedia::TBestiaryTrackerProtocolMessageHandler* tracker)
{
    using Q = protocol::TProtocolMessageQueue;
    using T = cyclopedia::TBestiaryTrackerProtocolMessageHandler;
    connectRoutes(queue, tracker, route(&Q::receivedBestiaryTrackerMessage, &T::handleBestiaryTrackerMessage));
}

void wireLiveBestiaryTracker(
    protocol::TProtocolMessageQueue* queue, cyclopedia::TBestiaryTrackerProtocolMessageHandler* tracker)
{
    using Q = protocol::TProtocolMessageQueue;
    using T = cyclopedia::TBestiaryTrackerProtocolMessageHandler;
    // The handler is the source here and the queue the target, the reverse of the order in
    // wireBestiaryTracker.
    connectRoutes(tracker, queue, route(&T::sendTrackBestiaryRace, &Q::sendTrackBestiaryRace));
}

} // namespace quarn::game::wiring
