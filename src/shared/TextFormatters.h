#pragma once
// Turns numbers, times and game enumerations into the texts controllers hand to
// QML: dates (local or server time), durations, compact counts, key labels and
// translated names. Translation ids are resolved when the text is made.

#include <QDateTime>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace shared {

// Joins the display variants of one value, longest first; QML shows the first that fits.
const QString textVariantSeparator = QString::fromUtf8(QByteArray::fromHex("c29c"));
// The game server's zone, labelled "CET" or "CEST".
const QByteArray serverTimeZoneId = QByteArrayLiteral("Europe/Berlin");

QString formatDateTime(uint seconds, bool withSeconds);
QString formatLocalDateTimeWithWeekday(uint seconds);
QString formatDate(uint seconds);
QString formatServerDateTime(const QDateTime& dateTime);
QString formatServerDateTimeWithSeconds(const QDateTime& dateTime, bool withSeconds);
QString formatServerDateTimeShort(const QDateTime& dateTime);
QString formatServerDateTimeWithWeekday(uint seconds);

QString formatMinutesSeconds(int seconds);
QString formatHoursAndMinutes(int minutes);
QString formatHoursAndMinutesShort(int minutes);
QString formatHoursOrMinutesShort(int minutes);
QString formatDurationMinutesShort(int minutes);
QString formatHoursMinutes(int64_t seconds);
QString formatHoursMinutesSeconds(int64_t seconds);
QString formatSecondsShort(int64_t seconds);
QString formatDurationShort(int64_t seconds);
QString formatCompactDuration(int64_t seconds);
QString formatMillisecondsShort(int64_t milliseconds);
QString formatSecondsText(int64_t milliseconds);
QString formatPreyRerollTime(int64_t seconds);

QString joinTextVariants(const QStringList& variants);
// Grouped the English way (1,234,567; negatives with a leading "-"), whatever the system locale.
QString formatInt64WithEnglishLocale(int64_t value);
QString formatIntWithEnglishLocale(int32_t value);
QString formatUInt64WithEnglishLocale(uint64_t value);
QString formatUIntWithEnglishLocale(uint32_t value);
QString formatUInt16WithEnglishLocale(uint16_t value);
QString formatCompactCount(uint count);
// An item count's display variants for QML, always all four: grouped (1,000), plain (1000), thousands (1k) and
// millions (0kk).
QString getAmountTextWithLengthVariants(uint32_t count);
// An amount's display variants for QML texts, longest first (1,500 / 1 k / 1k).
QString getAbbreviatedUIntStrings(uint32_t value);
// Gold and other large amounts: the same variants, up to "kkkkkk" for 10^18.
QString getAbbreviatedInt64Strings(uint64_t value);
// Signed amounts (charm points, balances that can fall below zero); "+" before positive values on request.
QString getAbbreviatedIntStrings(int32_t value, bool withPlusForPositiveValues);

// The analysers' figure texts. Shortened: the value in English digit grouping, then, for every power of a
// thousand it reaches, the value divided by it (truncated toward zero, grouped) followed by " k" and by "k"
// (" kk", "kk" for millions, and so on up to 10^18), joined as text variants; "+" before positive values on
// request. Plain: the English-grouped number alone.
QString getSignedAbbreviatedInt64Strings(int64_t value, bool withPlusForPositiveValues);
// The same variants for a rate: every number rounded to the nearest whole one (1,600 at the thousands gives
// "2 k"), while the unrounded value decides which thousands it reaches (999.7 gives "1,000" alone).
QString getAbbreviatedDoubleStrings(double value);
QString formatInt64Figure(int64_t value, bool shortened);
QString formatDoubleFigure(double value, bool shortened);
QString formatUInt32Figure(uint32_t value, bool shortened);
// Always with the English number format, whatever the locale.
QString formatPercent(double fraction, int decimals);
QString formatKeySequenceCompact(const QKeySequence& sequence);

QString getVocationDisplayName(bool promoted, uint8_t vocation);
QString getSpellGroupDisplayName(uint8_t group);
QString getWorldPvpTypeDisplayName(uint type);
// Takes the game protocol's damage types (EDamageType); physical for every type without a name of its own.
QString getDamageTypeName(uint type);
// Throws std::invalid_argument for a category without name.
QString newsCategoryName(uint category);
// Upper-cases the first letter of every word; the blanks between words stay as they are.
QString capitalizeWords(const QString& text);

} // namespace shared
