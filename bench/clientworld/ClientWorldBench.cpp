// The program in its real window on an X server of its own (Xvfb) and with a message bus of its own, as on a desktop,
// logged in to the local test world by key and mouse, once under the software scene graph and once under OpenGL
// (Mesa's llvmpipe on Xvfb). Reported per run:
// start-up to the login screen, login to the character list and the character's Enter to the first drawn world
// frame; then over 600 frames of the world, with its creatures walking (the player stands: the client does not
// walk yet), the median and 99th percentile of the client's own work per frame (its frame tick, which builds the
// world map's draw list and updates the map window and its overlays, plus the scene-graph synchronisation that turns
// the draw list into nodes), each part alone, and the scene graph's own rendering beside it. The time between frames
// (the wait for the next update) is in none of them. The manual time is the 99th percentile of the client's work.
//
// Each run is a process of its own: a Qt application picks its scene graph once per process. Beside the start-up, the
// reference of a minimal Qt Quick program (one window of the client's size, one Rectangle, the same platform, scene
// graph and render loop) from its process start to its first swapped frame, and the ratio of the two, run in turns with
// the program's: the ratio is the median of the runs' own (the goal: at most 2 under the software scene graph), and the
// goal of the client's work per frame (a 99th percentile of at most 4 ms) is met by the runs' median. The client's work
// also holds the session's processing of the server's messages, which runs on a timer of its own between frames: each
// frame is charged with what ran since the frame before.
//
// The busy world (BusyWorld.h) runs the same way under the software scene graph, without the start-up reference: 200
// creatures walking across the view with their names and health bars, a line in the open help channel about every
// frame, the skills, the battle list, the backpack's window, the minimap, the hunting and loot analysers and the
// running cooldown bar. Its goals: the client's work per frame a 99th percentile of at most 4 ms, and no heap
// allocation of the main thread in the frame's tick and synchronisation once the world has settled (the mean over the
// timed frames, the runs' median), and the allocations of the whole frame on the main thread (Qt's rendering and events
// too) at most 3,000, what the frame took before the creatures' names were kept off each other and off the texts: a
// name that moves over its creature costs the scene graph's work of a moved item. Beside them, without a goal: the
// 99th percentile of the main thread's processor time in the same parts (the work without the waits for a processor
// that a loaded machine adds), and the allocations of the processing of the server's messages (new chat lines and
// creatures have to be kept somewhere).
//
// The soak (QUARN_SOAK_MINUTES=60 for the hour, with --benchmark_filter=Soak) plays the busy world for that many
// minutes and samples it at the end of each; see BM_ClientWorldSoak.

#include "ClientWorldRun.h"
#include "TClientFrameProbe.h"

#include "config/RendererChoice.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"
#include "support/TTestProcessEnvironment.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "QuarnBuildPaths.h"
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using quarn::clientworldbench::EClientWorldScene;
using quarn::clientworldbench::TClientWorldMeasurements;
using quarn::clientworldbench::percentileOf;

// A message bus of the runs' own, as a player's desktop session has one. Without a bus Qt's accessibility bridge,
// which the first Qt Quick Controls item asks, waits for one that never comes (about 60 ms of the start-up, measured
// with and without a bus): a wait no desktop has, and one the bare reference window, without controls, never meets.
// The bus ends with the benchmark. Without dbus-daemon the runs go on without a bus, and the label says so.
bool startSessionBus()
{
    FILE* daemon = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
    if (!daemon)
        return false;
    char address[512] = {};
    long pid = 0;
    const bool started = std::fscanf(daemon, "%511s %ld", address, &pid) == 2 && pid > 0;
    ::pclose(daemon);
    if (!started)
        return false;
    static const pid_t busPid = static_cast<pid_t>(pid);
    std::atexit([] { ::kill(busPid, SIGTERM); });
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
    return true;
}

bool sessionBusStarted = false;

