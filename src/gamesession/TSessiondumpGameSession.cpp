/*
 * Plays a recording through the storages and handlers of an ordinary session. The loader reads
 * packets ahead, the player emits the messages that are due, and deliverRecordedMessage puts them
 * into the protocol queue, whose handlers fill the storages. A single-shot timer, armed by ticks
 * and by frames, drives the player one step at a time, while frames are drawn at the time of the
 * replay clock. When playback has to begin again from the restart point, the storages are emptied
 * first and the messages fill them anew. initialize must have run before start, since it builds
 * the player and the router that start uses.
 */
#include "gamesession/TSessiondumpGameSession.h"

#include "appearances/TAppearancesManager.h"
#include "chat/session/TChatChannelStorage.h"
#include "config/TCharacterConfigurationManager.h"
#include "container/TObjectCountStorage.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "game/TGameActionRouter.h"
#include "game/TNextFrameUpdater.h"
#include "gamesession/TSessiondumpGameSessionMetaInfo.h"
#include "input/TGameActionSimple.h"
#include "protobuf/server_envelope.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sessiondump/TSessiondumpAsyncLoader.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondump/TSessiondumpProgressClockService.h"
#include "worldmap/TWorldMapStorage.h"

#include <QDebug>

#include <exception>
#include <vector>

namespace quarn::game {
namespace {

// Drops the windows of containers that no longer exist: a replay starts without any.
constexpr int32_t replayDropStaleContainerWindowsActionType = 281;
// How far ahead a jump in the playback moves every movement and animation: far enough to end all.
constexpr int64_t replayResetLeadMilliseconds = 60000;

} // namespace

// The replay clock is made here and not in initialize, so that it exists before any set-up step
// asks getClockService for it. It is built on the clock from the services because getClockService
// would return the still empty member at this point.
TSessiondumpGameSession::TSessiondumpGameSession(
    const TServices& services, std::shared_ptr<gamewindow::TDialogStackController> pDialogStackController)
    : TGameSessionBase(services)
    , m_pDialogStackController(std::move(pDialogStackController))
    , m_pReplayClock(std::make_shared<sessiondump::TSessiondumpProgressClockService>(m_services.clockService))
{
}

TSessiondumpGameSession::~TSessiondumpGameSession() = default;

void TSessiondumpGameSession::initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    TGameSessionBase::initialize(pMetaInfo);
    // The tutorial session passes its own parameter object through this check, so the check has to
    // let that kind pass as well.
    m_pSessiondumpMetaInfo = requireMetaInfoKind<TSessiondumpGameSessionMetaInfo>(pMetaInfo);
    m_characterId = m_pSessiondumpMetaInfo->characterId;

    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    connectProtocolMessageQueue();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    connectGameActions();
    // Comes after the router and the queue are in place, as the player is joined to both. The call
    // is virtual: the tutorial's version also waits for a download and may throw, and then the
    // timer below stays unconnected.
    createSessiondumpPlayer(m_pSessiondumpMetaInfo);

    // With interval 0 the timer fires once the event loop has worked off what is waiting. Being
    // single-shot, it gives one step for each arming, so a long replay leaves the loop room for
    // input and drawing between steps.
    m_replayTimer.setInterval(0);
    m_replayTimer.setSingleShot(true);
    m_connectionKeeper.addConnection(
        connect(&m_replayTimer, &QTimer::timeout, this, &TSessiondumpGameSession::processReplayStep));
}

std::shared_ptr<::shared::IClockService> TSessiondumpGameSession::getClockService() const
{
    return m_pReplayClock;
}

void TSessiondumpGameSession::createSessiondumpPlayer(
    const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo)
{
    using sessiondump::TSessiondumpPlayer;
    auto pLoader = std::make_shared<sessiondump::TSessiondumpAsyncLoader>(
        pMetaInfo->url, m_services.appearancesManager->getSpecialAppearancesForProtocolParsing());
    // The player gets the very clock object that getClockService hands out, so playback time is
    // the same for the player and for everything built with the session's clock.
    m_pSessiondumpPlayer = std::make_shared<TSessiondumpPlayer>(pLoader, getSessiondumpProgressClockService());
    TSessiondumpPlayer* player = m_pSessiondumpPlayer.get();

    m_connectionKeeper.addConnection(
        connect(player, &TSessiondumpPlayer::finished, this, &TSessiondumpGameSession::onSessiondumpFinished));
    m_connectionKeeper.addConnection(connect(player, &TSessiondumpPlayer::gameserverMessageAvailable, this,
        &TSessiondumpGameSession::deliverRecordedMessage));
    m_connectionKeeper.addConnection(connect(
        player, &TSessiondumpPlayer::requestResetOfStorages, this, &TSessiondumpGameSession::onRequestResetOfStorages));
    m_connectionKeeper.addConnection(connect(player, &TSessiondumpPlayer::sessiondumpLoadingError, this,
        [this](const QString& errorMessage) { emit connectionError(errorMessage); }));
    // The message's details and its content are ignored here: the time and position of its packet
    // are enough for the restart point and the loaded duration.
    m_connectionKeeper.addConnection(connect(player, &TSessiondumpPlayer::preprocessingMessageAvailable, this,
        [this](const sessiondump::TSessiondumpPacketInfo& packet, const sessiondump::TSessiondumpMessageInfo&,
            const std::function<QByteArray()>&) { onRecordedPacketLoaded(packet.time, packet.startPosition); }));
    // Pause, resume and skip arrive as game actions; the player answers on the same bus.
    m_pGameActionRouter->connectHandler(m_pSessiondumpPlayer);
    m_pGameActionRouter->connectPublisher(m_pSessiondumpPlayer);
}

