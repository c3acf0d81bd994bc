#include "screenshot/TScreenshotProtocolMessageHandler.h"

#include "input/TGameActionTakeAutomaticScreenshot.h"
#include "screenshot/ScreenshotTypes.h"

#include <QDebug>

namespace quarn::screenshot {

void TScreenshotProtocolMessageHandler::handleScreenshotEventMessage(
    quarn::protobuf::protocol::GameserverMessageScreenshotEvent ScreenshotEvent)
{
    // A value outside the protocol's enumeration leaves the field unset when the message is read;
    // either way no picture is wanted, and the rest of the server's messages go on.
    const std::optional<int> kind
        = ScreenshotEvent.has_event() ? screenshotTypes.toSecond(ScreenshotEvent.event()) : std::nullopt;
    if (!kind) {
        qWarning().noquote() << "Screenshot event without a known event value ignored";
        return;
    }
    emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(*kind));
}

} // namespace quarn::screenshot
