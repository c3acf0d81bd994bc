// The sound engine's per-frame work (its players' fades, the sound controller's frame) and its buffer building, with
// the allocations of a steady frame.

#include "assets/TAssetFileSystemHelper.h"
#include "config/TClientOptions.h"
#include "protobuf/sounds.pb.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sound/TActiveSoundPlayer.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/TSoundDataEntry.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"
#include "sound/TSoundPlayerManager.h"
#include "support/CountedHeapAllocations.h"
#include "support/SmokeRun.h"
#include "syntheticassets/SyntheticSoundClips.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace quarn;

// No sound card is needed: OpenAL Soft plays into nothing.
const bool nullAudioDriver = qputenv("ALSOFT_DRIVERS", "null");

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "quarn_sound_bench";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

// A catalogue of one effect sound, arrived and decoded into samples, `seconds` long.
struct TDecodedSound {
    explicit TDecodedSound(double seconds)
    {
        application();
        protobuf::sound::Sounds catalogue;
        auto* sound = catalogue.add_sound();
        sound->set_id(1);
        sound->set_filename("tone-1.wav");
        auto* effect = catalogue.add_numeric_sound_effect();
        effect->set_id(1);
        effect->mutable_simple_sound_effect()->set_sound_id(1);
        QObject::connect(metadata.get(), &sound::TSoundMetadataManager::metadataChanged, manager.get(),
            &sound::TSoundManager::onSoundMetadataChanged);
        const std::string bytes = catalogue.SerializeAsString();
        metadata->loadSoundsAsset(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
        manager->addSoundFileData(QStringLiteral("tone-1.wav"),
            std::make_shared<::shared::TReadOnlyMemoryBlob>(
                syntheticassets::writeSoundClip(QStringLiteral("tone-1.wav"), 440.0, seconds)));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    std::shared_ptr<sound::TSoundMetadataManager> metadata = std::make_shared<sound::TSoundMetadataManager>(2.0f);
    std::shared_ptr<sound::TSoundManager> manager = std::make_shared<sound::TSoundManager>(
        metadata, std::make_shared<assets::TAssetFileSystemHelper>(nullptr), 60);
};

void BM_PlayableSoundFromSamples(benchmark::State& state)
{
    TDecodedSound decoded(static_cast<double>(state.range(0)));
    int64_t timestampMs = 0;
    for (auto _ : state) {
        auto sound = decoded.manager->getPlayableSound(1);
        benchmark::DoNotOptimize(sound);
        sound.reset();
        state.PauseTiming();
        // Past the caching time: the next request builds the buffer again.
        timestampMs += 61'000;
        decoded.manager->updateWithTimestamp(timestampMs);
        state.ResumeTiming();
    }
}

void BM_BareBufferFromSamples(benchmark::State& state)
{
    const auto frames = static_cast<std::size_t>(state.range(0)) * syntheticassets::clipSampleRate;
    std::vector<sf::Int16> samples(frames, 1000);
    for (auto _ : state) {
        sf::SoundBuffer buffer;
        benchmark::DoNotOptimize(
            buffer.loadFromSamples(samples.data(), samples.size(), 1, syntheticassets::clipSampleRate));
    }
}

// Every player of the pool fading at once, advanced frame by frame as the controllers do.
void BM_FadingPlayersPerFrame(benchmark::State& state)
{
    TDecodedSound decoded(0.3);
    const auto playerCount = static_cast<std::size_t>(state.range(0));
    auto pool = std::make_shared<sound::TSoundPlayerManager>(static_cast<uint32_t>(playerCount));
    std::vector<std::unique_ptr<sound::TActiveSoundPlayer>> players;
    for (std::size_t index = 0; index < playerCount; ++index) {
        auto player = std::make_unique<sound::TActiveSoundPlayer>(pool);
        player->fadeDurationMs = 1'000'000'000;
        player->fadeSteps = 100;
        player->setLooping();
        player->setRequestedSound(*decoded.manager->getPlayableSound(1));
        player->playRequestedSound();
        players.push_back(std::move(player));
    }
    int64_t timestampMs = 0;
    const auto frame = [&] {
        timestampMs += 16;
        for (const auto& player : players)
            player->updateWithTimestamp(timestampMs);
    };
    frame();
    int64_t frames = 0;
    const int64_t allocationsBefore = bench::countedHeapAllocations();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocations/frame"]
        = static_cast<double>(bench::countedHeapAllocations() - allocationsBefore) / static_cast<double>(frames);
}

// The client's sound controller on a frame tick with every player of the pool busy with a kept single shot: its own
// update and those of its four sub-controllers, as the game client calls it each frame.
void BM_SoundControllerFrame(benchmark::State& state)
{
    TDecodedSound decoded(60.0);
    const auto playerCount = static_cast<uint32_t>(state.range(0));
    auto pool = std::make_shared<sound::TSoundPlayerManager>(playerCount);
    sound::TSoundController controller(decoded.metadata, decoded.manager, pool,
        std::make_shared<sound::TSoundConfiguration>(
            sound::TSoundSettings {}, std::make_shared<config::TClientOptions>()),
        std::make_shared<::shared::TRandomNumberGenerator>());
    for (uint32_t index = 0; index < playerCount; ++index)
        if (auto token = controller.playSingleShotEffect(1, {}, 1.0f))
            controller.keepSingleShotToken(std::move(*token));
    if (pool->freePlayerCount() != 0)
        state.SkipWithError("not every player could be started");
    int64_t timestampMs = 0;
    const auto frame = [&] { controller.updateWithTimestamp(::shared::TMilliseconds { timestampMs += 16 }); };
    frame();
    int64_t frames = 0;
    const int64_t allocationsBefore = bench::countedHeapAllocations();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocations/frame"]
        = static_cast<double>(bench::countedHeapAllocations() - allocationsBefore) / static_cast<double>(frames);
}

} // namespace

BENCHMARK(BM_PlayableSoundFromSamples)->Arg(1)->Arg(quarn::bench::smokeOr(30, 2))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBufferFromSamples)->Arg(1)->Arg(quarn::bench::smokeOr(30, 2))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FadingPlayersPerFrame)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoundControllerFrame)->Arg(64)->Unit(benchmark::kMicrosecond);
