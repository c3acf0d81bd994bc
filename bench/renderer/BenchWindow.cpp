#include "BenchWindow.h"

#include "config/PlatformCapabilities.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <memory>

namespace quarn::renderbench {

QQuickWindow& softwareBenchWindow()
{
    static std::unique_ptr<QGuiApplication> application;
    static std::unique_ptr<QQuickWindow> window;
    if (!window) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QSG_RENDER_LOOP", "basic");
        // What the client records when it runs the software scene graph: the texture provider
        // then keeps its textures under the software budget.
        config::setActiveRenderer(3);
        static int argc = 1;
        static char name[] = "quarn_renderer_bench";
        static char* argv[] = { name, nullptr };
        application = std::make_unique<QGuiApplication>(argc, argv);
        window = std::make_unique<QQuickWindow>();
        window->resize(64, 64);
        window->show();
        QElapsedTimer waited;
        waited.start();
        while (!window->isSceneGraphInitialized() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return *window;
}

} // namespace quarn::renderbench
