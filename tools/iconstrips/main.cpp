// Draws the interface pictures that the image providers and the QML documents show (icon strips, button faces,
// mouse cursors, the logo) and the resource file that compiles them in. What each picture shows is the table in
// PictureTable.cpp: glyphs of the Font Awesome icon font (its file and style sheet are the first two arguments)
// and the generator's own drawings.
#include "Drawings.h"
#include "PictureTable.h"
#include "SpellPictures.h"
#include "TGlyphFont.h"
#include "shared/ImageProviders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QtMath>

#include <cstdio>
#include <map>

using namespace iconstrips;

namespace {

enum class EState { Normal, Pressed, Disabled };

struct TStateSuffix {
    const char* suffix;
    EState state;
};

// A picture's file name tells the state of the button or icon it shows.
constexpr TStateSuffix stateSuffixes[] = {
    { "-down.png", EState::Pressed },
    { "-pressed.png", EState::Pressed },
    { "-disabled.png", EState::Disabled },
    { "-inactive.png", EState::Disabled },
};

// Compares only the end of the path: a file ending in -down.png is Pressed, while one with -down
// in the middle of its name stays Normal.
EState stateOf(const QString& path)
{
    for (const TStateSuffix& entry : stateSuffixes)
        if (path.endsWith(QLatin1String(entry.suffix)))
            return entry.state;
    return EState::Normal;
}

// A size written in the path wins over tileWidth, and a width of 0 stands for 16 by 16. Otherwise
// widths below 12 are square, 12 to 20 are four pixels lower than wide (12 gives 12x8, 20 gives
// 20x16), and wider tiles are 24 high. The test for 0 must come before the one for small widths,
// which would turn it into an empty tile.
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

// Draws in layers: strip() places the tiles, drawTile() adds plate and margin, drawIcon() applies
// the state and splits the box for a badge, and drawSymbol() paints one glyph or drawing. cursor()
// has its own layout and enters at the lower two layers. Callers run knows() on a symbol first, as
// an unknown glyph has an empty outline with no size to scale by.
class TPictureDrawer {
public:
    explicit TPictureDrawer(const TGlyphFont& font)
        : m_font(font)
    {
    }

    // False (with the name on the error output) for a symbol that is neither a glyph nor a drawing.
    bool knows(const TSymbol& symbol) const
    {
        for (const char* name : { symbol.name, symbol.badge }) {
            if (!name)
                continue;
            const QString text = QLatin1String(name);
            if (text.startsWith(QLatin1Char('@')) ? !hasDrawing(text.mid(1)) : !m_font.hasGlyph(text)) {
                std::fprintf(stderr, "no picture named %s\n", name);
                return false;
            }
        }
        return true;
    }

    void drawSymbol(QPainter& painter, const char* name, QRectF box, QColor colour, int frame) const
    {
        if (!name)
            return;
        const QString text = QLatin1String(name);
        if (text.startsWith(QLatin1Char('@'))) {
            draw(painter, text.mid(1), box, colour, frame);
            return;
        }
        // The glyph scaled to fill the box, centred.
        const QPainterPath glyph = m_font.outline(text);
        const QRectF bounds = glyph.boundingRect();
        // The smaller ratio keeps the glyph's proportions: an outline of 50 by 100 in a box of 20
        // by 20 gets 0.2 and becomes 10 by 20.
        const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
        QTransform place;
        // QTransform applies the last call first: the outline's centre moves to the origin, the
        // outline is scaled there, then it goes to the box's centre. In another order the scaling
        // would also shift the glyph.
        place.translate(box.center().x(), box.center().y());
        place.scale(scale, scale);
        place.translate(-bounds.center().x(), -bounds.center().y());
        paintOutline(painter, place.map(glyph), place.mapRect(bounds), colour);
    }

    // A symbol with its badge at the lower right, in the state's colours.
    void drawIcon(QPainter& painter, const TSymbol& symbol, const QRectF& box, EState state, int frame,
        qreal opacity = 1.0) const
    {
        // The caller's opacity multiplies with the disabled one, so a disabled icon on a slot is
        // drawn at 0.45 times 0.5, or 0.225.
        painter.setOpacity(state == EState::Disabled ? 0.45 * opacity : opacity);
        const auto shown = [state](QRgb colour) {
            const QColor plain(colour);
            if (state == EState::Disabled)
                return QColor(qGray(colour), qGray(colour), qGray(colour));
            return state == EState::Pressed ? plain.darker(120) : plain;
        };
        const bool badged = symbol.badge != nullptr;
        // The two boxes overlap: in a 20 pixel box the main symbol covers 0 to 16 and the badge 9
        // to 20 in both directions. The badge is painted second and so lies on top.
        const QRectF main = badged ? QRectF(box.topLeft(), box.size() * 0.8) : box;
        drawSymbol(painter, symbol.name, main, shown(symbol.colour), frame);
        if (badged)
            drawSymbol(painter, symbol.badge,
                QRectF(box.left() + box.width() * 0.45, box.top() + box.height() * 0.45, box.width() * 0.55,
                    box.height() * 0.55),
                shown(symbol.badgeColour), frame);
        // The tiles of a strip share the painter, and the next tile's plate is drawn before
        // drawIcon() sets an opacity again, so a faint one must not linger.
        painter.setOpacity(1.0);
    }

