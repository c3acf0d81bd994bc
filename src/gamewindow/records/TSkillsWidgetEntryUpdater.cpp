/*
 * Turns the player's current data into what one row shows, choosing by the row's kind which value
 * to read and how to word, colour and scale it. A caller sets the providers, then passes rows to
 * updateEntry, which checks the providers, clears an old highlight and lets fill do the work; the
 * free functions above them each format one sort of row. The rows belong to the caller, and
 * between calls only the providers and the change tracker are kept. A skill lookup may throw
 * std::out_of_range, so code that reads skills does so before its first setter, which keeps a
 * failed row whole.
 */
#include "gamewindow/records/TSkillsWidgetEntryUpdater.h"

#include "game/IPlayerDataProvider.h"
#include "game/IPremiumStatusProvider.h"
#include "game/TSkillsWidgetEntryData.h"
#include "gamewindow/records/SkillRowTexts.h"
#include "shared/IExperienceGainChangeTracker.h"
#include "shared/IExperiencePerHourProvider.h"
#include "shared/TextFormatters.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

using game::TSkillsWidgetEntryData;
using EColor = TSkillsWidgetEntryData::EValueColorType;

const QColor staminaRed(255, 0, 0);
const QColor staminaOrange(192, 96, 0);
const QColor staminaGreen(0, 255, 0);

// Stamina in minutes: up to the first bound the character gains less, above the second a premium character
// gains more; the bar is full at the last.
constexpr int staminaMalusMinutes = 840;
constexpr int staminaBonusMinutes = 2340;
constexpr float staminaFullMinutes = 2520.0f;
// 720 minutes, that is 12 hours, fill the offline training bar.
constexpr float offlineTrainingFullMinutes = 720.0f;

// Fixed to English, so separators don't follow the system's language: 1234.5 with 2 decimals gives
// 1,234.50.
QString english(double value, int decimals)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(value, 'f', decimals);
}

QString english(int64_t value)
{
    // The leading :: is needed: inside quarn a plain shared names quarn::shared, which the header
    // declares, and not the global namespace of the formatters.
    return ::shared::formatInt64WithEnglishLocale(value);
}

// Picks the colour by comparing a value with its unmodified reference. Against 10, a value of 12
// is positive, 8 is negative and 0 gets the colour for zero. Equal values stay default, even 0
// against 0, since the zero colour is reached only below the reference.
template <typename T> EColor colourAgainst(T value, T reference)
{
    if (value > reference)
        return TSkillsWidgetEntryData::MODIFIER_POSITIVE;
    if (value < reference)
        return value > 0 ? TSkillsWidgetEntryData::MODIFIER_NEGATIVE : TSkillsWidgetEntryData::MODIFIER_ZERO;
    return TSkillsWidgetEntryData::DEFAULT;
}

// Rounds to the nearest whole number for values of zero or more: 149.6 becomes 150.1 and is cut to
// 150. The cast cuts towards zero, so values that can be negative go through roundedAway.
int rounded(double value)
{
    return static_cast<int>(value + 0.5);
}

int roundedAway(double value)
{
    return static_cast<int>(value > 0 ? value + 0.5 : value - 0.5);
}

// Leech and critical-hit amounts: whole numbers, but the leech amounts with two decimals unless 0.
QString combatChanceNumber(game::EPlayerEntryKind kind, double value)
{
    const bool amount = kind == game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT || kind == game::PLAYER_ENTRY_MANA_LEECH_AMOUNT;
    return english(value, amount && value != 0 ? 2 : 0);
}

