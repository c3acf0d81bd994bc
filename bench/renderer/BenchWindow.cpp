#include "BenchWindow.h"

#include "config/PlatformCapabilities.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

namespace quarn::renderbench {

namespace {

int benchArgc = 1;
char benchName[] = "quarn_renderer_bench";
char* benchArgv[] = { benchName, nullptr };

// The platform the window needs, set before the application reads it.
int chooseSoftwarePlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    // What the client records when it runs the software scene graph: the texture provider
    // then keeps its textures under the software budget.
    config::setActiveRenderer(3);
    return benchArgc;
}

// One object, so that the exit handlers destroy the window before the application: the window needs the
// application's platform plugin to go.
struct TBenchApplication {
    TBenchApplication()
    {
        window.resize(64, 64);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!window.isSceneGraphInitialized() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    int argc = chooseSoftwarePlatform();
    QGuiApplication application { argc, benchArgv };
    QQuickWindow window;
};

} // namespace

QQuickWindow& softwareBenchWindow()
{
    static TBenchApplication instance;
    return instance.window;
}

} // namespace quarn::renderbench
