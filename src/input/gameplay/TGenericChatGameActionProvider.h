#pragma once
// Adds the actions that concern a player known only by name (message, invitation to the own
// channel, report, ignore, add to the VIP list) to a candidate list; the object provider uses it
// for other players' creatures and the chat panels for names in chat.

#include "input/ContextMenuTemplates.h"

#include <QString>

#include <memory>

namespace quarn::chat {
class TChatChannelStorage;
class TWhiteBlacklist;
} // namespace quarn::chat
namespace quarn::creatures {
class TVipStorage;
}

namespace quarn::input {

class TGenericChatGameActionProvider {
public:
    // Without a chat storage no invitation is offered; without a VIP storage every name may be added.
    explicit TGenericChatGameActionProvider(std::shared_ptr<chat::TChatChannelStorage> chatStorage = {},
        std::shared_ptr<creatures::TVipStorage> vipStorage = {});
    virtual ~TGenericChatGameActionProvider() = default;

    // Ignore and unignore are offered only while a list is set; an empty pointer releases it.
    virtual void setIgnoreList(std::shared_ptr<chat::TWhiteBlacklist> ignoreList);
    // Message (44), invite to the own private channel (61), report the name (149), ignore or
    // unignore (161, 162) and add as VIP (123), in this order, each where it applies.
    virtual void addPlayerNameActions(TGameActionList& actions, const QString& name) const;

private:
    std::shared_ptr<chat::TChatChannelStorage> m_chatStorage;
    std::shared_ptr<creatures::TVipStorage> m_vipStorage;
    std::shared_ptr<chat::TWhiteBlacklist> m_ignoreList;
};

} // namespace quarn::input
