#pragma once
// Wiring of the cyclopedia: the server's tracking, analyser, market-statistics and death messages reach the
// cyclopedia handler; only a session on a game server sends its requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::cyclopedia {
class TCyclopediaProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireCyclopedia(protocol::TProtocolMessageQueue* queue, cyclopedia::TCyclopediaProtocolMessageHandler* cyclopedia);
void wireLiveCyclopedia(
    protocol::TProtocolMessageQueue* queue, cyclopedia::TCyclopediaProtocolMessageHandler* cyclopedia);

} // namespace quarn::game::wiring
