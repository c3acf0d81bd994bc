/*
 * Turns a channel id into one of two fixed chat channels and gives the base class the action that
 * opens it.
 */
#include "tutorial/TSessiondumpHintSwitchChannel.h"

#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"

namespace quarn::tutorial {

namespace {
constexpr int32_t openChatChannelActionType = 43;
} // namespace

// The choice is made once, at construction. 131070 picks the server log; an id such as 0 or -1
// opens the local chat without an error.
TSessiondumpHintSwitchChannel::TSessiondumpHintSwitchChannel(int32_t ChannelId)
    : TSessiondumpHintPublishGameAction(SwitchChannel,
          std::make_shared<input::TGameActionChatChannel>(openChatChannelActionType,
              ChannelId == serverLogChannelId ? chat::makeSharedServerLogChannelIdentifier()
                                              : chat::makeSharedLocalChatChannelIdentifier()))
{
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintSwitchChannel::createFromJsonObject(
    const QJsonObject& HintObject)
{
    return std::make_shared<TSessiondumpHintSwitchChannel>(requireInteger(HintObject, QStringLiteral("channelid")));
}

} // namespace quarn::tutorial
