#pragma once
// Wiring of the news: the server's news notices and the login reach the news handler, and the
// player's read reports go out to the server.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::news {
class TNewsProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireNews(protocol::TProtocolMessageQueue* queue, news::TNewsProtocolMessageHandler* news);

} // namespace quarn::game::wiring
