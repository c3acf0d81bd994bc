/*
 * Turns one sound trigger message into calls on the shared sound controller, chosen by the trigger
 * type. An ambience stream is started or stopped, a music template is passed on even when its id
 * is 0, and a numeric sound is first resolved to a request and then played once.
 */
#include "sound/TSoundProtocolMessageHandler.h"

#include "sound/TSoundController.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/TSoundControllerMusic.h"

namespace quarn::sound {

using protobuf::protocol::GameserverMessageSoundTrigger;

TSoundProtocolMessageHandler::TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> soundController)
    : m_soundController(std::move(soundController))
{
}

TSoundProtocolMessageHandler::~TSoundProtocolMessageHandler() = default;

void TSoundProtocolMessageHandler::handleSoundTriggerMessage(GameserverMessageSoundTrigger message)
{
    // Sound ids are 16 bits wide everywhere.
    const auto id = [](bool carried, uint32_t value) -> uint16_t { return carried ? static_cast<uint16_t>(value) : 0; };
    switch (message.trigger_type()) {
    case protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM: {
        // Only the low 16 bits of an id count, so 65537 becomes 1.
        const uint16_t streamId = id(message.has_ambience_stream_id(), message.ambience_stream_id());
        TSoundControllerAmbienceStream& ambience = m_soundController->ambienceStream();
        const TActiveSoundPlayer* player = ambience.streamPlayer();
        // A repeat of the stream already playing is left alone, so it does not start over; the
        // same non-zero id without a playing player starts it again.
        if (streamId == ambience.currentStreamId() && player && player->isPlaying())
            return;
        ambience.requestedStreamId = streamId;
        if (streamId != 0)
            ambience.startAmbienceStream(true);
        else
            ambience.stopAmbienceStream(false);
        return;
    }
    case protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE:
        m_soundController->music().setCurrentMusicTemplate(
            id(message.has_music_template_id(), message.music_template_id()));
        return;
    case protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND: {
        const TSoundRequest request = m_soundController->resolveNumericSound(
            { id(message.has_numeric_sound_id(), message.numeric_sound_id()), {}, 0 });
        if (request.soundId == 0)
            return;
        // The token has to be handed over: letting it go at the end of this statement would reset
        // the player and cut the sound off.
        if (auto token = m_soundController->playSingleShotEffect(request.soundId, request.modifiers, request.pitch))
            m_soundController->keepSingleShotToken(std::move(*token));
        return;
    }
    default:
        return;
    }
}

} // namespace quarn::sound
