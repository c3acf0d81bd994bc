#pragma once
// A hint that opens the chat channel the tutorial wants visible: the server log or the local chat.

#include "tutorial/TSessiondumpHintPublishGameAction.h"

namespace quarn::tutorial {

class TSessiondumpHintSwitchChannel : public TSessiondumpHintPublishGameAction {
public:
    // The channel id the hint documents use for the server log; every other id means the local chat.
    static constexpr int32_t serverLogChannelId = 131070;

    explicit TSessiondumpHintSwitchChannel(int32_t ChannelId);

    // Reads "channelid" (an integer, required).
    static std::shared_ptr<TSessiondumpHintBase> createFromJsonObject(const QJsonObject& HintObject);
};

} // namespace quarn::tutorial
