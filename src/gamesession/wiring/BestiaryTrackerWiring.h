#pragma once
// Wiring of the bestiary tracker: the server's tracker list reaches its handler; only a session on a game server
// sends the requests to start or stop tracking a race.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::cyclopedia {
class TBestiaryTrackerProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireBestiaryTracker(
    protocol::TProtocolMessageQueue* queue, cyclopedia::TBestiaryTrackerProtocolMessageHandler* tracker);
void wireLiveBestiaryTracker(
    protocol::TProtocolMessageQueue* queue, cyclopedia::TBestiaryTrackerProtocolMessageHandler* tracker);

} // namespace quarn::game::wiring
