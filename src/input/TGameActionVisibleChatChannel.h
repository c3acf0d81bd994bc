#pragma once
// Asks for something to be done with a channel view of the chat window (save, select all,
// invite, exclude); the flag says whether it is the secondary view or the main one.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionVisibleChatChannel : public IGameAction {
public:
    TGameActionVisibleChatChannel(int32_t type, bool secondaryView)
        : m_type(type)
        , m_secondaryView(secondaryView)
    {
    }
    int32_t getType() const override { return m_type; }
    bool isSecondaryView() const { return m_secondaryView; }

private:
    int32_t m_type;
    bool m_secondaryView;
};

} // namespace quarn::input
