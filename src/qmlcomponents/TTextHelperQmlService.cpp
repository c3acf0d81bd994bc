/*
 * Turns numbers, durations, dates and marked-up text into display strings for QML. Most methods
 * hand over to shared formatters; only the shortcut forms and the rounding to minutes are computed
 * here. The methods shown keep no state, so they can be called in any order.
 */
#include "qmlcomponents/TTextHelperQmlService.h"

#include "chat/text/THtmlFormattingHelper.h"
#include "shared/TextFormatters.h"

#include <QDateTime>
#include <QStringList>


namespace quarn::qmlcomponents {

namespace {

// abs() of the lowest value does not exist; it is beyond every shortcut anyway.
bool reaches(qlonglong number, qlonglong threshold)
{
    // The threshold must be positive. Both signs count: -10000 reaches 10000, -9999 does not.
    return number <= -threshold || number >= threshold;
}

} // namespace

TTextHelperQmlService::TTextHelperQmlService(QObject* parent)
    : QObject(parent)
{
}

QString TTextHelperQmlService::formatNumberWithThousandSeparators(qlonglong Number) const
{
    return ::shared::formatInt64WithEnglishLocale(Number);
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qlonglong Number, bool WithPlusForPositiveValues) const
{
    return ::shared::getSignedAbbreviatedInt64Strings(Number, WithPlusForPositiveValues);
}

QString TTextHelperQmlService::formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const
{
    // Integer division cuts towards zero: 1999999 gives "1,999,999", "1999999", "1999k" and "1kk",
    // and 999 ends in "0k" and "0kk".
    return ::shared::joinTextVariants({ ::shared::formatInt64WithEnglishLocale(Number), QString::number(Number),
        QString::number(Number / 1000) + QStringLiteral("k"),
        QString::number(Number / 1000000) + QStringLiteral("kk") });
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const
{
    // The larger unit is tested first, since a million also reaches the lower threshold. Thousands
    // are shortened only from 10000 on, so 9999 stays "9,999" while 12345 becomes "12 k". The rest
    // is cut off, not rounded: 1999999 gives "1 kk".
    if (reaches(Number, 1000000))
        return ::shared::formatInt64WithEnglishLocale(Number / 1000000) + QStringLiteral(" kk");
    if (reaches(Number, 10000))
        return ::shared::formatInt64WithEnglishLocale(Number / 1000) + QStringLiteral(" k");
    return ::shared::formatInt64WithEnglishLocale(Number);
}

QString TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
    int Seconds) const
{
    return ::shared::formatDurationShort(Seconds);
}

QString TTextHelperQmlService::formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const
{
    return ::shared::formatHoursMinutesSeconds(Seconds);
}

QString TTextHelperQmlService::formatSecondsToMinutesTimeString(qlonglong Seconds) const
{
    // Negative durations end up here as well.
    if (Seconds < 60)
        return qtTrId("time_less_than_one_minute");
    // Adding half a minute before the division rounds: 89 seconds give 1 minute, 90 give 2.
    return qtTrId("time_minutes").arg((Seconds + 30) / 60);
}

QString TTextHelperQmlService::capitalizeEachWordInString(const QString& Text) const
{
    return ::shared::capitalizeWords(Text);
}

QString TTextHelperQmlService::replaceColorCodingsWithHtmlTags(const QString& TextWithColorCodings) const
{
    // The helper changes its argument in place, so it works on a copy.
    QString text = TextWithColorCodings;
    chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(text);
    return text;
}

QString TTextHelperQmlService::formatDateTime(int Timestamp, bool WithSeconds) const
{
    // The cast makes a negative value a late date: -1 is read as 4294967295 seconds.
    return ::shared::formatDateTime(static_cast<uint>(Timestamp), WithSeconds);
}

QString TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(int Timestamp, bool WithSeconds) const
{
    // The instant is built explicitly in UTC, so the machine's own time zone has no part in it.
    return ::shared::formatServerDateTimeWithSeconds(
        QDateTime::fromSecsSinceEpoch(static_cast<uint>(Timestamp), Qt::UTC), WithSeconds);
}

} // namespace quarn::qmlcomponents
