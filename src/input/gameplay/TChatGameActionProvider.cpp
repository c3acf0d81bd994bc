/*
 * Assembles lists of action objects for chat tabs and chat lines without carrying any of them out.
 * Both builders start with the context menu action and append what the state of the channel or
 * entry permits, so the order of the pushes is the order of the result. Channel state is looked up
 * in the shared storage on each call, and the typo report depends on a flag that starts out false.
 */
#include "input/gameplay/TChatGameActionProvider.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/session/TChatChannelStorage.h"
#include "config/TClientOptions.h"
#include "input/TGameActionContextMenu.h"
#include "input/TGameActionCopyChatEntryToClipboard.h"
#include "input/TGameActionCopyCreatureNameToClipboard.h"
#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TGameActionGetGuildMessage.h"
#include "input/TGameActionRecentlyTraded.h"
#include "input/TGameActionReportStatement.h"
#include "input/TGameActionReportTypo.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionThankYou.h"
#include "input/TGameActionVisibleChatChannel.h"
#include "input/gameplay/TGenericChatGameActionProvider.h"

#include <QTextDocument>

#include <algorithm>

namespace quarn::chat {

namespace {

using input::TGameActionChatChannel;
using input::TGameActionVisibleChatChannel;

// Codes carried by the actions below. The show/hide and mute/unmute pairs are alternatives: a list
// holds at most one code of a pair, picked from the current state.
constexpr int32_t closeType = 45;
constexpr int32_t clearType = 47;
constexpr int32_t showServerMessagesType = 48;
constexpr int32_t hideServerMessagesType = 49;
constexpr int32_t muteType = 50;
constexpr int32_t unmuteType = 51;
constexpr int32_t showAsSecondaryType = 52;
constexpr int32_t selectAsSecondaryType = 53;
constexpr int32_t hideAsSecondaryType = 54;
constexpr int32_t saveChannelType = 56;
constexpr int32_t selectAllType = 57;
constexpr int32_t inviteType = 83;
constexpr int32_t excludeType = 84;
constexpr int32_t showJoinLeaveType = 168;
constexpr int32_t hideJoinLeaveType = 169;

// Both ends belong to the range: 10000 and 19999 pass, while 20000 fails here but still passes the
// wider check below.
bool isGuildChannelID(uint16_t channelID)
{
    return channelID >= 10000 && channelID <= 19999;
}

// Guild channels and the party channels right above them.
bool isGuildOrPartyChannelID(uint16_t channelID)
{
    return channelID >= 10000 && channelID <= 29999;
}

// Lets Qt parse the HTML and returns the resulting text, so tags vanish and entities become the
// characters they stand for.
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

TChatGameActionProvider::TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> chatChannelStorage,
    std::shared_ptr<input::TGenericChatGameActionProvider> genericChatProvider,
    std::shared_ptr<config::TClientOptions> clientOptions)
    : m_chatChannelStorage(std::move(chatChannelStorage))
    , m_genericChatProvider(std::move(genericChatProvider))
    , m_clientOptions(std::move(clientOptions))
{
}

// The kind of the identifier decides which actions a tab can have, then the stored channel's state
// picks between opposites. For example, an unmuted Local channel that is neither secondary nor an
// own channel yields the menu, 47, 56, 52 and 50.
input::TGameActionList TChatGameActionProvider::getChannelGameActions(
    const std::shared_ptr<TChatChannelIdentifierBase>& identifier) const
{
    input::TGameActionList actions { std::make_shared<input::TGameActionContextMenu>() };
    if (!identifier) {
        TChatChannelIdentifierList channels = m_chatChannelStorage->getAllChatChannelIdentifiers();
        // A stable sort keeps channels of the same name in the order the storage gave them.
        std::stable_sort(channels.begin(), channels.end(),
            [](const auto& a, const auto& b) { return a->getChannelName() < b->getChannelName(); });
        for (const auto& channel : channels)
            actions.push_back(std::make_shared<TGameActionChatChannel>(selectAsSecondaryType, channel));
        return actions;
    }
    const EChatChannelIdentifierKind kind = identifier->getKind();
    // Local and ServerLog tabs get neither a close action nor the switch for server messages.
    const bool fixed = kind == EChatChannelIdentifierKind::Local || kind == EChatChannelIdentifierKind::ServerLog;
    actions.push_back(std::make_shared<TGameActionChatChannel>(clearType, identifier));
    // Remembers the place of the save action, index 2 after the menu and clear actions. Whether
    // the channel is secondary is known only after the lookup, and the entry is then replaced
    // there without changing the order.
    const auto saveIndex = actions.size();
    actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(saveChannelType, false));
    if (!fixed)
        actions.push_back(std::make_shared<TGameActionChatChannel>(closeType, identifier));
    const auto channel = m_chatChannelStorage->findChatChannel(identifier);
    // An identifier the storage does not know keeps the actions added so far; the rest need the
    // channel's state.
    if (!channel)
        return actions;
    const bool secondary = channel->isSecondaryChannel();
    if (!fixed)
        actions.push_back(std::make_shared<TGameActionChatChannel>(
            channel->isSubscribedToServerLog() ? hideServerMessagesType : showServerMessagesType, identifier));
    // Borrowed from the identifier, and null for the other kinds, so the ID range checks below
    // apply only to channels with a numeric ID.
    const auto* serverChannel = kind == EChatChannelIdentifierKind::ChannelID
        ? dynamic_cast<const TChannelIDChatChannelIdentifier*>(identifier.get())
        : nullptr;
    // An own channel with ID 10005 gets invite, exclude and the guild message action; one with ID
    // 20005 gets the first two. Both reach the join/leave switch below.
    if (channel->isOwnChannel()) {
        actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(inviteType, secondary));
        actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(excludeType, secondary));
        if (serverChannel && isGuildChannelID(serverChannel->getChannelID()))
            actions.push_back(std::make_shared<input::TGameActionGetGuildMessage>());
    }
    if (serverChannel && isGuildOrPartyChannelID(serverChannel->getChannelID())) {
        const bool shown = m_clientOptions->getBoolOption(config::EClientOption::ConsoleShowJoinLeaveMessages);
        actions.push_back(std::make_shared<input::TGameActionSimple>(shown ? hideJoinLeaveType : showJoinLeaveType));
    }
    if (secondary) {
        actions.push_back(std::make_shared<TGameActionChatChannel>(hideAsSecondaryType, identifier));
        actions[saveIndex] = std::make_shared<TGameActionVisibleChatChannel>(saveChannelType, true);
    } else {
        actions.push_back(std::make_shared<TGameActionChatChannel>(showAsSecondaryType, identifier));
    }
    // The server log gets neither mute code, whereas Local does.
    if (kind != EChatChannelIdentifierKind::ServerLog)
        actions.push_back(
            std::make_shared<TGameActionChatChannel>(channel->isMuted() ? unmuteType : muteType, identifier));
    return actions;
}

