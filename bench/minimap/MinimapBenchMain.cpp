// The minimap benchmarks' main: one GUI application around all benchmarks. The scene graph draws with the software
// back-end offscreen unless QT_QPA_PLATFORM names another platform (xcb under an X server gives the OpenGL figures);
// the basic render loop keeps the scene graph on this thread, where the drawing benchmarks call it.

#include "MinimapBenchApplication.h"

#include "client/QmlModuleRegistration.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace quarn::minimapbench {

void ensureMinimapBenchApplication()
{
    static int argc = 1;
    static char name[] = "quarn_minimap_bench";
    static char* argv[] = { name, nullptr };
    static QGuiApplication* application = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
}

} // namespace quarn::minimapbench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    quarn::client::registerQmlComponentTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