// A temporary directory, an X server and a message bus for the runs, for the whole benchmark process.
void prepareClientWorldEnvironment()
{
    static std::unique_ptr<quarn::testsupport::TTestProcessEnvironment> environment;
    if (environment)
        return;
    sessionBusStarted = startSessionBus();
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QSG_RENDER_LOOP");
    // OpenAL Soft's null back-end: the sound device opens, nothing is heard.
    qputenv("ALSOFT_DRIVERS", "null");
    environment = std::make_unique<quarn::testsupport::TTestProcessEnvironment>();
}

struct TReferenceStartUp {
    // From just before the process was started, and from its main function, to its first swapped frame.
    double fromProcessStartMs = -1;
    double fromMainMs = -1;
};

TReferenceStartUp measureReferenceStartUp(quarn::config::EQtRenderer renderer, int width, int height)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const std::string program = QUARN_BINARY_DIR "/bench/quarn_minimalwindow";
    const std::string widthText = std::to_string(width);
    const std::string heightText = std::to_string(height);
    const double startedAt = quarn::clientworldbench::steadyMilliseconds();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        // The client's own choices for its scene graph.
        if (renderer == quarn::config::EQtRenderer::Software)
            ::setenv("QT_QUICK_BACKEND", "software", 1);
        ::setenv("QSG_RENDER_LOOP", "basic", 1);
        ::execl(program.c_str(), program.c_str(), widthText.c_str(), heightText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got = 0; child > 0 && (got = ::read(pipeEnds[0], buffer, sizeof(buffer))) != 0;) {
        if (got > 0)
            output.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    double mainAt = 0;
    double swappedAt = 0;
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(output.c_str(), "%lf %lf", &mainAt, &swappedAt) != 2)
        return {};
    return { swappedAt - startedAt, swappedAt - mainAt };
}

// Runs `run` in a process of its own, which fills `measurements` (shared memory); false, with the benchmark skipped
// with the run's failure, when it did not complete.
bool runInOwnProcess(benchmark::State& state, TClientWorldMeasurements& measurements, const std::string& logName,
    const std::function<void()>& run)
{
    measurements = TClientWorldMeasurements();
    const pid_t child = ::fork();
    if (child == 0) {
        // The program's log goes to a file beside the benchmark, not between its results.
        const std::string log = std::string(QUARN_BINARY_DIR "/bench/clientworld-") + logName + ".log";
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output >= 0) {
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
        }
        run();
        ::_exit(0);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (child < 0 || !measurements.completed) {
        state.SkipWithError(child < 0               ? "cannot start the run's process"
                : measurements.failure[0] != '\0' ? measurements.failure
                                                  : "the run's process ended early (see its log beside the benchmark)");
        return false;
    }
    return true;
}

