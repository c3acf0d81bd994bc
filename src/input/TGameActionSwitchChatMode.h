#pragma once
// Sets the chat mode: 0 off, 1 on, 2 on for one message.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionSwitchChatMode : public TGameActionSimple {
public:
    explicit TGameActionSwitchChatMode(int32_t chatMode)
        : TGameActionSimple(230)
        , m_chatMode(chatMode)
    {
    }
    int32_t getChatMode() const { return m_chatMode; }

private:
    int32_t m_chatMode;
};

} // namespace quarn::input
