#pragma once
// Makes the chat lines the client writes into channels itself: the notice that a channel was
// closed and the introductions of the help and advertising channels.

#include "chat/session/TChatEntry.h"

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::chat {

class TClientChatEntryFactory {
public:
    explicit TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> clock);
    virtual ~TClientChatEntryFactory() = default;

    virtual TChatEntry makeChannelClosedEntry() const;
    virtual TChatEntry makeTeamFinderChannelClosedEntry() const;
    virtual TChatEntry makeHelpChannelIntroductionEntry() const;
    virtual TChatEntry makeAdvertisingChannelIntroductionEntry() const;

private:
    std::shared_ptr<::shared::IClockService> m_clock;
};

} // namespace quarn::chat
