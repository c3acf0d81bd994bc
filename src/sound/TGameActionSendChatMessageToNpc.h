#pragma once
// A text said to the NPCs near the player (type 203), with the speaker's own name and level.

#include "sound/TGameActionSendChatMessage.h"

namespace quarn::input {

class TGameActionSendChatMessageToNpc : public TGameActionSendChatMessage {
public:
    TGameActionSendChatMessageToNpc(const QString& text, const QString& ownName, uint16_t ownLevel)
        : TGameActionSendChatMessage(203, text)
        , m_ownName(ownName)
        , m_ownLevel(ownLevel)
    {
    }
    const QString& getOwnName() const { return m_ownName; }
    uint16_t getOwnLevel() const { return m_ownLevel; }

private:
    QString m_ownName;
    uint16_t m_ownLevel;
};

} // namespace quarn::input
