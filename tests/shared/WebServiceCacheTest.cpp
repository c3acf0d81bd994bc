#include "shared/WebServiceCache.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace shared;

namespace {
QDateTime berlin(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}
} // namespace

TEST(WebServiceCache, DailyDocumentsHoldUntilTheNextTenOClockServerTime)
{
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
        EXPECT_EQ(
            isCachedUntilDailyReset(stampCachedDocument(QJsonObject(), testCase.stored), testCase.now), testCase.fresh)
            << testCase.stored.toString(Qt::ISODate).toStdString() << " at "
            << testCase.now.toString(Qt::ISODate).toStdString();
}

TEST(WebServiceCache, LiveInformationHoldsForTenMinutes)
{
    const QDateTime stored = berlin(5, 5, 12, 0);
    const QJsonObject document = stampCachedDocument(QJsonObject { { "playersonline", 5 } }, stored);
    EXPECT_EQ(document.value("playersonline").toInt(), 5);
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
        EXPECT_FALSE(isCachedUntilDailyReset(document, now));
    }
}
