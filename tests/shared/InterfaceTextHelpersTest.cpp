// The text and time helpers that controllers of many screens share: names with
// capitalised words, the full client version and the latest server save.
#include "shared/QuarnInstallationNames.h"
#include "shared/TextFormatters.h"

#include <QTimeZone>
#include <gtest/gtest.h>

// Only a letter at the start or after a space is raised and the rest stays as it is, so runs of
// spaces survive and the s after an apostrophe does not start a word. "tAVERN" becomes "TAVERN"
// because its tail is not lowered.
TEST(InterfaceTextHelpers, CapitalizeWordsTouchesOnlyFirstLetters)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        { "dragon lord", "Dragon Lord" },
        { "old  one", "Old  One" },
        { "mcDonald's tAVERN", "McDonald's TAVERN" },
        { " ", " " },
        { " leading and trailing ", " Leading And Trailing " },
        { "", "" },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(shared::capitalizeWords(QString::fromUtf8(testCase.text)), QString::fromUtf8(testCase.expected))
            << testCase.text;
}

TEST(InterfaceTextHelpers, FullVersionJoinsTheBuildEvenToAnEmptyVersion)
{
    // The dot is written even with nothing before it.
    EXPECT_EQ(quarn::shared::fullVersionText("", "12985"), QString(".12985"));
    EXPECT_EQ(quarn::shared::fullVersionText("13.11", "12985"), QString("13.11.12985"));
}

// The save falls at 10:00 Berlin time, which is 08:00 UTC in summer and 09:00 UTC in winter. At
// 09:30 on 29 March that day's save is still ahead, so the answer is the 28th at 10:00 winter
// time, 09:00 UTC.
TEST(InterfaceTextHelpers, ServerSaveStaysAtTenOnDaylightSavingChanges)
{
    const QTimeZone berlin("Europe/Berlin");
    const struct {
        QDateTime moment;
        QDateTime reset;
    } cases[] = {
        // Summer time starts on 29 March 2026 at 02:00.
        { QDateTime(QDate(2026, 3, 29), QTime(12, 0), berlin), QDateTime(QDate(2026, 3, 29), QTime(8, 0), Qt::UTC) },
        { QDateTime(QDate(2026, 3, 29), QTime(9, 30), berlin), QDateTime(QDate(2026, 3, 28), QTime(9, 0), Qt::UTC) },
        // And ends on 25 October 2026 at 03:00.
        { QDateTime(QDate(2026, 10, 25), QTime(10, 30), berlin), QDateTime(QDate(2026, 10, 25), QTime(9, 0), Qt::UTC) },
        { QDateTime(QDate(2026, 10, 25), QTime(9, 0), berlin), QDateTime(QDate(2026, 10, 24), QTime(8, 0), Qt::UTC) },
    };
    // QDateTime compares instants, so a result in Berlin time can equal an expectation in UTC.
    for (const auto& testCase : cases)
        EXPECT_EQ(quarn::shared::latestDailyReset(testCase.moment), testCase.reset)
            << testCase.moment.toString(Qt::ISODate).toStdString();
}
