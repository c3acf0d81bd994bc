/*
 * Connects one game session and the client's game actions to four specialised controllers for
 * music, ambience streams, ambience objects and combat. Session signals are rewired on each change
 * of session, and their news is passed on to the controller concerned. Effect sounds and requested
 * sounds are not played on arrival: a zero timer is started, and its handler plays what has
 * gathered. Requested sounds play through this object's own base class, effect sounds through the
 * combat controller.
 */
#include "sound/TSoundController.h"

#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "protobuf/protocol_enums.pb.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sound/TGameSessionSoundProvider.h"
#include "sound/TSoundControllerAmbienceObjectSound.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/TSoundControllerCombatSound.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/TSoundStorage.h"

#include <algorithm>

namespace quarn::sound {

// The base and the four controllers receive the same managers, configuration and random generator,
// so they work on shared state.
TSoundController::TSoundController(std::shared_ptr<TSoundMetadataManager> metadataManager,
    std::shared_ptr<TSoundManager> soundManager, std::weak_ptr<TSoundPlayerManager> playerManager,
    std::shared_ptr<TSoundConfiguration> configuration, std::shared_ptr<::shared::TRandomNumberGenerator> random)
    : TSoundControllerBase(metadataManager, soundManager, playerManager, configuration, random)
    , m_music(
          std::make_shared<TSoundControllerMusic>(metadataManager, soundManager, playerManager, configuration, random))
    , m_ambienceStream(std::make_shared<TSoundControllerAmbienceStream>(
          metadataManager, soundManager, playerManager, configuration, random))
    , m_ambienceObjectSound(std::make_shared<TSoundControllerAmbienceObjectSound>(
          metadataManager, soundManager, playerManager, configuration, random))
    , m_combat(std::make_shared<TSoundControllerCombatSound>(
          metadataManager, soundManager, playerManager, configuration, random))
{
    // Zero intervals: every effect sound and every game-action sound of one event-loop turn plays as one batch.
    m_effectSoundsTimer.setSingleShot(true);
    m_effectSoundsTimer.setInterval(0);
    m_queuedSoundsTimer.setSingleShot(true);
    m_queuedSoundsTimer.setInterval(0);
    connect(&m_effectSoundsTimer, &QTimer::timeout, this, &TSoundController::deferredPlayChangedEffectSounds);
    connect(&m_queuedSoundsTimer, &QTimer::timeout, this, &TSoundController::onQueuedSoundsTimerTriggered);
}

TSoundController::~TSoundController() = default;

// The controllers have no clock link of their own here, so a new one must be added to this list to
// receive time stamps.
void TSoundController::updateWithTimestamp(const ::shared::TMilliseconds& timestamp)
{
    TSoundControllerBase::updateWithTimestamp(timestamp);
    m_music->updateWithTimestamp(timestamp);
    m_ambienceStream->updateWithTimestamp(timestamp);
    m_ambienceObjectSound->updateWithTimestamp(timestamp);
    m_combat->updateWithTimestamp(timestamp);
}

void TSoundController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The old session's connections go first, so that its signals no longer reach this controller.
    // A null session ends the work there.
    m_connections.disconnectAll();
    m_gameSession = std::move(session);
    if (!m_gameSession)
        return;
    if (const auto provider = m_gameSession->getGameSessionSoundProvider())
        m_connections.addConnection(connect(provider.get(), &TGameSessionSoundProvider::soundsToPlayChanged, this,
            &TSoundController::onEffectSoundsChanged));
    // The player's creature may not exist yet when the session is set. In that case the position
    // connection is made once the session announces the creature.
    m_playerCreature = m_gameSession->getPlayerCreature().lock();
    if (m_playerCreature) {
        connectToPlayerPositionWasUpdated();
    } else {
        m_connections.addConnection(
            connect(m_gameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                [this](std::weak_ptr<creatures::TCreature> player) {
                    m_playerCreature = player.lock();
                    connectToPlayerPositionWasUpdated();
                }));
    }
    if (const auto playerData = m_gameSession->getPlayerData())
        m_connections.addConnection(connect(
            playerData.get(), &game::TPlayerData::playerDataChanged, this, &TSoundController::onPlayerDataChanged));
    if (const auto objectSounds = m_gameSession->getObjectSoundController())
        m_connections.addConnection(
            connect(objectSounds.get(), &TObjectSoundController::ambienceObjectStreamCountChanged, this,
                &TSoundController::onAmbienceObjectStreamCountChanged));
    // The signal reports later changes only, so the fighting state is read once now.
    onPlayerDataChanged();
}

