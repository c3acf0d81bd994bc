/*
 * Paints small named pictures with QPainter: draw looks the name up in a table built on first use
 * and hands the painter, box, colour and one integer to the function found there. Icon shapes are
 * paths in a unit square, which are stretched onto the box and painted by paintOutline as a dark
 * rim under a shaded fill. Most of the other drawings work directly in the box's own pixels. Each
 * drawing reads the integer in its own way, as an animation frame, a lit index or a count, or
 * ignores it. The painter's pen and brush are left changed afterwards, so every drawing sets those
 * it depends on.
 */
#include "Drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSet>
#include <QtMath>

#include <functional>
#include <map>
#include <tuple>

namespace iconstrips {

namespace {

using TDrawing = std::function<void(QPainter&, const QRectF&, const QColor&, int)>;

// Maps the unit square onto the box, so a shape is written once in coordinates from 0 to 1.
QTransform unitSquare(const QRectF& box)
{
    // Scales first and then shifts: for a 32 by 32 box at (10, 20), the unit point (0.5, 0.25)
    // lands on (26, 28). A box that isn't square stretches the shape with it.
    return QTransform(box.width(), 0, 0, box.height(), box.left(), box.top());
}

// Closing matters for the rim: a fill closes an open outline by itself, but a stroke would leave
// the last edge undrawn.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A shape in unit coordinates, filled in the colour with a dark rim.
void fillShape(QPainter& painter, const QRectF& box, const QPainterPath& unitPath, const QColor& colour)
{
    // The path is mapped instead of scaling the painter, so the rim's width is worked out in the
    // box's units and isn't distorted by a box that isn't square.
    paintOutline(painter, unitSquare(box).map(unitPath), box, colour);
}

// Lies on the diagonal, with the point at the top right: blade, crossguard, grip and a round
// pommel at the bottom left.
QPainterPath sword()
{
    QPainterPath path = polygon({ { 0.96, 0.04 }, { 0.94, 0.20 }, { 0.46, 0.68 }, { 0.32, 0.54 }, { 0.80, 0.06 } });
    path.addPath(polygon({ { 0.14, 0.50 }, { 0.24, 0.40 }, { 0.60, 0.76 }, { 0.50, 0.86 } }));
    path.addPath(polygon({ { 0.30, 0.62 }, { 0.38, 0.70 }, { 0.18, 0.90 }, { 0.10, 0.82 } }));
    path.addEllipse(QPointF(0.11, 0.89), 0.08, 0.08);
    return path.simplified();
}

QPainterPath axe()
{
    QPainterPath path = polygon({ { 0.60, 0.18 }, { 0.72, 0.30 }, { 0.18, 0.96 }, { 0.06, 0.84 } });
    QPainterPath blade;
    // The blade starts and ends at (0.44, 0.22). Its cutting edge is the middle curve, from (0.92,
    // 0.02) to (0.80, 0.58).
    blade.moveTo(0.44, 0.22);
    blade.quadTo(0.56, 0.00, 0.92, 0.02);
    blade.quadTo(1.00, 0.40, 0.80, 0.58);
    blade.quadTo(0.70, 0.36, 0.44, 0.22);
    blade.closeSubpath();
    path.addPath(blade);
    return path.simplified();
}

QPainterPath club()
{
    QPainterPath path = polygon({ { 0.30, 0.62 }, { 0.38, 0.70 }, { 0.16, 0.94 }, { 0.06, 0.84 } });
    path.addEllipse(QPointF(0.60, 0.40), 0.30, 0.30);
    for (const QPointF spike : { QPointF(0.60, 0.04), QPointF(0.96, 0.40), QPointF(0.86, 0.14) })
        path.addPath(polygon({ QPointF(0.60, 0.40) + (spike - QPointF(0.60, 0.40)) * 0.6 + QPointF(-0.06, 0.06),
            spike, QPointF(0.60, 0.40) + (spike - QPointF(0.60, 0.40)) * 0.6 + QPointF(0.06, -0.06) }));
    return path.simplified();
}

QPainterPath bow()
{
    QPainterPath path;
    // The bow's limb is one closed band: out along the outer curve, a short step across at the
    // lower end, and back along the inner curve.
    path.moveTo(0.20, 0.10);
    path.quadTo(0.95, 0.05, 0.90, 0.80);
    path.lineTo(0.82, 0.78);
    path.quadTo(0.85, 0.14, 0.22, 0.18);
    path.closeSubpath();
    // The string, from one end of the limb to the other, then the arrow's shaft, its head and its
    // feathers on the opposite diagonal.
    path.addPath(polygon({ { 0.20, 0.14 }, { 0.23, 0.13 }, { 0.89, 0.79 }, { 0.86, 0.82 } }));
    path.addPath(polygon({ { 0.10, 0.86 }, { 0.70, 0.26 }, { 0.74, 0.30 }, { 0.14, 0.90 } }));
    path.addPath(polygon({ { 0.66, 0.20 }, { 0.84, 0.16 }, { 0.80, 0.34 } }));
    path.addPath(polygon({ { 0.08, 0.80 }, { 0.14, 0.78 }, { 0.22, 0.86 }, { 0.20, 0.92 }, { 0.06, 0.94 } }));
    return path.simplified();
}

QPainterPath skull()
{
    QPainterPath head;
    head.addEllipse(QRectF(0.14, 0.06, 0.72, 0.64));
    head.addRoundedRect(QRectF(0.28, 0.52, 0.44, 0.36), 0.08, 0.08);
    head = head.simplified();
    // Eyes, nose and the gaps between the teeth are collected apart and cut out of the finished
    // head. They become real openings: what lies beneath shows through, and the rim follows their
    // edges too.
    QPainterPath holes;
    holes.addEllipse(QRectF(0.27, 0.32, 0.18, 0.18));
    holes.addEllipse(QRectF(0.55, 0.32, 0.18, 0.18));
    holes.addPath(polygon({ { 0.50, 0.54 }, { 0.44, 0.64 }, { 0.56, 0.64 } }));
    // Each gap is 0.04 wide and ends at 0.88, exactly the jaw's lower edge, so the teeth are open
    // at the bottom.
    for (const qreal x : { 0.38, 0.50, 0.62 })
        holes.addRect(QRectF(x - 0.02, 0.74, 0.04, 0.14));
    return head.subtracted(holes);
}

// A horned head with slanted eyes: a boss's mark, which its horns tell from the round skull even at 16 pixels.
QPainterPath hornedHead()
{
    QPainterPath head;
    head.addEllipse(QRectF(0.22, 0.28, 0.56, 0.62));
    // The horns mirror each other about x = 0.50 (0.24 with 0.76, 0.04 with 0.96), as do the eyes
    // below. A change to one side needs the same change on the other.
    head.addPath(polygon({ { 0.24, 0.50 }, { 0.04, 0.04 }, { 0.44, 0.32 } }));
    head.addPath(polygon({ { 0.76, 0.50 }, { 0.96, 0.04 }, { 0.56, 0.32 } }));
    head = head.simplified();
    QPainterPath holes;
    holes.addPath(polygon({ { 0.30, 0.50 }, { 0.47, 0.56 }, { 0.33, 0.64 } }));
    holes.addPath(polygon({ { 0.70, 0.50 }, { 0.53, 0.56 }, { 0.67, 0.64 } }));
    holes.addRect(QRectF(0.36, 0.74, 0.28, 0.06));
    return head.subtracted(holes);
}

// A loop (the outer ellipse less the inner one) with a stone on it: rings and amulets.
QPainterPath loopWithStone(const QRectF& outer, const QRectF& inner, const QPainterPath& stone)
{
    QPainterPath loop;
    loop.addEllipse(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    // The hole is cut before the stone is joined. The amulet's stone begins at 0.50, inside a hole
    // that reaches down to 0.60, so in the other order its top would be cut away.
    return loop.subtracted(hole).united(stone).simplified();
}

QPainterPath ring()
{
    // Both ellipses share the centre (0.50, 0.62), which gives a band 0.12 wide all the way round
    // at its four extremes.
    return loopWithStone(QRectF(0.16, 0.30, 0.68, 0.64), QRectF(0.28, 0.42, 0.44, 0.40),
        polygon({ { 0.50, 0.06 }, { 0.66, 0.20 }, { 0.50, 0.36 }, { 0.34, 0.20 } }));
}

QPainterPath amulet()
{
    // A thinner loop than the ring's, 0.06 at the sides and 0.04 at top and bottom, with the stone
    // hanging from its lower end.
    return loopWithStone(QRectF(0.18, 0.04, 0.64, 0.60), QRectF(0.24, 0.08, 0.52, 0.52),
        polygon({ { 0.50, 0.50 }, { 0.72, 0.70 }, { 0.50, 0.96 }, { 0.28, 0.70 } }));
}

QPainterPath helmet()
{
    QPainterPath path;
    path.moveTo(0.12, 0.86);
    path.lineTo(0.12, 0.50);
    // The negative sweep runs clockwise, from the left over the top to the right. The arc's
    // rectangle has its middle at y = 0.50, so the arc starts exactly where the line before it
    // ended and meets the right side at (0.88, 0.50).
    path.arcTo(QRectF(0.12, 0.10, 0.76, 0.80), 180, -180);
    path.lineTo(0.88, 0.86);
    path.lineTo(0.64, 0.86);
    path.lineTo(0.60, 0.56);
    path.lineTo(0.40, 0.56);
    path.lineTo(0.36, 0.86);
    path.closeSubpath();
    path.addRect(QRectF(0.45, 0.50, 0.10, 0.34));
    return path.simplified();
}

QPainterPath armor()
{
    // A single outline mirrored about x = 0.50, so there are no pieces to merge: shoulders,
    // sleeves out to 0.06 and 0.94, then the straight body.
    return polygon({ { 0.30, 0.08 }, { 0.42, 0.14 }, { 0.58, 0.14 }, { 0.70, 0.08 }, { 0.94, 0.22 }, { 0.84, 0.46 },
        { 0.76, 0.42 }, { 0.76, 0.92 }, { 0.24, 0.92 }, { 0.24, 0.42 }, { 0.16, 0.46 }, { 0.06, 0.22 } });
}

QPainterPath legs()
{
    return polygon({ { 0.24, 0.06 }, { 0.76, 0.06 }, { 0.84, 0.94 }, { 0.58, 0.94 }, { 0.50, 0.40 }, { 0.42, 0.94 },
        { 0.16, 0.94 } });
}

QPainterPath boots()
{
    // Two separate outlines with a gap from 0.50 to 0.54 between them. The second stands 0.04
    // higher, which sets it behind the first.
    QPainterPath path = polygon({ { 0.10, 0.10 }, { 0.40, 0.10 }, { 0.40, 0.62 }, { 0.50, 0.72 }, { 0.50, 0.90 },
        { 0.04, 0.90 }, { 0.04, 0.74 }, { 0.10, 0.66 } });
    path.addPath(polygon({ { 0.54, 0.06 }, { 0.84, 0.06 }, { 0.84, 0.58 }, { 0.96, 0.70 }, { 0.96, 0.86 },
        { 0.54, 0.86 } }));
    return path.simplified();
}

QPainterPath fish()
{
    QPainterPath path;
    path.addEllipse(QRectF(0.08, 0.28, 0.64, 0.44));
    path.addPath(polygon({ { 0.64, 0.50 }, { 0.94, 0.26 }, { 0.94, 0.74 } }));
    path = path.simplified();
    // The eye is cut out like the skull's, so it shows the background and not a colour of its own.
    QPainterPath eye;
    eye.addEllipse(QPointF(0.24, 0.44), 0.05, 0.05);
    return path.subtracted(eye);
}

QPainterPath quiver()
{
    QPainterPath path = polygon({ { 0.30, 0.30 }, { 0.70, 0.30 }, { 0.64, 0.94 }, { 0.36, 0.94 } });
    // For x = 0.38 the shaft spans 0.35 to 0.41, the head widens to 0.30 and 0.46, and the tip is
    // at 0.04. Each shaft starts at 0.32, just below the quiver's upper edge at 0.30.
    for (const qreal x : { 0.38, 0.50, 0.62 })
        path.addPath(polygon({ { x - 0.03, 0.32 }, { x - 0.03, 0.14 }, { x - 0.08, 0.14 }, { x, 0.04 },
            { x + 0.08, 0.14 }, { x + 0.03, 0.14 }, { x + 0.03, 0.32 } }));
    return path.simplified();
}

// The tip is at (0, 0), the very corner of the box, so the outer part of the rim falls outside the
// box there.
QPainterPath pointer()
{
    return polygon({ { 0.0, 0.0 }, { 0.0, 0.80 }, { 0.20, 0.62 }, { 0.34, 0.94 }, { 0.46, 0.88 }, { 0.32, 0.58 },
        { 0.58, 0.58 } });
}

// The right and left curves mirror each other about x = 0.50. The table offers this path as
// "heater", and drawLogo uses it for the emblem.
QPainterPath shield()
{
    QPainterPath path;
    path.moveTo(0.50, 0.04);
    path.lineTo(0.90, 0.18);
    path.cubicTo(0.90, 0.60, 0.72, 0.82, 0.50, 0.96);
    path.cubicTo(0.28, 0.82, 0.10, 0.60, 0.10, 0.18);
    path.closeSubpath();
    return path;
}

// Lets the table name a path function directly. The path is built anew on every call.
void shape(QPainter& painter, const QRectF& box, const QColor& colour, QPainterPath (*unitPath)())
{
    fillShape(painter, box, unitPath(), colour);
}

// The mouse pointer: white with a dark rim, whatever the colour of the badge beside it.
void drawPointer(QPainter& painter, const QRectF& box, const QColor&, int)
{
    fillShape(painter, box, pointer(), QColor(240, 236, 224));
}

// A tile of the dark interface background: slate with faint stone joints.
void drawBackground(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    painter.fillRect(box, colour);
    painter.setPen(QPen(colour.darker(130), 1));
    const qreal w = box.width();
    const qreal h = box.height();
    // One joint runs across the middle. The upright ones stand at a third of the width above it
    // and at two thirds below it, like staggered masonry: 32 and 64 in a tile 96 wide.
    painter.drawLine(QPointF(box.left(), box.top() + h / 2), QPointF(box.right(), box.top() + h / 2));
    painter.drawLine(QPointF(box.left() + w / 3, box.top()), QPointF(box.left() + w / 3, box.top() + h / 2));
    painter.drawLine(QPointF(box.left() + 2 * w / 3, box.top() + h / 2), QPointF(box.left() + 2 * w / 3, box.bottom()));
}

void drawFill(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    painter.fillRect(box, colour);
}

// A recessed slot: dark inside, darker rim above and left, a lighter one below and right.
void drawSlot(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    painter.fillRect(box, colour);
    painter.setPen(QPen(colour.darker(200), 1));
    // The half-pixel shifts put the one-pixel lines on pixel centres, inside the box. The light
    // lines come last, so they win the two corners where light and dark meet.
    painter.drawLine(box.topLeft() + QPointF(0.5, 0.5), box.topRight() + QPointF(-0.5, 0.5));
    painter.drawLine(box.topLeft() + QPointF(0.5, 0.5), box.bottomLeft() + QPointF(0.5, -0.5));
    painter.setPen(QPen(colour.lighter(170), 1));
    painter.drawLine(box.bottomLeft() + QPointF(0.5, -0.5), box.bottomRight() + QPointF(-0.5, -0.5));
    painter.drawLine(box.topRight() + QPointF(-0.5, 0.5), box.bottomRight() + QPointF(-0.5, -0.5));
}

// Every other pixel, so that what lies under the pattern shows through greyed.
void drawDither(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    // Counts from the box's own corner: (0, 0) stays untouched, (1, 0) and (0, 1) are painted. A
    // 32 by 32 box gets 512 painted pixels, and the rest keep what was there.
    for (int y = 0; y < qRound(box.height()); ++y)
        for (int x = 0; x < qRound(box.width()); ++x)
            if ((x + y) % 2)
                painter.fillRect(QRectF(box.left() + x, box.top() + y, 1, 1), colour);
}

// Shaded from top to bottom, with the plain colour exactly at half height, so the bar looks
// rounded.
void drawBar(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(160));
    painter.fillRect(box, shade);
}

void drawFrame(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    painter.setPen(QPen(colour, 1));
    // Without this, drawRect would fill the inside with whatever brush an earlier drawing left on
    // the painter.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(colour.darker(200), 1));
    painter.drawRect(box.adjusted(1.5, 1.5, -1.5, -1.5));
}

// The minimap's crosshair: a small cross in the colour, outlined for the ground beneath.
void drawCrosshair(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    const QPointF c = box.center();
    // The order counts: the black stroke, three wide, goes down first, and the coloured one on top
    // leaves a dark edge one wide on each side. Flat caps keep the ends from growing past the
    // points given.
    for (const auto& [pen, width] : { std::pair { QColor(0, 0, 0, 200), 3.0 }, std::pair { colour, 1.0 } }) {
        painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(box.left() + 0.5, c.y()), QPointF(box.right() - 0.5, c.y()));
        painter.drawLine(QPointF(c.x(), box.top() + 0.5), QPointF(c.x(), box.bottom() - 0.5));
    }
}

// The compass rose with the direction `lit` (an eighth turn counted clockwise from north, −1 for none) lit.
void drawRose(QPainter& painter, const QRectF& box, const QColor& colour, int lit)
{
    const QPointF c = box.center();
    // One less than half the width, so the disc's outline stays inside the box.
    const qreal r = box.width() / 2 - 1;
    painter.setPen(QPen(QColor(10, 10, 10), 1));
    painter.setBrush(QColor(40, 46, 58));
    painter.drawEllipse(c, r, r);
    for (int i = 0; i < 8; ++i) {
        // The y axis points down, so −90 degrees is up: i = 0 gives north, i = 2 gives 0 degrees,
        // east, and i = 4 gives 90 degrees, south.
        const qreal angle = qDegreesToRadians(45.0 * i - 90);
        // The odd directions are the diagonals, and their points are shorter than the four main
        // ones.
        const qreal length = (i % 2 ? 0.62 : 0.92) * r;
        const QPointF tip = c + QPointF(qCos(angle), qSin(angle)) * length;
        const QPointF side = QPointF(-qSin(angle), qCos(angle)) * r * 0.16;
        // Being lit goes before the marking of north, so a lit north is gold as well. With −1
        // nothing matches, and north is merely the brightest point.
        painter.setBrush(i == lit ? QColor(250, 220, 110) : (i == 0 ? colour.lighter(110) : colour.darker(140)));
        painter.drawPolygon(QPolygonF({ c + side, tip, c - side }));
    }
}

// The glow under a highlighted field; its frames pulse.
void drawGlow(QPainter& painter, const QRectF& box, const QColor& colour, int frame)
{
    QRadialGradient glow(box.center(), box.width() / 2);
    QColor inner = colour;
    // The alpha steps through 90, 120, 150 and 180 and drops back to 90 at frame 4. It replaces
    // any alpha the colour came with.
    inner.setAlpha(90 + 30 * (frame % 4));
    glow.setColorAt(0, inner);
    glow.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(box);
}

// Three nested one-pixel rectangles that fade inwards with alphas 230, 160 and 90, whatever alpha
// the colour itself has.
void drawBorder(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    for (int i = 0; i < 3; ++i) {
        QColor edge = colour;
        edge.setAlpha(230 - 70 * i);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0.5 + i, 0.5 + i, -0.5 - i, -0.5 - i));
    }
}

