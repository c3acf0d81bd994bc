/*
 * Builds chat entries stamped with the injected clock's time at the call: closing notices take the
 * error colour, introductions the plain one.
 */
#include "chat/session/TClientChatEntryFactory.h"

#include "chat/MessageColors.h"
#include "shared/IClockService.h"

namespace quarn::chat {

// The clock must not be null, because every make method dereferences it without a check.
TClientChatEntryFactory::TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> clock)
    : m_clock(std::move(clock))
{
}

TChatEntry TClientChatEntryFactory::makeChannelClosedEntry() const
{
    // The translation is looked up on each call, so the text follows the translator installed at
    // that moment and not at construction.
    return makePlainChatEntry(m_clock->currentDateTime(), messageColorError, qtTrId("chat_channel_closed_message"));
}

TChatEntry TClientChatEntryFactory::makeTeamFinderChannelClosedEntry() const
{
    return makePlainChatEntry(
        m_clock->currentDateTime(), messageColorError, qtTrId("chat_team_finder_channel_closed_message"));
}

TChatEntry TClientChatEntryFactory::makeHelpChannelIntroductionEntry() const
{
    return makePlainChatEntry(m_clock->currentDateTime(), messageColorPlain, qtTrId("chat_help_channel_introduction"));
}

TChatEntry TClientChatEntryFactory::makeAdvertisingChannelIntroductionEntry() const
{
    return makePlainChatEntry(
        m_clock->currentDateTime(), messageColorPlain, qtTrId("chat_advertising_channel_introduction"));
}

} // namespace quarn::chat
