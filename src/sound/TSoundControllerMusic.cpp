/*
 * Chooses, starts and stops one background track at a time. New templates, the title screen, the
 * battle sign and changed options set what is wanted, set a pause or stop the player, while the
 * starting is left to updateMusic. There a template goes from m_currentTemplate, the one wanted,
 * through m_pendingTrack to m_currentTrack, the one handed to the player, once m_pauseEnd is
 * reached. The end of a track is noticed there too, and onMusicStopped then sets the next pause.
 * Times are whole seconds of the frame time, so no pause runs out without updateWithTimestamp.
 */
#include "sound/TSoundControllerMusic.h"

#include "config/EClientOption.h"
#include "config/SoundEngineState.h"
#include "shared/TRandomNumberGenerator.h"
#include "sound/SoundLogging.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"

#include <algorithm>
#include <cmath>

namespace quarn::sound {

namespace {
using protobuf::sound::EMusicType;

// Music that is not set has no type, so callers may pass an empty optional without a check.
bool isOfType(const std::optional<TMusicTemplateMetadata>& music, EMusicType type)
{
    return music && music->type == type;
}

// Templates of these two types do not wait for another track to end: setCurrentMusicTemplate fades
// it out for them, and onMusicStopped then sets a pause of zero.
bool isImmediateOrTitle(const std::optional<TMusicTemplateMetadata>& music)
{
    return isOfType(music, protobuf::sound::MUSIC_TYPE_MUSIC_IMMEDIATE)
        || isOfType(music, protobuf::sound::MUSIC_TYPE_MUSIC_TITLE);
}

QString typeName(EMusicType type)
{
    switch (type) {
    case protobuf::sound::MUSIC_TYPE_MUSIC:
        return QStringLiteral("Music");
    case protobuf::sound::MUSIC_TYPE_MUSIC_IMMEDIATE:
        return QStringLiteral("Immediate");
    case protobuf::sound::MUSIC_TYPE_MUSIC_TITLE:
        return QStringLiteral("Title");
    default:
        return QStringLiteral("Unknown");
    }
}
} // namespace

// playerManager is copied into the base, not moved, because m_player is built from it afterwards.
// The configuration has been moved away by then, so the body reads m_configuration and not the
// parameter.
TSoundControllerMusic::TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> metadataManager,
    std::shared_ptr<TSoundManager> soundManager, std::weak_ptr<TSoundPlayerManager> playerManager,
    std::shared_ptr<TSoundConfiguration> configuration, std::shared_ptr<::shared::TRandomNumberGenerator> random)
    : TSoundControllerBase(std::move(metadataManager), std::move(soundManager), playerManager,
        std::move(configuration), std::move(random))
    , m_player(playerManager)
{
    m_player.fadeDurationMs = m_configuration->settings().musicFadeDuration;
    m_player.fadeSteps = m_configuration->settings().fadeSteps;
    m_player.applyFadeSettings();
    connect(m_metadataManager.get(), &TSoundMetadataManager::metadataChanged, this,
        &TSoundControllerMusic::onMetadataChanged);
}

// A template that is already set is left alone, so a later change of the catalogue does not start
// the title music afresh.
void TSoundControllerMusic::onMetadataChanged()
{
    // The client shows its title screen before the catalogue has loaded: its music starts once it is known.
    if (m_titleScreenShown && !m_currentTemplate)
        setGameWindowState(true);
}

TSoundControllerMusic::~TSoundControllerMusic() = default;

int64_t TSoundControllerMusic::randomSeconds(const TSoundSettings::TSecondsRange& range) const
{
    // The bounds are put in order first, so a range given as 60, 30 draws between 30 and 60.
    return m_random->randomInt64(std::min(range.first, range.second), std::max(range.first, range.second));
}

QString TSoundControllerMusic::currentSoundText() const
{
    return m_metadataManager->describeSound(m_currentTrack ? m_currentTrack->soundId : 0);
}

void TSoundControllerMusic::updateWithTimestamp(const ::shared::TMilliseconds& timestamp)
{
    TSoundControllerBase::updateWithTimestamp(timestamp);
    // The player and the clock must be brought up to date before updateMusic, which reads both.
    // The division cuts off: 1999 ms is still second 1.
    m_player.updateWithTimestamp(timestamp.count());
    m_nowSeconds = timestamp.count() / 1000;
    updateMusic();
}

