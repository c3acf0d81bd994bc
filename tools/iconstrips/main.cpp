// Draws the icon strips that the image providers serve as small synthetic
// pictures, and the resource file that compiles them in.
// Tile i of every strip is filled with one colour of its own (see tileColor),
// so a test can tell by its pixels which tile it got.
#include "shared/ImageProviders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

QRgb tileColor(int index)
{
    return qRgb(16 * index, 255, 0);
}

QSize tileSize(const QString& path, int tileWidth)
{
    if (path.contains(QLatin1String("20x20")))
        return { 20, 20 };
    if (path.contains(QLatin1String("32x32")))
        return { 32, 32 };
    if (tileWidth == 0)
        return { 16, 16 };
    if (tileWidth < 12)
        return { tileWidth, tileWidth };
    // Wide animation frames and the map-layer icons are not square.
    return { tileWidth, tileWidth > 20 ? 24 : tileWidth - 4 };
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconstrips <output directory>\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QFile qrc(output.filePath(QStringLiteral("iconstrips.qrc")));
    if (!output.mkpath(QStringLiteral(".")) || !qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write to %s\n", argv[1]);
        return 1;
    }
    QTextStream list(&qrc);
    list << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const auto& definition : quarn::shared::imagestripDefinitions()) {
        QString path = QString::fromLatin1(definition.resourcePath);
        if (path.isEmpty())
            continue;
        path.remove(0, path.startsWith(QLatin1String(":/")) ? 2 : 1);
        const QSize tile = tileSize(path, definition.tileWidth);
        const int tiles = path.contains(QLatin1String("tiers")) ? 5 : 4;
        QImage strip(tile.width() * tiles, tile.height(), QImage::Format_ARGB32);
        for (int i = 0; i < tiles; ++i)
            for (int y = 0; y < tile.height(); ++y)
                for (int x = 0; x < tile.width(); ++x)
                    strip.setPixel(i * tile.width() + x, y, tileColor(i));
        const QString file = output.filePath(path);
        if (!QDir().mkpath(QFileInfo(file).path()) || !strip.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        list << "        <file>" << path << "</file>\n";
    }
    list << "    </qresource>\n</RCC>\n";
    return 0;
}
