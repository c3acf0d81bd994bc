#pragma once
// Builds the game actions the chat window offers on a click: on a channel tab, on the list of
// all channels and on a line of a channel. It only makes the actions; the chat window picks the
// clicked one or arranges them into a context menu.

#include "chat/TChatChannelIdentifierBase.h"
#include "chat/session/TChatEntry.h"
#include "input/ContextMenuTemplates.h"

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::input {
class TGenericChatGameActionProvider;
}

namespace quarn::chat {

class TChatChannelStorage;

class TChatGameActionProvider {
public:
    TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> chatChannelStorage,
        std::shared_ptr<input::TGenericChatGameActionProvider> genericChatProvider,
        std::shared_ptr<config::TClientOptions> clientOptions);
    virtual ~TChatGameActionProvider() = default;

    // With an identifier the actions of that channel's tab, without one a select-as-secondary
    // action per channel, sorted by name.
    virtual input::TGameActionList getChannelGameActions(
        const std::shared_ptr<TChatChannelIdentifierBase>& identifier) const;
    virtual input::TGameActionList getChatEntryGameActions(const QString& entryHtml, const TChatEntry& entry,
        const QString& selectedText, const QString& ownCharacterName, bool isHelpChannel, bool isSecondaryView) const;

    // The server says whether bug reports (and so typo reports) are allowed.
    void onCanReportBugsSettingReceived(bool allowed) { m_reportTypoAllowed = allowed; }

private:
    std::shared_ptr<TChatChannelStorage> m_chatChannelStorage;
    std::shared_ptr<input::TGenericChatGameActionProvider> m_genericChatProvider;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    bool m_reportTypoAllowed = false;
};

} // namespace quarn::chat
