/*
 * Pins the exact text of times, durations, numbers and names as the formatters write them. Many
 * tests hand expectTexts a table of deferred calls with their expected texts, and the fixture
 * gives its tests a known default locale and machine zone. Both settings are process-wide, so a
 * test that changes one relies on TearDown to reset it. Where translated text is involved, a
 * TIdTranslator must live while the calls run, which makes the result show the text id instead of
 * a language's wording.
 */
#include "shared/TextFormatters.h"
#include "support/TIdTranslator.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <limits>
#include <tuple>

using namespace shared;
using quarn::testsupport::TIdTranslator;

namespace {

// Runs a test with the start-up locale, or another one, and with Berlin as the machine's zone.
class TextFormatters : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // The C library keeps the zone it has read, so tzset() must follow a change of TZ for it
        // to take effect.
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        qputenv("TZ", m_oldZone);
        tzset();
    }

private:
    QByteArray m_oldZone;
};

QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

uint secondsOf(const QDateTime& dateTime)
{
    return static_cast<uint>(dateTime.toSecsSinceEpoch());
}

// Holds the call rather than its text, so the formatting runs inside expectTexts, where the index
// of a failing entry is printed with it.
struct TTextCase {
    std::function<QString()> format;
    QString expected;
};

void expectTexts(const std::vector<TTextCase>& cases)
{
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].format().toStdString(), cases[i].expected.toStdString()) << "case " << i;
}

} // namespace

TEST_F(TextFormatters, ServerTimeIsLabelledOnBothSidesOfTheSummerTimeChange)
{
    // Berlin is one hour ahead of UTC in winter and two in summer, so 00:59 UTC becomes 01:59 CET
    // and a minute later it is 03:00 CEST. In the repeated hour of October the label alone tells
    // 00:30 UTC from 01:30 UTC. An invalid QDateTime gives an empty date but still a label, the
    // winter one.
    expectTexts({
        { [] { return formatServerDateTime(utc(2024, 7, 1, 10, 0)); }, "2024-07-01, 12:00 CEST" },
        { [] { return formatServerDateTime(utc(2024, 1, 1, 10, 0)); }, "2024-01-01, 11:00 CET" },
        // Summer time began on 2024-03-31 at 01:00 UTC.
        { [] { return formatServerDateTime(utc(2024, 3, 31, 0, 59)); }, "2024-03-31, 01:59 CET" },
        { [] { return formatServerDateTime(utc(2024, 3, 31, 1, 0)); }, "2024-03-31, 03:00 CEST" },
        // It ended on 2024-10-27 at 01:00 UTC: 02:xx local time happens twice.
        { [] { return formatServerDateTime(utc(2024, 10, 27, 0, 30)); }, "2024-10-27, 02:30 CEST" },
        { [] { return formatServerDateTime(utc(2024, 10, 27, 1, 30)); }, "2024-10-27, 02:30 CET" },
        { [] { return formatServerDateTimeWithSeconds(utc(2024, 7, 1, 10, 0, 7), true); },
            "2024-07-01, 12:00:07 CEST" },
        { [] { return formatServerDateTimeWithSeconds(utc(2024, 7, 1, 10, 0, 7), false); }, "2024-07-01, 12:00 CEST" },
        { [] { return formatServerDateTimeShort(utc(2024, 1, 5, 10, 0)); }, "Jan 05, 11:00 CET" },
        { [] { return formatServerDateTimeWithWeekday(secondsOf(utc(2024, 7, 1, 10, 0))); },
            "Mon 2024-07-01, 12:00 CEST" },
        { [] { return formatServerDateTime(QDateTime()); }, " CET" },
    });
}

TEST_F(TextFormatters, ServerTimeDoesNotDependOnTheMachineZone)
{
    qputenv("TZ", "America/New_York");
    tzset();
    // Built after the zone change, so 06:00 is New York summer time, four hours behind UTC. That
    // is 10:00 UTC and therefore 12:00 in the expected text.
    const QDateTime localSummer(QDate(2024, 7, 1), QTime(6, 0), Qt::LocalTime);
    EXPECT_EQ(formatServerDateTime(localSummer), QString("2024-07-01, 12:00 CEST"));
}

