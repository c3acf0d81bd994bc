/*
 * Remembers the last reported count and distance of each object stream and turns them into a
 * looping sound and its volume. Reports are stored even while nothing may be heard, so a later
 * options change can run them through the same method again and start the right sounds. Active
 * players advance with the frame timestamp. Players stopped together move to the base's retired
 * list, which drops them once they no longer play.
 */
#include "sound/TSoundControllerAmbienceObjectSound.h"

#include "config/SoundEngineState.h"
#include "sound/SoundLogging.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"

#include <algorithm>

namespace quarn::sound {

TSoundControllerAmbienceObjectSound::~TSoundControllerAmbienceObjectSound()
{
    m_objectStreams.clear();
}

std::optional<uint8_t> TSoundControllerAmbienceObjectSound::audibleVolume() const
{
    // Object sounds follow the settings of the ambience stream category, so switching that
    // category off silences them too.
    const TSoundCategorySettings settings
        = m_configuration->soundSettingsFor(protobuf::sound::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, {}, {});
    // One empty result covers every reason for silence, so callers need a single check. A volume
    // that is returned is at least 1.
    if (!settings.enabled || settings.volume < 1 || !config::isSoundEngineInitialized()
        || m_configuration->masterVolume() == 0 || m_configuration->ambienceVolume() == 0
        || m_configuration->settings().disableAmbienceObjectSounds)
        return std::nullopt;
    return settings.volume;
}

// Serves new reports and the replay from onSoundOptionsChanged alike, so a repeat with the same
// numbers must not restart a sound that is already current.
void TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged(
    uint16_t streamId, uint32_t count, int32_t nearestDistance)
{
    qCDebug(soundObjectSoundsLog) << "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged for object "
                                     "sound"
                                  << streamId << "new count:" << count << "distance:" << nearestDistance;
    auto it = m_objectStreams.find(streamId);
    if (it == m_objectStreams.end()) {
        // The catalogue is asked only when a stream has no entry yet; afterwards the entry's own
        // copy of the metadata is used.
        const auto stream = m_metadataManager->ambienceObjectStream(streamId);
        if (!stream)
            return;
        it = m_objectStreams.emplace(streamId, TAmbienceObjectSoundEntry { *stream, count, nearestDistance, nullptr })
                 .first;
    } else {
        it->second.count = count;
        it->second.nearestDistance = nearestDistance;
    }
    // Checked after the entry is updated: an early return here still leaves the newest count and
    // distance for onSoundOptionsChanged to replay.
    const auto volume = audibleVolume();
    if (!volume)
        return;
    TAmbienceObjectSoundEntry& entry = it->second;
    // Null on the first audible report, and again after stopAllAmbienceObjectSounds has moved the
    // player out.
    if (!entry.player)
        entry.player = createActivePlayer();
    TActiveSoundPlayer& player = *entry.player;
    const auto& sounds = entry.stream.soundsByCount;
    // A count of zero ends the sound even if the table has a threshold of 0. The player stays in
    // the entry while it fades, and the next report uses it again.
    if (count == 0 || sounds.empty()) {
        if (player.isPlaying()) {
            qCDebug(soundObjectSoundsLog) << "stop playing" << m_metadataManager->describeSound(player.currentSoundId())
                                          << "for object sound " << streamId << " with " << count << " objects";
            player.fadeOut();
        }
        return;
    }
    // The greatest threshold not above the count.
    auto chosen = sounds.upper_bound(count);
    // With thresholds 1, 5 and 10, a count of 7 makes upper_bound land on 10, and the step back
    // gives the sound for 5; a count of exactly 5 gives the same. A count below the lowest
    // threshold lands on begin(), which has nothing before it, so it must be caught before
    // std::prev.
    if (chosen == sounds.begin()) {
        if (player.isPlaying()) {
            qCDebug(soundObjectSoundsLog) << "stop playing" << m_metadataManager->describeSound(player.currentSoundId())
                                          << "for object sound" << streamId << " because " << count
                                          << " is below threshold";
            player.fadeOut();
        }
        return;
    }
    const uint16_t soundId = std::prev(chosen)->second;
    auto sound = m_soundManager->getPlayableSound(soundId);
    if (!sound || !sound->isValid()) {
        qCDebug(soundObjectSoundsLog) << "stop playing" << m_metadataManager->describeSound(soundId)
                                      << "for object sound " << streamId << " due to invalid EffectInfo";
        player.fadeOut();
        return;
    }
    // A report that changes only the distance skips this block and leaves the loop running. Fade
    // length and steps are read at each change of sound, so an edited setting takes effect with
    // the next change.
    if (player.currentSoundId() != soundId) {
        player.fadeDurationMs = m_configuration->settings().ambienceObjectStreamFadeDuration;
        player.fadeSteps = m_configuration->settings().fadeSteps;
        player.applyFadeSettings();
        qCDebug(soundObjectSoundsLog) << "start playing" << m_metadataManager->describeSound(soundId)
                                      << "for object sound" << streamId;
        player.setRequestedSound(std::move(*sound));
        player.playRequestedSound();
        player.setLooping();
    }
    const TSoundSettings& settings = m_configuration->settings();
    // The 64-bit product cannot overflow on a large distance before the clamp. With a base of 110
    // and 10 per step, distance 3 gives 80, distance 1 gives 100, and 11 or more gives 0.
    const int64_t modifier = int64_t { settings.distanceFadeBase } - int64_t { nearestDistance } * settings.distanceFadePerStep;
    const auto distance = static_cast<uint8_t>(std::clamp<int64_t>(modifier, 0, 100));
    if (distance != player.distanceModifier) {
        player.distanceModifier = distance;
        player.updateDistanceModifier();
    }
    qCDebug(soundObjectSoundsLog) << "TSoundControllerAmbienceObjectSound::updateVolumeForPlayer:"
                                  << "updating distance fade to" << distance << "for"
                                  << m_metadataManager->describeSound(player.currentSoundId());
    player.setVolume(*volume);
}

void TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()
{
    qCDebug(soundObjectSoundsLog) << "TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()";
    for (auto& [streamId, entry] : m_objectStreams) {
        if (!entry.player)
            continue;
        entry.player->stopImmediately();
        // The move leaves entry.player null, so the next audible report builds a new player, while
        // the entry keeps its count and distance.
        m_retiredPlayers.push_back(std::move(entry.player));
    }
}

void TSoundControllerAmbienceObjectSound::updateWithTimestamp(const ::shared::TMilliseconds& timestamp)
{
    TSoundControllerBase::updateWithTimestamp(timestamp);
    for (auto& [streamId, entry] : m_objectStreams)
        if (entry.player)
            entry.player->updateWithTimestamp(timestamp.count());
}

void TSoundControllerAmbienceObjectSound::onSoundOptionsChanged()
{
    const auto volume = audibleVolume();
    if (!volume) {
        stopAllAmbienceObjectSounds();
        return;
    }
    // The player's volume field is written directly below, so the cap comes first: a setting of
    // 120 is stored as 100.
    const auto clamped = std::min<uint8_t>(*volume, 100);
    for (auto& [streamId, entry] : m_objectStreams) {
        if (entry.player && entry.player->volume != clamped) {
            entry.player->volume = clamped;
            entry.player->updateVolume();
        }
        // The id already has an entry, so this call updates in place. An insertion here could
        // rehash the map and invalidate the running loop's iterator.
        ambienceObjectStreamCountChanged(streamId, entry.count, entry.nearestDistance);
    }
}

void TSoundControllerAmbienceObjectSound::setGameWindowState(bool titleScreenShown)
{
    TSoundControllerBase::setGameWindowState(titleScreenShown);
    if (titleScreenShown) {
        // Must come before the clear, which would otherwise destroy the players with their entries
        // instead of retiring them. After the clear, a stream sounds again only once a new report
        // arrives.
        stopAllAmbienceObjectSounds();
        m_objectStreams.clear();
    }
}

} // namespace quarn::sound
