#pragma once
// A chat text to be sent (type 200, a game-master broadcast) and the base of the actions that
// send a text to a channel, a player or an NPC. Making one plays the "message sent" interface
// sound, so it sits beside the sound helper service although it is a game action.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionSendChatMessage : public TGameActionSimple {
public:
    explicit TGameActionSendChatMessage(const QString& text);
    const QString& getText() const { return m_text; }

protected:
    TGameActionSendChatMessage(int32_t type, const QString& text);

private:
    QString m_text;
};

} // namespace quarn::input
