#pragma once
// Colours the game window's controllers write into texts and items: the skill
// and status bars, the reward wall and skill wheel, character selection and
// the creature HUD.

#include <QColor>

namespace quarn::gamewindow {

// Progress bars of the skills widget and the status bar.
extern const QColor skillProgressBarStartColor;
extern const QColor skillProgressBarColor;
extern const QColor staminaEmptyColor;
extern const QColor staminaNormalColor;
extern const QColor staminaBonusColor;

// Reward wall and skill wheel: the roles of the colours inserted into translated texts.
extern const QColor rewardWallRedColor;
extern const QColor rewardWallGreenColor;
extern const QColor rewardWallSilverColor;
extern const QColor rewardWallGreyColor;
extern const QColor skillWheelDarkColor;

// Premium-time text of character selection with 13 or fewer days left.
extern const QColor premiumRunningOutColor;
// The creature HUD's name colour while one of its flags is set.
extern const QColor creatureHudFlaggedNameColor;

} // namespace quarn::gamewindow
