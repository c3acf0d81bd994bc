#pragma once
// The colours that mark the attack target, the follow target and the creature
// with the third mark, alone or together with one of the targets.

#include <QColor>

namespace quarn::creatures {

extern const QColor attackTargetMarkColor;
extern const QColor followTargetMarkColor;
extern const QColor thirdMarkColor;
extern const QColor thirdMarkOnAttackTargetColor;
extern const QColor thirdMarkOnFollowTargetColor;

} // namespace quarn::creatures
