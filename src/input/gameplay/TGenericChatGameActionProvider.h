#pragma once
// Adds the actions that concern a player known only by name (message, report, add to the VIP
// list) to a candidate list; the object provider uses it for other players' creatures and the
// chat panels for names in chat.

#include "input/ContextMenuTemplates.h"

#include <QString>

namespace quarn::input {

class TGenericChatGameActionProvider {
public:
    virtual ~TGenericChatGameActionProvider() = default;

    // Message (44), report the name (149) and add as VIP (123), in this order. The invitation
    // to the own private channel, ignore and unignore wait for the chat channel storage and
    // the ignore list, the VIP test for the VIP storage.
    virtual void addPlayerNameActions(TGameActionList& actions, const QString& name) const;
};

} // namespace quarn::input