TEST_F(TextFormatters, LocalDatesUseTheMachineZone)
{
    const uint summer = secondsOf(utc(2024, 7, 1, 10, 0, 9));
    // These follow TZ and carry no label. The last entry crosses midnight and the year: 23:30 UTC
    // on 31 December is 00:30 in Berlin on 1 January.
    expectTexts({
        { [=] { return formatDateTime(summer, false); }, "2024-07-01, 12:00" },
        { [=] { return formatDateTime(summer, true); }, "2024-07-01, 12:00:09" },
        { [=] { return formatDate(summer); }, "2024-07-01" },
        { [=] { return formatLocalDateTimeWithWeekday(summer); }, "Mon 2024-07-01, 12:00" },
        { [] { return formatDate(secondsOf(utc(2024, 12, 31, 23, 30))); }, "2025-01-01" },
    });
}

// Two formatters keep the smaller units at the exact boundary: 1440 minutes are still 24 hours and
// 0 minutes, and 1441 become 1 day, 0 hours and 1 minute; 3600 seconds are still 60 minutes and 0
// seconds, while 3661 become 1 hour and 1 minute with the odd second dropped. The clock forms do
// not carry into a further unit, so 3725 seconds are 62:05 and 100 hours stay 100:00.
TEST_F(TextFormatters, Durations)
{
    // With it each text is its id followed by %1 %2 %3, and a placeholder left over means that no
    // argument was given for it: "time_hour_short 2 %2 %3" was filled with one number.
    TIdTranslator translator;
    // Rounding differs between two formatters that take milliseconds: formatMillisecondsShort cuts
    // 59999 down to 59 seconds, while formatSecondsText rounds up, so 1 is 1 second, 1001 is 2
    // seconds and 60001 is 2 minutes. formatPreyRerollTime counts seconds and has three cases: 0
    // is free, 60 is still less than one minute, and 61 is shown as hours and minutes, 00:01.
    expectTexts({
        { [] { return formatMinutesSeconds(3725); }, "62:05" },
        { [] { return formatMinutesSeconds(5); }, "00:05" },
        { [] { return formatHoursAndMinutes(125); }, "time_hours_and_minutes 2 5 %3" },
        { [] { return formatHoursAndMinutesShort(59); }, "time_minutes_short 59 %2 %3" },
        { [] { return formatHoursAndMinutesShort(60); }, "time_hours_and_minutes_short 1 0 %3" },
        { [] { return formatHoursOrMinutesShort(120); }, "time_hour_short 2 %2 %3" },
        { [] { return formatHoursOrMinutesShort(125); }, "time_hours_and_minutes_short 2 5 %3" },
        { [] { return formatHoursOrMinutesShort(59); }, "time_minutes_short 59 %2 %3" },
        { [] { return formatDurationMinutesShort(1440); }, "time_hours_and_minutes_short 24 0 %3" },
        { [] { return formatDurationMinutesShort(1441); }, "time_days_hours_and_minutes_short 1 0 1" },
        { [] { return formatHoursMinutes(3 * 3600 + 7 * 60 + 59); }, "03:07" },
        { [] { return formatHoursMinutes(100 * 3600); }, "100:00" },
        { [] { return formatHoursMinutesSeconds(3 * 3600 + 7 * 60 + 9); }, "03:07:09" },
        { [] { return formatSecondsShort(59); }, "time_second_short 59 %2 %3" },
        { [] { return formatSecondsShort(61); }, "time_minutes_and_seconds_short 1 1 %3" },
        { [] { return formatDurationShort(3600); }, "time_minutes_and_seconds_short 60 0 %3" },
        { [] { return formatDurationShort(-5); }, "time_second_short -5 %2 %3" },
        { [] { return formatDurationShort(3661); }, "time_hours_and_minutes_short 1 1 %3" },
        { [] { return formatDurationShort(90000); }, "time_days_hours_and_minutes_short 1 1 0" },
        { [] { return formatMillisecondsShort(59999); }, "time_second_short 59 %2 %3" },
        { [] { return formatSecondsText(1); }, "time_second 1 %2 %3" },
        { [] { return formatSecondsText(1001); }, "time_seconds_plural 2 %2 %3" },
        { [] { return formatSecondsText(60000); }, "time_seconds_plural 60 %2 %3" },
        { [] { return formatSecondsText(60001); }, "time_minutes 2 %2 %3" },
        { [] { return formatPreyRerollTime(60); },
            "time_less_than_one_minute %1 %2 %3" + textVariantSeparator + "time_less_than_one_minute_short %1 %2 %3" },
        { [] { return formatPreyRerollTime(61); }, "00:01" },
        { [] { return formatPreyRerollTime(0); },
            "prey_list_reroll_is_free %1 %2 %3" + textVariantSeparator + "prey_list_reroll_is_free_short %1 %2 %3" },
    });
}

