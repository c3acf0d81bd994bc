/*
 * Checks when a document cached with a last-update stamp still counts as fresh. Stored and current
 * time are both passed in, so no result depends on the clock. writeLastUpdateTimestamp puts the
 * stamp in, and two rules read it: isLastUpdateBeforeDailyReset for a daily hour, isCachedWithin
 * for an age in seconds. They answer in opposite senses: true means stale from the first and fresh
 * from the second.
 */
#include "shared/WebServiceCache.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace shared;

namespace {
// March 2 is winter time (UTC+1), July 1 summer time (UTC+2), so a fixed offset could not serve
// both.
QDateTime berlin(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

QJsonDocument stampedAt(const QDateTime& stored, const QJsonObject& content = {})
{
    QJsonDocument document(content);
    writeLastUpdateTimestamp(document, stored);
    return document;
}
} // namespace

TEST(WebServiceCache, DailyDocumentsHoldUntilTheNextTenOClockServerTime)
{
    // Ten o'clock itself belongs to the new period: a document stored at 9:59 is stale a minute
    // later, one stored at 10:00 lasts through 9:59 the next day.
    const struct {
        QDateTime stored;
        QDateTime now;
        bool fresh;
    } cases[] = {
        { berlin(3, 2, 9, 59), berlin(3, 2, 9, 59), true }, { berlin(3, 2, 9, 59), berlin(3, 2, 10, 0), false },
        { berlin(3, 2, 10, 0), berlin(3, 3, 9, 59), true }, { berlin(3, 2, 10, 0), berlin(3, 3, 10, 0), false },
        { berlin(7, 1, 23, 0), berlin(7, 2, 8, 0), true }, // summer time
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(isLastUpdateBeforeDailyReset(stampedAt(testCase.stored), testCase.now), !testCase.fresh)
            << testCase.stored.toString(Qt::ISODate).toStdString() << " at "
            << testCase.now.toString(Qt::ISODate).toStdString();
}

TEST(WebServiceCache, LiveInformationHoldsForTenMinutes)
{
    const QDateTime stored = berlin(5, 5, 12, 0);
    const QJsonObject document = stampedAt(stored, QJsonObject { { "playersonline", 5 } }).object();
    EXPECT_EQ(document.value("playersonline").toInt(), 5);
    // The limit is inclusive: an age of 600 seconds passes, 601 does not.
    EXPECT_TRUE(isCachedWithin(document, stored.addSecs(600), liveInformationCacheSeconds));
    EXPECT_FALSE(isCachedWithin(document, stored.addSecs(601), liveInformationCacheSeconds));
}

TEST(WebServiceCache, DocumentsWithoutAWholeStampAreStale)
{
    const QDateTime now = berlin(5, 5, 12, 0);
    for (const QJsonValue& stamp :
        { QJsonValue(QJsonValue::Undefined), QJsonValue("1700000000"), QJsonValue(now.toSecsSinceEpoch() - 0.5),
            // Stamps whose age would overflow: beyond 64 bits, and the most negative 64-bit value.
            QJsonValue(1e300), QJsonValue(-9223372036854775808.0), QJsonValue(-5) }) {
        const QJsonObject document
            = stamp.isUndefined() ? QJsonObject() : QJsonObject { { "lastupdatetimestamp", stamp } };
        EXPECT_FALSE(isCachedWithin(document, now, liveInformationCacheSeconds));
        EXPECT_TRUE(isLastUpdateBeforeDailyReset(QJsonDocument(document), now));
    }
}

TEST(WebServiceCache, StampsAfter2038AreReadInSixtyFourBits)
{
    // 2040: past the last second a signed 32-bit stamp can hold.
    const QDateTime stored = QDateTime(QDate(2040, 3, 2), QTime(11, 0), QTimeZone("Europe/Berlin"));
    ASSERT_GT(stored.toSecsSinceEpoch(), qint64 { INT32_MAX });
    QJsonDocument document(QJsonObject { { "bossraceid", 7 } });
    writeLastUpdateTimestamp(document, stored);

    EXPECT_EQ(document.object().value("bossraceid").toInt(), 7) << "other keys are kept";
    // JSON numbers are doubles; seconds up to 2040 lie far below 2^53, so the comparison is exact.
    EXPECT_EQ(document.object().value("lastupdatetimestamp").toDouble(), double(stored.toSecsSinceEpoch()));
    // 12:00 comes before the next ten o'clock, 11:00 a day later after it.
    EXPECT_FALSE(isLastUpdateBeforeDailyReset(document, stored.addSecs(3600)));
    EXPECT_TRUE(isLastUpdateBeforeDailyReset(document, stored.addDays(1)));
}
