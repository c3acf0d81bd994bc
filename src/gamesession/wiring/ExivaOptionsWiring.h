#pragma once
// Wiring of the locate-spell options: the server's options and its notice of a suppressed locate reach the
// options handler in every session; only a session on a game server sends the change requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::exivaoptions {
class TExivaOptionsProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireExivaOptions(
    protocol::TProtocolMessageQueue* queue, exivaoptions::TExivaOptionsProtocolMessageHandler* exivaOptions);
void wireLiveExivaOptions(
    protocol::TProtocolMessageQueue* queue, exivaoptions::TExivaOptionsProtocolMessageHandler* exivaOptions);

} // namespace quarn::game::wiring
