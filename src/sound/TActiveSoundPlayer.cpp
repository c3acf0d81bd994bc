/*
 * Keeps one sound current and cross-fades when it changes. The entry in m_current fades in or
 * plays on, while replaced ones run out in m_fadingOut; each entry holds the token of a player
 * taken from the manager. A request waits in m_requestedSound until playRequestedSound turns it
 * into the current entry. Nothing here runs a clock: updateWithTimestamp must be called regularly,
 * as it moves the fades on, drops finished ones and records the time from which new fades start.
 */
#include "sound/TActiveSoundPlayer.h"

#include "sound/SoundLogging.h"

#include <algorithm>
#include <cmath>

namespace quarn::sound {

void TActiveSoundPlayer::TFadingSoundPlayer::update(int64_t nowMs)
{
    double progress = 1.0;
    if (!isFinished(nowMs)) {
        const double elapsed = static_cast<double>(nowMs - startMs) / static_cast<double>(durationMs);
        // Rounds to the nearest step: with 4 steps, 300 ms of 1000 give 0.3 × 4 = 1.2, so 1 step
        // and a fade of 25, or 75 when fading out. With 0 steps the fade holds at 0, or at 100
        // when fading out, until the time is up, then jumps.
        progress = steps == 0 ? 0.0 : std::round(elapsed * steps) / steps;
    }
    if (direction == Out)
        progress = 1.0 - progress;
    // The small allowance keeps whole percentages from landing just below themselves (0.29 × 100).
    const auto fade = static_cast<uint8_t>(std::clamp(std::trunc(progress * 100.0 + 1e-9), 0.0, 100.0));
    TSoundPlayer& player = *token;
    if (fade == player.modifiers.fade)
        return;
    if (player.playableSound())
        qCDebug(soundFadesLog) << "Fading" << player.playableSound()->metadata().id << "from"
                               << player.modifiers.fade << "to" << fade;
    player.modifiers.fade = fade;
    player.applyVolume();
}

void TActiveSoundPlayer::TFadingSoundPlayer::startFadeOut(int64_t nowMs)
{
    direction = Out;
    // Backdates the start so that the fade goes on from the present level. At fade 40 with 1000
    // ms, 600 ms count as elapsed, and update gives 1 - 0.6 = 0.4 again.
    const double remaining = (100.0 - token->modifiers.fade) / 100.0 * static_cast<double>(durationMs);
    startMs = nowMs - static_cast<int64_t>(std::trunc(remaining));
}

TActiveSoundPlayer::TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> playerManager)
    : m_playerManager(std::move(playerManager))
{
}

TActiveSoundPlayer::~TActiveSoundPlayer() = default;

template <typename TFunction> void TActiveSoundPlayer::forEachPlayer(TFunction function)
{
    if (m_current)
        function(*m_current);
    for (auto& fading : m_fadingOut)
        function(fading);
}

bool TActiveSoundPlayer::isCurrentActive() const
{
    return m_current && (m_current->token->isPending() || m_current->token->isPlaying());
}

void TActiveSoundPlayer::setRequestedSound(TPlayableSound sound)
{
    m_requestedSound.emplace(std::move(sound));
}

void TActiveSoundPlayer::playRequestedSound()
{
    if (!m_requestedSound || !m_requestedSound->isValid())
        return;
    if (m_current) {
        // Asking again for the sound that is already current leaves it untouched and drops the
        // request.
        if (m_current->token->isSameSound(*m_requestedSound)) {
            m_requestedSound.reset();
            return;
        }
        m_current->startFadeOut(m_nowMs);
        m_fadingOut.push_back(std::move(*m_current));
        m_current.reset();
        // m_current is empty now, so this call goes on to the part below and does not recurse
        // again.
        playRequestedSound();
        return;
    }
    // A sound still fading out is taken back instead of started anew, and turns round at its
    // present level: fade 30 of 1000 ms sets the start 300 ms back.
    const auto again = std::find_if(m_fadingOut.begin(), m_fadingOut.end(),
        [this](const TFadingSoundPlayer& fading) { return fading.token->isSameSound(*m_requestedSound); });
    if (again != m_fadingOut.end()) {
        m_current.emplace(std::move(*again));
        m_fadingOut.erase(again);
        m_current->direction = TFadingSoundPlayer::In;
        const double reached = m_current->token->modifiers.fade / 100.0 * static_cast<double>(m_current->durationMs);
        m_current->startMs = m_nowMs - static_cast<int64_t>(std::trunc(reached));
        m_requestedSound.reset();
    } else {
        const auto manager = m_playerManager.lock();
        auto token = manager ? manager->acquireFreePlayer() : std::nullopt;
        // Without a manager or a free player the request is lost, not kept for a later update.
        if (!token) {
            m_requestedSound.reset();
            return;
        }
        TSoundPlayer& player = **token;
        player.modifiers.fade = 0;
        // The acquired player may already hold this very sound, which then need not be set again.
        if (!player.isSameSound(*m_requestedSound))
            player.setPlayableSound(std::move(*m_requestedSound));
        m_requestedSound.reset();
        player.setLooping(m_looping);
        player.setPitch(pitch);
        player.play();
        TFadingSoundPlayer current;
        current.token = std::move(*token);
        current.startMs = m_nowMs;
        m_current = std::move(current);
    }
    updateDistanceModifier();
    updateVolume();
    applyFadeSettings();
}

