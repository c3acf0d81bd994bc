/*
 * Checks how TCrashReportData reads JSON into a map of texts, edits it and writes it back. Input
 * that is no JSON object gives an empty map rather than an error.
 */
#include "shared/TCrashReportData.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using shared::TCrashReportData;

TEST(TCrashReportData, ReadsStringMembersAndEmptiesOthers)
{
    TCrashReportData data(R"({"Version":"13.11.12985","EngineID":3,"Nested":{"a":1}})");
    ASSERT_EQ(data.entries().size(), 3u);
    EXPECT_EQ(data["Version"], QString("13.11.12985"));
    // The key stays with an empty text, which is why entries still counts three; numbers and
    // objects are not converted.
    EXPECT_EQ(data["EngineID"], QString());
    EXPECT_EQ(data["Nested"], QString());
}

TEST(TCrashReportData, BytesThatAreNoJsonObjectGiveAnEmptyMap)
{
    EXPECT_TRUE(TCrashReportData("not json").entries().empty());
    EXPECT_TRUE(TCrashReportData(R"(["a","b"])").entries().empty());
    EXPECT_TRUE(TCrashReportData(QByteArray()).entries().empty());
}

TEST(TCrashReportData, SubscriptEraseAndJsonInKeyOrder)
{
    TCrashReportData data;
    data["Server"] = "Velmorin";
    data["Character"] = "Knight Kay";
    EXPECT_EQ(data["Position"], QString()); // inserted empty
    EXPECT_EQ(data.erase("Missing"), 0u);
    EXPECT_EQ(data.erase("Position"), 1u);
    // Server was set first but comes out second: the order is that of the keys.
    EXPECT_EQ(data.toJsonDocument().toJson(QJsonDocument::Compact),
        QByteArray(R"({"Character":"Knight Kay","Server":"Velmorin"})"));
    EXPECT_EQ(TCrashReportData(data.toJsonDocument().toJson()).entries(), data.entries());
}