    // A raised button face; pressed, it is sunk and lit from below.
    static void drawButtonFace(QPainter& painter, const QRectF& tile, EState state)
    {
        // A pen one pixel wide is centred on its path, so moving the path half a pixel inwards
        // keeps the whole border inside the tile and off its neighbours.
        const QRectF face = tile.adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient shade(face.topLeft(), face.bottomLeft());
        const QColor top(0x4a, 0x55, 0x6a);
        const QColor bottom(0x26, 0x2c, 0x38);
        shade.setColorAt(0, state == EState::Pressed ? bottom : top);
        shade.setColorAt(1, state == EState::Pressed ? top.darker(115) : bottom);
        painter.setPen(QPen(QColor(0x0e, 0x11, 0x16), 1));
        painter.setBrush(shade);
        const qreal radius = qMin(3.0, tile.width() / 6);
        painter.drawRoundedRect(face, radius, radius);
        // The highlight stops short of the rounded corners by their radius. It is left out on a
        // pressed face, whose light comes from below, and on tiles up to 8 pixels wide.
        if (state != EState::Pressed && tile.width() > 8) {
            painter.setPen(QPen(QColor(0x7a, 0x86, 0x9c, 160), 1));
            painter.drawLine(face.topLeft() + QPointF(radius, 1), face.topRight() + QPointF(-radius, 1));
        }
    }

    void drawTile(QPainter& painter, const QRectF& tile, EPlate plate, const TSymbol& symbol, EState state,
        int frame) const
    {
        const qreal side = qMin(tile.width(), tile.height());
        switch (plate) {
        case EPlate::Button: {
            drawButtonFace(painter, tile, state);
            const qreal inset = qMax(2.0, side * 0.18);
            const QPointF sunk = state == EState::Pressed ? QPointF(1, 1) : QPointF();
            drawIcon(painter, symbol, tile.adjusted(inset, inset, -inset, -inset).translated(sunk), state, frame);
            return;
        }
        case EPlate::Slot: {
            draw(painter, QStringLiteral("slot"), tile, QColor(0x1c, 0x21, 0x2a), 0);
            const qreal inset = side * 0.2;
            drawIcon(painter, symbol, tile.adjusted(inset, inset, -inset, -inset), state, frame, 0.5);
            return;
        }
        case EPlate::None:
            break;
        }
        // Surfaces (backgrounds, bars, lines) fill their tile; icons keep a small margin.
        const QString name = QLatin1String(symbol.name);
        const bool surface = name.startsWith(QLatin1Char('@')) && isSurface(name.mid(1));
        // A 16 pixel icon keeps 0.96 pixels free on each side; tiles whose shorter side is 10
        // pixels or less use all their space, as surfaces do.
        const qreal inset = surface || side <= 10 ? 0 : qMax(0.5, side * 0.06);
        drawIcon(painter, symbol, tile.adjusted(inset, inset, -inset, -inset), state, frame);
    }