void TActiveSoundPlayer::updateWithTimestamp(int64_t nowMs)
{
    m_nowMs = nowMs;
    // While a current sound exists a waiting request is left alone; a direct call of
    // playRequestedSound is needed to replace the sound.
    if (m_current)
        m_current->update(nowMs);
    else if (m_requestedSound)
        playRequestedSound();
    for (auto it = m_fadingOut.begin(); it != m_fadingOut.end();) {
        if (it->isFinished(nowMs)) {
            it = m_fadingOut.erase(it);
            continue;
        }
        it->update(nowMs);
        emit playingChanged();
        emit finished();
        ++it;
    }
    if (!m_fadingOut.empty() || isCurrentActive())
        emit playingOffsetChanged();
}

void TActiveSoundPlayer::fadeOut()
{
    if (!m_current)
        return;
    m_current->startFadeOut(m_nowMs);
    m_fadingOut.push_back(std::move(*m_current));
    m_current.reset();
}

void TActiveSoundPlayer::stopImmediately()
{
    fadeOut();
    for (auto& fading : m_fadingOut) {
        // Puts the start further back than the whole duration, so the next updateWithTimestamp
        // drops these entries; until then their fade is 0 but isPlaying stays true.
        fading.startMs = m_nowMs - fading.durationMs - 1;
        fading.token->modifiers.fade = 0;
        fading.token->applyVolume();
    }
}

void TActiveSoundPlayer::reset()
{
    // Gives up the players without a fade; looping, pitch and the fade settings are kept.
    m_current.reset();
    m_fadingOut.clear();
    m_requestedSound.reset();
    distanceModifier = 100;
    volume = 100;
    updateDistanceModifier();
    updateVolume();
}

void TActiveSoundPlayer::setVolume(int newVolume)
{
    // Clamped before narrowing: 300 becomes 100, where a bare cast would give 44.
    const auto clamped = static_cast<uint8_t>(std::clamp(newVolume, 0, 100));
    if (clamped == volume)
        return;
    volume = clamped;
    updateVolume();
    emit volumeChanged();
}

uint8_t TActiveSoundPlayer::setDistanceModifier(uint8_t modifier)
{
    const uint8_t previous = distanceModifier;
    if (modifier != previous) {
        distanceModifier = modifier;
        updateDistanceModifier();
        emit volumeChanged();
    }
    return previous;
}

void TActiveSoundPlayer::setLooping()
{
    // Remembered for players acquired later, too.
    m_looping = true;
    forEachPlayer([](TFadingSoundPlayer& fading) { fading.token->setLooping(true); });
}

void TActiveSoundPlayer::applyFadeSettings()
{
    forEachPlayer([this](TFadingSoundPlayer& fading) {
        fading.durationMs = fadeDurationMs;
        fading.steps = fadeSteps;
    });
    if (m_current)
        m_current->direction = TFadingSoundPlayer::In;
    for (auto& fading : m_fadingOut)
        fading.direction = TFadingSoundPlayer::Out;
}

int64_t TActiveSoundPlayer::playingOffset() const
{
    // The result -1 means no active sound, as 0 is a real offset.
    return isCurrentActive() ? m_current->token->playingOffsetMs() : -1;
}

void TActiveSoundPlayer::setPlayingOffset(int offsetMs)
{
    if (isCurrentActive())
        m_current->token->setPlayingOffsetMs(offsetMs);
}

int64_t TActiveSoundPlayer::duration() const
{
    return m_current ? m_current->token->durationMs() : 0;
}

bool TActiveSoundPlayer::isPlaying() const
{
    return !m_fadingOut.empty() || isCurrentActive();
}

uint16_t TActiveSoundPlayer::currentSoundId() const
{
    // The current sound goes before a waiting request; sounds that are fading out do not count.
    if (m_current) {
        const auto& sound = m_current->token->playableSound();
        return sound ? sound->metadata().id : 0;
    }
    if (m_requestedSound && m_requestedSound->isValid())
        return m_requestedSound->metadata().id;
    return 0;
}

void TActiveSoundPlayer::updateVolume()
{
    forEachPlayer([this](TFadingSoundPlayer& fading) {
        fading.token->modifiers.volume = volume;
        fading.token->applyVolume();
    });
    emit volumeChanged();
}

void TActiveSoundPlayer::updateDistanceModifier()
{
    forEachPlayer([this](TFadingSoundPlayer& fading) {
        fading.token->modifiers.distance = distanceModifier;
        fading.token->applyVolume();
    });
    emit volumeChanged();
}

} // namespace quarn::sound
