// The sound engine's per-frame work (its players' fades, the sound controller's frame), its buffer building, with
// the allocations of a steady frame, and its decoding of compressed clips on the thread pool.

#include "assets/TAssetFileSystemHelper.h"
#include "config/TClientOptions.h"
#include "protobuf/sounds.pb.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sound/TActiveSoundPlayer.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/TSoundDataEntry.h"
#include "sound/TSoundDecompressorThreadpool.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"
#include "sound/TSoundPlayerManager.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"
#include "support/PlainThreads.h"
#include "support/SmokeRun.h"
#include "syntheticassets/SyntheticSoundClips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/System/MemoryInputStream.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <variant>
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
    bench::runFramesCountingAllocations(state, frame);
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
    bench::runFramesCountingAllocations(state, frame);
}


// Ogg and FLAC clips of a few seconds each, as the installation's music and ambience streams are.
std::vector<QByteArray> compressedClips()
{
    std::vector<QByteArray> clips;
    const int perFormat = quarn::bench::smokeOr(12, 1);
    const double seconds = quarn::bench::smokeOr(3.0, 0.2);
    for (int index = 0; index < perFormat; ++index)
        for (const char* suffix : { "ogg", "flac" })
            clips.push_back(syntheticassets::writeSoundClip(QStringLiteral("clip.") + QLatin1String(suffix),
                syntheticassets::clipFrequencyForSoundId(static_cast<uint32_t>(index)), seconds));
    return clips;
}

