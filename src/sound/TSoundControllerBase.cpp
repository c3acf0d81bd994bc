/*
 * Gives the sound controllers their shared services, the time of the last frame, and two lists:
 * tokens of single-shot sounds and players on their way out. A derived class turns a catalogue
 * effect into a request with resolveNumericSound, plays it with playSingleShotEffect and passes
 * the token to keepSingleShotToken. The frame update then advances the retired players and drops
 * what has finished, so an override must call the base version.
 */
#include "sound/TSoundControllerBase.h"

#include "shared/TRandomNumberGenerator.h"
#include "sound/SoundLogging.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"

#include <QQmlEngine>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace quarn::sound {

TSoundControllerBase::TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> metadataManager,
    std::shared_ptr<TSoundManager> soundManager, std::weak_ptr<TSoundPlayerManager> playerManager,
    std::shared_ptr<TSoundConfiguration> configuration, std::shared_ptr<::shared::TRandomNumberGenerator> random)
    : m_metadataManager(std::move(metadataManager))
    , m_soundManager(std::move(soundManager))
    , m_playerManager(std::move(playerManager))
    , m_configuration(std::move(configuration))
    , m_random(std::move(random))
{
    // Uses the member because the parameter has been moved from. The slot is virtual, so an
    // override in the derived class runs, and Qt ends the connection when either object is
    // destroyed.
    connect(m_configuration.get(), &TSoundConfiguration::soundConfigurationChanged, this,
        &TSoundControllerBase::onSoundOptionsChanged);
}

TSoundControllerBase::~TSoundControllerBase()
{
    // The players stop before the engine objects they came from go.
    m_singleShotTokens.clear();
    m_retiredPlayers.clear();
}

void TSoundControllerBase::updateWithTimestamp(const ::shared::TMilliseconds& timestamp)
{
    m_lastTimestamp = timestamp.count();
    // Updating before the check lets a player whose fade ends in this frame be removed in the same
    // frame.
    for (const auto& player : m_retiredPlayers)
        player->updateWithTimestamp(m_lastTimestamp);
    m_retiredPlayers.erase(std::remove_if(m_retiredPlayers.begin(), m_retiredPlayers.end(),
                               [](const auto& player) { return !player->isPlaying(); }),
        m_retiredPlayers.end());
    TSoundPlayerManager::removeFinishedTokens(m_singleShotTokens);
}

void TSoundControllerBase::setGameWindowState(bool titleScreenShown)
{
    m_titleScreenShown = titleScreenShown;
}

void TSoundControllerBase::onSoundOptionsChanged()
{
}

TSoundRequest TSoundControllerBase::resolveNumericSound(const TNumericSound& sound) const
{
    TSoundRequest request;
    const auto effect = m_metadataManager->numericSoundEffect(sound.numericSoundEffectId);
    if (!effect)
        return request;
    if (const auto* single = std::get_if<uint16_t>(&effect->sounds)) {
        request.soundId = *single;
    } else if (const auto* list = std::get_if<std::vector<uint16_t>>(&effect->sounds)) {
        // A single-element list takes index 0 without a random draw. An empty list fails the range
        // check and gives id 0, which callers treat as nothing to play.
        const int count = static_cast<int>(list->size());
        const int index = count > 1 ? m_random->randomInt(0, count - 1) : 0;
        request.soundId = index >= 0 && index < count ? (*list)[static_cast<std::size_t>(index)] : 0;
    }
    request.pitch = m_random->randomFloat(effect->randomPitch.first, effect->randomPitch.second);
    // The drawn factor is stored as a whole percentage: 0.5 becomes 50, while 3.0 would be 300 and
    // is held at 255.
    const float volume = m_random->randomFloat(effect->randomVolume.first, effect->randomVolume.second);
    // A catalogue volume range beyond 0 to 2.55 must not wrap around in the 8-bit modifier.
    request.modifiers.randomVolume = static_cast<uint8_t>(std::clamp(std::trunc(volume * 100.0), 0.0, 255.0));
    const TSoundCategorySettings settings = m_configuration->soundSettingsFor(
        effect->type, sound.chatChannel, static_cast<ESoundSourceKind>(sound.sourceKind));
    // A category that is switched off yields volume 0, not a missing sound: the request still
    // carries its id and pitch.
    request.modifiers.volume = settings.enabled && settings.volume != 0 ? settings.volume : 0;
    return request;
}

std::optional<TSoundPlayerToken> TSoundControllerBase::playSingleShotEffect(
    uint16_t soundId, const TVolumeModifiers& modifiers, float pitch)
{
    auto sound = m_soundManager->getPlayableSound(soundId);
    const auto playerManager = m_playerManager.lock();
    // Checked before a player is acquired, so an unplayable sound does not take one from the
    // others.
    if (!playerManager || !sound || !sound->isValid()) {
        qDebug() << "Could not find Sound Effect ID" << soundId;
        return std::nullopt;
    }
    auto token = playerManager->acquireFreePlayer();
    if (!token) {
        qDebug() << "Could not get free player for single shot sound effect" << soundId;
        return std::nullopt;
    }
    // The text is put together only when debug output is on. Modifiers of 100 and a pitch of 1
    // count as neutral and are left out.
    if (soundLog().isDebugEnabled()) {
        QString text = QStringLiteral("Play single shot effect ") + m_metadataManager->describeSound(soundId)
            + QStringLiteral(" (free sound effects ") + QString::number(playerManager->freePlayerCount())
            + QStringLiteral(")");
        if (pitch != 1.0f)
            text += QStringLiteral(" with pitch of %1").arg(pitch);
        if (modifiers.distance != 100)
            text += QStringLiteral(" and distance modifier %1").arg(modifiers.distance);
        if (modifiers.randomVolume != 100)
            text += QStringLiteral(" and random volume modifier of %1").arg(modifiers.randomVolume);
        qCDebug(soundLog).noquote() << text;
    }
    TSoundPlayer& player = **token;
    // A player that already holds this sound skips the load.
    if (!player.isSameSound(*sound)) {
        player.setPlayableSound(std::move(*sound));
        player.load();
    }
    // Players are reused, so modifiers, looping and pitch are set anew before each play; otherwise
    // values from the previous sound could carry over.
    player.modifiers = modifiers;
    player.applyVolume();
    player.setLooping(false);
    player.setPitch(pitch);
    player.play();
    return token;
}

void TSoundControllerBase::keepSingleShotToken(TSoundPlayerToken token)
{
    m_singleShotTokens.push_back(std::move(token));
}

// Tokens stay in the list after this call; the next frame update removes the finished ones.
void TSoundControllerBase::stopSingleShotEffects()
{
    for (const TSoundPlayerToken& token : m_singleShotTokens)
        token->stopWaiting();
}

std::unique_ptr<TActiveSoundPlayer> TSoundControllerBase::createActivePlayer() const
{
    auto player = std::make_unique<TActiveSoundPlayer>(m_playerManager);
    // The object has no parent, so the QML engine could otherwise claim it once it is exposed to
    // QML and garbage-collect it, while the unique_ptr would delete it a second time.
    QQmlEngine::setObjectOwnership(player.get(), QQmlEngine::CppOwnership);
    return player;
}

} // namespace quarn::sound