// A right-angled triangle in the top left corner, with legs 40 percent of the box's width and
// height.
void drawCorner(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({ box.topLeft(), box.topLeft() + QPointF(box.width() * 0.4, 0),
        box.topLeft() + QPointF(0, box.height() * 0.4) }));
}

// Tier pips: as many small diamonds as the tile's number.
void drawPips(QPainter& painter, const QRectF& box, const QColor& colour, int count)
{
    painter.setPen(QPen(QColor(20, 16, 10), 1));
    painter.setBrush(colour);
    // The tighter of height and share of the width decides. For three pips in a 32 by 8 box that
    // is 8 against 10.67, so each is 6.4 across, with centres at 5.33, 16 and 26.67 from the left.
    // The qMax guards the division when the count is 0, in which case the loop draws nothing.
    const qreal size = qMin(box.height(), box.width() / qMax(1, count)) * 0.8;
    for (int i = 0; i < count; ++i) {
        const QPointF c(box.left() + box.width() * (i + 0.5) / count, box.center().y());
        painter.drawPolygon(QPolygonF({ c + QPointF(0, -size / 2), c + QPointF(size / 2, 0), c + QPointF(0, size / 2),
            c + QPointF(-size / 2, 0) }));
    }
}

// A stack of map layers with the `frame`-th one lit: above, this floor, below.
void drawLayers(QPainter& painter, const QRectF& box, const QColor& colour, int lit)
{
    for (int i = 0; i < 3; ++i) {
        // The lines lie at 0.2, 0.5 and 0.8 of the height, the topmost being index 0. An index
        // outside 0 to 2 leaves all three dark.
        const qreal y = box.top() + box.height() * (0.2 + 0.3 * i);
        painter.setPen(QPen(i == lit ? colour : colour.darker(250), 2));
        painter.drawLine(QPointF(box.left() + 1, y), QPointF(box.right() - 1, y));
    }
}