// Every clip decoded to samples by SFML, one after the other on this thread; with `clipMs`, each clip's time is kept
// there when it is less than the one there.
bool decodeOnOneThread(const std::vector<QByteArray>& clips, std::vector<double>* clipMs = nullptr)
{
    bool decoded = true;
    for (std::size_t index = 0; index < clips.size(); ++index) {
        const QByteArray& clip = clips[index];
        QElapsedTimer timer;
        timer.start();
        sf::MemoryInputStream stream;
        stream.open(clip.constData(), static_cast<std::size_t>(clip.size()));
        sf::InputSoundFile file;
        std::vector<sf::Int16> samples;
        decoded = decoded && file.openFromStream(stream);
        samples.resize(file.getSampleCount());
        decoded = decoded && file.read(samples.data(), samples.size()) == samples.size();
        if (clipMs)
            (*clipMs)[index] = std::min((*clipMs)[index], static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return decoded;
}

// The time the clips take on `threadCount` threads that each take the next clip once free, from each clip's own time
// on one thread: the least that the clips' sizes allow, with nothing spent on handing them out.
double clipSizesBoundMs(const std::vector<double>& clipMs, int threadCount)
{
    std::vector<double> freeAt(static_cast<std::size_t>(threadCount), 0.0);
    for (const double ms : clipMs)
        *std::min_element(freeAt.begin(), freeAt.end()) += ms;
    return *std::max_element(freeAt.begin(), freeAt.end());
}

double wallMilliseconds(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The clips handed at once to the sound manager's decompressor, which decodes them on Qt's global pool, until the
// last one reported back on this thread (the benchmark's time); beside that the same clips decoded by SFML on one
// thread. The counters give both (median wall time of the runs), their ratio (the median of the runs' own) and that
// ratio per core of the pool (the goal: at least 0.7); and two ceilings of that ratio: the machine's, from plain
// threads, as many as the pool has, decoding the same clips, and the clips' sizes', from each clip's own time (the
// least of the runs) handed out in order to as many threads.
void BM_DecodeClipsOnThePoolBesideOneThread(benchmark::State& state)
{
    application();
    const std::vector<QByteArray> clips = compressedClips();
    sound::TSoundDecompressorThreadpool decompressor;
    std::size_t reported = 0;
    std::size_t decoded = 0;
    QObject::connect(&decompressor, &sound::TSoundDecompressorThreadpool::convertingSoundDataFinished,
        [&](uint16_t, const sound::TSoundPreprocessingData& data) {
            ++reported;
            decoded += std::holds_alternative<sound::TRawSoundSamples>(data) ? 1 : 0;
        });
    // The wall times of the same runs, taken in turns, so that each run's three meet the same load of the machine.
    const int cores = QThreadPool::globalInstance()->maxThreadCount();
    std::vector<double> poolMs;
    std::vector<double> oneThreadMs;
    std::vector<double> plainThreadsMs;
    std::vector<double> clipMs(clips.size(), std::numeric_limits<double>::max());
    for (auto _ : state) {
        reported = 0;
        decoded = 0;
        const double runPoolMs = wallMilliseconds([&] {
            for (std::size_t index = 0; index < clips.size(); ++index)
                decompressor.convertPreprocessingData(static_cast<uint16_t>(index + 1), clips[index],
                    sound::ESoundDataType::RawSamples);
            while (reported < clips.size())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
        bool allDecoded = true;
        const double runOneThreadMs = wallMilliseconds([&] { allDecoded = decodeOnOneThread(clips, &clipMs); });
        const double runPlainThreadsMs = wallMilliseconds([&] {
            allDecoded = bench::runOnPlainThreads(clips.size(), cores, [&](std::size_t clip) {
                return decodeOnOneThread({ clips[clip] });
            }) && allDecoded;
        });
        if (decoded != clips.size() || !allDecoded) {
            state.SkipWithError("not every clip was decoded");
            return;
        }
        state.SetIterationTime(runPoolMs / 1000.0);
        poolMs.push_back(runPoolMs);
        oneThreadMs.push_back(runOneThreadMs);
        plainThreadsMs.push_back(runPlainThreadsMs);
    }
    const auto poolSpeedup = bench::ratioOfPairs(oneThreadMs, poolMs);
    const auto plainSpeedup = bench::ratioOfPairs(oneThreadMs, plainThreadsMs);
    auto perCore = poolSpeedup;
    perCore.ratio /= cores;
    state.counters["clips"] = static_cast<double>(clips.size());
    state.counters["pool_ms"] = poolSpeedup.reference;
    state.counters["one_thread_ms"] = poolSpeedup.figure;
    state.counters["cores"] = cores;
    state.counters["speedup_per_core"] = perCore.ratio;
    state.counters["plain_threads_ms"] = plainSpeedup.reference;
    state.counters["plain_threads_speedup_per_core"] = plainSpeedup.ratio / cores;
    bench::reportRatios(state, { { "pool_speedup", poolSpeedup }, { "plain_threads_speedup", plainSpeedup } });
    bench::reportRatioGoal({ "sound decoding: one thread / pool, per core (" + std::to_string(cores) + " cores)",
                               bench::EGoalBound::AtLeast, 0.7, "x" },
        perCore, "ms");
    auto plainPerCore = plainSpeedup;
    plainPerCore.ratio /= cores;
    bench::reportRatioGoal(
        { "sound decoding, the machine's ceiling: one plain thread / " + std::to_string(cores) + ", per core",
            bench::EGoalBound::None, 0, "x" },
        plainPerCore, "ms");
    const double clipsMs = std::accumulate(clipMs.begin(), clipMs.end(), 0.0);
    state.counters["clip_sizes_bound_per_core"] = clipsMs / clipSizesBoundMs(clipMs, cores) / cores;
    state.counters["longest_clip_ms"] = *std::max_element(clipMs.begin(), clipMs.end());
}

} // namespace

BENCHMARK(BM_PlayableSoundFromSamples)->Arg(1)->Arg(quarn::bench::smokeOr(30, 2))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBufferFromSamples)->Arg(1)->Arg(quarn::bench::smokeOr(30, 2))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FadingPlayersPerFrame)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoundControllerFrame)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeClipsOnThePoolBesideOneThread)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(quarn::bench::smokeOr(quarn::bench::ratioRepetitions, 1));
