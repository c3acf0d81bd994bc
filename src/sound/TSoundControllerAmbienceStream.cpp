/*
 * Runs one looping player for the current stream and a time-ordered queue of single sounds.
 * Starting a stream looks up requestedStreamId, switches the loop and rebuilds the queue. Each
 * frame plays the sounds that have come due and queues them again with a fresh random delay, so
 * they recur until the stream is changed or stopped. Due times are counted from m_lastTimestamp,
 * which the base sets from the frame timestamp.
 */
#include "sound/TSoundControllerAmbienceStream.h"

#include "config/SoundEngineState.h"
#include "shared/TRandomNumberGenerator.h"
#include "sound/SoundLogging.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"

#include <algorithm>

namespace quarn::sound {

TSoundControllerAmbienceStream::~TSoundControllerAmbienceStream() = default;

int64_t TSoundControllerAmbienceStream::randomizedDelay(const TDelayedSoundEffect& effect) const
{
    // A delay of 10000 ms has a half of 5000, so the result is drawn between 5000 and 15000.
    const int64_t half = effect.delayMs / 2;
    return m_random->randomInt64(effect.delayMs - half, effect.delayMs + half);
}

// The category's own switch and volume are not part of this test; startAmbienceStream checks them
// separately.
bool TSoundControllerAmbienceStream::isAudible() const
{
    return config::isSoundEngineInitialized() && m_configuration->masterVolume() != 0
        && m_configuration->ambienceVolume() != 0 && !m_configuration->settings().disableAmbienceStreams;
}

void TSoundControllerAmbienceStream::schedule(const TDelayedSoundEffect& effect, int64_t offsetMs, const char* text)
{
    if (effect.numericSoundEffectId == 0)
        return;
    const int64_t dueTime = m_lastTimestamp + offsetMs;
    // emplace leaves a taken key alone. Since only sounds taken from the queue are queued again,
    // one dropped here stays out until the stream is next started.
    m_futureSounds.emplace(dueTime, TFutureAmbienceSound { dueTime, effect.numericSoundEffectId, effect });
    qCDebug(soundAmbienceLog) << text << m_metadataManager->describeNumericSoundEffect(effect.numericSoundEffectId)
                              << "in" << offsetMs / 1000 << "seconds";
}

void TSoundControllerAmbienceStream::startAmbienceStream(bool withUpdate)
{
    const TSoundCategorySettings settings
        = m_configuration->soundSettingsFor(protobuf::sound::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, {}, {});
    if (!settings.enabled || settings.volume == 0 || !isAudible())
        return;
    // Starting the same stream again would redraw its whole queue, so a running one is left alone.
    // If its player is gone or silent, the start goes ahead even with an unchanged id.
    if (requestedStreamId == m_currentStream.id && m_streamPlayer && m_streamPlayer->isPlaying())
        return;
    // An unknown id returns before anything is changed, so the current loop and its queue carry
    // on.
    const auto stream = m_metadataManager->ambienceStream(requestedStreamId);
    if (!stream)
        return;
    m_currentStream = *stream;
    // The player is kept from one stream to the next, so the new loop is requested on the very
    // player that may still be sounding the old one.
    if (!m_streamPlayer)
        m_streamPlayer = createActivePlayer();

    auto sound = m_soundManager->getPlayableSound(m_currentStream.loopingSoundId);
    if (sound && sound->isValid()) {
        if (withUpdate)
            m_streamPlayer->updateWithTimestamp(m_lastTimestamp);
        m_streamPlayer->setLooping();
        m_streamPlayer->setVolume(settings.volume);
        m_streamPlayer->fadeDurationMs = m_configuration->settings().ambienceStreamFadeDuration;
        m_streamPlayer->fadeSteps = m_configuration->settings().fadeSteps;
        m_streamPlayer->applyFadeSettings();
        qCDebug(soundAmbienceLog) << "Start ambience stream "
                                  << m_metadataManager->describeSound(m_currentStream.loopingSoundId);
        m_streamPlayer->setRequestedSound(std::move(*sound));
        m_streamPlayer->playRequestedSound();
    } else {
        m_streamPlayer->fadeOut();
        qCDebug(soundAmbienceLog) << "Stop ambience stream due to invalid looping sound effect id "
                                  << m_metadataManager->describeSound(m_currentStream.loopingSoundId);
    }

    // Reached even when the looping sound was invalid, so a stream can consist of single sounds
    // alone.
    const auto& effects = m_currentStream.delayedEffects;
    std::vector<int64_t> offsets;
    for (const auto& effect : effects)
        offsets.push_back(randomizedDelay(effect));
    // Cleared ahead of the early return, so a stream without delayed effects also drops what the
    // previous stream had queued.
    m_futureSounds.clear();
    if (offsets.empty())
        return;
    // The soonest sound is drawn anew and the others follow it, so the first one does not always open the stream.
    const auto soonest = static_cast<std::size_t>(std::min_element(offsets.begin(), offsets.end()) - offsets.begin());
    const TDelayedSoundEffect first = effects[soonest];
    const int64_t firstOffset = offsets[soonest];
    for (std::size_t index = 0; index < effects.size(); ++index) {
        // Example: offsets 8000, 5000 and 12000 become 3000, a new draw, and 7000. If the soonest
        // effect has a delay of 6000, that draw lies between 3000 and 9000. The test compares
        // values and not positions, so a duplicate of the soonest effect is redrawn as well. No
        // difference is negative, because the smallest offset is subtracted.
        const bool same = effects[index].numericSoundEffectId == first.numericSoundEffectId
            && effects[index].delayMs == first.delayMs;
        offsets[index] = same ? randomizedDelay(effects[index]) : offsets[index] - firstOffset;
    }
    for (std::size_t index = 0; index < effects.size(); ++index)
        schedule(effects[index], offsets[index], "Append future ambience sound");
}

void TSoundControllerAmbienceStream::stopAmbienceStream(bool immediately)
{
    // No player means an empty queue too: startAmbienceStream makes the player before it fills the
    // queue, and both are given up together below.
    if (!m_streamPlayer)
        return;
    if (immediately)
        m_streamPlayer->stopImmediately();
    else
        m_streamPlayer->fadeOut();
    // A fade needs further frame updates, which the base gives retired players until they stop
    // playing. The id in m_currentStream stays, so it is the missing player that lets the same
    // stream start again.
    m_retiredPlayers.push_back(std::move(m_streamPlayer));
    m_futureSounds.clear();
    // With a fade, single sounds already playing are left to run out.
    if (immediately)
        for (auto& token : m_singleShotTokens)
            token->stopWaiting();
    TSoundPlayerManager::removeFinishedTokens(m_singleShotTokens);
}

void TSoundControllerAmbienceStream::updateWithTimestamp(const ::shared::TMilliseconds& timestamp)
{
    // Must come first: it sets m_lastTimestamp, from which schedule counts the new due times.
    TSoundControllerBase::updateWithTimestamp(timestamp);
    if (m_streamPlayer)
        m_streamPlayer->updateWithTimestamp(timestamp.count());
    while (!m_futureSounds.empty() && m_futureSounds.begin()->first <= timestamp.count()) {
        const TFutureAmbienceSound due = m_futureSounds.begin()->second;
        m_futureSounds.erase(m_futureSounds.begin());
        TSoundRequest request = resolveNumericSound({ due.numericSoundEffectId, {}, 0 });
        // Replaces the category volume chosen by resolveNumericSound; the random volume it drew is
        // kept.
        request.modifiers.volume = m_configuration->ambienceVolume();
        if (request.soundId != 0) {
            if (auto token = playSingleShotEffect(request.soundId, request.modifiers, request.pitch)) {
                qCDebug(soundAmbienceLog) << "Play ambience numeric sound"
                                          << m_metadataManager->describeNumericSoundEffect(due.numericSoundEffectId)
                                          << "at" << timestamp.count();
                keepSingleShotToken(std::move(*token));
            }
        }
        // Runs even if the sound could not be played, so a lack of free players does not end the
        // recurrence. The delay counts from this frame: a sound due at 9000 but handled at 9040
        // with a delay of 6000 returns at 15040.
        schedule(due.effect, randomizedDelay(due.effect), "Append future ambience numeric sound");
    }
}

void TSoundControllerAmbienceStream::onSoundOptionsChanged()
{
    if (!isAudible()) {
        stopAmbienceStream(true);
        return;
    }
    // Also catches a stream that was requested while ambience was inaudible and so never started.
    if (requestedStreamId != m_currentStream.id || !m_streamPlayer || !m_streamPlayer->isPlaying())
        startAmbienceStream(false);
    const uint8_t volume = m_configuration->ambienceVolume();
    const auto clamped = std::min<uint8_t>(volume, 100);
    if (m_streamPlayer && m_streamPlayer->volume != clamped) {
        m_streamPlayer->volume = clamped;
        m_streamPlayer->updateVolume();
    }
    for (auto& token : m_singleShotTokens) {
        token->modifiers.volume = volume;
        token->applyVolume();
    }
    // Loops that are still fading out follow the new volume as well.
    for (auto& player : m_retiredPlayers)
        if (player->volume != clamped)
            player->setVolume(clamped);
}

void TSoundControllerAmbienceStream::setGameWindowState(bool titleScreenShown)
{
    TSoundControllerBase::setGameWindowState(titleScreenShown);
    if (titleScreenShown)
        requestedStreamId = 0;
}

} // namespace quarn::sound