// Builds the tooltip by appending a part for each factor that is in effect, in a fixed order: base
// rate, tournament, low level, store boost, hunting. The factors are fractions and are shown as
// percentages, so a low level bonus of 0.5 reads 50.
QString experienceGainTooltip(const game::IPlayerDataProvider& data, bool premium, const QString& rate)
{
    const game::TExperienceGain& gain = data.getExperienceGain();
    QString text = qtTrId("xp_gain_default_tooltip").arg(rate).arg(rounded(gain.base * 100));
    // The tournament part can lower the gain as well. A negative number brings its own minus sign,
    // so only a positive one is given a plus.
    if (gain.tournament != 0)
        text += qtTrId("xp_gain_tournament_tooltip")
                    .arg(gain.tournament > 0 ? QStringLiteral("+") : QString())
                    .arg(roundedAway(gain.tournament * 100));
    if (gain.lowLevelBonus > 0)
        text += qtTrId("xp_gain_lowlevel_tooltip").arg(rounded(gain.lowLevelBonus * 100));
    const int64_t boostSeconds = data.getExperienceBoostTime().count();
    if (boostSeconds > 0) {
        // Boost time is left but the boost adds nothing at the moment, so it is described as
        // paused and no remaining time is given.
        if (gain.storeBoost == 0)
            text += qtTrId("xp_gain_storeboost_paused_tooltip").arg(rounded(gain.storeBoost * 100));
        else
            text += qtTrId("xp_gain_storeboost_running_tooltip")
                        .arg(rounded(gain.storeBoost * 100))
                        .arg(::shared::formatMinutesSeconds(static_cast<int>((boostSeconds + 59) / 60)));
    }
    // A factor of exactly 1.0 adds neither the bonus nor the malus text.
    if (gain.huntingFactor > 1.0) {
        const int stamina = data.getStamina().count();
        // Only the stamina above the bonus bound counts as bonus time, and only for a premium
        // character: 2400 minutes leave 2400 - 2340 = 60. Without premium the text shows 0
        // minutes.
        const int bonusMinutes = premium && stamina > staminaBonusMinutes ? stamina - staminaBonusMinutes : 0;
        text += qtTrId("xp_gain_hunting_bonus_tooltip")
                    .arg(QString::number(gain.huntingFactor, 'g', 2))
                    .arg(::shared::formatMinutesSeconds(bonusMinutes));
    } else if (gain.huntingFactor < 1.0) {
        text += qtTrId("xp_gain_hunting_malus_tooltip").arg(QString::number(gain.huntingFactor, 'g', 2));
    }
    return text;
}

// Joins up to three parts: the bonus breakdown, the percentage still missing to the next level,
// and the special boosts after a blank line. Empty parts are left out along with their line
// breaks. Both texts go into one arg call, which fills the places in a single pass, so a % sign
// followed by a digit inside the first text isn't taken for a place to fill.
QString skillTooltip(const game::IPlayerDataProvider& data, game::EPlayerEntryKind kind, const game::TSkillValue& skill)
{
    const QString progress = qtTrId("skill_progress_tooltip").arg(QString::number(100 - skill.progressPercent, 'f', 2));
    const QString breakdown = makeSkillBonusTooltip(skill, QString());
    QString tooltip = breakdown.isEmpty() ? progress : QStringLiteral("%1\n%2").arg(breakdown, progress);
    const QString boosts = makeSpecialMagicSkillBoostText(data, kind);
    if (!boosts.isEmpty())
        tooltip = QStringLiteral("%1\n\n%2").arg(tooltip, boosts);
    return tooltip;
}

// The caption is a translation id, not a finished text; it is translated here on each call.
QString pointsLeftTooltip(uint32_t value, uint32_t maximum, const char* captionId)
{
    return qtTrId("x_of_y_foos_left_tooltips").arg(english(value), english(maximum), qtTrId(captionId));
}

// Sets text, bar, tooltip and bar colour from the minutes left. The tests run upwards and each
// bound belongs to the lower band: 840 is still red with the malus text, 841 to 2340 are orange,
// and 2341 and above are green.
void fillStamina(TSkillsWidgetEntryData& entry, int minutes)
{
    entry.setValueString(::shared::formatMinutesSeconds(minutes));
    // A share of the full bar: 1260 minutes give 0.5.
    entry.setProgressBarValue(static_cast<float>(minutes) / staminaFullMinutes);
    const QString left = ::shared::formatHoursAndMinutes(minutes);
    if (minutes <= 0) {
        entry.setTooltip(qtTrId("no_stamina_left_tooltip"));
        entry.setProgressBarColor(staminaRed);
    } else if (minutes <= staminaMalusMinutes) {
        entry.setTooltip(qtTrId("stamina_left_malus_tooltip").arg(left));
        entry.setProgressBarColor(staminaRed);
    } else if (minutes <= staminaBonusMinutes) {
        entry.setTooltip(qtTrId("stamina_left_tooltip").arg(left));
        entry.setProgressBarColor(staminaOrange);
    } else {
        entry.setTooltip(qtTrId("stamina_left_premium_tooltip").arg(left));
        entry.setProgressBarColor(staminaGreen);
    }
}

