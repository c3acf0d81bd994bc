/*
 * Builds the shared colours once at program start, so that users of the header all refer to the
 * same objects.
 */
#include "gamewindow/dialogframework/InterfaceColors.h"

#include "chat/MessageColors.h"

namespace quarn::gamewindow {

const QColor skillProgressBarStartColor(192, 0, 0);
const QColor skillProgressBarColor(0, 192, 0);
const QColor staminaEmptyColor(255, 0, 0);
const QColor staminaNormalColor(192, 96, 0);
const QColor staminaBonusColor(0, 255, 0);

// Hex pairs in the order red, green, blue: #D33C3C is 211, 60, 60.
const QColor rewardWallRedColor(QStringLiteral("#D33C3C"));
const QColor rewardWallGreenColor(QStringLiteral("#44AD25"));
const QColor rewardWallSilverColor(QStringLiteral("#C0C0C0"));
const QColor rewardWallGreyColor(QStringLiteral("#707070"));
const QColor skillWheelDarkColor(QStringLiteral("#3F3F3F"));

const QColor premiumRunningOutColor = chat::messageColorError;
const QColor creatureHudFlaggedNameColor(192, 192, 192);

} // namespace quarn::gamewindow