void drawPodium(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    // The two steps touch along y = 0.70. Uniting them removes that shared edge, so the rim runs
    // round the outside only. The upper half of the box stays empty.
    fillShape(painter, box,
        polygon({ { 0.10, 0.70 }, { 0.90, 0.70 }, { 0.96, 0.96 }, { 0.04, 0.96 } })
            .united(polygon({ { 0.22, 0.50 }, { 0.78, 0.50 }, { 0.84, 0.70 }, { 0.16, 0.70 } })),
        colour);
}

// The game's emblem: a shield with a sword across it, the name beside it in the colour.
void drawLogo(QPainter& painter, const QRectF& box, const QColor& colour, int)
{
    // A square as tall as the box less 4 at top and bottom. The sword is inset by another 6 on
    // each side, so the box has to be taller than 20 for it to have any size.
    const QRectF emblem(box.left() + 4, box.top() + 4, box.height() - 8, box.height() - 8);
    fillShape(painter, emblem, shield(), QColor(60, 74, 110));
    fillShape(painter, emblem.adjusted(6, 6, -6, -6), sword(), colour);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(qRound(box.height() * 0.5));
    font.setBold(true);
    QPainterPath name;
    name.addText(0, 0, font, QStringLiteral("QUARN"));
    const QRectF bounds = name.boundingRect();
    // Starts 8 to the right of the emblem and ends 4 before the box's right edge: in a 200 by 48
    // box, from 52 to 196.
    const QRectF room(emblem.right() + 8, box.top(), box.right() - emblem.right() - 12, box.height());
    // The smaller ratio is used for both axes, so the letters keep their proportions and fit the
    // width as well as 60 percent of the height. The final size comes from here, not from the
    // font's pixel size.
    const qreal scale = qMin(room.width() / bounds.width(), room.height() * 0.6 / bounds.height());
    QTransform place;
    // The call made last acts on the points first: the name's centre moves to the origin, is
    // scaled there, and then goes to the middle of the room. Otherwise the scaling would shift the
    // name as well.
    place.translate(room.center().x(), room.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath shown = place.map(name);
    // The dark stroke goes under the gold fill, which covers its inner half, so about 1.5 of the 3
    // stays visible round each letter.
    painter.setPen(QPen(QColor(20, 14, 6), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shown);
    QLinearGradient gold(room.topLeft(), room.bottomLeft());
    // The name fills at most the middle 60 percent of the height, from 0.2 to 0.8, so the whole
    // change of shade falls on the letters.
    gold.setColorAt(0.2, colour.lighter(140));
    gold.setColorAt(0.8, colour.darker(130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPath(shown);
}

// A highlight laid over a button: its edge glows and dims again over ten frames, and the button's face stays in
// sight. The insets follow each side's own length, so the rim keeps its look when the tile is drawn squeezed.
void drawRim(QPainter& painter, const QRectF& box, const QColor& colour, int frame)
{
    // Frame 0 gives 1.0, frame 5 the minimum of 0.35, frame 9 is back at 0.87, and frame 10 starts
    // again at 1.0, so the loop closes without a jump.
    const qreal strength = 0.35 + 0.65 * qAbs(5 - frame % 10) / 5.0;
    const auto inset = [&box](qreal share) {
        return box.adjusted(box.width() * share, box.height() * share, -box.width() * share, -box.height() * share);
    };
    painter.setPen(Qt::NoPen);
    // Two bands, one inside the other: the outer tenth is strong and the next tenth weaker, so the
    // glow fades towards the face.
    for (const auto& [outer, inner, alpha] : { std::tuple { 0.0, 0.1, 0.95 }, std::tuple { 0.1, 0.2, 0.45 } }) {
        QPainterPath ring;
        // Two rectangles in one path: under the default odd-even rule the area inside the second
        // is left unfilled, and the button's face is not painted over.
        ring.addRect(inset(outer));
        ring.addRect(inset(inner));
        QColor shade = colour;
        shade.setAlphaF(strength * alpha);
        painter.setBrush(shade);
        painter.drawPath(ring);
    }
}

// A band that a highlight sweeps across, one step per frame (the animated headers and store buttons).
void drawSweep(QPainter& painter, const QRectF& box, const QColor& colour, int frame)
{
    QLinearGradient band(box.topLeft(), box.bottomLeft());
    band.setColorAt(0, colour.lighter(120));
    band.setColorAt(1, colour.darker(170));
    painter.setPen(QPen(colour.darker(250), 1));
    painter.setBrush(band);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // Ten steps from the left to the right; longer animations start over.
    const qreal x = box.left() + box.width() * (0.1 + 0.08 * (frame % 10));
    // The centre moves from 0.10 of the width at frame 0 to 0.82 at frame 9. The shine is 20 wide
    // whatever the box's width, and beyond its ends the gradient stays transparent, so filling the
    // whole band changes only that strip.
    QLinearGradient shine(QPointF(x - 10, 0), QPointF(x + 10, 0));
    shine.setColorAt(0, Qt::transparent);
    shine.setColorAt(0.5, QColor(255, 255, 255, 110));
    shine.setColorAt(1, Qt::transparent);
    // One pixel in from each side, so the shine doesn't brighten the band's outline.
    painter.fillRect(box.adjusted(1, 1, -1, -1), shine);
}

// Built once, on the first call, and shared by hasDrawing and draw. The lambdas adapt functions
// that need another argument: each "rose-" name fixes its direction, and "pips" turns frame 0 into
// one pip. "layers" takes the frame directly as the lit index. A new entry that is a surface has
// to be added to isSurface as well.
const std::map<QString, TDrawing>& drawings()
{
    static const std::map<QString, TDrawing> table {
        { "sword", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, sword); } },
        { "axe", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, axe); } },
        { "club", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, club); } },
        { "bow", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, bow); } },
        { "skull", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, skull); } },
        { "horned", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, hornedHead); } },
        { "ring", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, ring); } },
        { "amulet", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, amulet); } },
        { "helmet", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, helmet); } },
        { "armor", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, armor); } },
        { "legs", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, legs); } },
        { "boots", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, boots); } },
        { "fish", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, fish); } },
        { "quiver", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, quiver); } },
        { "heater", [](QPainter& p, const QRectF& b, const QColor& c, int) { shape(p, b, c, shield); } },
        { "pointer", drawPointer },
        { "background", drawBackground },
        { "fill", drawFill },
        { "slot", drawSlot },
        { "dither", drawDither },
        { "bar", drawBar },
        { "frame", drawFrame },
        { "crosshair", drawCrosshair },
        { "rose", [](QPainter& p, const QRectF& b, const QColor& c, int) { drawRose(p, b, c, -1); } },
        { "rose-n", [](QPainter& p, const QRectF& b, const QColor& c, int) { drawRose(p, b, c, 0); } },
        { "rose-ne", [](QPainter& p, const QRectF& b, const QColor& c, int) { drawRose(p, b, c, 1); } },
        { "rose-e", [](QPainter& p, const QRectF& b, const QColor& c, int) { drawRose(p, b, c, 2); } },
        { "rose-se", [](QPainter& p, const QRectF& b, const QColor& c, int) { drawRose(p, b, c, 3); } },
        { "rose-s", [](QPainter& p, const QRectF& b, const QColor& c, int) { drawRose(p, b, c, 4); } },
        { "rose-sw", [](QPainter& p, const QRectF& b, const QColor& c, int) { drawRose(p, b, c, 5); } },
        { "rose-w", [](QPainter& p, const QRectF& b, const QColor& c, int) { drawRose(p, b, c, 6); } },
        { "rose-nw", [](QPainter& p, const QRectF& b, const QColor& c, int) { drawRose(p, b, c, 7); } },
        { "glow", drawGlow },
        { "border", drawBorder },
        { "corner", drawCorner },
        { "pips", [](QPainter& p, const QRectF& b, const QColor& c, int f) { drawPips(p, b, c, f + 1); } },
        { "layers", drawLayers },
        { "podium", drawPodium },
        { "logo", drawLogo },
        { "sweep", drawSweep },
        { "rim", drawRim },
    };
    return table;
}

} // namespace

