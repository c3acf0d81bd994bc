#pragma once
// A text said aloud near the player (type 199): whispered, said or yelled.

#include "chat/text/ESpeechVolume.h"
#include "sound/TGameActionSendChatMessage.h"

namespace quarn::input {

class TGameActionSendChatMessageWithSpeechVolume : public TGameActionSendChatMessage {
public:
    TGameActionSendChatMessageWithSpeechVolume(const QString& text, chat::ESpeechVolume volume)
        : TGameActionSendChatMessage(199, text)
        , m_volume(volume)
    {
    }
    chat::ESpeechVolume getSpeechVolume() const { return m_volume; }

private:
    chat::ESpeechVolume m_volume;
};

} // namespace quarn::input
