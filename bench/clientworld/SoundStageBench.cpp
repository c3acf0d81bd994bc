// The sound stage's share of the program's start-up: the game client's sound stage (`initializeSound`) on the path to
// the login screen, and the start of the sound engine that follows once the start screen shows (`startSoundEngine`:
// the audio device opens on a pool thread, then the players and the sound controller are made on this thread). Each
// run is a process of its own, since the audio library opens its device on its first use in a process.
//
// Reported, as medians over the runs: stage_ms, the stage on the start-up path (the goal: at most 20 ms);
// engine_call_ms, the call that starts the engine; engine_this_thread_ms, this thread's processor time from that call
// until the controller exists (what the shown start screen's frames can lose); until_controller_ms, the wall time
// from that call to the controller, after which the title music can start.

#include "TClientFrameProbe.h"

#include "client/TGameClientBase.h"
#include "client/TQuarnConfig.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"
#include "support/TTemporaryInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using quarn::clientworldbench::steadyMilliseconds;

struct TSoundStageRun {
    bool completed = false;
    double stageMs = 0;
    double engineCallMs = 0;
    double engineThisThreadMs = 0;
    double untilControllerMs = 0;
};

constexpr double soundControllerTimeoutMs = 10000;

void runSoundStage(TSoundStageRun& run)
{
    // OpenAL Soft's null back-end unless the caller chose others (an empty choice: the library's default order, as on
    // a player's machine): the device opens as on a machine with sound, nothing is heard.
    if (!qEnvironmentVariableIsSet("ALSOFT_DRIVERS"))
        qputenv("ALSOFT_DRIVERS", "null");
    static int argc = 1;
    static char programName[] = "quarn";
    static char* argv[] = { programName, nullptr };
    QCoreApplication application(argc, argv);
    quarn::testsupport::TTemporaryInstallation installation;
    auto fileSystemHelper = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    auto options = std::make_shared<quarn::config::TClientOptions>(fileSystemHelper);
    auto config = std::make_shared<quarn::config::TQuarnConfig>(fileSystemHelper->openConfigSettings());
    quarn::client::TGameClientBase client(nullptr, fileSystemHelper, options, config);

    const double stageAt = steadyMilliseconds();
    client.initializeSound();
    run.stageMs = steadyMilliseconds() - stageAt;

    // The waiting below sleeps until the engine reports; the timer only bounds it.
    QTimer wakeUp;
    wakeUp.start(100);
    const double engineAt = steadyMilliseconds();
    const double engineCpuAt = quarn::bench::threadCpuMilliseconds();
    client.startSoundEngine();
    run.engineCallMs = steadyMilliseconds() - engineAt;
    while (!client.getSoundController() && steadyMilliseconds() - engineAt < soundControllerTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.untilControllerMs = steadyMilliseconds() - engineAt;
    run.engineThisThreadMs = quarn::bench::threadCpuMilliseconds() - engineCpuAt;
    run.completed = client.getSoundController() != nullptr;
}

void BM_SoundStageOfStartUp(benchmark::State& state)
{
    void* memory = ::mmap(nullptr, sizeof(TSoundStageRun), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        state.SkipWithError("cannot map memory shared with the run's process");
        return;
    }
    auto* run = new (memory) TSoundStageRun();
    std::vector<double> stage;
    std::vector<double> engineCall;
    std::vector<double> engineThisThread;
    std::vector<double> untilController;
    for (auto _ : state) {
        *run = TSoundStageRun();
        const pid_t child = ::fork();
        if (child == 0) {
            runSoundStage(*run);
            ::_exit(0);
        }
        int status = 0;
        while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
        if (child < 0 || !run->completed) {
            state.SkipWithError("the sound engine made no sound controller (no audio library?)");
            break;
        }
        state.SetIterationTime(run->stageMs / 1000.0);
        stage.push_back(run->stageMs);
        engineCall.push_back(run->engineCallMs);
        engineThisThread.push_back(run->engineThisThreadMs);
        untilController.push_back(run->untilControllerMs);
    }
    ::munmap(memory, sizeof(TSoundStageRun));
    if (stage.empty())
        return;
    state.counters["stage_ms"] = quarn::bench::medianOf(stage);
    state.counters["stage_max_ms"] = *std::max_element(stage.begin(), stage.end());
    state.counters["engine_call_ms"] = quarn::bench::medianOf(engineCall);
    state.counters["engine_this_thread_ms"] = quarn::bench::medianOf(engineThisThread);
    state.counters["until_controller_ms"] = quarn::bench::medianOf(untilController);
    quarn::bench::reportGoal(
        { "sound stage of the start-up", quarn::bench::EGoalBound::AtMost, 20, "ms" }, quarn::bench::medianOf(stage));
}

} // namespace

BENCHMARK(BM_SoundStageOfStartUp)
    ->Iterations(quarn::bench::smokeOr(9, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
