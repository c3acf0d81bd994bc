// The reference for the client's start-up: the least a Qt Quick program does before its first frame, one window with
// one Rectangle, on the platform and scene graph its environment names. Arguments: the window's width and height.
// Prints the steady clock's milliseconds when main started and when the first frame was swapped, then ends.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double steadyMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char** argv)
{
    const double mainAt = steadyMilliseconds();
    const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
    const int height = argc > 2 ? std::atoi(argv[2]) : 720;
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QStringLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                                   "Window { visible: true; width: %1; height: %2\n"
                                   "    Rectangle { anchors.fill: parent; color: \"#2f4a3a\" } }")
                        .arg(width)
                        .arg(height)
                        .toUtf8());
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "the window did not load\n");
        return 1;
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [mainAt] {
            static bool printed = false;
            if (printed)
                return;
            printed = true;
            std::printf("%.3f %.3f\n", mainAt, steadyMilliseconds());
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    return application.exec();
}
