#include "BenchWindow.h"

#include "config/PlatformCapabilities.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace quarn::renderbench {

namespace {

// The platform the window needs, set before the application reads it.
bool chooseSoftwarePlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    // What the client records when it runs the software scene graph: the texture provider
    // then keeps its textures under the software budget.
    config::setActiveRenderer(3);
    return true;
}

// The window goes before the application, whose platform plugin it needs.
struct TBenchApplication {
    TBenchApplication(int& argc, char** argv)
        : platformChosen(chooseSoftwarePlatform())
        , application(argc, argv)
    {
        window.resize(64, 64);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!window.isSceneGraphInitialized() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    bool platformChosen;
    QGuiApplication application;
    QQuickWindow window;
};

TBenchApplication* benchApplication = nullptr;

} // namespace

QQuickWindow& softwareBenchWindow()
{
    return benchApplication->window;
}

} // namespace quarn::renderbench

// The benchmarks run within the application's life, and the application goes before the exit handlers: destroyed
// by them, it met Qt's own global objects already gone.
int main(int argc, char** argv)
{
    quarn::renderbench::TBenchApplication application(argc, argv);
    quarn::renderbench::benchApplication = &application;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
