/*
 * Tests how hints are parsed from JSON and how one is chosen for a given moment. Parsing puts a
 * style block before each text and leaves out entries without one. Selection takes the moment as
 * an argument, so fixed times make its results repeatable.
 */
#include "shared/THint.h"

#include <QTimeZone>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using shared::parseHints;
using shared::selectHint;
using shared::THint;

namespace {
const QString style = "<style>a { color: #c0c0c0; }</style>";
const QDateTime now(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);

THint hint(const QString& text)
{
    THint result;
    result.richText = text;
    return result;
}
} // namespace

TEST(THint, ParsesTheDocumentAndDropsHintsWithoutBody)
{
    const auto hints = parseHints(R"([
        {"title": "one", "richText": "first", "displayAfter": "2024-05-01T10:00:00Z", "emergency": false},
        {"title": "no body"},
        {"title": "empty body", "richText": ""},
        {"title": 5, "richText": "second", "displayUntil": "not a date", "emergency": true},
        "not an object"
    ])");
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].title, QString("one"));
    EXPECT_EQ(hints[0].richText, style + "first");
    EXPECT_EQ(hints[0].displayAfter, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    EXPECT_FALSE(hints[0].displayUntil.isValid());
    // Tells a stated false from an absent key; selection treats the two differently.
    EXPECT_TRUE(hints[0].hasEmergency);
    EXPECT_FALSE(hints[0].emergency);
    // The title was a number. A wrong type empties that field, and a bad date stays invalid, but
    // the hint itself is kept.
    EXPECT_TRUE(hints[1].title.isEmpty());
    EXPECT_FALSE(hints[1].displayUntil.isValid());
    EXPECT_TRUE(hints[1].emergency);
}

TEST(THint, BrokenDocumentGivesNoHintsAndAWarning)
{
    // Registers the warning as expected. It has to come before the call that logs it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not parse hints file at offset 2 : "));
    EXPECT_TRUE(parseHints("[{").empty());
    // Valid JSON, but an object at the top where an array is needed.
    EXPECT_TRUE(parseHints(R"({"richText": "x"})").empty());
}

TEST(THint, EmergencyFirstThenTimeLimitedThenTimeless)
{
    THint timeless = hint("timeless");
    THint limited = hint("limited");
    limited.displayUntil = now.addDays(1);
    THint expired = hint("expired");
    expired.displayUntil = now.addSecs(-1);
    THint future = hint("future");
    future.displayAfter = now.addSecs(1);
    // States that it is no emergency, and so is not shown as a timeless hint either, although it
    // has no dates.
    THint notEmergency = hint("not emergency");
    notEmergency.hasEmergency = true;
    THint emergency = hint("emergency");
    emergency.hasEmergency = emergency.emergency = true;
    // Long expired, yet it is still chosen first: an emergency ignores its window.
    emergency.displayUntil = now.addDays(-10);

    EXPECT_EQ(selectHint({ timeless, limited, emergency }, now)->richText, QString("emergency"));
    EXPECT_EQ(selectHint({ timeless, expired, future, limited }, now)->richText, QString("limited"));
    EXPECT_EQ(selectHint({ expired, timeless, future }, now)->richText, QString("timeless"));
    EXPECT_EQ(selectHint({ expired, future, notEmergency }, now), nullptr);
    EXPECT_EQ(selectHint({}, now), nullptr);

    // The window's ends belong to it, whatever the zone of the dates.
    THint edge = hint("edge");
    // The same instant written as 21:00 in Tokyo and as 11:00 one hour behind UTC. Both ends equal
    // now, so the comparison must be inclusive and go by instant.
    edge.displayAfter = now.toTimeZone(QTimeZone("Asia/Tokyo"));
    edge.displayUntil = now.toOffsetFromUtc(-3600);
    EXPECT_EQ(selectHint({ edge }, now)->richText, QString("edge"));
}

TEST(THint, TimelessHintsRotateWithTheMillisecond)
{
    const std::vector<THint> hints { hint("a"), hint("b") };
    // The milliseconds since the epoch modulo the number of hints pick the entry: an even value
    // gives index 0, one more gives index 1. The same moment gives the same hint again.
    const QDateTime even = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    EXPECT_EQ(selectHint(hints, even)->richText, QString("a"));
    EXPECT_EQ(selectHint(hints, even)->richText, QString("a"));
    EXPECT_EQ(selectHint(hints, even.addMSecs(1))->richText, QString("b"));
}
