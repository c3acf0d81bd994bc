// Applying the server's map messages: a full map of the surface and the steps of a walk (the
// row or column that comes into view, the player's move, the creatures' moves and some
// effects). Each is measured together with making the same appearance instances with the
// factory alone, so that the handlers' own cost shows beside the cost of the instances.

#include "shared/TClockService.h"
#include "support/InterleavedRatio.h"
#include "support/SmokeRun.h"
#include "syntheticworld/SyntheticAppearances.h"
#include "syntheticworld/SyntheticWorldDelivery.h"
#include "syntheticworld/TSyntheticWorld.h"
#include "syntheticworld/TWorldModelSession.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using namespace quarn;
using syntheticworld::TSyntheticWorld;
namespace protocol = quarn::protobuf::protocol;

constexpr int objectsPerField = 10;
constexpr int creatureCount = 100;
// A smoke run walks only a few steps.
const int walkSteps = quarn::bench::smokeOr(1000, 20);
constexpr int effectsPerStep = 4;
const worldmap::TWorldMapCoordinate start(1000, 1000, 7);

struct TStep {
    std::vector<TSyntheticWorld::TWalkMessage> walk;
    std::vector<protocol::GameserverMessageMoveCreature> moves;
    protocol::GameserverMessageGraphicalEffects effects;
};

// The server's side, made once: the full map and the walk that follows it. The player walks
// a square of 20 fields a side, so that the window keeps moving over known and new ground.
struct TStream {
    TStream()
    {
        TSyntheticWorld server(start, { 11, objectsPerField, creatureCount });
        fullMap = server.makeFullMap();
        const TSyntheticWorld::EWalk sides[]
            = { TSyntheticWorld::EWalk::East, TSyntheticWorld::EWalk::South, TSyntheticWorld::EWalk::West,
                  TSyntheticWorld::EWalk::North };
        for (int step = 0; step < walkSteps; ++step) {
            TStep next;
            next.walk = server.walk(sides[(step / 20) % 4]);
            for (const auto id : server.getCreatureIds())
                if (const auto move = server.moveCreature(id))
                    next.moves.push_back(*move);
            next.effects = server.makeEffects(effectsPerStep);
            steps.push_back(std::move(next));
        }
    }

    protocol::GameserverMessageFullMap fullMap;
    std::vector<TStep> steps;
};

const TStream& stream()
{
    static const TStream made;
    return made;
}

const std::shared_ptr<appearances::TAppearanceInstanceFactory>& factory()
{
    static const auto made = syntheticworld::makeSyntheticInstanceFactory();
    return made;
}

// Each session's ambient light starts its heartbeat timer, which needs the event dispatcher of an application on
// this thread: without one Qt only warns, once per session.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "quarn_worldmap_bench";
    static char* argv[] = { name, nullptr };
    static QCoreApplication application(argc, argv);
}

std::shared_ptr<syntheticworld::TWorldModelSession> newSession()
{
    ensureApplication();
    auto session
        = std::make_shared<syntheticworld::TWorldModelSession>(std::make_shared<::shared::TClockService>(0), factory());
    session->calculator->setParameters(0.0, 1.0, 220.0);
    session->calculator->setTick(50);
    protocol::GameserverMessageLoginSuccess login;
    login.set_player_creature_id(TSyntheticWorld::PlayerId);
    session->creatureHandler->handleLoginSuccess(login);
    return session;
}

// The instances the handlers make for a map area, made with the factory alone.
void makeInstancesOf(const protocol::MapArea& area, std::vector<std::shared_ptr<void>>& made)
{
    for (const auto& field : area.field_data().fields().fields())
        for (const auto& object : field.objects()) {
            if (object.HasExtension(protocol::creature_data)) {
                const auto& data = object.GetExtension(protocol::creature_data);
                if (data.has_outfit())
                    made.push_back(factory()->createOutfitInstanceFromProtocol(
                        data.outfit(), appearances::ECreatureLookDirection::SOUTH));
                continue;
            }
            made.push_back(factory()->createObjectInstanceFromProtocol(object, { 0, 0, 7 }, {}));
        }
}

