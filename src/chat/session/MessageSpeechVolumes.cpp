/*
 * Finds the speech volume of a message mode by scanning a small constant table, and throws when no
 * row matches.
 */
#include "chat/session/MessageSpeechVolumes.h"

#include <QString>

#include <stdexcept>
#include <utility>

namespace quarn::chat {

namespace {

// Four modes share Bark, so a volume does not lead back to one mode. A new talking mode needs a
// row here, or the lookup throws for it.
constexpr std::pair<EChatmessageMode, ESpeechVolume> speechVolumes[] {
    { CHATMESSAGE_MODE_SAY, ESpeechVolume::Say },
    { CHATMESSAGE_MODE_WHISPER, ESpeechVolume::Whisper },
    { CHATMESSAGE_MODE_YELL, ESpeechVolume::Yell },
    { CHATMESSAGE_MODE_SPELL, ESpeechVolume::Spell },
    { CHATMESSAGE_MODE_BARK_LOW, ESpeechVolume::Bark },
    { CHATMESSAGE_MODE_BARK_LOUD, ESpeechVolume::Bark },
    { CHATMESSAGE_MODE_POTION, ESpeechVolume::Bark },
    { CHATMESSAGE_MODE_BARK_LOGGED, ESpeechVolume::Bark },
};

} // namespace

ESpeechVolume getSpeechVolumeForMessageMode(EChatmessageMode mode)
{
    for (const auto& [talkingMode, volume] : speechVolumes)
        if (talkingMode == mode)
            return volume;
    throw std::runtime_error(QStringLiteral("EChatmessageMode %1 has no speech volume!").arg(mode).toStdString());
}

} // namespace quarn::chat
