/*
 * Feeds JSON text to the catalogue parser, and downloaded bytes or a download error to the loader.
 * Wrong or absent values fall back to defaults instead of failing the document, and parsed entries
 * are added to those the catalogue already holds. The loader passes a parsed catalogue on through
 * its signal and answers unreadable JSON or a failed download with a log message instead.
 */
#include "sessiondump/TSessiondumpCatalog.h"
#include "sessiondump/TSessiondumpCatalogLoader.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using quarn::sessiondump::TSessiondumpCatalog;
using quarn::sessiondump::TSessiondumpCatalogLoader;

namespace {

TSessiondumpCatalog parseCatalogText(const char* json)
{
    TSessiondumpCatalog catalog;
    // Malformed text would give a null document, so callers pass well-formed JSON to reach the
    // parser's handling of single values.
    catalog.parse(QJsonDocument::fromJson(json));
    return catalog;
}

} // namespace

TEST(TSessiondumpCatalog, ReadsEntriesInDocumentOrder)
{
    const auto catalog = parseCatalogText(R"({"autoplayIndex": 1, "sessiondumps": [
        {"url": "https://recordings.example.org/ferngate tour.dmp", "filesize": 5120,
         "durationMilliseconds": 93000, "hints": "https://recordings.example.org/ferngate.json"},
        {"url": "file:///srv/recordings/lowmarsh.dmp"}]})");
    EXPECT_EQ(catalog.autoplayIndex, 1);
    ASSERT_EQ(catalog.entries.size(), 2u);

    const auto& first = catalog.entries[0];
    // Tolerant parsing takes the space in the path.
    EXPECT_EQ(first.url, QUrl("https://recordings.example.org/ferngate%20tour.dmp"));
    EXPECT_EQ(first.fileSize, 5120);
    EXPECT_EQ(first.durationMilliseconds, 93000);
    EXPECT_EQ(first.hintsUrl, QUrl("https://recordings.example.org/ferngate.json"));
    EXPECT_TRUE(first.hasHints);

    const auto& second = catalog.entries[1];
    EXPECT_EQ(second.url, QUrl::fromLocalFile("/srv/recordings/lowmarsh.dmp"));
    EXPECT_EQ(second.fileSize, 0);
    EXPECT_EQ(second.durationMilliseconds, 0);
    EXPECT_TRUE(second.hintsUrl.isEmpty());
    EXPECT_FALSE(second.hasHints);
}

TEST(TSessiondumpCatalog, MistypedValuesTakeTheirDefaults)
{
    // The expected file size and duration are compared with every entry a case yields, so all
    // entries of one case must agree in them.
    struct Case {
        const char* json;
        size_t entries;
        int autoplayIndex;
        int fileSize;
        int64_t duration;
    };
    // A value counts only with the right type and range: "2" and 1.5 leave autoplayIndex at -1,
    // and a file size of -4 gives 0. A duration of 4294967296, which is 2 to the power of 32,
    // gives 0, while 2147483647, the largest 32-bit int, is kept. The elements 3 and "x" are no
    // objects, yet each still makes an entry of defaults.
    const Case cases[] = {
        { R"({"autoplayIndex": "2", "sessiondumps": [{"url": "a.dmp"}]})", 1, -1, 0, 0 },
        { R"({"autoplayIndex": 1.5, "sessiondumps": []})", 0, -1, 0, 0 },
        { R"({"autoplayIndex": 0})", 0, 0, 0, 0 },
        { R"({"sessiondumps": {"url": "a.dmp"}})", 0, -1, 0, 0 },
        { R"({"sessiondumps": [{"url": 7, "filesize": "12", "durationMilliseconds": 2.5}]})", 1, -1, 0, 0 },
        { R"({"sessiondumps": [{"filesize": -4, "durationMilliseconds": 4294967296}]})", 1, -1, 0, 0 },
        { R"({"sessiondumps": [{"filesize": 2147483647, "durationMilliseconds": 2147483647}]})", 1, -1,
            2147483647, 2147483647 },
        { R"({"sessiondumps": [3, "x"]})", 2, -1, 0, 0 },
        { R"([1, 2])", 0, -1, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto catalog = parseCatalogText(c.json);
        ASSERT_EQ(catalog.entries.size(), c.entries);
        EXPECT_EQ(catalog.autoplayIndex, c.autoplayIndex);
        for (const auto& entry : catalog.entries) {
            EXPECT_EQ(entry.fileSize, c.fileSize);
            EXPECT_EQ(entry.durationMilliseconds, c.duration);
            EXPECT_FALSE(entry.hasHints);
        }
    }
}

TEST(TSessiondumpCatalog, ASecondDocumentAppends)
{
    auto catalog = parseCatalogText(R"({"sessiondumps": [{"url": "one.dmp"}]})");
    // parse() adds to the entries instead of replacing them, so reading a catalogue afresh takes a
    // new object.
    catalog.parse(QJsonDocument::fromJson(R"({"sessiondumps": [{"url": "two.dmp"}]})"));
    ASSERT_EQ(catalog.entries.size(), 2u);
    EXPECT_EQ(catalog.entries[1].url, QUrl("two.dmp"));
    EXPECT_EQ(catalog.autoplayIndex, -1);
}

TEST(TSessiondumpCatalogLoader, AnnouncesParsedCataloguesAndLogsFailures)
{
    TSessiondumpCatalogLoader loader;
    // The signal hands out shared ownership, so a catalogue kept here stays valid after the slot
    // has returned.
    std::vector<std::shared_ptr<TSessiondumpCatalog>> announced;
    QObject::connect(&loader, &TSessiondumpCatalogLoader::catalogAvailable,
        [&](std::shared_ptr<TSessiondumpCatalog> catalog) { announced.push_back(catalog); });

    const QUrl url("https://recordings.example.org/catalogue.json");
    // The handlers are called directly with the reply's bytes, so the outcome does not depend on a
    // network.
    loader.onDownloadSuccess(url, R"({"autoplayIndex": 0, "sessiondumps": [{"url": "a.dmp"}]})");
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_TRUE(announced[0]);
    EXPECT_EQ(announced[0]->entries.size(), 1u);
    EXPECT_EQ(announced[0]->autoplayIndex, 0);

    // Collecting starts after the successful load, so the exact list below holds the messages of
    // the two failures, in call order.
    quarn::testsupport::TLogMessageCollector log;
    loader.onDownloadSuccess(url, "{\"sessiondumps\": [");
    loader.onDownloadFailed(url, QNetworkReply::HostNotFoundError, "Host not found");
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(log.messages(),
        QStringList({ "Sessiondump catalog 'https://recordings.example.org/catalogue.json' could not be parsed to json",
            "Sessiondump catalog 'https://recordings.example.org/catalogue.json' could not be downloaded: "
            "Host not found" }));
}
