/*
 * Compares rectangles by qFuzzyCompare's relative tolerance, under which a zero component equals
 * only zero.
 */
#include "renderer/NodeRectangles.h"

namespace quarn::renderer {

bool fuzzyEqualRects(const QRectF& a, const QRectF& b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) && qFuzzyCompare(a.width(), b.width())
        && qFuzzyCompare(a.height(), b.height());
}

} // namespace quarn::renderer
