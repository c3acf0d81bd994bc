#pragma once
// The rectangle comparison of the scene-graph node tree: a rectangle is set on a node only when
// it really changed, so unchanged nodes are not flagged dirty.

#include <QRectF>

namespace quarn::renderer {

// Equal when x, y, width and height are each equal by qFuzzyCompare.
bool fuzzyEqualRects(const QRectF& a, const QRectF& b);

} // namespace quarn::renderer
