#pragma once
// The pictures the icon font has no glyph for, drawn as vector shapes: weapons and equipment, the skull, the
// mouse pointer, and the interface's surfaces (backgrounds, bars, frames, the compass rose, the logo).

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;

namespace iconstrips {

// Fills an outline in the colour, shaded from the box's top left to its bottom right, with a dark rim that keeps it
// apart from light and dark backgrounds alike.
void paintOutline(QPainter& painter, const QPainterPath& path, const QRectF& box, const QColor& colour);

// Whether a drawing of that name exists.
bool hasDrawing(const QString& name);
// Whether the named drawing is a surface that fills its whole tile (a background, a bar, a frame) rather than a
// symbol that keeps a margin.
bool isSurface(const QString& name);
// Draws the named drawing into `box` in `colour`; `frame` (0 for a still picture) animates the moving ones.
void draw(QPainter& painter, const QString& name, const QRectF& box, const QColor& colour, int frame);

} // namespace iconstrips