void TSessiondumpGameSession::deliverRecordedMessage(
    const std::shared_ptr<quarn::protobuf::protocol::GameserverMessage>& pMessage)
{
    try {
        // Handlers run inside this call, which is why their exceptions arrive here. Whatever a
        // handler wrote before it threw is not undone.
        m_pProtocolMessageQueue->enqueueGameserverMessage(pMessage);
    } catch (const std::exception& error) {
        // A recording may hold what today's handlers refuse; the rest of it still plays.
        qWarning().noquote() << "A recorded server message could not be applied and is skipped:" << error.what();
    }
}

void TSessiondumpGameSession::onRecordedPacketLoaded(int64_t packetTime, int64_t packetStartPosition)
{
    // Packets at 0, 40 and 90 ms give one restart point, at 0, while the loaded duration goes to
    // 0, 40 and then 90.
    if (!m_hasRestartPoint) {
        m_hasRestartPoint = true;
        m_pSessiondumpPlayer->addKeyframe(packetTime, static_cast<uint32_t>(packetStartPosition));
    }
    m_pSessiondumpPlayer->setLoadedDuration(packetTime);
}

void TSessiondumpGameSession::start()
{
    // Saved before the load, which puts another character's configuration in place of the one in
    // use.
    m_pCharacterConfigurationManager->saveCharacterConfiguration();
    m_pCharacterConfigurationManager->loadCharacterConfiguration(uint32_t(m_characterId));
    m_pGameActionRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionSimple>(replayDropStaleContainerWindowsActionType));
    m_pSessiondumpPlayer->start();
    // The full length comes from the start parameters, because the loaded duration still grows
    // while packets are read.
    m_pSessiondumpPlayer->setDuration(m_pSessiondumpMetaInfo->durationMilliseconds);
    // Emitted last, so that listeners find the configuration loaded and the player started.
    emit connected();
}

void TSessiondumpGameSession::shutdown()
{
    m_pReplayClock->pause();
}

void TSessiondumpGameSession::onTick()
{
    // Starting an active QTimer restarts it, so a step that is already pending is left alone.
    if (!m_replayTimer.isActive())
        m_replayTimer.start();
}

std::shared_ptr<sessiondump::TSessiondumpProgressClockService>
TSessiondumpGameSession::getSessiondumpProgressClockService() const
{
    return m_pReplayClock;
}

std::shared_ptr<sessiondump::TSessiondumpPlayer> TSessiondumpGameSession::getSessiondumpPlayer() const
{
    return m_pSessiondumpPlayer;
}

void TSessiondumpGameSession::onPrepareNextFrameToRender(const ::shared::TMilliseconds&)
{
    // This return also skips the arming below, so until the metadata is in, the steps depend on
    // onTick.
    if (!m_pSessiondumpPlayer || !m_pSessiondumpPlayer->isMetadataLoaded())
        return;
    // During a skip the base frame is left out, yet the timer is still armed below; without that,
    // frames would no longer carry the skip forward.
    if (!m_pSessiondumpPlayer->isSkipping())
        TGameSessionBase::onPrepareNextFrameToRender(::shared::TMilliseconds { m_pReplayClock->milliseconds() });
    if (!m_replayTimer.isActive())
        m_replayTimer.start();
}

void TSessiondumpGameSession::processReplayStep()
{
    m_pSessiondumpPlayer->processSessiondump();
}

void TSessiondumpGameSession::onRequestResetOfStorages()
{
    // With the replay clock at 5000 ms everything is advanced to 65000 ms. This comes before the
    // storages are emptied, while the creatures and effects in motion are still there.
    m_pNextFrameUpdater->update(m_pReplayClock->milliseconds() + replayResetLeadMilliseconds);
    // Every storage that the recorded messages fill; a feature with a storage of its own adds it here.
    std::vector<worldmap::TWorldMapCoordinate> fields;
    // The coordinates are gathered first, because changing fields while walking through the same
    // container could invalidate the loop.
    for (const auto& [coordinate, field] : m_pWorldMapStorage->getFields())
        fields.push_back(coordinate);
    for (const auto& coordinate : fields)
        m_pWorldMapStorage->setField(coordinate, nullptr);
    // The three marks are cleared before the creatures go, so that none is left naming a removed
    // creature; 0 stands for no creature.
    m_pCreatureStorage->setAttackedCreature(0);
    m_pCreatureStorage->setFollowedCreature(0);
    m_pCreatureStorage->setHighlightedCreature(0);
    std::vector<uint32_t> creatureIds;
    // Gathered first for the same reason as the coordinates: removeCreature changes the container
    // that this loop walks through.
    for (const auto& [id, creature] : m_pCreatureStorage->getCreatures())
        creatureIds.push_back(id);
    for (const uint32_t id : creatureIds)
        m_pCreatureStorage->removeCreature(id);
    // An empty volume holds no effect: every one goes.
    m_pEffectStorage->removeEffectsOutsideVolume(worldmap::TWorldMapCuboid());
    m_pObjectCountStorage->clearObjectCounts();
    m_pChatChannelStorage->clearAllChannels();
}

// Does nothing, so a plain replay stays open on its last state after the recording ends. The
// tutorial overrides it to end the session.
void TSessiondumpGameSession::onSessiondumpFinished() { }

} // namespace quarn::game
