// The sound stage's share of the program's start-up: the game client's sound stage (`initializeSound`), timed in a
// process of its own each run, since the audio library opens its device on its first use in a process. Beside it the
// time until the client's sound controller exists, which is when the title music can start.
//
// Reported (medians over the runs): stage_ms, the stage on the start-up path (the goal: at most 20 ms), and
// until_controller_ms, from the start of the stage to the controller.

#include "TClientFrameProbe.h"

#include "client/TGameClientBase.h"
#include "client/TQuarnConfig.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/SmokeRun.h"
#include "support/TTemporaryInstallation.h"

#include <QCoreApplication>
#include <QDir>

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

    const double startedAt = steadyMilliseconds();
    client.initializeSound();
    run.stageMs = steadyMilliseconds() - startedAt;
    while (!client.getSoundController() && steadyMilliseconds() - startedAt < soundControllerTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    run.untilControllerMs = steadyMilliseconds() - startedAt;
    run.completed = client.getSoundController() != nullptr;
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
            state.SkipWithError("the sound stage made no sound controller (no audio library?)");
            break;
        }
        state.SetIterationTime(run->stageMs / 1000.0);
        stage.push_back(run->stageMs);
        untilController.push_back(run->untilControllerMs);
    }
    ::munmap(memory, sizeof(TSoundStageRun));
    if (stage.empty())
        return;
    state.counters["stage_ms"] = medianOf(stage);
    state.counters["stage_max_ms"] = *std::max_element(stage.begin(), stage.end());
    state.counters["until_controller_ms"] = medianOf(untilController);
}

} // namespace

BENCHMARK(BM_SoundStageOfStartUp)
    ->Iterations(quarn::bench::smokeOr(9, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
