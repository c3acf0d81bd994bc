#pragma once
// A private message to one character (type 202), with the sender's own name and level for the
// echoed line; kind 1 is a game master's private message.

#include "sound/TGameActionSendChatMessage.h"

namespace quarn::input {

class TGameActionSendChatMessageWithRecipient : public TGameActionSendChatMessage {
public:
    static constexpr int32_t gamemasterPrivateMessageKind = 1;

    TGameActionSendChatMessageWithRecipient(
        const QString& text, const QString& recipient, const QString& ownName, uint16_t ownLevel, int32_t kind)
        : TGameActionSendChatMessage(202, text)
        , m_recipient(recipient)
        , m_ownName(ownName)
        , m_ownLevel(ownLevel)
        , m_kind(kind)
    {
    }
    const QString& getRecipient() const { return m_recipient; }
    const QString& getOwnName() const { return m_ownName; }
    uint16_t getOwnLevel() const { return m_ownLevel; }
    int32_t getPrivateMessageKind() const { return m_kind; }

private:
    QString m_recipient;
    QString m_ownName;
    uint16_t m_ownLevel;
    int32_t m_kind;
};

} // namespace quarn::input