TEST_F(TextFormatters, CompactDurations)
{
    // From a minute up, the smaller unit is shown, with two digits, while the larger has one
    // digit: 599 is 9m59 but 600 is 10m, and 3660 is 1h01 but 36000 is 10h. The rest is cut, not
    // rounded: 3599 is 59m, and 900000, ten days and ten hours, is 10d.
    const std::vector<std::pair<int64_t, QString>> cases { { 59, "59s" }, { 60, "1m00" }, { 61, "1m01" },
        { 599, "9m59" }, { 600, "10m" }, { 3599, "59m" }, { 3600, "1h00" }, { 3660, "1h01" }, { 36000, "10h" },
        { 86399, "23h" }, { 90000, "1d01" }, { 863999, "9d23" }, { 864000, "10d" }, { 900000, "10d" } };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(formatCompactDuration(seconds).toStdString(), expected.toStdString()) << seconds;
}

TEST_F(TextFormatters, CountsPercentsAndVariants)
{
    // Counts are written in full up to 9999 and in whole thousands from there, cut down, so 12999
    // is 12k. At 65000 the text turns into 65k+, an open upper end.
    const std::vector<std::pair<uint, QString>> counts { { 0, "0" }, { 9999, "9999" }, { 10000, "10k" },
        { 12999, "12k" }, { 64999, "64k" }, { 65000, "65k+" } };
    for (const auto& [count, expected] : counts)
        EXPECT_EQ(formatCompactCount(count).toStdString(), expected.toStdString()) << count;

    // Qt takes U+009C as the mark between variants of one text, longest first, from which the one
    // that fits can be chosen, so the exact character matters.
    EXPECT_EQ(textVariantSeparator, QString(QChar(0x9C)));
    EXPECT_EQ(joinTextVariants({ "12,345", "12 k" }), QString("12,345") + QChar(0x9C) + "12 k");
    EXPECT_EQ(formatPercent(0.12345, 2), QString("12.35"));
}

TEST_F(TextFormatters, NumbersKeepTheEnglishFormatUnderAGermanLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatPercent(0.12345, 2), QString("12.35"));
    EXPECT_EQ(formatPercent(12345.6, 0), QString("1,234,560"));
    // The lowest int64_t has no positive counterpart, so a formatter that negated it to group the
    // digits would overflow.
    const std::pair<int64_t, QString> grouped[] = {
        { 0, "0" },
        { 999, "999" },
        { 1234567, "1,234,567" },
        { -1500, "-1,500" },
        { std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808" },
    };
    for (const auto& [value, expected] : grouped)
        EXPECT_EQ(formatInt64WithEnglishLocale(value).toStdString(), expected.toStdString()) << value;
}

