/*
 * Turns player data into the texts, bar values and colours of the rows. Numbers are written in the
 * English way whatever the system's language, while captions and sentences come from the
 * translations. Nothing is kept between calls, so a row has to be made anew when the player's data
 * changes. An empty string means that there is nothing to show.
 */
#include "gamewindow/records/SkillRowTexts.h"

#include "game/ExperienceForLevel.h"
#include "game/IPlayerDataProvider.h"
#include "shared/IExperiencePerHourProvider.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

#include <QLocale>

namespace quarn::gamewindow {

namespace {

struct TSkillIcon {
    game::EPlayerEntryKind kind;
    int icon;
};

// Searched by kind, so the order of the rows has no effect; of two rows with the same kind the
// first would win.
constexpr TSkillIcon skillIcons[] = {
    { game::PLAYER_ENTRY_EXPERIENCE, 1 },
    { game::PLAYER_ENTRY_MAGIC_LEVEL, 3 },
    { game::PLAYER_ENTRY_SHIELDING, 7 },
    { game::PLAYER_ENTRY_DISTANCE_FIGHTING, 2 },
    { game::PLAYER_ENTRY_CLUB_FIGHTING, 5 },
    { game::PLAYER_ENTRY_SWORD_FIGHTING, 4 },
    { game::PLAYER_ENTRY_AXE_FIGHTING, 6 },
    { game::PLAYER_ENTRY_FIST_FIGHTING, 0 },
    { game::PLAYER_ENTRY_FISHING, 8 },
};

QString englishWholeNumber(double value)
{
    // No decimals, and thousands are grouped: 1234 becomes 1,234.
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(value, 'f', 0);
}

QString experienceTooltip(
    const game::IPlayerDataProvider& playerData, const shared::IExperiencePerHourProvider& experiencePerHour)
{
    const auto nextLevel = static_cast<uint16_t>(playerData.getLevel() + 1);
    const auto needed
        = game::getExperienceStillNeededForLevel(nextLevel, static_cast<int64_t>(playerData.getExperience()));
    const auto perHour = static_cast<int64_t>(experiencePerHour.getExperiencePerHour());
    const auto perMinute = static_cast<int64_t>(experiencePerHour.getExperiencePerMinute());
    // Whole minutes, rounded down: 10,000 points at 300 a minute give 33. The test keeps a rate of
    // zero from being a divisor.
    const int minutesToLevel = perMinute > 0 ? static_cast<int>(needed / perMinute) : 0;
    if (perHour > 0) {
        return qtTrId("exp_to_levelup_progress_tooltip")
            .arg(::shared::formatInt64WithEnglishLocale(needed), ::shared::formatInt64WithEnglishLocale(perHour),
                ::shared::formatHoursAndMinutes(minutesToLevel));
    }
    return qtTrId("exp_to_levelup_tooltip").arg(::shared::formatInt64WithEnglishLocale(needed));
}

} // namespace

TSkillRowValues makeExperienceEntryValues(
    const game::IPlayerDataProvider& playerData, const shared::IExperiencePerHourProvider& experiencePerHour)
{
    TSkillRowValues values;
    values.valueString = ::shared::formatInt64WithEnglishLocale(static_cast<int64_t>(playerData.getExperience()));
    values.valueStringColor = game::TSkillsWidgetEntryData::DEFAULT;
    // The bar takes a fraction, so 45 percent becomes 0.45.
    values.progressBarValue = playerData.getLevelPercent() / 100.0;
    values.progressBarColor = levelProgressRed;
    values.tooltip = experienceTooltip(playerData, experiencePerHour);
    return values;
}

QString makeSkillBonusTooltip(const game::TSkillValue& skill, const QString& unit)
{
    // Equal values mean no bonus of any kind, and the empty text leaves the row without this
    // tooltip.
    if (skill.value == skill.baseValue)
        return QString();
    QString text
        = englishWholeNumber(skill.value) + unit + QStringLiteral(" = ") + englishWholeNumber(skill.baseValue) + unit;
    // The additional value lies between base and current: what it exceeds the base by is loyalty,
    // the rest up to the current value is other bonuses. With base 80, additional 82 and current
    // 85 the text reads "85 = 80 +3", followed by a loyalty bonus of +2.
    const auto current = static_cast<int64_t>(skill.value);
    const auto base = static_cast<int64_t>(skill.baseValue);
    const auto loyaltyBase = static_cast<int64_t>(skill.additionalValue);
    if (current != loyaltyBase) {
        // A negative difference brings its own minus, so only a space is put before it: current 78
        // against 80 gives " -2".
        text += (current > loyaltyBase ? QStringLiteral(" +") : QStringLiteral(" "))
            + ::shared::formatInt64WithEnglishLocale(current - loyaltyBase) + unit;
    }
    if (loyaltyBase != base) {
        text += qtTrId("loyalty_bonus")
                    .arg(loyaltyBase > base ? QStringLiteral("+") : QString(),
                        ::shared::formatInt64WithEnglishLocale(loyaltyBase - base), unit);
    }
    return text;
}

QString makeSpecialMagicSkillBoostText(const game::IPlayerDataProvider& playerData, game::EPlayerEntryKind kind)
{
    const game::TMagicSkillBoosts& boosts = playerData.getMagicSkillBoosts();
    if (kind != game::PLAYER_ENTRY_MAGIC_LEVEL || boosts.empty())
        return QString();
    QString text = qtTrId("special_magic_skillboost_caption");
    for (const auto& [damageType, boost] : boosts) {
        // Each line begins with its own line break, since the caption comes first. A boost below 1
        // gets no plus, and a negative one shows its own minus.
        text += QLatin1Char('\n')
            + qtTrId("special_magic_skillboost_element")
                  .arg(::shared::getDamageTypeName(static_cast<uint>(damageType)),
                      boost >= 1 ? QStringLiteral("+") : QString(), QString::number(boost));
    }
    return text;
}

QString getSkillIconSource(game::EPlayerEntryKind kind)
{
    for (const TSkillIcon& icon : skillIcons) {
        if (icon.kind == kind)
            return shared::getSkillIconUrl(icon.icon);
    }
    return QString();
}

} // namespace quarn::gamewindow