void TSoundControllerMusic::updateMusic()
{
    // The end of a track shows only as a change from playing to not playing between two calls,
    // whether it ran out or was stopped. onMusicStopped therefore runs once per track that was
    // seen playing.
    const bool wasPlaying = m_playing;
    m_playing = m_player.isPlaying();
    if (wasPlaying && !m_playing)
        onMusicStopped();

    const int32_t maxSeconds = m_configuration->settings().musicMaxSecondsPlaying;
    if (maxSeconds > 0 && m_playing) {
        // Half of the allowed time goes to the start of the track and half to its end. With 10
        // seconds the limit is 5000 ms, so a track of 60000 ms jumps to 55000 once it is past
        // 5000. After the jump the offset is no longer below duration - limit, so it does not jump
        // again.
        const int64_t limit = int64_t { maxSeconds } * 500;
        const int64_t duration = m_player.duration();
        const int64_t offset = m_player.playingOffset();
        if (duration > limit && offset > limit && offset < duration - limit) {
            qCDebug(soundMusicLog) << "skipping music" << currentSoundText() << "to last " << limit
                                   << "ms for better debugging";
            m_player.setPlayingOffset(static_cast<int>(duration - limit));
        }
    }

    // Queueing and starting take two passes: one fills m_pendingTrack, the next starts it. A pause
    // set in between holds the queued track back as well.
    if (m_pauseEnd <= m_nowSeconds) {
        if (m_pendingTrack) {
            // The exchange empties m_pendingTrack, which a plain move would leave engaged and so
            // start again on the next pass. m_currentTrack has to be set first because startMusic
            // reads its type.
            m_currentTrack = std::exchange(m_pendingTrack, std::nullopt);
            startMusic(m_currentTrack->soundId);
        } else if (!m_playing && m_currentTemplate) {
            if (m_currentTemplate->type == protobuf::sound::MUSIC_TYPE_MUSIC_TITLE) {
                if (m_configuration->isMusicEnabled())
                    m_pendingTrack = m_currentTemplate;
            } else if (!m_titleScreenShown
                && !(m_battleSign && m_configuration->settings().musicVolumeWithBattlesign == 0
                    && m_currentTemplate->type == protobuf::sound::MUSIC_TYPE_MUSIC)) {
                // A template without an entry gets the current second as its default and passes.
                // One that stopped at second 100 with a delay of 60 is queued from second 160 on.
                if (m_earliestTimes.value(m_currentTemplate->id, m_nowSeconds) <= m_nowSeconds)
                    m_pendingTrack = m_currentTemplate;
            }
        }
    }

    if (m_playing) {
        if (isOfType(m_currentTrack, protobuf::sound::MUSIC_TYPE_MUSIC))
            m_player.setDistanceModifier(m_configuration->settings().musicVolumeWithBattlesign);
        else if (m_player.distanceModifier != 100)
            m_player.setDistanceModifier(100);
    }
}

void TSoundControllerMusic::startMusic(uint16_t soundId)
{
    // Each early return leaves the player silent and m_currentTrack set. updateMusic then finds
    // nothing playing and queues the wanted template again, so the start is retried for as long as
    // its conditions hold.
    if (!config::isSoundEngineInitialized() || m_configuration->masterVolume() == 0
        || m_configuration->musicVolume() == 0)
        return;
    const uint8_t volume = m_configuration->musicVolume();
    auto sound = m_soundManager->getPlayableSound(soundId);
    if (!sound || !sound->isValid())
        return;
    if (sound->metadata().filename.isEmpty()) {
        qCDebug(soundMusicLog) << "no filename for music found. stopping music " << currentSoundText();
        m_player.fadeOut();
    } else if (m_player.isPlaying()) {
        // The same sound can be asked for while it plays, for example when the template was queued
        // again before the player had begun. It then plays on undisturbed.
        if (m_player.currentSoundId() != soundId) {
            m_player.setVolume(volume);
            m_player.setRequestedSound(std::move(*sound));
            qCDebug(soundMusicLog) << "stopping music " << currentSoundText();
            m_player.fadeOut();
        }
    } else {
        m_player.setVolume(volume);
        const char* kind = isOfType(m_currentTrack, protobuf::sound::MUSIC_TYPE_MUSIC_IMMEDIATE) ? "immediate music"
            : isOfType(m_currentTrack, protobuf::sound::MUSIC_TYPE_MUSIC_TITLE)                  ? "title music"
                                                                                                 : "music";
        qCDebug(soundMusicLog) << "starting" << kind << m_metadataManager->describeSound(soundId) << "with volume of"
                               << volume;
        m_player.setRequestedSound(std::move(*sound));
        m_player.playRequestedSound();
    }
}

