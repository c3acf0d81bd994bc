#pragma once
// Which kind of chat channel an identifier names; one channel of each fixed kind exists,
// the other kinds are told apart by their channel id or name.

#include <cstdint>

namespace quarn::chat {

enum class EChatChannelIdentifierKind : int32_t {
    Local = 0,
    ServerLog = 1,
    Npc = 2,
    ChannelID = 3,
    MessageTo = 4,
    OwnPrivateChannelToOpen = 5,
    Loot = 6,
    CharacterTracking = 7,
};

} // namespace quarn::chat
