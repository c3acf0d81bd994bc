#pragma once
// Wiring of the link watch of a session on a game server: pings and their answers, and the session's signals when
// the server stops answering and answers again.

namespace quarn::network {
class TNetworkQualityProtocolMessageHandler;
}
namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game {
class IGameSession;
}

namespace quarn::game::wiring {

void wireNetworkQuality(protocol::TProtocolMessageQueue* queue, network::TNetworkQualityProtocolMessageHandler* quality,
    IGameSession* session);

} // namespace quarn::game::wiring
