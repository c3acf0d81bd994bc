// grabscreen [--wait-for-drawing] OUTPUT.png: writes the whole primary screen of $DISPLAY to OUTPUT.png.
// With --wait-for-drawing it first waits, for two minutes at most, until a window has drawn on the screen: a window
// that is mapped but has not drawn its first frame leaves the screen one plain colour, however long its start takes.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstring>

namespace {

constexpr qint64 drawingWaitMs = 120000;
constexpr unsigned long grabIntervalMs = 200;

bool isPlain(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const bool waitForDrawing = argc == 3 && std::strcmp(argv[1], "--wait-for-drawing") == 0;
    if (argc != 2 && !waitForDrawing) {
        std::fprintf(stderr, "usage: grabscreen [--wait-for-drawing] OUTPUT.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "grabscreen: no screen to grab\n");
        return 1;
    }
    QElapsedTimer waited;
    waited.start();
    QImage picture = screen->grabWindow(0).toImage();
    while (waitForDrawing && !picture.isNull() && isPlain(picture)) {
        if (waited.elapsed() > drawingWaitMs) {
            std::fprintf(stderr, "grabscreen: nothing was drawn on the screen within %lld s\n",
                static_cast<long long>(drawingWaitMs / 1000));
            return 3;
        }
        QThread::msleep(grabIntervalMs);
        picture = screen->grabWindow(0).toImage();
    }
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[argc - 1]))) {
        std::fprintf(stderr, "grabscreen: could not grab or save the screen\n");
        return 1;
    }
    return 0;
}
