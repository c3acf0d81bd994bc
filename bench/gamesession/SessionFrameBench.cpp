// One frame of a game session on a full view: the 18 x 14 fields and eight floors of the
// standard window, fifty creatures besides the player, as the synthetic server sends them
// through the session's own message queue. The session's frame is measured beside the
// next-frame updater alone and beside the same steps called by hand, in the steady state after
// a warm-up, with the heap allocations of a frame counted by the replaced global operator new.

// First: the session interface names the global `shared` durations as `shared::`, which a
// `quarn::shared` declared before it would hide.
#include "gamesession/TGameSessionBase.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "game/TNextFrameUpdater.h"
#include "gamesession/TSessiondumpGameSessionMetaInfo.h"
#include "protocol/TProtocolMessageQueue.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TClockService.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "sound/TObjectSoundController.h"
#include "support/CountedHeapAllocations.h"
#include "syntheticworld/SyntheticAppearances.h"
#include "syntheticworld/TSyntheticWorld.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapViewport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quarn;
using syntheticworld::TSyntheticWorld;

constexpr int sessionFrameMilliseconds = 16;

// A replay-like session: the hooks in the replay order, and the parts of a frame shown so that
// the benchmark can call them by hand.
class TBenchGameSession : public game::TGameSessionBase {
public:
    using game::TGameSessionBase::TGameSessionBase;

    void initialize(std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo) override
    {
        TGameSessionBase::initialize(pMetaInfo);
        createStorages(pMetaInfo);
        createProtocolMessageHandlers();
        connectProtocolMessageQueue();
        createRenderProviders();
        createSoundProviders();
        createGameActionHandlers();
        connectGameActions();
    }
    void start() override { }
    void shutdown() override { }
    void onTick() override { }

    // The steps of onPrepareNextFrameToRender without the session around them.
    void frameByHand(int64_t timestamp)
    {
        m_pNextFrameUpdater->update(timestamp);
        const std::shared_ptr<creatures::TCreature> player = m_pPlayerCreature.lock();
        player->advance(timestamp);
        m_pWorldMapViewport->setCenter(player->getSubfieldPosition());
        m_pWorldMapCamera->setViewportOrigin(m_pWorldMapViewport->getTopLeftVisibleSubfield());
        m_pRenderVolumeProvider->update();
        m_pWorldMapRenderProvider->update();
        // Made only with the client's sound controller, which this session has not.
        if (m_pObjectSoundController)
            m_pObjectSoundController->updateAmbienceObjectCounts();
    }
    game::TNextFrameUpdater& nextFrameUpdater() { return *m_pNextFrameUpdater; }
};

template <class TPayload>
void deliverToSession(
    protocol::TProtocolMessageQueue& queue, protobuf::protocol::EGameserverMessageType type, const TPayload& payload)
{
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(type);
    *message->MutableExtension(TPayload::payload) = payload;
    queue.enqueueGameserverMessage(message);
}

// The session's objects start timers (coalesced announcements), which need an application.
void ensureSessionBenchApplication()
{
    static int argc = 1;
    static char name[] = "quarn_gamesession_bench";
    static char* argv[] = { name, nullptr };
    static QCoreApplication application(argc, argv);
}

struct TSessionOnFullView {
    TSessionOnFullView()
    {
        ensureSessionBenchApplication();
        auto appearancesManager = syntheticworld::loadSyntheticAppearances();
        game::TGameSessionBase::TServices services;
        services.fileSystemHelper = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>());
        services.appearancesManager = appearancesManager;
        services.appearanceInstanceFactory
            = std::make_shared<appearances::TAppearanceInstanceFactory>(appearancesManager);
        services.clientOptions = std::make_shared<config::TClientOptions>();
        services.clockService = std::make_shared<::shared::TClockService>(0);
        session = std::make_shared<TBenchGameSession>(services);
        session->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
        session->getCreatureMovementSpeedCalculator()->setParameters(0.0, 1.0, 220.0);
        session->getCreatureMovementSpeedCalculator()->setTick(50);

        TSyntheticWorld server({ 1000, 1000, 7 }, { 21, 4, 50 });
        protocol::TProtocolMessageQueue& queue = *session->getProtocolMessageQueue();
        protobuf::protocol::GameserverMessageLoginSuccess login;
        login.set_player_creature_id(TSyntheticWorld::PlayerId);
        deliverToSession(queue, protobuf::protocol::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS, login);
        deliverToSession(queue, protobuf::protocol::GAMESERVER_MESSAGE_TYPE_FULLMAP, server.makeFullMap());
        if (!session->getPlayerCreature().lock())
            throw std::logic_error("the full map did not bring the player");
    }

    QTemporaryDir directory;
    std::shared_ptr<TBenchGameSession> session;
    int64_t now = 0;
};

void reportAllocations(benchmark::State& state, int64_t allocationsBefore)
{
    state.counters["allocations_per_frame"] = static_cast<double>(bench::countedHeapAllocations() - allocationsBefore)
        / static_cast<double>(state.iterations());
}

void sessionFrame(benchmark::State& state)
{
    TSessionOnFullView view;
    for (int warmUp = 0; warmUp < 20; ++warmUp)
        view.session->onPrepareNextFrameToRender(::shared::TMilliseconds { view.now += sessionFrameMilliseconds });
    const int64_t allocationsBefore = bench::countedHeapAllocations();
    for (auto _ : state)
        view.session->onPrepareNextFrameToRender(::shared::TMilliseconds { view.now += sessionFrameMilliseconds });
    reportAllocations(state, allocationsBefore);
    state.counters["draw_list_entries"]
        = static_cast<double>(view.session->getWorldMapRenderProvider()->getSpriteDrawCommandInfos()->size());
}
BENCHMARK(sessionFrame)->Unit(benchmark::kMicrosecond);

// The same steps without the session: the difference to sessionFrame is the session's own cost.
void frameStepsByHand(benchmark::State& state)
{
    TSessionOnFullView view;
    for (int warmUp = 0; warmUp < 20; ++warmUp)
        view.session->frameByHand(view.now += sessionFrameMilliseconds);
    const int64_t allocationsBefore = bench::countedHeapAllocations();
    for (auto _ : state)
        view.session->frameByHand(view.now += sessionFrameMilliseconds);
    reportAllocations(state, allocationsBefore);
}
BENCHMARK(frameStepsByHand)->Unit(benchmark::kMicrosecond);

void nextFrameUpdaterAlone(benchmark::State& state)
{
    TSessionOnFullView view;
    for (int warmUp = 0; warmUp < 20; ++warmUp)
        view.session->nextFrameUpdater().update(view.now += sessionFrameMilliseconds);
    const int64_t allocationsBefore = bench::countedHeapAllocations();
    for (auto _ : state)
        view.session->nextFrameUpdater().update(view.now += sessionFrameMilliseconds);
    reportAllocations(state, allocationsBefore);
}
BENCHMARK(nextFrameUpdaterAlone)->Unit(benchmark::kMicrosecond);

} // namespace
