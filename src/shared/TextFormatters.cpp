/*
 * Turns times, durations, numbers, key sequences and numeric ids into display text. Dates are
 * moved to local or server time before they are formatted, and server times also get a zone label.
 * Figures share one English locale, and the abbreviating functions return several spellings of one
 * number, joined by joinTextVariants(). Ids are looked up in constant tables by findName(), whose
 * result is in most cases a translation id for qtTrId().
 */
#include "shared/TextFormatters.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <type_traits>

namespace shared {

namespace {

// These strings are built during static initialisation, so formatters that use them must not run
// from static initialisers elsewhere.
const QString dateTimeFormat = QStringLiteral("yyyy-MM-dd, HH:mm");
const QString secondsSuffix = QStringLiteral(":ss");
const QString weekdayFormat = QStringLiteral("ddd yyyy-MM-dd, HH:mm");

// Pads 7 to "07"; a longer number such as 125 is written in full.
QString twoDigits(int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QDateTime localTime(uint seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds);
}

// The instant stays the same, only the zone it is expressed in changes.
QDateTime toServerTime(const QDateTime& dateTime)
{
    return dateTime.toTimeZone(QTimeZone(serverTimeZoneId));
}

QString withZoneLabel(const QDateTime& serverTime, const QString& formattedTime)
{
    // Asked for the given time, not for now: a date outside daylight time reads CET even when it
    // is shown during it.
    const bool summer = QTimeZone(serverTimeZoneId).isDaylightTime(serverTime);
    return qtTrId("%1 %2").arg(formattedTime, summer ? QStringLiteral("CEST") : QStringLiteral("CET"));
}

// Looks a display name up in a table of (value, id) rows; `fallback` for others.
struct TNameRow {
    uint value;
    const char* id;
};

// Returns the first matching row's text. A null fallback lets the caller tell an unknown value
// from a known one.
template <size_t N> const char* findName(const TNameRow (&rows)[N], uint value, const char* fallback)
{
    for (const auto& row : rows)
        if (row.value == value)
            return row.id;
    return fallback;
}

// QT_TRID_NOOP only marks the ids for the translation tools; the text is fetched at the time of
// the call, in the language then loaded.
const TNameRow vocationNames[] = { { 1, QT_TRID_NOOP("knight") }, { 2, QT_TRID_NOOP("paladin") },
    { 3, QT_TRID_NOOP("sorcerer") }, { 4, QT_TRID_NOOP("druid") } };
const TNameRow promotedVocationNames[]
    = { { 1, QT_TRID_NOOP("knight_promoted") }, { 2, QT_TRID_NOOP("paladin_promoted") },
          { 3, QT_TRID_NOOP("sorcerer_promoted") }, { 4, QT_TRID_NOOP("druid_promoted") } };
const TNameRow spellGroupNames[] = { { 1, QT_TRID_NOOP("spell_attack") }, { 2, QT_TRID_NOOP("spell_healing") },
    { 3, QT_TRID_NOOP("spell_support") }, { 4, QT_TRID_NOOP("spellcooldown_spell_special") },
    { 5, QT_TRID_NOOP("spellcooldown_spell_conjure") }, { 6, QT_TRID_NOOP("spellcooldown_spell_crippling") },
    { 7, QT_TRID_NOOP("spellcooldown_spell_focus") }, { 8, QT_TRID_NOOP("spellcooldown_spell_ultimate_strikes") },
    { 9, QT_TRID_NOOP("spellcooldown_spell_great_beams") },
    { 10, QT_TRID_NOOP("spellcooldown_spell_bursts_of_nature") } };
const TNameRow worldPvpTypeNames[] = { { 0, QT_TRID_NOOP("world_pvp_open") }, { 1, QT_TRID_NOOP("world_pvp_optional") },
    { 2, QT_TRID_NOOP("world_pvp_hardcore") }, { 3, QT_TRID_NOOP("world_pvp_retro_open") },
    { 4, QT_TRID_NOOP("world_pvp_retro_hardcore") } };
const TNameRow damageTypeNames[] = { { 1, QT_TRID_NOOP("damagetype_fire") }, { 2, QT_TRID_NOOP("damagetype_earth") },
    { 3, QT_TRID_NOOP("damagetype_energy") }, { 4, QT_TRID_NOOP("damagetype_ice") },
    { 5, QT_TRID_NOOP("damagetype_holy") }, { 6, QT_TRID_NOOP("damagetype_death") },
    { 7, QT_TRID_NOOP("damagetype_healing") }, { 8, QT_TRID_NOOP("damagetype_drowning") },
    { 9, QT_TRID_NOOP("damagetype_lifeleech") }, { 10, QT_TRID_NOOP("damagetype_manadrain") },
    { 11, QT_TRID_NOOP("damagetype_agony") } };
// Plain display texts rather than translation ids, so newsCategoryName() does not pass them to
// qtTrId().
const TNameRow newsCategoryNames[] = { { 0, "CLIENT FEATURES" }, { 1, "USEFUL INFO" }, { 2, "GAME CONTENTS" },
    { 3, "MAJOR UPDATES" }, { 4, "SUPPORT" } };

} // namespace

QString formatDateTime(uint seconds, bool withSeconds)
{
    return localTime(seconds).toString(withSeconds ? dateTimeFormat + secondsSuffix : dateTimeFormat);
}

QString formatLocalDateTimeWithWeekday(uint seconds)
{
    // Through QLocale the weekday is written in the language of the default locale.
    return QLocale().toString(localTime(seconds), weekdayFormat);
}

QString formatDate(uint seconds)
{
    return localTime(seconds).toString(QStringLiteral("yyyy-MM-dd"));
}

QString formatServerDateTime(const QDateTime& dateTime)
{
    return formatServerDateTimeWithSeconds(dateTime, false);
}

QString formatServerDateTimeWithSeconds(const QDateTime& dateTime, bool withSeconds)
{
    const QDateTime serverTime = toServerTime(dateTime);
    return withZoneLabel(
        serverTime, serverTime.toString(withSeconds ? dateTimeFormat + secondsSuffix : dateTimeFormat));
}

QString formatServerDateTimeShort(const QDateTime& dateTime)
{
    const QDateTime serverTime = toServerTime(dateTime);
    return withZoneLabel(serverTime, QLocale().toString(serverTime, QStringLiteral("MMM dd, HH:mm")));
}

QString formatServerDateTimeWithWeekday(uint seconds)
{
    const QDateTime serverTime = toServerTime(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
    return withZoneLabel(serverTime, QLocale().toString(serverTime, weekdayFormat));
}

// Minutes are not wrapped into hours: 125 gives "02:05" and 6000 gives "100:00".
QString formatMinutesSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(twoDigits(seconds / 60), twoDigits(seconds % 60));
}

QString formatHoursAndMinutes(int minutes)
{
    return qtTrId("time_hours_and_minutes").arg(minutes / 60).arg(minutes % 60);
}

// Leaves out the hours below 60 minutes, but keeps the minutes of a full hour: 120 gives 2 hours
// and 0 minutes.
QString formatHoursAndMinutesShort(int minutes)
{
    if (minutes < 60)
        return qtTrId("time_minutes_short").arg(minutes % 60);
    return qtTrId("time_hours_and_minutes_short").arg(minutes / 60).arg(minutes % 60);
}

// Unlike formatHoursAndMinutesShort(), drops the minutes of a full hour: 120 gives 2 hours alone,
// 135 gives 2 hours and 15 minutes.
QString formatHoursOrMinutesShort(int minutes)
{
    if (minutes < 60)
        return qtTrId("time_minutes_short").arg(minutes);
    if (minutes % 60 == 0)
        return qtTrId("time_hour_short").arg(minutes / 60);
    return qtTrId("time_hours_and_minutes_short").arg(minutes / 60).arg(minutes % 60);
}

QString formatDurationMinutesShort(int minutes)
{
    // Exactly one day still reads as 24 hours and 0 minutes; 1500 minutes become 1 day, 1 hour and
    // 0 minutes.
    if (minutes <= 1440)
        return formatHoursAndMinutesShort(minutes);
    return qtTrId("time_days_hours_and_minutes_short").arg(minutes / 1440).arg((minutes % 1440) / 60).arg(minutes % 60);
}

// Drops the remaining seconds and does not wrap at a day: 3725 gives "01:02" and 90000 gives
// "25:00".
QString formatHoursMinutes(int64_t seconds)
{
    return QStringLiteral("%1:%2").arg(twoDigits(seconds / 3600), twoDigits((seconds / 60) % 60));
}

QString formatHoursMinutesSeconds(int64_t seconds)
{
    return QStringLiteral("%1:%2").arg(formatHoursMinutes(seconds), twoDigits(seconds % 60));
}

QString formatSecondsShort(int64_t seconds)
{
    if (seconds < 60)
        return qtTrId("time_second_short").arg(seconds);
    return qtTrId("time_minutes_and_seconds_short").arg(seconds / 60).arg(seconds % 60);
}

QString formatDurationShort(int64_t seconds)
{
    // 3600 still reads as 60 minutes and 0 seconds; from 3601 on the seconds are dropped, giving 1
    // hour and 0 minutes.
    if (seconds <= 3600)
        return formatSecondsShort(seconds);
    return formatDurationMinutesShort(static_cast<int>(seconds / 60));
}

// Shows the largest unit that fits, with the next smaller one as two digits only while the first
// has a single digit: 93600 gives "1d02", 35999 gives "9h59" and 36000 gives "10h". The tests must
// run from the largest limit down, since a long duration passes the smaller ones as well.
QString formatCompactDuration(int64_t seconds)
{
    if (seconds >= 864000)
        return QStringLiteral("%1d").arg(seconds / 86400);
    if (seconds >= 86400)
        return QStringLiteral("%1d%2").arg(QString::number(seconds / 86400), twoDigits((seconds % 86400) / 3600));
    if (seconds >= 36000)
        return QStringLiteral("%1h").arg(seconds / 3600);
    if (seconds >= 3600)
        return QStringLiteral("%1h%2").arg(QString::number(seconds / 3600), twoDigits((seconds % 3600) / 60));
    if (seconds >= 600)
        return QStringLiteral("%1m").arg(seconds / 60);
    if (seconds >= 60)
        return QStringLiteral("%1m%2").arg(QString::number(seconds / 60), twoDigits(seconds % 60));
    return QStringLiteral("%1s").arg(seconds);
}

// Cuts off the part of a second: 1999 ms count as 1 second.
QString formatMillisecondsShort(int64_t milliseconds)
{
    return formatSecondsShort(milliseconds / 1000);
}

QString formatSecondsText(int64_t milliseconds)
{
    // Rounds up, so a remaining millisecond still shows as 1 second. Above 60 seconds the minutes
    // are rounded up too: 60001 ms become 61 seconds and then 2 minutes.
    const auto seconds = static_cast<uint>(std::ceil(static_cast<double>(milliseconds) / 1000.0));
    if (seconds <= 60)
        return qtTrId(seconds == 1 ? "time_second" : "time_seconds_plural").arg(seconds);
    return qtTrId("time_minutes").arg(static_cast<uint>(std::ceil(seconds / 60.0)));
}

QString formatPreyRerollTime(int64_t seconds)
{
    if (seconds == 0)
        return joinTextVariants({ qtTrId("prey_list_reroll_is_free"), qtTrId("prey_list_reroll_is_free_short") });
    // The quotient is in minutes, so the two fields come out as hours and minutes: 7260 seconds
    // give 121 and read "02:01".
    if (seconds > 60)
        return formatMinutesSeconds(static_cast<int>(seconds / 60));
    return joinTextVariants({ qtTrId("time_less_than_one_minute"), qtTrId("time_less_than_one_minute_short") });
}

// Keeps the order given; the callers here put the fuller wording first.
QString joinTextVariants(const QStringList& variants)
{
    return variants.join(textVariantSeparator);
}

namespace {

// Figures read the same on every system: English digit grouping, whatever the default locale.
const QLocale& englishLocale()
{
    // Built once, at the first call, and shared by the formatters from then on.
    static const QLocale locale(QLocale::English, QLocale::AnyCountry);
    return locale;
}

} // namespace

QString formatInt64WithEnglishLocale(int64_t value)
{
    // The cast picks one overload on platforms where int64_t is not long long. 1234567 gives
    // "1,234,567".
    return englishLocale().toString(qlonglong(value));
}

QString formatIntWithEnglishLocale(int32_t value)
{
    return formatInt64WithEnglishLocale(value);
}

QString formatUInt64WithEnglishLocale(uint64_t value)
{
    return englishLocale().toString(qulonglong(value));
}

QString formatUIntWithEnglishLocale(uint32_t value)
{
    return formatUInt64WithEnglishLocale(value);
}

QString formatUInt16WithEnglishLocale(uint16_t value)
{
    return formatUInt64WithEnglishLocale(value);
}

namespace {

// One step of abbreviation: the power of a thousand and its suffix with and without a space.
struct TThousandShortcut {
    qlonglong divisor;
    const char* spaced;
    const char* compact;
};

// Must stay in ascending order without gaps: the loops stop at the first divisor not reached, and
// the integer version drops one digit group per row. The last divisor is the largest power of a
// thousand that fits in 64 signed bits.
constexpr TThousandShortcut thousandShortcuts[] = {
    { 1000LL, " k", "k" },
    { 1000000LL, " kk", "kk" },
    { 1000000000LL, " kkk", "kkk" },
    { 1000000000000LL, " kkkk", "kkkk" },
    { 1000000000000000LL, " kkkkk", "kkkkk" },
    { 1000000000000000000LL, " kkkkkk", "kkkkkk" },
};

// abs() of the lowest value does not exist; it is beyond every shortcut anyway.
template <typename TValue> bool reaches(TValue number, qlonglong threshold)
{
    // The negative test is for signed types only: in an unsigned comparison -1000 would turn into
    // a huge number, and even 5 would count as reaching it.
    if constexpr (std::is_signed_v<TValue>)
        return number <= -threshold || number >= threshold;
    else
        return number >= static_cast<TValue>(threshold);
}

template <typename TValue> QString englishGrouped(TValue value)
{
    // Chosen by type, so that unsigned values above the signed range do not come out negative.
    if constexpr (std::is_signed_v<TValue>)
        return formatInt64WithEnglishLocale(value);
    else
        return formatUInt64WithEnglishLocale(value);
}

// The quotient by a power of a thousand, truncated toward zero, is the grouped number without its last groups
// (",567" per thousand), so the number is written only once and negative amounts keep their sign.
template <typename TValue> QString thousandShortcutVariants(TValue value, const QString& prefix)
{
    // 1234567 gives "1,234,567", "1,234 k", "1,234k", "1 kk" and "1kk"; -1500 gives "-1,500", "-1
    // k" and "-1k".
    const QString grouped = englishGrouped(value);
    QStringList variants { prefix + grouped };
    int droppedLength = 0;
    for (const TThousandShortcut& shortcut : thousandShortcuts) {
        if (!reaches(value, shortcut.divisor))
            break;
        // A comma and three digits.
        droppedLength += 4;
        const QString shortened = prefix + grouped.left(grouped.size() - droppedLength);
        variants << shortened + QLatin1String(shortcut.spaced) << shortened + QLatin1String(shortcut.compact);
    }
    return joinTextVariants(variants);
}

} // namespace

QString getAbbreviatedUIntStrings(uint32_t value)
{
    // Widening to the unsigned 64-bit version keeps values above the signed 32-bit range positive.
    return getAbbreviatedInt64Strings(value);
}

QString getAbbreviatedInt64Strings(uint64_t value)
{
    return thousandShortcutVariants<uint64_t>(value, {});
}

QString getAbbreviatedIntStrings(int32_t value, bool withPlusForPositiveValues)
{
    return getSignedAbbreviatedInt64Strings(value, withPlusForPositiveValues);
}

QString getSignedAbbreviatedInt64Strings(int64_t value, bool withPlusForPositiveValues)
{
    // Zero gets no plus; the minus of a negative value comes with the number itself.
    const QString prefix = withPlusForPositiveValues && value > 0 ? QStringLiteral("+") : QString();
    return thousandShortcutVariants<int64_t>(value, prefix);
}

namespace {

// Rounded to the nearest whole number, halves away from zero. Within 64 bits as an integer: faster than the
// locale's fixed notation, and never "-0".
QString roundedEnglish(double number)
{
    // Just below 2^63, beyond which llround() has no valid result. NaN fails both comparisons and
    // goes to the locale as well.
    constexpr double int64Limit = 9.2e18;
    if (number > -int64Limit && number < int64Limit)
        return formatInt64WithEnglishLocale(std::llround(number));
    return englishLocale().toString(number, 'f', 0);
}

} // namespace

// Divides and rounds the value anew for each suffix, where the integer version truncates: 1999
// gives "1,999", "2 k" and "2k". The limits are compared with the unrounded value, so 999.6 reads
// "1,000" and gets no shorter form.
QString getAbbreviatedDoubleStrings(double value)
{
    QStringList variants { roundedEnglish(value) };
    for (const TThousandShortcut& shortcut : thousandShortcuts) {
        const double divisor = static_cast<double>(shortcut.divisor);
        if (value < divisor && value > -divisor)
            break;
        const QString shortened = roundedEnglish(value / divisor);
        variants << shortened + QLatin1String(shortcut.spaced) << shortened + QLatin1String(shortcut.compact);
    }
    return joinTextVariants(variants);
}

// The shortened form is a joined list of variants, the other a single number.
QString formatInt64Figure(int64_t value, bool shortened)
{
    return shortened ? getSignedAbbreviatedInt64Strings(value, false) : formatInt64WithEnglishLocale(value);
}

QString formatDoubleFigure(double value, bool shortened)
{
    return shortened ? getAbbreviatedDoubleStrings(value) : roundedEnglish(value);
}

QString formatUInt32Figure(uint32_t value, bool shortened)
{
    return shortened ? getAbbreviatedUIntStrings(value) : formatUIntWithEnglishLocale(value);
}

// 1234567 gives "1,234,567", "1234567", "1234k" and "1kk"; the divisions truncate.
QString getAmountTextWithLengthVariants(uint32_t count)
{
    return joinTextVariants({ formatInt64WithEnglishLocale(count), QString::number(count),
        QStringLiteral("%1k").arg(count / 1000), QStringLiteral("%1kk").arg(count / 1000000) });
}

QString formatCompactCount(uint count)
{
    // The cap is tested first: 64999 gives "64k", 65000 and more give "65k+", and 9999 is still
    // written out.
    if (count >= 65000)
        return QStringLiteral("65k+");
    if (count < 10000)
        return QString::number(count);
    return QStringLiteral("%1k").arg(count / 1000);
}

// Takes a fraction and adds no percent sign: 0.256 with one decimal gives "25.6".
QString formatPercent(double fraction, int decimals)
{
    return englishLocale().toString(fraction * 100.0, 'f', decimals);
}

// Shortens each part before the last to its capital initial and keeps the last whole:
// "Ctrl+Shift+A" gives "CSA" and "Ctrl+F5" gives "CF5".
QString formatKeySequenceCompact(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return {};
    const QString text = sequence.toString(QKeySequence::PortableText);
    // Plus is both separator and possible key. "Ctrl++" splits into "Ctrl" and two empty parts;
    // the key is then appended as its own part, and the result is "C+".
    QStringList parts = text.split(QLatin1Char('+'), Qt::KeepEmptyParts);
    if (text.endsWith(QLatin1Char('+'))) {
        if (text.toUpper().endsWith(QLatin1String("N+")))
            parts.last() = QStringLiteral("N+");
        else
            parts.append(QStringLiteral("+"));
    }
    QString result;
    // Empty parts have no first character to read.
    for (int i = 0; i + 1 < parts.size(); ++i)
        if (!parts[i].isEmpty())
            result += parts[i].at(0).toUpper();
    return result + parts.last();
}

QString getVocationDisplayName(bool promoted, uint8_t vocation)
{
    // Choosing between the tables this way needs both to have the same number of rows; otherwise
    // they are different array types and findName() cannot deduce its size.
    return qtTrId(findName(promoted ? promotedVocationNames : vocationNames, vocation, "none"));
}

QString getSpellGroupDisplayName(uint8_t group)
{
    const char* id = findName(spellGroupNames, group, nullptr);
    // An unknown group gives an empty string instead of a placeholder name.
    return id ? qtTrId(id) : QString();
}

QString getWorldPvpTypeDisplayName(uint type)
{
    return qtTrId(findName(worldPvpTypeNames, type, "dummy_unknown"));
}

QString getDamageTypeName(uint type)
{
    // Any number without a row, 0 included, is named as physical damage.
    return qtTrId(findName(damageTypeNames, type, "damagetype_physical"));
}

QString newsCategoryName(uint category)
{
    const char* name = findName(newsCategoryNames, category, nullptr);
    // An unknown category is an error here and has no fallback text, so a new category needs a row
    // in the table first.
    if (!name)
        throw std::invalid_argument("Implement me: missing case statement!");
    return QString::fromLatin1(name);
}

QString capitalizeWords(const QString& text)
{
    // Keeping empty parts preserves repeated spaces when the words are joined again. Only first
    // letters change; the rest of a word stays as it is.
    QStringList words = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (QString& word : words)
        if (!word.isEmpty())
            word[0] = word.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}

} // namespace shared