TEST_F(TextFormatters, EveryIntegerWidthIsGroupedTheEnglishWayUnderAnyLocale)
{
    // A full stop (German) and a blank (French) as the default locale's group separator change nothing.
    for (const QLocale& locale : { QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France) }) {
        QLocale::setDefault(locale);
        const std::pair<int32_t, QString> signed32[] = {
            { 0, "0" },
            { 999, "999" },
            { 1000, "1,000" },
            { 1234567, "1,234,567" },
            { -1500, "-1,500" },
            { std::numeric_limits<int32_t>::min(), "-2,147,483,648" },
            { std::numeric_limits<int32_t>::max(), "2,147,483,647" },
        };
        for (const auto& [value, expected] : signed32)
            EXPECT_EQ(formatIntWithEnglishLocale(value).toStdString(), expected.toStdString()) << value;
        // Each unsigned maximum below has all its bits set; passed through a signed type of the
        // same width it would print as -1.
        EXPECT_EQ(formatUInt16WithEnglishLocale(0), QString("0"));
        EXPECT_EQ(formatUInt16WithEnglishLocale(std::numeric_limits<uint16_t>::max()), QString("65,535"));
        EXPECT_EQ(formatUIntWithEnglishLocale(std::numeric_limits<uint32_t>::max()), QString("4,294,967,295"));
        EXPECT_EQ(formatUInt64WithEnglishLocale(std::numeric_limits<uint64_t>::max()),
            QString("18,446,744,073,709,551,615"));
    }
}

TEST_F(TextFormatters, CompactKeySequences)
{
    // Modifiers shrink to their first letter and the joining plus signs go: Ctrl+Shift+F1 is CSF1.
    // The plus key itself must survive, so Ctrl with plus is C+ and plus alone is +.
    const std::vector<std::pair<QKeySequence, QString>> cases {
        { QKeySequence(), "" },
        { QKeySequence("Ctrl+Shift+F1"), "CSF1" },
        { QKeySequence("Alt+A"), "AA" },
        { QKeySequence("F10"), "F10" },
        { QKeySequence(Qt::CTRL | Qt::Key_Plus), "C+" },
        { QKeySequence(Qt::Key_Plus), "+" },
    };
    for (const auto& [sequence, expected] : cases)
        EXPECT_EQ(formatKeySequenceCompact(sequence).toStdString(), expected.toStdString())
            << sequence.toString().toStdString();
}

TEST_F(TextFormatters, TranslatedNames)
{
    TIdTranslator translator;
    const auto id = [](const char* text) { return QString::fromLatin1(text) + " %1 %2 %3"; };
    // Several entries sit just outside a known range to fix the fallback, which differs by
    // function: vocation 0 or 5 is none, a spell group 0 or 11 is an empty text, PvP type 5 is
    // dummy_unknown, and damage type 0, 12 or 255 is physical.
    expectTexts({
        { [] { return getVocationDisplayName(false, 1); }, id("knight") },
        { [] { return getVocationDisplayName(false, 4); }, id("druid") },
        { [] { return getVocationDisplayName(true, 3); }, id("sorcerer_promoted") },
        { [] { return getVocationDisplayName(true, 2); }, id("paladin_promoted") },
        { [] { return getVocationDisplayName(true, 0); }, id("none") },
        { [] { return getVocationDisplayName(false, 5); }, id("none") },
        { [] { return getSpellGroupDisplayName(1); }, id("spell_attack") },
        { [] { return getSpellGroupDisplayName(10); }, id("spellcooldown_spell_bursts_of_nature") },
        { [] { return getSpellGroupDisplayName(0); }, "" },
        { [] { return getSpellGroupDisplayName(11); }, "" },
        { [] { return getWorldPvpTypeDisplayName(4); }, id("world_pvp_retro_hardcore") },
        { [] { return getWorldPvpTypeDisplayName(5); }, id("dummy_unknown") },
        { [] { return getDamageTypeName(1); }, id("damagetype_fire") },
        { [] { return getDamageTypeName(6); }, id("damagetype_death") },
        { [] { return getDamageTypeName(11); }, id("damagetype_agony") },
        { [] { return getDamageTypeName(0); }, id("damagetype_physical") },
        { [] { return getDamageTypeName(12); }, id("damagetype_physical") },
        { [] { return getDamageTypeName(9); }, id("damagetype_lifeleech") },
        { [] { return getDamageTypeName(7); }, id("damagetype_healing") },
        { [] { return getDamageTypeName(255); }, id("damagetype_physical") },
        { [] { return newsCategoryName(0); }, "CLIENT FEATURES" },
        { [] { return newsCategoryName(4); }, "SUPPORT" },
    });
    // Kept out of the table because there is no text to compare: unlike the functions above, this
    // one throws for a value past its last category.
    EXPECT_THROW(newsCategoryName(5), std::invalid_argument);
}

