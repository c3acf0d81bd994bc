#pragma once
// Wiring of the game login of a session on a game server: the login messages reach the login handler, its login
// requests leave through the queue, and its outcome becomes the session's signals.

namespace quarn::authentication {
class TLoginProtocolMessageHandler;
}
namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game {
class TGameserverGameSession;
}

namespace quarn::game::wiring {

void wireLoginToSession(authentication::TLoginProtocolMessageHandler* login, TGameserverGameSession* session);
void wireLogin(protocol::TProtocolMessageQueue* queue, authentication::TLoginProtocolMessageHandler* login);

} // namespace quarn::game::wiring
