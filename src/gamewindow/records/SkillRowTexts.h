#pragma once
// The texts, colours and bars of the rows that show the player's experience and skills, shared by
// the skills widget and the status bar.

#include "game/EPlayerEntryKind.h"
#include "game/TSkillValue.h"
#include "game/TSkillsWidgetEntryData.h"

#include <QColor>
#include <QString>

namespace quarn::game {
class IPlayerDataProvider;
}
namespace quarn::shared {
class IExperiencePerHourProvider;
}

namespace quarn::gamewindow {

// The bar of the way to the next level (experience and level rows), and of the way to a skill's next value.
inline const QColor levelProgressRed(192, 0, 0);
inline const QColor skillProgressGreen(0, 192, 0);

struct TSkillRowValues {
    QString valueString;
    game::TSkillsWidgetEntryData::EValueColorType valueStringColor = game::TSkillsWidgetEntryData::DEFAULT;
    double progressBarValue = 0;
    QString tooltip;
    QColor progressBarColor;
};

// The experience row: the grouped experience, the way to the next level and, once experience per
// hour is known, how long that takes.
TSkillRowValues makeExperienceEntryValues(
    const game::IPlayerDataProvider& playerData, const shared::IExperiencePerHourProvider& experiencePerHour);
// How a skill is made up: "85 = 80 +3" and the loyalty bonus; empty while the value is its base.
// `unit` follows every number.
QString makeSkillBonusTooltip(const game::TSkillValue& skill, const QString& unit);
// For the magic level only: the boosts of single elements, one line each; empty without any.
QString makeSpecialMagicSkillBoostText(const game::IPlayerDataProvider& playerData, game::EPlayerEntryKind kind);
// The icon of a skill row; empty for a kind without one.
QString getSkillIconSource(game::EPlayerEntryKind kind);

} // namespace quarn::gamewindow
