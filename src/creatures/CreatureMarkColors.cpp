/*
 * Fixes the frame colours; the combined marks are the target's red or green blended about halfway
 * with white.
 */
#include "creatures/CreatureMarkColors.h"

namespace quarn::creatures {

const QColor attackTargetMarkColor = Qt::red;
const QColor followTargetMarkColor = Qt::green;
const QColor thirdMarkColor = Qt::white;
const QColor thirdMarkOnAttackTargetColor(255, 128, 128);
const QColor thirdMarkOnFollowTargetColor(128, 255, 128);

} // namespace quarn::creatures