    QImage strip(QSize tile, EPlate plate, const std::vector<TSymbol>& symbols, EState state) const
    {
        QImage picture(tile.width() * static_cast<int>(symbols.size()), tile.height(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The tile's index doubles as its frame number, so a strip that repeats an animated
        // drawing shows successive frames of it.
        for (size_t i = 0; i < symbols.size(); ++i)
            drawTile(painter, QRectF(QPointF(tile.width() * static_cast<qreal>(i), 0), QSizeF(tile)), plate,
                symbols[i], state, static_cast<int>(i));
        return picture;
    }

    // Still cursors are one picture, animated ones a strip of frames in which the action's symbol grows through the
    // cycle: no two frames are alike, so a frame tells which one it is.
    QImage cursor(const TCursorPicture& cursor, int side) const
    {
        const int frames = qMax(1, cursor.frames);
        QImage picture(side * frames, side, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int frame = 0; frame < frames; ++frame) {
            const qreal left = side * frame;
            if (!cursor.pointing) {
                // Finds the largest box centred on the hot spot that stays inside the frame: with
                // a side of 32 and a hot spot at x = 10, the half width is 10 and the box runs
                // from 0 to 20.
                const qreal halfWidth = qMin(cursor.hotSpotX, side - cursor.hotSpotX);
                const qreal halfHeight = qMin(cursor.hotSpotY, side - cursor.hotSpotY);
                drawIcon(painter, cursor.symbol,
                    QRectF(left + cursor.hotSpotX - halfWidth, cursor.hotSpotY - halfHeight, 2 * halfWidth,
                        2 * halfHeight),
                    EState::Normal, frame);
                continue;
            }
            // Evaluated from left to right in floating point, so no integer division cuts the
            // fraction to 0. With 4 frames the pulse runs 0.75, 0.8125, 0.875, 0.9375.
            const qreal pulse = cursor.frames > 0 ? 0.75 + 0.25 * frame / frames : 1.0;
            const qreal badge = side * 0.55 * pulse;
            // Even at full size the symbol ends at 0.70 + 0.275 = 0.975 of the side, short of the
            // next frame in the strip.
            const QPointF badgeCentre(left + side * 0.70, side * 0.70);
            drawSymbol(painter, cursor.symbol.name,
                QRectF(badgeCentre - QPointF(badge / 2, badge / 2), QSizeF(badge, badge)), QColor(cursor.symbol.colour),
                frame);
            // Painted after the symbol so that the pointer stays whole where the two overlap;
            // frame 0 keeps it still while the symbol changes.
            drawSymbol(painter, "@pointer", QRectF(left + 0.5, 0.5, side * 0.62, side * 0.62), Qt::white, 0);
            if (cursor.symbol.badge)
                drawSymbol(painter, cursor.symbol.badge, QRectF(left + side * 0.5, side * 0.5, side * 0.5, side * 0.5),
                    QColor(cursor.symbol.badgeColour), frame);
        }
        return picture;
    }

private:
    // Held by reference, so the font must outlive the drawer; main() declares it first.
    const TGlyphFont& m_font;
};

// Lists a picture only once it is on disk. The same relative path serves both, since the resource
// file lies in the output directory and its entries are resolved from there.
bool savePicture(const QImage& picture, const QDir& output, const QString& path, QTextStream& list)
{
    const QString file = output.filePath(path);
    if (!QDir().mkpath(QFileInfo(file).path()) || !picture.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    list << "        <file>" << path << "</file>\n";
    return true;
}

constexpr int stillCursorSize = 18;
constexpr int cursorFrameSize = 32;

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: iconstrips <icon font> <its style sheet> <spell table source> <output directory>\n");
        return 2;
    }
    // Fonts need the GUI application; no window is ever shown.
    int guiArgc = 3;
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* guiArgv[] = { argv[0], platformOption, platform, nullptr };
    // The application refers to the count and the array for as long as it lives, so both are
    // locals of main() declared before it. The offscreen platform needs no display.
    QGuiApplication application(guiArgc, guiArgv);

    const TGlyphFont font(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (!font.isValid()) {
        std::fprintf(stderr, "cannot read the icon font %s with its style sheet %s\n", argv[1], argv[2]);
        return 1;
    }
    const std::vector<TSymbol> spells = spellSymbols(QString::fromLocal8Bit(argv[3]));
    if (spells.empty()) {
        std::fprintf(stderr, "no spells in %s\n", argv[3]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[4]));
    QFile qrc(output.filePath(QStringLiteral("iconstrips.qrc")));
    if (!output.mkpath(QStringLiteral(".")) || !qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write to %s\n", argv[4]);
        return 1;
    }
    const TPictureDrawer drawer(font);
    // Holds pointers, so spells must not change or go away while the map is used. emplace() keeps
    // the first entry for a path.
    std::map<QString, const std::vector<TSymbol>*> strips;
    for (const TStripPicture& strip : stripPictures())
        strips.emplace(QLatin1String(strip.path), &strip.tiles);
    strips.emplace(QStringLiteral("images/spells/spell-icons-20x20.png"), &spells);
    strips.emplace(QStringLiteral("images/spells/spell-icons-32x32.png"), &spells);

    // Declared after qrc and so destroyed before it: the stream writes out its buffered text while
    // the file is still open, on every return from here on.
    QTextStream list(&qrc);
    list << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const auto& definition : quarn::shared::imagestripDefinitions()) {
        QString path = QString::fromLatin1(definition.resourcePath);
        if (path.isEmpty())
            continue;
        // The table's keys and the output paths are relative: ":/images/a.png" becomes
        // "images/a.png".
        path.remove(0, path.startsWith(QLatin1String(":/")) ? 2 : 1);
        const auto tiles = strips.find(path);
        if (tiles == strips.end()) {
            std::fprintf(stderr, "the table says nothing about the strip %s\n", qPrintable(path));
            return 1;
        }
        for (const TSymbol& symbol : *tiles->second)
            if (!drawer.knows(symbol))
                return 1;
        const QImage picture
            = drawer.strip(tileSize(path, definition.tileWidth), EPlate::None, *tiles->second, EState::Normal);
        if (!savePicture(picture, output, path, list))
            return 1;
    }
    for (const TCursorPicture& cursor : cursorPictures()) {
        if (!drawer.knows(cursor.symbol))
            return 1;
        const QString path = QStringLiteral("cursors/cursor-%1.png").arg(QLatin1String(cursor.name));
        if (!savePicture(drawer.cursor(cursor, cursor.frames == 0 ? stillCursorSize : cursorFrameSize), output, path,
                list))
            return 1;
    }
    for (const TIconPicture& picture : iconPictures()) {
        for (const TSymbol& symbol : picture.icons)
            if (!drawer.knows(symbol))
                return 1;
        const QString path = QLatin1String(picture.path);
        // These pictures take their state from the file name, one state for all icons in a
        // picture; the strips above are drawn as Normal.
        if (!savePicture(drawer.strip({ picture.width, picture.height }, picture.plate, picture.icons, stateOf(path)),
                output, path, list))
            return 1;
    }
    list << "    </qresource>\n</RCC>\n";
    return 0;
}