namespace {

TEST(AbbreviatedUIntStrings, AddAShorterPairForEachThousandStepReached)
{
    // Each factor of 1000 that the value reaches adds two shorter forms, with and without a blank
    // before the k. Digits are cut, not rounded, so 999,999,999 gives 999 kk and has no kkk form,
    // while one more adds 1 kkk.
    const std::pair<uint32_t, QStringList> cases[] = {
        { 0, { "0" } },
        { 999, { "999" } },
        { 1500, { "1,500", "1 k", "1k" } },
        { 999999999, { "999,999,999", "999,999 k", "999,999k", "999 kk", "999kk" } },
        { 1000000000, { "1,000,000,000", "1,000,000 k", "1,000,000k", "1,000 kk", "1,000kk", "1 kkk", "1kkk" } },
        { 4294967295u,
            { "4,294,967,295", "4,294,967 k", "4,294,967k", "4,294 kk", "4,294kk", "4 kkk", "4kkk" } },
    };
    for (const auto& [value, variants] : cases)
        EXPECT_EQ(getAbbreviatedUIntStrings(value).split(textVariantSeparator), variants) << value;
}

TEST(AbbreviatedInt64Strings, ReachEveryShortcutUpToTheLargestAmount)
{
    // Despite the name the amounts are unsigned: 18446744073709551615 is beyond int64_t. It passes
    // six factors of 1000 and so has thirteen forms, from the full number to 18kkkkkk.
    const std::pair<uint64_t, QStringList> cases[] = {
        { 999, { "999" } },
        { 1234567, { "1,234,567", "1,234 k", "1,234k", "1 kk", "1kk" } },
        { 18446744073709551615ull,
            { "18,446,744,073,709,551,615", "18,446,744,073,709,551 k", "18,446,744,073,709,551k",
                "18,446,744,073,709 kk", "18,446,744,073,709kk", "18,446,744,073 kkk", "18,446,744,073kkk",
                "18,446,744 kkkk", "18,446,744kkkk", "18,446 kkkkk", "18,446kkkkk", "18 kkkkkk", "18kkkkkk" } },
    };
    for (const auto& [value, variants] : cases)
        EXPECT_EQ(getAbbreviatedInt64Strings(value).split(textVariantSeparator), variants) << value;
}

TEST(AbbreviatedIntStrings, KeepTheSignAndAddThePlusOnlyWhenAsked)
{
    // A plus goes before positive values alone; 0 and negative ones ignore the flag. Cutting is
    // towards zero, so -1500 is -1 k. The lowest value is written as a subtraction because
    // 2147483648 does not fit an int.
    const std::tuple<int32_t, bool, QStringList> cases[] = {
        { -1500, false, { "-1,500", "-1 k", "-1k" } },
        { -1500, true, { "-1,500", "-1 k", "-1k" } },
        { 0, true, { "0" } },
        { 2500, true, { "+2,500", "+2 k", "+2k" } },
        { 2500, false, { "2,500", "2 k", "2k" } },
        { -2147483647 - 1, false,
            { "-2,147,483,648", "-2,147,483 k", "-2,147,483k", "-2,147 kk", "-2,147kk", "-2 kkk", "-2kkk" } },
    };
    for (const auto& [value, withPlus, variants] : cases)
        EXPECT_EQ(getAbbreviatedIntStrings(value, withPlus).split(textVariantSeparator), variants) << value;
}

TEST_F(TextFormatters, AnalyserFiguresReadTheEnglishWayInEveryLocale)
{
    // constexpr lets the lambdas below use these two values without capturing them.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t highest = std::numeric_limits<int64_t>::max();
    // Shortened figures; "|" stands for the separator.
    const std::pair<std::function<QString()>, QString> cases[] = {
        { [] { return formatInt64Figure(999, true); }, "999" },
        { [] { return formatInt64Figure(1000, true); }, "1,000|1 k|1k" },
        { [] { return formatInt64Figure(1234567, true); }, "1,234,567|1,234 k|1,234k|1 kk|1kk" },
        { [] { return formatInt64Figure(-1234567, true); }, "-1,234,567|-1,234 k|-1,234k|-1 kk|-1kk" },
        { [] { return getSignedAbbreviatedInt64Strings(1000, true); }, "+1,000|+1 k|+1k" },
        { [] { return getSignedAbbreviatedInt64Strings(0, true); }, "0" },
        { [] { return getSignedAbbreviatedInt64Strings(-1999, true); }, "-1,999|-1 k|-1k" },
        { [] { return formatInt64Figure(lowest, true); },
            "-9,223,372,036,854,775,808|-9,223,372,036,854,775 k|-9,223,372,036,854,775k|-9,223,372,036,854 kk"
            "|-9,223,372,036,854kk|-9,223,372,036 kkk|-9,223,372,036kkk|-9,223,372 kkkk|-9,223,372kkkk"
            "|-9,223 kkkkk|-9,223kkkkk|-9 kkkkkk|-9kkkkkk" },
        { [] { return getSignedAbbreviatedInt64Strings(highest, true); },
            "+9,223,372,036,854,775,807|+9,223,372,036,854,775 k|+9,223,372,036,854,775k|+9,223,372,036,854 kk"
            "|+9,223,372,036,854kk|+9,223,372,036 kkk|+9,223,372,036kkk|+9,223,372 kkkk|+9,223,372kkkk"
            "|+9,223 kkkkk|+9,223kkkkk|+9 kkkkkk|+9kkkkkk" },
        { [] { return formatDoubleFigure(999.7, true); }, "1,000" },
        { [] { return formatDoubleFigure(1600.0, true); }, "1,600|2 k|2k" },
        { [] { return formatDoubleFigure(-2500000.4, true); }, "-2,500,000|-2,500 k|-2,500k|-3 kk|-3kk" },
        { [] { return formatUInt32Figure(4294967295u, true); },
            "4,294,967,295|4,294,967 k|4,294,967k|4,294 kk|4,294kk|4 kkk|4kkk" },
        // Plain figures, as the exports write them.
        { [] { return formatInt64Figure(-1234, false); }, "-1,234" },
        { [] { return formatInt64Figure(lowest, false); }, "-9,223,372,036,854,775,808" },
        { [] { return formatDoubleFigure(1999.6, false); }, "2,000" },
        { [] { return formatDoubleFigure(-0.4, false); }, "0" },
        { [] { return formatDoubleFigure(2.5e19, false); }, "25,000,000,000,000,000,000" },
        { [] { return formatUInt32Figure(1234567, false); }, "1,234,567" },
    };
    // Integers are cut at each step but doubles are rounded: 1600.0 is 2 k, and -2500000.4 is
    // -2,500 k and -3 kk. Whether a step is reached goes by the value before rounding, so 999.7 is
    // 1,000 with no 1 k. A value rounded to zero has no minus sign, and 2.5e19 is too large for a
    // 64-bit integer, so doubles must not be converted to one on the way.
    for (const QLocale& locale : { QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German) }) {
        QLocale::setDefault(locale);
        // The calls run here, after the locale is set, so each entry is formatted anew under
        // either locale.
        for (const auto& [format, expected] : cases)
            EXPECT_EQ(format(), QString(expected).replace('|', textVariantSeparator)) << expected.toStdString();
    }
}

} // namespace