// The data count capacity in hundredths, and the division drops the rest: 45099 is shown as 450.
void fillCapacity(TSkillsWidgetEntryData& entry, const game::IPlayerDataProvider& data)
{
    const uint32_t free = data.getFreeCapacity() / 100;
    const uint32_t total = data.getTotalCapacity() / 100;
    const uint32_t base = data.getBaseCapacity() / 100;
    entry.setValueString(english(free));
    // The breakdown reuses the tooltip of the skills, so the capacities are packed into a skill
    // value: the total as the value and the base for both of its comparison values.
    const QString left = pointsLeftTooltip(free, total, "capacity");
    const QString breakdown = makeSkillBonusTooltip({ double(total), double(base), double(base), 0 }, QString());
    entry.setTooltip(breakdown.isEmpty() ? left : QStringLiteral("%1\n%2").arg(breakdown, left));
    // Tests the undivided number, so the zero colour means that nothing at all is left. Otherwise
    // the colour compares total with base capacity and says nothing about how much is free.
    if (data.getFreeCapacity() == 0)
        entry.setValueStringColor(TSkillsWidgetEntryData::MODIFIER_ZERO);
    else
        entry.setValueStringColor(base < total ? TSkillsWidgetEntryData::MODIFIER_POSITIVE
                : total < base                 ? TSkillsWidgetEntryData::MODIFIER_NEGATIVE
                                               : TSkillsWidgetEntryData::DEFAULT);
}

void fillTournamentPlaytime(TSkillsWidgetEntryData& entry, int64_t seconds, const char* tooltipId)
{
    // Rounds to the nearest minute: 89 seconds give 119 / 60 = 1, and 90 give 120 / 60 = 2. The
    // tooltip receives the exact seconds.
    entry.setValueString(::shared::formatMinutesSeconds(static_cast<int>((seconds + 30) / 60)));
    entry.setTooltip(qtTrId(tooltipId).arg(::shared::formatDurationShort(seconds)));
}

// The combat chances come in pairs (chance and amount) that share one tooltip.
void fillCombatChance(TSkillsWidgetEntryData& entry, const game::IPlayerDataProvider& data, game::EPlayerEntryKind kind)
{
    // Finds the pair by parity, which holds only while the six kinds are consecutive, starting
    // with the critical hit chance, and each chance comes right before its amount. The life leech
    // amount has offset 3, which is odd, so first is offset 2 and second is offset 3.
    const bool isFirst = (kind - game::PLAYER_ENTRY_CRITICAL_HIT_CHANCE) % 2 == 0;
    const auto first = static_cast<game::EPlayerEntryKind>(isFirst ? kind : kind - 1);
    const auto second = static_cast<game::EPlayerEntryKind>(first + 1);
    // All three lookups come before the first setter; if one throws, the row isn't left half
    // changed.
    const game::TSkillValue own = data.getSkill(kind);
    const double firstValue = data.getSkill(first).value;
    const double secondValue = data.getSkill(second).value;
    static constexpr const char* tooltipIds[] = { QT_TRID_NOOP("crit_damage_tooltip"),
        QT_TRID_NOOP("life_leech_tooltip"), QT_TRID_NOOP("mana_leech_tooltip") };
    entry.setValueString(combatChanceNumber(kind, own.value) + QLatin1Char('%'));
    entry.setValueStringColor(colourAgainst(own.value, own.additionalValue));
    // Halving the offset of the pair's first kind gives the tooltip index: life leech has 2 / 2 =
    // 1. The order of tooltipIds must therefore match the order of the pairs.
    entry.setTooltip(qtTrId(tooltipIds[(first - game::PLAYER_ENTRY_CRITICAL_HIT_CHANCE) / 2])
                         .arg(english(firstValue, 0), combatChanceNumber(second, secondValue)));
}

void fillSpecialChance(TSkillsWidgetEntryData& entry, const game::TSkillValue& value, const char* tooltipId)
{
    const QString number = QString::number(value.value, 'f', 2);
    entry.setValueString(number + QLatin1Char('%'));
    entry.setValueStringColor(colourAgainst(value.value, value.additionalValue));
    entry.setTooltip(qtTrId(tooltipId).arg(number));
    // A chance of 0 hides the row, and any other value brings it back.
    entry.setEntryVisible(value.value != 0);
}

} // namespace

TSkillsWidgetEntryUpdater::TSkillsWidgetEntryUpdater(
    std::shared_ptr<shared::IExperienceGainChangeTracker> changeTracker)
    : m_changeTracker(std::move(changeTracker))
{
}

void TSkillsWidgetEntryUpdater::setPlayerDataProvider(std::shared_ptr<const game::IPlayerDataProvider> provider)
{
    m_playerData = std::move(provider);
}

void TSkillsWidgetEntryUpdater::setExperiencePerHourProvider(
    std::shared_ptr<const shared::IExperiencePerHourProvider> provider)
{
    m_experiencePerHour = std::move(provider);
}

