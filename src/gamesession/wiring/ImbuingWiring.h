#pragma once
// Wiring of imbuing: the imbuing dialog's server messages, the server's result texts, death and the durations
// of the worn imbuements reach the imbuing handler in every session; only a session on a game server sends the
// imbuing requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::imbuing {
class TImbuingProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireImbuing(protocol::TProtocolMessageQueue* queue, imbuing::TImbuingProtocolMessageHandler* imbuing);
void wireLiveImbuing(protocol::TProtocolMessageQueue* queue, imbuing::TImbuingProtocolMessageHandler* imbuing);

} // namespace quarn::game::wiring
