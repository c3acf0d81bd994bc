#pragma once
// Opens the list of chat channels.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionGetChatChannelList : public IGameAction {
public:
    TGameActionGetChatChannelList() = default;
    int32_t getType() const override { return 42; }
};

} // namespace quarn::input