// Shared with a run's process, which writes the measurements there.
TClientWorldMeasurements* mapSharedMeasurements()
{
    void* memory = ::mmap(nullptr, sizeof(TClientWorldMeasurements), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : new (memory) TClientWorldMeasurements();
}

// The run's environment prepared and the shared measurements mapped; none, with the benchmark skipped and the reason
// given, when either fails.
TClientWorldMeasurements* preparedMeasurements(benchmark::State& state)
{
    try {
        prepareClientWorldEnvironment();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
    TClientWorldMeasurements* measurements = mapSharedMeasurements();
    if (!measurements)
        state.SkipWithError("cannot map memory shared with the run's process");
    return measurements;
}

double meanOf(const int64_t* values, int count)
{
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += static_cast<double>(values[i]);
    return count > 0 ? sum / count : 0;
}

void BM_ClientWorld(
    benchmark::State& state, quarn::config::EQtRenderer renderer, EClientWorldScene scene, const char* name)
{
    const bool busy = scene == EClientWorldScene::Busy;
    TClientWorldMeasurements* measurements = preparedMeasurements(state);
    if (!measurements)
        return;
    std::vector<double> startUpMs;
    std::vector<double> referenceStartUpMs;
    std::vector<double> clientP99s;
    std::vector<double> clientCpuP99s;
    std::vector<double> frameAllocations;
    std::vector<double> pollAllocations;
    std::vector<double> wholeFrameAllocations;
    std::string label;
    for (auto _ : state) {
        if (!runInOwnProcess(state, *measurements, std::string(busy ? "busy-" : "") + name, [&] {
                quarn::clientworldbench::runClientWorld(static_cast<int>(renderer), scene, *measurements);
            }))
            break;
        const int frames = measurements->framesRecorded;
        std::vector<double> client(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            client[static_cast<std::size_t>(i)]
                = measurements->tickMs[i] + measurements->syncMs[i] + measurements->pollMs[i];
        const double clientP99 = percentileOf(client.data(), frames, 0.99);
        state.SetIterationTime(clientP99 / 1000.0);

        auto& counters = state.counters;
        counters["startup_to_login_ms"] = measurements->startUpMs;
        counters["startup_application_ms"] = measurements->constructionMs;
        counters["startup_window_ms"] = measurements->windowMs;
        if (!busy) {
            const TReferenceStartUp reference
                = measureReferenceStartUp(renderer, measurements->windowWidth, measurements->windowHeight);
            if (reference.fromProcessStartMs < 0) {
                state.SkipWithError("the start-up reference (quarn_minimalwindow) did not show its window");
                break;
            }
            counters["reference_startup_ms"] = reference.fromProcessStartMs;
            counters["reference_from_main_ms"] = reference.fromMainMs;
            startUpMs.push_back(measurements->startUpMs);
            referenceStartUpMs.push_back(reference.fromProcessStartMs);
        }
        clientP99s.push_back(clientP99);
        clientCpuP99s.push_back(percentileOf(measurements->cpuMs, frames, 0.99));
        frameAllocations.push_back(meanOf(measurements->clientAllocations, frames));
        pollAllocations.push_back(meanOf(measurements->pollAllocations, frames));
        wholeFrameAllocations.push_back(meanOf(measurements->frameAllocations, frames));
        counters["allocations_per_frame"] = frameAllocations.back();
        counters["poll_allocations_per_frame"] = pollAllocations.back();
        counters["whole_frame_allocations"] = wholeFrameAllocations.back();
        counters["frames_allocating"] = static_cast<double>(std::count_if(measurements->clientAllocations,
            measurements->clientAllocations + frames, [](int64_t allocations) { return allocations > 0; }));
        counters["login_to_characters_ms"] = measurements->loginToCharactersMs;
        counters["enter_to_world_ms"] = measurements->characterToWorldMs;
        counters["client_p50_ms"] = percentileOf(client.data(), frames, 0.5);
        counters["client_p99_ms"] = clientP99;
        counters["client_cpu_p50_ms"] = percentileOf(measurements->cpuMs, frames, 0.5);
        counters["client_cpu_p99_ms"] = clientCpuP99s.back();
        counters["tick_p50_ms"] = percentileOf(measurements->tickMs, frames, 0.5);
        counters["tick_p99_ms"] = percentileOf(measurements->tickMs, frames, 0.99);
        counters["sync_p50_ms"] = percentileOf(measurements->syncMs, frames, 0.5);
        counters["sync_p99_ms"] = percentileOf(measurements->syncMs, frames, 0.99);
        counters["poll_p50_ms"] = percentileOf(measurements->pollMs, frames, 0.5);
        counters["poll_p99_ms"] = percentileOf(measurements->pollMs, frames, 0.99);
        counters["render_p50_ms"] = percentileOf(measurements->renderMs, frames, 0.5);
        counters["render_p99_ms"] = percentileOf(measurements->renderMs, frames, 0.99);
        counters["frame_p50_ms"] = percentileOf(measurements->wholeMs, frames, 0.5);
        counters["frames"] = frames;
        counters["fps"] = frames / (measurements->recordingMs / 1000.0);
        counters["creature_steps"] = measurements->creatureSteps;
        counters["draw_entries"] = measurements->meanDrawListEntries;
        counters["creatures"] = measurements->meanCreatures;
        counters["chat_lines_per_s"] = measurements->chatLines / (measurements->recordingMs / 1000.0);
        label = std::string(measurements->graphics) + (sessionBusStarted ? "" : ", no message bus") + ", window "
            + std::to_string(measurements->windowWidth) + "x" + std::to_string(measurements->windowHeight) + ", map "
            + std::to_string(measurements->mapWidth) + "x" + std::to_string(measurements->mapHeight);
    }
    ::munmap(measurements, sizeof(TClientWorldMeasurements));
    if (clientP99s.empty())
        return;
    const double medianP99 = quarn::bench::medianOf(clientP99s);
    const std::string runs = "median of " + std::to_string(clientP99s.size()) + " runs";
    if (busy) {
        state.SetLabel(label);
        quarn::bench::reportGoal({ std::string("busy client-world work per frame, p99 (") + name + ")",
                                     quarn::bench::EGoalBound::AtMost, 4, "ms" },
            medianP99, runs);
        quarn::bench::reportGoal({ std::string("busy client-world processor time per frame, p99 (") + name + ")",
                                     quarn::bench::EGoalBound::None, 0, "ms" },
            quarn::bench::medianOf(clientCpuP99s), "main thread's processor time, " + runs);
        quarn::bench::reportGoal({ std::string("busy client-world allocations per frame (") + name + ")",
                                     quarn::bench::EGoalBound::AtMost, 0, "allocations" },
            quarn::bench::medianOf(frameAllocations), "tick and synchronisation, " + runs);
        quarn::bench::reportGoal(
            { std::string("busy client-world allocations of the server's messages per frame (") + name + ")",
                quarn::bench::EGoalBound::None, 0, "allocations" },
            quarn::bench::medianOf(pollAllocations), runs);
        quarn::bench::reportGoal(
            { std::string("busy client-world allocations of the main thread per frame (") + name + ")",
                quarn::bench::EGoalBound::AtMost, 3000, "allocations" },
            quarn::bench::medianOf(wholeFrameAllocations), runs);
        return;
    }
    const auto startUp = quarn::bench::ratioOfPairs(startUpMs, referenceStartUpMs);
    quarn::bench::reportRatios(state, { { "startup_ratio", startUp } }, label);
    if (renderer == quarn::config::EQtRenderer::Software)
        quarn::bench::reportRatioGoal(
            { "start-up / bare Qt Quick window (software)", quarn::bench::EGoalBound::AtMost, 2, "x" }, startUp, "ms");
    quarn::bench::reportGoal(
        { std::string("client-world work per frame, p99 (") + name + ")", quarn::bench::EGoalBound::AtMost, 4, "ms" },
        medianP99, runs);
}

// The slope of `values` over their index, per index step (least squares); 0 for fewer than two values.
double slopeOf(const double* values, int count)
{
    if (count < 2)
        return 0;
    const double meanIndex = (count - 1) / 2.0;
    double meanValue = 0;
    for (int i = 0; i < count; ++i)
        meanValue += values[i] / count;
    double covariance = 0;
    double variance = 0;
    for (int i = 0; i < count; ++i) {
        covariance += (i - meanIndex) * (values[i] - meanValue);
        variance += (i - meanIndex) * (i - meanIndex);
    }
    return covariance / variance;
}

// The busy world played for `minutes` of `minuteMs`, in a process of its own, sampled at the end of each minute: the
// resident memory, the p99 of that minute's client work per frame and the live Qt Quick items, one line each. Its goals:
// the memory grows by at most 20 MB an hour after the first ten minutes (the slope over the minutes after them), and
// the p99 of the last ten minutes' frames stays within 10 % of the first ten's (a shorter soak compares its first and
// last sixth).
void BM_ClientWorldSoak(benchmark::State& state, int minutes, int minuteMs)
{
    TClientWorldMeasurements* measurements = preparedMeasurements(state);
    if (!measurements)
        return;
    double growthPerHour = 0;
    double p99Ratio = 0;
    for (auto _ : state) {
        if (!runInOwnProcess(state, *measurements, "soak-software",
                [&] { quarn::clientworldbench::runClientWorldSoak(minutes, minuteMs, *measurements); }))
            break;
        const int sampled = measurements->soakMinutes;
        std::printf("minute  resident MB  p99 ms  frames  live items\n");
        for (int i = 0; i < sampled; ++i)
            std::printf("%6d  %11.1f  %6.2f  %6d  %10d\n", i + 1, measurements->soakResidentMb[i],
                measurements->soakP99Ms[i], measurements->soakFrames[i], measurements->soakLiveItems[i]);
        std::fflush(stdout);
        // After the first window of minutes, when enough are left to draw a line through.
        const int settled = sampled - measurements->soakWindowMinutes >= 2 ? measurements->soakWindowMinutes : 0;
        const double minutesPerHour = 60.0 * 60'000.0 / minuteMs;
        growthPerHour = slopeOf(measurements->soakResidentMb + settled, sampled - settled) * minutesPerHour;
        p99Ratio = measurements->soakLastWindowP99Ms / measurements->soakFirstWindowP99Ms;
        state.SetIterationTime(measurements->soakLastWindowP99Ms / 1000.0);
        auto& counters = state.counters;
        counters["minutes"] = sampled;
        counters["resident_first_mb"] = measurements->soakResidentMb[0];
        counters["resident_last_mb"] = measurements->soakResidentMb[sampled - 1];
        counters["growth_mb_per_hour"] = growthPerHour;
        counters["first_p99_ms"] = measurements->soakFirstWindowP99Ms;
        counters["last_p99_ms"] = measurements->soakLastWindowP99Ms;
        counters["p99_last_over_first"] = p99Ratio;
        counters["live_items_first"] = measurements->soakLiveItems[0];
        counters["live_items_last"] = measurements->soakLiveItems[sampled - 1];
        state.SetLabel(std::to_string(sampled) + " minutes of " + std::to_string(minuteMs / 1000) + " s, windows of "
            + std::to_string(measurements->soakWindowMinutes));
    }
    const bool completed = measurements->completed;
    ::munmap(measurements, sizeof(TClientWorldMeasurements));
    if (!completed)
        return;
    quarn::bench::reportGoal(
        { "busy world soak, memory growth per hour (software)", quarn::bench::EGoalBound::AtMost, 20, "MB" },
        growthPerHour, "after the first ten minutes");
    quarn::bench::reportGoal({ "busy world soak, p99 of the last ten minutes / the first ten (software)",
                                 quarn::bench::EGoalBound::AtMost, 1.1, "x" },
        p99Ratio);
}

// A start-up takes a few hundred milliseconds, and one run in five can take half as long again while the machine does
// something else: the quiet runs, which carry the start-up's ratio, repeat more often than other ratios so that its
// median holds still.
constexpr int startUpRepetitions = 15;

// The soak plays for an hour: it runs only when asked for, with QUARN_SOAK_MINUTES giving its minutes (60 for the
// hour), and in a smoke run for two short minutes.
[[maybe_unused]] const bool soakRegistered = [] {
    const int minutes = quarn::bench::isSmokeRun() ? 2 : qEnvironmentVariableIntValue("QUARN_SOAK_MINUTES");
    if (minutes <= 0)
        return false;
    benchmark::RegisterBenchmark("BM_ClientWorldSoak/busy_software", BM_ClientWorldSoak, minutes,
        quarn::bench::smokeOr(60'000, 1'000))
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

BENCHMARK_CAPTURE(BM_ClientWorld, software, quarn::config::EQtRenderer::Software, EClientWorldScene::Quiet, "software")
    ->Iterations(quarn::bench::smokeOr(startUpRepetitions, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClientWorld, opengl, quarn::config::EQtRenderer::OpenGL, EClientWorldScene::Quiet, "opengl")
    ->Iterations(quarn::bench::smokeOr(startUpRepetitions, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_ClientWorld, busy_software, quarn::config::EQtRenderer::Software, EClientWorldScene::Busy, "software")
    ->Iterations(quarn::bench::smokeOr(quarn::bench::ratioRepetitions, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