void TSoundController::onEffectSoundsChanged()
{
    // A running timer is left alone, so several changes in one turn lead to a single batch.
    if (!m_effectSoundsTimer.isActive())
        m_effectSoundsTimer.start();
}

void TSoundController::deferredPlayChangedEffectSounds()
{
    // The session may have been replaced or dropped since the timer started, so session and
    // provider are looked up afresh and either may be absent.
    if (!m_gameSession)
        return;
    const auto provider = m_gameSession->getGameSessionSoundProvider();
    if (!provider)
        return;
    std::vector<TEffectSound> effects;
    for (const TStoredEffectSound& sound : provider->storage()->takeSoundsToPlay())
        effects.push_back({ sound.numericSoundEffectId, sound.position, sound.sourceKind });
    m_combat->playEffectSounds(effects);
}

void TSoundController::connectToPlayerPositionWasUpdated()
{
    if (!m_playerCreature)
        return;
    // Queued, so the slot runs from the event loop after the creature has finished its update; Qt
    // copies the coordinate for the delivery.
    m_connections.addConnection(connect(m_playerCreature.get(), &creatures::TCreature::positionWasUpdated, this,
        &TSoundController::onPlayerPositionChanged, Qt::QueuedConnection));
}

void TSoundController::onPlayerPositionChanged(worldmap::TWorldMapCoordinate coordinate)
{
    if (m_playerCreature)
        m_combat->playerPosition = coordinate;
}

void TSoundController::onPlayerDataChanged()
{
    // Stays false without a session or player data, so the battle sign is then switched off rather
    // than left as it was.
    bool fighting = false;
    if (m_gameSession) {
        if (const auto playerData = m_gameSession->getPlayerData()) {
            const std::vector<int32_t> states = playerData->getPlayerStates();
            fighting
                = std::find(states.begin(), states.end(), protobuf::protocol::PLAYER_STATE_FIGHTING) != states.end();
        }
    }
    m_music->setBattleSign(fighting);
}

void TSoundController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Actions of other classes, and null, fail the cast and are ignored.
    const auto trigger = std::dynamic_pointer_cast<TGameActionSoundTrigger>(pGameAction);
    if (!trigger)
        return;
    const TSoundTriggerData& data = trigger->getSoundTriggerData();
    if (const auto* state = std::get_if<TGameWindowState>(&data)) {
        m_music->setGameWindowState(state->titleScreenShown);
        m_ambienceStream->setGameWindowState(state->titleScreenShown);
        m_ambienceObjectSound->setGameWindowState(state->titleScreenShown);
        // The title screen silences ambience, object sounds and single effects. Music is only told
        // of the switch and chooses for itself.
        if (state->titleScreenShown) {
            m_ambienceStream->stopAmbienceStream(true);
            m_ambienceObjectSound->stopAllAmbienceObjectSounds();
            m_combat->stopSingleShotEffects();
        }
        return;
    }
    const TSoundRequest request = resolveNumericSound(std::get<TNumericSound>(data));
    // One entry is held per resolved sound id, and the louder request wins with its own modifiers
    // and pitch. Requests at volume 40 and then 70 play once at 70; at equal volume the first
    // stays.
    const auto queued = m_queuedSounds.find(request.soundId);
    if (queued == m_queuedSounds.end())
        m_queuedSounds.insert(request.soundId, request);
    else if (request.modifiers.effectiveVolume() > queued->modifiers.effectiveVolume())
        *queued = request;
    if (!m_queuedSoundsTimer.isActive())
        m_queuedSoundsTimer.start();
}

void TSoundController::onAmbienceObjectStreamCountChanged(
    TSoundEffectID SoundEffectID, std::size_t Count, TWorldMapExtentX NearestDistance)
{
    // The count is capped before it is narrowed, so a huge value stays huge instead of wrapping to
    // a small one.
    m_ambienceObjectSound->ambienceObjectStreamCountChanged(
        SoundEffectID, static_cast<uint32_t>(std::min<std::size_t>(Count, UINT32_MAX)), NearestDistance);
}

void TSoundController::onQueuedSoundsTimerTriggered()
{
    // The const view keeps the loop from detaching the Qt container, which would copy it.
    for (const TSoundRequest& request : std::as_const(m_queuedSounds)) {
        // Requests that resolved to no sound share the entry for id 0, which is skipped here.
        if (request.soundId == 0)
            continue;
        // An empty result leaves no token to keep; otherwise ownership of the token moves on to
        // the base class.
        if (auto token = playSingleShotEffect(request.soundId, request.modifiers, request.pitch))
            keepSingleShotToken(std::move(*token));
    }
    // Emptied after playing, so the next batch does not compare its volumes with sounds already
    // played.
    m_queuedSounds.clear();
}

} // namespace quarn::sound