void paintOutline(QPainter& painter, const QPainterPath& path, const QRectF& box, const QColor& colour)
{
    painter.setPen(QPen(QColor(16, 14, 12, 220), qMax(1.0, box.width() / 14.0), Qt::SolidLine, Qt::RoundCap,
        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, colour.lighter(125));
    shade.setColorAt(1, colour.darker(125));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(path);
}

// Tells the surfaces from the icon shapes and the pointer by a list of its own, separate from the
// table. A name that is in neither gives false too, so false alone doesn't mean that a drawing
// exists.
bool isSurface(const QString& name)
{
    static const QSet<QString> surfaces { "background", "fill", "slot", "dither", "bar", "frame", "crosshair", "rose",
        "rose-n", "rose-ne", "rose-e", "rose-se", "rose-s", "rose-sw", "rose-w", "rose-nw", "glow", "border", "corner",
        "pips", "layers", "podium", "logo", "sweep", "rim" };
    return surfaces.contains(name);
}

bool hasDrawing(const QString& name)
{
    return drawings().count(name) > 0;
}

// An unknown name paints nothing and reports nothing, so a caller that needs to know asks
// hasDrawing first. No render hints are set here or in the drawings, which leaves antialiasing to
// the painter passed in.
void draw(QPainter& painter, const QString& name, const QRectF& box, const QColor& colour, int frame)
{
    const auto drawing = drawings().find(name);
    if (drawing != drawings().end())
        drawing->second(painter, box, colour, frame);
}

} // namespace iconstrips
