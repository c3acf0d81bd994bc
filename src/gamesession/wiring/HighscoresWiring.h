#pragma once
// Wiring of the highscores: the server's lists reach the highscores handler and its requests go out, in every
// session.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::highscores {
class THighscoresProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireHighscores(protocol::TProtocolMessageQueue* queue, highscores::THighscoresProtocolMessageHandler* highscores);

} // namespace quarn::game::wiring
