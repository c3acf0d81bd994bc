#pragma once
// The chat state that survives a restart: the channels to reopen and the two chat switches.

#include <cstdint>
#include <vector>

namespace quarn::config {

struct TChatOptions {
    std::vector<uint16_t> openChannels;
    bool chatModeOn = true;
    bool lootChannelOpen = false;

    bool operator==(const TChatOptions& other) const
    {
        return openChannels == other.openChannels && chatModeOn == other.chatModeOn
            && lootChannelOpen == other.lootChannelOpen;
    }
    bool operator!=(const TChatOptions& other) const { return !(*this == other); }
};

} // namespace quarn::config