// Narrows step by step: every entry can be copied, entries with a speaker add the name, and only
// SpeakerWithLevel passes the early return to the player actions.
input::TGameActionList TChatGameActionProvider::getChatEntryGameActions(const QString& entryHtml,
    const TChatEntry& entry, const QString& selectedText, const QString& ownCharacterName, bool isHelpChannel,
    bool isSecondaryView) const
{
    input::TGameActionList actions { std::make_shared<input::TGameActionContextMenu>(),
        std::make_shared<TGameActionVisibleChatChannel>(selectAllType, isSecondaryView),
        std::make_shared<input::TGameActionCopyChatEntryToClipboard>(plainText(entryHtml)) };
    const bool hasSpeaker = entry.type == EChatEntryType::Speaker || entry.type == EChatEntryType::SpeakerWithLevel;
    if (hasSpeaker)
        actions.push_back(std::make_shared<input::TGameActionCopyCreatureNameToClipboard>(entry.speakerName));
    if (!selectedText.isEmpty())
        actions.push_back(std::make_shared<input::TGameActionCopyTextToClipboard>(selectedText));
    // SpeakerWithLevel is left out, so an entry gets the typo report or the statement report
    // further down, never both.
    if (m_reportTypoAllowed && (entry.type == EChatEntryType::Plain || entry.type == EChatEntryType::Speaker))
        actions.push_back(std::make_shared<input::TGameActionReportTypo>(entry.speakerName, entry.text));
    if (entry.type != EChatEntryType::SpeakerWithLevel)
        return actions;
    // The player's own lines skip the actions aimed at somebody else; the recently traded action
    // sits outside this check and is added for them too.
    if (entry.speakerName != ownCharacterName) {
        if (m_genericChatProvider)
            m_genericChatProvider->addPlayerNameActions(actions, entry.speakerName);
        actions.push_back(
            std::make_shared<input::TGameActionReportStatement>(entry.speakerName, entry.statementID, entry.text));
        if (isHelpChannel)
            actions.push_back(std::make_shared<input::TGameActionThankYou>(entry.statementID));
    }
    if (entry.traded)
        actions.push_back(std::make_shared<input::TGameActionRecentlyTraded>(entry.speakerName));
    return actions;
}

} // namespace quarn::chat
