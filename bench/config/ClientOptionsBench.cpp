// Loading and saving a large client options file at start-up: every option and
// ten hotkey sets, each with the built-in shortcuts, many more bindings and full action bars.

#include "config/DefaultHotkeySets.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quarn::config;

namespace {

// The options store's timers want an application object.
void ensureApplication()
{
    // QCoreApplication keeps references to argc and argv for its whole life, so they are static
    // like the object itself.
    static int argc = 1;
    static char name[] = "quarn_config_bench";
    static char* argv[] = { name, nullptr };
    // Decided once, on the first call: an application that already exists is kept, and one created
    // here is never deleted.
    static QCoreApplication* application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)application;
}

THotkeyOptions largeHotkeyOptions()
{
    THotkeyOptions options;
    const char* const modifiers[] = { "", "Ctrl+", "Shift+", "Alt+", "Ctrl+Shift+", "Ctrl+Alt+" };
    for (int set = 0; set < 10; ++set) {
        const QString name = QStringLiteral("Set %1").arg(set);
        options.hotkeySets[name] = getDefaultHotkeySet(knightSetName);
        // Two chat modes, six modifiers and twelve function keys make 144 assignments per set,
        // 1,440 over the ten sets. Modifier "Ctrl+" with key 3, for example, gives the sequence
        // "Ctrl+F3" and the text "exura gran 3".
        for (const EHotkeyChatMode mode : { HOTKEY_CHAT_MODE_OFF, HOTKEY_CHAT_MODE_ON })
            for (const char* modifier : modifiers)
                for (int key = 1; key <= 12; ++key) {
                    TQuarnHotkeyActionSetting setting;
                    setting.chatText = QStringLiteral("exura gran %1").arg(key);
                    options.assignBinding(
                        name, mode, QKeySequence::fromString(QStringLiteral("%1F%2").arg(modifier).arg(key)), setting);
                }
        // Nine bars of fifty buttons add 450 texts per set, 4,500 in all.
        THotkeyActionBarMappings& mappings = options.hotkeySets[name].actionBarMappings;
        for (uint8_t bar = 1; bar <= 9; ++bar)
            for (int button = 1; button <= 50; ++button)
                mappings.assignChatText(bar, button, QStringLiteral("utevo res \"%1\"").arg(button));
    }
    options.currentHotkeySetName = QStringLiteral("Set 0");
    return options;
}

struct TInstallation {
    TInstallation()
    {
        // Must come before the first TClientOptions is built below.
        ensureApplication();
        QDir(directory.path()).mkpath("bin");
        fileSystem = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>());
        // Writes the large file once, so that the benchmarks find it in place when they construct
        // their own options.
        TClientOptions options(fileSystem);
        options.setHotkeyOptions(largeHotkeyOptions());
        options.saveToJsonFile();
    }
    // Declared before the file system helper and so destroyed after it; the temporary directory is
    // removed from disk at that point.
    QTemporaryDir directory;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystem;
};

void BM_LoadLargeClientOptions(benchmark::State& state)
{
    const TInstallation installation;
    for (auto _ : state) {
        // The load happens in the constructor, so each pass builds a new object; its destruction
        // is timed as well.
        TClientOptions options(installation.fileSystem);
        benchmark::DoNotOptimize(options.hasLoadingFailed());
    }
}
BENCHMARK(BM_LoadLargeClientOptions)->Unit(benchmark::kMillisecond);

void BM_SaveLargeClientOptions(benchmark::State& state)
{
    const TInstallation installation;
    // One object serves all passes: the load that fills it stays outside the timed loop, and only
    // the saving is measured.
    TClientOptions options(installation.fileSystem);
    for (auto _ : state)
        options.saveToJsonFile();
}
BENCHMARK(BM_SaveLargeClientOptions)->Unit(benchmark::kMillisecond);

} // namespace
