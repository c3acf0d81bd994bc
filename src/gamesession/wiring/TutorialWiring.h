#pragma once
// Wiring of the tutorial hints: the server's hints reach the tutorial handler in every session.

namespace quarn::protocol {
class TProtocolMessageQueue;
}
namespace quarn::tutorial {
class TTutorialProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireTutorial(protocol::TProtocolMessageQueue* queue, tutorial::TTutorialProtocolMessageHandler* tutorial);

} // namespace quarn::game::wiring