// Leaves m_currentTrack in place: updateMusic notices the silence later, and onMusicStopped still
// needs the track for its earliest repetition and the next pause.
void TSoundControllerMusic::stopMusic(bool immediately)
{
    if (!m_player.isPlaying())
        return;
    qCDebug(soundMusicLog) << "stopping music " << currentSoundText();
    if (immediately)
        m_player.stopImmediately();
    else
        m_player.fadeOut();
}

void TSoundControllerMusic::onMusicStopped()
{
    qCDebug(soundMusicLog) << "music has stopped:" << currentSoundText();
    m_player.reset();
    if (m_currentTrack) {
        const TSoundSettings& settings = m_configuration->settings();
        // Title music keeps a delay of 0. The delay is drawn before the pause below, and also when
        // it is not stored, so the order of random draws does not depend on the screen.
        int64_t delay = 0;
        if (m_currentTrack->type == protobuf::sound::MUSIC_TYPE_MUSIC)
            delay = randomSeconds(settings.musicRandomDelayEarliestRepetitionInSeconds);
        else if (m_currentTrack->type == protobuf::sound::MUSIC_TYPE_MUSIC_IMMEDIATE)
            delay = randomSeconds(settings.musicRandomDelayEarliestRepetitionForImmediateInSeconds);
        // Entering the title screen empties the table. A track from the game that is still fading
        // out then must not put its entry back.
        if (!m_titleScreenShown) {
            qCDebug(soundMusicLog) << "Earliest time to play" << currentSoundText() << "again is" << delay << "seconds";
            m_earliestTimes.insert(m_currentTrack->id, m_nowSeconds + delay);
        }
    }
    // What comes next decides first: immediate and title music follow at once. Otherwise normal
    // music after the title track gets the pause of a first track, and everything else the one
    // between tracks. m_currentTrack is cleared last because this choice reads it.
    EMusicPause pause = EMusicPause::BetweenMusic;
    if (isImmediateOrTitle(m_currentTemplate))
        pause = EMusicPause::Immediate;
    else if (isOfType(m_currentTrack, protobuf::sound::MUSIC_TYPE_MUSIC_TITLE)
        && isOfType(m_currentTemplate, protobuf::sound::MUSIC_TYPE_MUSIC))
        pause = EMusicPause::FirstTrack;
    setMusicPause(pause);
    m_currentTrack.reset();
}

void TSoundControllerMusic::setMusicPause(EMusicPause pause)
{
    const TSoundSettings& settings = m_configuration->settings();
    int64_t seconds = 0;
    QString text;
    switch (pause) {
    case EMusicPause::Immediate:
        text = QStringLiteral("setting music pause to immediate (0 seconds)");
        break;
    case EMusicPause::FirstTrack:
        seconds = randomSeconds(settings.musicRandomDelayFirstTrackSeconds);
        text = QStringLiteral("setting music pause to first track (%1 seconds)").arg(seconds);
        break;
    case EMusicPause::BetweenMusic:
        seconds = randomSeconds(settings.musicRandomDelayNextTrackSeconds);
        text = QStringLiteral("setting music pause to between music (%1 seconds)").arg(seconds);
        break;
    default:
        text = QStringLiteral("setting music pause to unknown");
    }
    // Replaces the earlier pause, even a longer one, and counts from the last update. A draw of 20
    // at second 100 gives 120, and updateMusic goes on when that second is reached; a pause of 0
    // is over at once.
    m_pauseEnd = m_nowSeconds + seconds;
    qCDebug(soundMusicLog).noquote() << text;
}