void makeInstancesOf(const TStep& step, std::vector<std::shared_ptr<void>>& made)
{
    for (const auto& message : step.walk)
        std::visit(
            [&made](const auto& walkMessage) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(walkMessage)>,
                                  protocol::GameserverMessageMoveCreature>)
                    makeInstancesOf(walkMessage.map_area(), made);
            },
            message);
    for (const auto& record : step.effects.effects()) {
        if (record.HasExtension(protocol::graphical_effect_appearance_instance))
            made.push_back(factory()->createFieldEffectInstance(static_cast<uint16_t>(record.type_id()),
                { 1000, 1000, 7 }, 0, {}));
        else if (record.HasExtension(protocol::missile_effect_appearance_instance))
            made.push_back(factory()->createMissileEffectInstance(static_cast<uint16_t>(record.type_id()),
                { 1000, 1000, 7 }, 0, { 1003, 1002, 7 }, 0, {}));
    }
}

double secondsSince(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Reports the factory's time for the same instances as the messages', and the handlers' own cost (the difference),
// per iteration and as a multiple of the factory's: the iterations, each the messages and then the factory, are
// dealt in turns to a few repetitions, and the multiple is the median of theirs.
void reportRatio(benchmark::State& state, const std::vector<double>& handlers, const std::vector<double>& factoryAlone)
{
    if (handlers.empty())
        return;
    const std::size_t repetitions = std::min<std::size_t>(quarn::bench::ratioRepetitions, handlers.size());
    std::vector<double> own(repetitions, 0.0);
    std::vector<double> factory(repetitions, 0.0);
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        own[i % repetitions] += handlers[i] - factoryAlone[i];
        factory[i % repetitions] += factoryAlone[i];
    }
    const double iterations = static_cast<double>(handlers.size());
    state.counters["factory_us"] = std::accumulate(factory.begin(), factory.end(), 0.0) / iterations * 1e6;
    state.counters["handlers_own_us"] = std::accumulate(own.begin(), own.end(), 0.0) / iterations * 1e6;
    quarn::bench::reportRatios(state, { { "own_to_factory", quarn::bench::ratioOfPairs(own, factory) } });
}

void applyFullMap(benchmark::State& state)
{
    const auto& messages = stream();
    std::vector<double> handlers;
    std::vector<double> factoryAlone;
    for (auto _ : state) {
        auto session = newSession();
        auto begin = std::chrono::steady_clock::now();
        session->mapHandler->handleFullMapMessage(messages.fullMap);
        const double applied = secondsSince(begin);
        state.SetIterationTime(applied);
        handlers.push_back(applied);
        std::vector<std::shared_ptr<void>> made;
        begin = std::chrono::steady_clock::now();
        makeInstancesOf(messages.fullMap.map_area(), made);
        factoryAlone.push_back(secondsSince(begin));
        state.PauseTiming();
        made.clear();
        session.reset();
        state.ResumeTiming();
    }
    reportRatio(state, handlers, factoryAlone);
}
BENCHMARK(applyFullMap)->UseManualTime()->Unit(benchmark::kMillisecond);

void applyWalkStep(benchmark::State& state)
{
    const auto& messages = stream();
    auto session = newSession();
    session->mapHandler->handleFullMapMessage(messages.fullMap);
    std::vector<double> handlers;
    std::vector<double> factoryAlone;
    size_t next = 0;
    for (auto _ : state) {
        const auto& step = messages.steps[next++];
        auto begin = std::chrono::steady_clock::now();
        for (const auto& message : step.walk)
            syntheticworld::deliver(message, *session->mapHandler, *session->creatureHandler);
        for (const auto& move : step.moves)
            session->creatureHandler->handleMoveCreature(move);
        session->effectHandler->handleGraphicalEffectsMessage(step.effects);
        const double applied = secondsSince(begin);
        state.SetIterationTime(applied);
        handlers.push_back(applied);
        std::vector<std::shared_ptr<void>> made;
        begin = std::chrono::steady_clock::now();
        makeInstancesOf(step, made);
        factoryAlone.push_back(secondsSince(begin));
    }
    reportRatio(state, handlers, factoryAlone);
}
// Every step follows the one before it, so the walk runs once, step by step.
BENCHMARK(applyWalkStep)->UseManualTime()->Iterations(walkSteps)->Unit(benchmark::kMicrosecond);

} // namespace
