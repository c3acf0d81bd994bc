#pragma once
// Wiring of the automatic screenshots: the server's screenshot events reach the screenshot handler in every session.

namespace quarn::protocol {
class TProtocolMessageQueue;
}
namespace quarn::screenshot {
class TScreenshotProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireScreenshots(
    protocol::TProtocolMessageQueue* queue, screenshot::TScreenshotProtocolMessageHandler* screenshots);

} // namespace quarn::game::wiring