void TSoundControllerMusic::setCurrentMusicTemplate(uint16_t templateId)
{
    m_currentTemplate = m_metadataManager->musicTemplate(templateId);
    qCDebug(soundMusicLog) << "TSoundControllerMusic::setCurrentMusicTemplate: New Music Template" << templateId
                           << (m_currentTemplate ? QStringLiteral("%1 (Type: %2)")
                                                       .arg(m_metadataManager->describeSound(m_currentTemplate->soundId),
                                                           typeName(m_currentTemplate->type))
                                                 : QString());
    const bool trackChanges = m_currentTrack && m_currentTrack->id != templateId;
    bool pauseSet = false;
    if (trackChanges) {
        if (m_currentTrack->type == protobuf::sound::MUSIC_TYPE_MUSIC_IMMEDIATE && m_pauseEnd > m_nowSeconds) {
            setMusicPause(EMusicPause::BetweenMusic);
            pauseSet = true;
        } else if (m_currentTrack->type == protobuf::sound::MUSIC_TYPE_MUSIC_TITLE) {
            setMusicPause(EMusicPause::FirstTrack);
            pauseSet = true;
        }
    }
    // A pause chosen above for the outgoing track takes precedence over this one.
    if (!pauseSet && isImmediateOrTitle(m_currentTemplate))
        setMusicPause(EMusicPause::Immediate);
    // Normal music plays to its end when the new template is normal or cleared; immediate and
    // title templates cut it short. The stop is only a fade, so onMusicStopped sets the pause
    // again, by the new template, once the track has ended.
    if (trackChanges
        && (isImmediateOrTitle(m_currentTemplate) || (isImmediateOrTitle(m_currentTrack) && !m_currentTemplate)))
        stopMusic(false);
}

void TSoundControllerMusic::setGameWindowState(bool titleScreenShown)
{
    TSoundControllerBase::setGameWindowState(titleScreenShown);
    if (titleScreenShown) {
        if (!m_earliestTimes.isEmpty()) {
            m_earliestTimes.clear();
            qCDebug(soundMusicLog) << "Clear earliest times to play for all music tracks";
        }
        if (const auto title = m_metadataManager->titleMusicTemplate()) {
            setCurrentMusicTemplate(title->id);
            // Must follow setCurrentMusicTemplate, which may have set a longer pause for the
            // outgoing track.
            setMusicPause(EMusicPause::Immediate);
        }
    } else {
        // Only a title template is dropped. One of another type, already set for the game, stays
        // and starts after the first-track pause.
        if (isOfType(m_currentTemplate, protobuf::sound::MUSIC_TYPE_MUSIC_TITLE))
            m_currentTemplate.reset();
        setMusicPause(EMusicPause::FirstTrack);
    }
}

void TSoundControllerMusic::onSoundOptionsChanged()
{
    const bool audible = config::isSoundEngineInitialized() && m_configuration->masterVolume() != 0
        && m_configuration->musicVolume() != 0;
    if (audible) {
        const uint8_t volume = std::min<uint8_t>(100, m_configuration->musicVolume());
        // Other options change too; the player is touched only when its volume really differs.
        if (m_player.volume != volume) {
            m_player.volume = volume;
            m_player.updateVolume();
        }
    } else {
        stopMusic(true);
    }
    if (m_configuration->isMusicEnabled() && m_titleScreenShown) {
        // Sets the title template again, since it may have been missing while music was off, and
        // lifts any pause so that it can start soon.
        if (const auto title = m_metadataManager->titleMusicTemplate()) {
            setCurrentMusicTemplate(title->id);
            setMusicPause(EMusicPause::Immediate);
        }
    } else if (!m_configuration->isMusicEnabled() && isOfType(m_currentTrack, protobuf::sound::MUSIC_TYPE_MUSIC_TITLE)) {
        stopMusic(true);
    }
    // Acts on the new options without waiting for the next frame; the clock is still that of the
    // last update.
    updateMusic();
}

void TSoundControllerMusic::setBattleSign(bool battleSign)
{
    m_battleSign = battleSign;
    // At a volume of 0 the normal track is faded out rather than played silently. updateMusic
    // queues no normal music until the sign is gone; immediate music is not affected.
    if (battleSign && isOfType(m_currentTrack, protobuf::sound::MUSIC_TYPE_MUSIC)
        && m_configuration->settings().musicVolumeWithBattlesign == 0)
        stopMusic(false);
    updateMusic();
}

} // namespace quarn::sound
