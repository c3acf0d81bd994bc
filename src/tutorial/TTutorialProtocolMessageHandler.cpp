/*
 * Checks the hint number of a server message and publishes it, shifted to count from zero, as a
 * game action.
 */
#include "tutorial/TTutorialProtocolMessageHandler.h"

#include "input/TGameActionShowTutorialHint.h"

namespace quarn::tutorial {

namespace {
constexpr uint32_t firstTutorialHintType = 1;
constexpr uint32_t lastTutorialHintType = 6;
} // namespace

void TTutorialProtocolMessageHandler::handleTutorialHintMessage(
    protobuf::protocol::GameserverMessageTutorialHint TutorialHintMessage)
{
    const uint32_t hintType = TutorialHintMessage.hint_id();
    // Must come before the subtraction below, where an unsigned 0 minus 1 would wrap to
    // 4294967295.
    if (hintType < firstTutorialHintType || hintType > lastTutorialHintType)
        return;
    emit publishGameAction(
        std::make_shared<input::TGameActionShowTutorialHint>(static_cast<int32_t>(hintType - firstTutorialHintType)));
}

} // namespace quarn::tutorial