void TSkillsWidgetEntryUpdater::setPremiumStatusProvider(std::shared_ptr<const game::IPremiumStatusProvider> provider)
{
    m_premiumStatus = std::move(provider);
}

void TSkillsWidgetEntryUpdater::updateEntry(TSkillsWidgetEntryData& entry) const
{
    if (!m_playerData || !m_experiencePerHour || !m_changeTracker)
        return;
    // Without a premium provider the character counts as not premium; unlike the others, this
    // provider is optional.
    const bool premium = m_premiumStatus && m_premiumStatus->isPremium();
    // The highlight lasts until the next update. It is cleared before fill, which may set it again
    // when the experience gain has changed.
    if (entry.getChangeHighlight())
        entry.setChangeHighlight(false);
    try {
        fill(entry, premium);
    } catch (const std::out_of_range&) {
        // The server has not sent that skill yet: the row keeps what it showed.
    }
}

// Relies on updateEntry having checked the pointers that it dereferences. Each kind sets only the
// properties it uses, so the others keep their former values in the row.
void TSkillsWidgetEntryUpdater::fill(TSkillsWidgetEntryData& entry, bool premium) const
{
    const game::IPlayerDataProvider& data = *m_playerData;
    const game::EPlayerEntryKind kind = entry.getEntryKind();
    switch (kind) {
    case game::PLAYER_ENTRY_EXPERIENCE: {
        const TSkillRowValues values = makeExperienceEntryValues(data, *m_experiencePerHour);
        entry.setValueString(values.valueString);
        entry.setValueStringColor(values.valueStringColor);
        entry.setProgressBarValue(values.progressBarValue);
        entry.setProgressBarColor(values.progressBarColor);
        entry.setTooltip(values.tooltip);
        return;
    }
    case game::PLAYER_ENTRY_LEVEL:
        entry.setValueString(english(data.getLevel()));
        // The percentage becomes a share for the bar, while the tooltip names what is missing: at
        // 35 the bar is at 0.35 and the text says 65.
        entry.setProgressBarValue(data.getLevelPercent() / 100.0);
        entry.setProgressBarColor(levelProgressRed);
        entry.setTooltip(qtTrId("skill_progress_tooltip").arg(100 - data.getLevelPercent()));
        return;
    case game::PLAYER_ENTRY_EXPERIENCE_GAIN: {
        const double rate = data.getExperienceGain().totalPercent();
        const QString rateText = QString::number(rate);
        entry.setValueString(QStringLiteral("%1%").arg(rateText));
        // 100 percent is the normal rate, so 150 is coloured positive and 50 negative.
        entry.setValueStringColor(colourAgainst(rate, 100.0));
        entry.setTooltip(experienceGainTooltip(data, premium, rateText));
        // The call also hands the new rate to the tracker, so it changes shared state although
        // this method is const.
        if (m_changeTracker->updateExperienceGain(rate))
            entry.setChangeHighlight(true);
        return;
    }
    case game::PLAYER_ENTRY_MAGIC_LEVEL:
    case game::PLAYER_ENTRY_SHIELDING:
    case game::PLAYER_ENTRY_DISTANCE_FIGHTING:
    case game::PLAYER_ENTRY_CLUB_FIGHTING:
    case game::PLAYER_ENTRY_SWORD_FIGHTING:
    case game::PLAYER_ENTRY_AXE_FIGHTING:
    case game::PLAYER_ENTRY_FIST_FIGHTING:
    case game::PLAYER_ENTRY_FISHING: {
        // Throws if the player data hold no such skill; being first, it leaves the row's texts,
        // bar and icon untouched.
        const game::TSkillValue skill = data.getSkill(kind);
        entry.setValueString(english(skill.value, 0));
        entry.setValueStringColor(colourAgainst(skill.value, skill.additionalValue));
        entry.setProgressBarValue(skill.progressPercent / 100.0);
        entry.setProgressBarColor(skillProgressGreen);
        entry.setTooltip(skillTooltip(data, kind, skill));
        entry.setIconSource(getSkillIconSource(kind));
        return;
    }
    case game::PLAYER_ENTRY_HIT_POINTS:
        entry.setValueString(english(data.getHitPoints()));
        entry.setTooltip(pointsLeftTooltip(data.getHitPoints(), data.getMaxHitPoints(), "hit_points"));
        return;
    case game::PLAYER_ENTRY_MANA:
        entry.setValueString(english(data.getMana()));
        entry.setTooltip(pointsLeftTooltip(data.getMana(), data.getMaxMana(), "mana"));
        return;
    case game::PLAYER_ENTRY_SPEED: {
        const game::TSpeedInfo speed = data.getSpeed();
        entry.setValueString(english(speed.speed));
        // The colour is measured against the reference base speed, not the base speed, which
        // appears only in the tooltip's breakdown.
        entry.setValueStringColor(colourAgainst(speed.speed, speed.referenceBaseSpeed));
        entry.setTooltip(makeSkillBonusTooltip(
            { double(speed.speed), double(speed.baseSpeed), double(speed.referenceBaseSpeed), 0 }, QString()));
        return;
    }
    case game::PLAYER_ENTRY_CAPACITY:
        fillCapacity(entry, data);
        return;
    case game::PLAYER_ENTRY_FOOD: {
        const int64_t seconds = data.getFoodTime().count();
        entry.setValueString(::shared::formatHoursMinutes(seconds));
        // Splits the seconds for the text: 125 give 125 / 60 = 2 minutes and 125 % 60 = 5 seconds.
        // With nothing left the text says that the character is hungry.
        entry.setTooltip(seconds <= 0
                ? qtTrId("food_hungry_tooltip")
                : qtTrId("food_tooltip").arg(qtTrId("time_minutes_and_seconds").arg(seconds / 60).arg(seconds % 60)));
        return;
    }
    case game::PLAYER_ENTRY_SOUL_POINTS:
        entry.setValueString(english(data.getSoulPoints()));
        return;
    case game::PLAYER_ENTRY_STAMINA:
        fillStamina(entry, data.getStamina().count());
        return;
    case game::PLAYER_ENTRY_DAILY_REMAINING_TOURNAMENT_PLAYTIME:
        fillTournamentPlaytime(entry, data.getDailyRemainingTournamentPlaytime().count(),
            QT_TRID_NOOP("tournament_playtime_tooltip_daily_playtime_part"));
        return;
    case game::PLAYER_ENTRY_ENTIRE_REMAINING_TOURNAMENT_PLAYTIME:
        fillTournamentPlaytime(entry, data.getEntireRemainingTournamentPlaytime().count(),
            QT_TRID_NOOP("tournament_playtime_tooltip_entire_playtime_part"));
        return;
    case game::PLAYER_ENTRY_OFFLINE_TRAINING: {
        const int minutes = data.getOfflineTraining().count();
        entry.setValueString(::shared::formatMinutesSeconds(minutes));
        // 360 minutes fill half of the bar.
        entry.setProgressBarValue(static_cast<float>(minutes) / offlineTrainingFullMinutes);
        entry.setProgressBarColor(levelProgressRed);
        entry.setTooltip(qtTrId("offline_training_left_tooltip").arg(::shared::formatHoursAndMinutes(minutes)));
        return;
    }
    case game::PLAYER_ENTRY_CRITICAL_HIT_CHANCE:
    case game::PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE:
    case game::PLAYER_ENTRY_LIFE_LEECH_CHANCE:
    case game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT:
    case game::PLAYER_ENTRY_MANA_LEECH_CHANCE:
    case game::PLAYER_ENTRY_MANA_LEECH_AMOUNT:
        fillCombatChance(entry, data, kind);
        return;
    case game::PLAYER_ENTRY_ONSLAUGHT:
        // The value is fetched before fillSpecialChance starts, so the helper itself never looks
        // anything up.
        fillSpecialChance(entry, data.getOnslaught(), QT_TRID_NOOP("onslaught_tooltip"));
        return;
    case game::PLAYER_ENTRY_RUSE:
        fillSpecialChance(entry, data.getRuse(), QT_TRID_NOOP("ruse_tooltip"));
        return;
    case game::PLAYER_ENTRY_MOMENTUM:
        fillSpecialChance(entry, data.getMomentum(), QT_TRID_NOOP("momentum_tooltip"));
        return;
    default:
        break;
    }
    // The combat statistics come only from the character information's own source.
    if (kind >= game::PLAYER_ENTRY_CLEAVE && kind <= game::PLAYER_ENTRY_DAMAGE_REFLECTION) {
        // Both texts are emptied so that nothing from an earlier source remains, and the row stays
        // visible. The range test depends on the order of the kinds in the enumeration; a kind
        // outside it and without a case above leaves the row's contents as they are.
        entry.setValueString(QString());
        entry.setTooltip(QString());
        entry.setEntryVisible(true);
    }
}

} // namespace quarn::gamewindow
