// The client's model of the in-game news: merging server replies and the news file, the account's
// flags, pages, the returner entry and the read state, and the records it is made of.
#include "news/TNewsStorage.h"
#include "news/NewsTextForms.h"
#include "news/TQmlNewsCategory.h"
#include "support/TFakeClockService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quarn::news;

namespace {

// Noon-free fixed moments at 09:00 UTC keep date comparisons independent of the time zone of the
// machine that runs the tests.
QDateTime newsDay(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(9, 0), Qt::UTC);
}

// The defaults give an unread regular entry of campaign 0 dated 1 March 2024, so a test spells out
// just what it is about. The category comes before the index here, while the TNewsEntry
// constructor takes the index first.
std::shared_ptr<TNewsEntry> newsEntry(TNewsEntryID id, ENewsCategory category, uint32_t index = 0,
    ENewsType type = Regular, int32_t campaign = 0, const QDateTime& from = newsDay(2024, 3, 1), bool read = false)
{
    return std::make_shared<TNewsEntry>(
        id, index, category, type, QString("Headline %1").arg(id), "<p>Body</p>", from, campaign, read);
}

// Builds what a server reply or the news file looks like after parsing. Returner flag, reward flag
// and newest read id keep the defaults of TNewsData, so a test that needs them sets them on the
// returned object.
std::shared_ptr<TNewsData> newsDocument(
    int32_t maxEditDate, std::map<ENewsCategory, int32_t> counts, std::vector<std::shared_ptr<TNewsEntry>> entries = {})
{
    auto data = std::make_shared<TNewsData>();
    data->maxEditDate = maxEditDate;
    data->categoryCounts = std::move(counts);
    data->gameNews = std::move(entries);
    // A fixed value that differs from the fake clock's time, so the saving test can tell the
    // reply's timestamp from the moment of saving.
    data->lastUpdateTimestamp = 1700000000;
    return data;
}

class NewsStorageTest : public ::testing::Test {
protected:
    // Probes ids 0 to 99 through getEntry, which yields the held ids in ascending order whatever
    // order they were merged in. An entry with an id of 100 or more would go unnoticed, so test
    // ids have to stay below that.
    std::vector<TNewsEntryID> heldIds() const
    {
        std::vector<TNewsEntryID> ids;
        for (TNewsEntryID id = 0; id < 100; ++id)
            if (storage.getEntry(id))
                ids.push_back(id);
        return ids;
    }

    // 1710000000 seconds given in nanoseconds. The int64_t cast makes the product 64 bits wide, as
    // 1.71e18 does not fit in 32 bits. The clock is declared before the storage because members
    // are initialised in declaration order and the storage takes it.
    std::shared_ptr<quarn::testsupport::TFakeClockService> clock
        = std::make_shared<quarn::testsupport::TFakeClockService>(int64_t(1710000000) * 1000000000);
    TNewsStorage storage { clock };
    // Connected after the storage exists and before a test body runs, so counts start at zero;
    // tests with a longer setup clear the spy before the step they measure.
    QSignalSpy contentsChanged { &storage, &TNewsStorage::contentsChanged };
};

} // namespace

TEST(NewsTextForms, UnknownTextsReadAsDefaultsAndUnknownValuesThrow)
{
    // Mixed case still matches: reading a category ignores case.
    EXPECT_EQ(newsCategoryFromString("mAjOr UpDaTeS"), MajorUpdates);
    EXPECT_EQ(newsCategoryFromString("support"), Support);
    // "NEWS" is no category text, so it falls back to UsefulInfo; in the same way "EVENT" below
    // falls back to the type Regular.
    EXPECT_EQ(newsCategoryFromString("NEWS"), UsefulInfo);
    EXPECT_EQ(newsTypeFromString("returner"), Returner);
    EXPECT_EQ(newsTypeFromString("New Customer"), NewCustomer);
    EXPECT_EQ(newsTypeFromString("EVENT"), Regular);
    // Writing a value and reading it back must give the same value. A text that was changed on one
    // side would come back as the default and fail for the others.
    for (ENewsCategory category : { ClientFeatures, UsefulInfo, GameContents, MajorUpdates, Support })
        EXPECT_EQ(newsCategoryFromString(newsCategoryToString(category)), category);
    for (ENewsType type : { Regular, Tutorial, NewCustomer, Returner })
        EXPECT_EQ(newsTypeFromString(newsTypeToString(type)), type);
    // Reading is lenient but writing is strict: 5 and -1 lie just outside the categories, as 4
    // does for the types, and throw instead of producing a text.
    EXPECT_THROW(newsCategoryToString(ENewsCategory(5)), std::invalid_argument);
    EXPECT_THROW(newsCategoryToString(ENewsCategory(-1)), std::invalid_argument);
    EXPECT_THROW(newsTypeToString(ENewsType(4)), std::invalid_argument);

    const TQmlNewsCategory tab(GameContents);
    // qtTrId returns the id itself when no translation is installed, so this comparison holds with
    // or without a loaded language.
    EXPECT_EQ(tab.getName(), qtTrId("news_category_gamecontents"));
    EXPECT_EQ(tab.getDescription(), qtTrId("news_category_gamecontents_tooltip"));
    EXPECT_EQ(tab.getImageUrl(), "/images/news/icon-news-game-content.png");
    EXPECT_THROW(TQmlNewsCategory(ENewsCategory(5)), std::invalid_argument);
}

TEST(NewsEntry, ItsTextIsStyledByTheBuiltInStyleSheetAndReadFlipsAnnounceThemselves)
{
    const QString stylesheet = TNewsEntry::getStylesheet();
    EXPECT_TRUE(stylesheet.startsWith("<style type=\"text/css\">\n"));
    EXPECT_TRUE(stylesheet.endsWith("\n</style>\n"));
    EXPECT_TRUE(stylesheet.contains("color:")) << "the style sheet resource is compiled in";

    const auto entry = newsEntry(3, Support);
    QSignalSpy changed(entry.get(), &TNewsEntry::changed);
    // The entry starts unread, so this call changes nothing; the next one flips the state and the
    // third repeats it. That leaves one changed signal out of three calls.
    entry->setRead(false);
    entry->setRead(true);
    entry->setRead(true);
    EXPECT_EQ(changed.count(), 1);
    // Read by property name, the way QML bindings reach it, which breaks if the property is
    // renamed even though the C++ getter still compiles.
    EXPECT_EQ(entry->property("stylesheet").toString(), stylesheet);
}

TEST_F(NewsStorageTest, ANewMaxEditDateReplacesEverythingEvenWithoutEntries)
{
    // The storage is empty, so this first reply fills it and is announced once.
    storage.mergeReceivedNewsData(
        newsDocument(10, { { Support, 2 } }, { newsEntry(1, Support), newsEntry(2, Support) }));
    EXPECT_EQ(heldIds(), (std::vector<TNewsEntryID> { 1, 2 }));
    EXPECT_EQ(contentsChanged.count(), 1);

    // Only new entries: nothing held changed.
    storage.mergeReceivedNewsData(newsDocument(10, { { Support, 2 } }, { newsEntry(3, Support) }));
    EXPECT_EQ(contentsChanged.count(), 1);
    // One held again: replaced, and announced.
    storage.mergeReceivedNewsData(newsDocument(10, {}, { newsEntry(3, Support) }));
    EXPECT_EQ(contentsChanged.count(), 2);

    // Max edit date 11 against the held 10 marks the held news as outdated. The reply has no
    // entries or counts, so the storage ends up empty and the Support count reads 0.
    storage.mergeReceivedNewsData(newsDocument(11, {}));
    EXPECT_EQ(contentsChanged.count(), 3);
    EXPECT_TRUE(heldIds().empty());
    EXPECT_EQ(storage.getCategoryCount(Support), 0);
    // Entry 1 itself is gone by now, yet its date is still answered.
    EXPECT_EQ(storage.getPublishDate(1), newsDay(2024, 3, 1)) << "publish dates outlive their entries";
}

TEST_F(NewsStorageTest, AChangedCategoryCountDropsThatCategoryOnly)
{
    storage.mergeReceivedNewsData(newsDocument(
        10, { { Support, 12 }, { GameContents, 3 } }, { newsEntry(1, Support), newsEntry(2, GameContents) }));
    contentsChanged.clear();
    // Support goes from 12 to 11 while the max edit date stays 10, so entry 1 goes and entry 2
    // stays because the GameContents count is still 3. The reply needs no entries for this to
    // happen.
    storage.mergeReceivedNewsData(newsDocument(10, { { Support, 11 }, { GameContents, 3 } }));
    EXPECT_EQ(heldIds(), (std::vector<TNewsEntryID> { 2 }));
    EXPECT_EQ(contentsChanged.count(), 1);
    EXPECT_EQ(storage.getCategoryCount(Support), 11);

    // No Support entry is held any more: a new count drops nothing.
    EXPECT_FALSE(storage.setCategoryCount(Support, 10));
    // The return value tells whether held entries were dropped, not whether the number changed.
    // Support has none left, so both calls give false, while GameContents still holds entry 2 and
    // moving from 3 to 4 gives true.
    EXPECT_FALSE(storage.setCategoryCount(Support, 10));
    EXPECT_TRUE(storage.setCategoryCount(GameContents, 4));
}

TEST_F(NewsStorageTest, TheNewsFileIsTakenOnlyWhenItFitsAndMarksItsEntriesRead)
{
    // The flags are made known first, so that the file with isReturner set to true has a known
    // false to disagree with.
    storage.setAccountNewsFlags(false, false);
    storage.mergeReceivedNewsData(newsDocument(20, { { GameContents, 9 } }, { newsEntry(4, GameContents) }));
    contentsChanged.clear();

    // One file that must be refused; the text names the row when an expectation fails.
    struct TFileCase {
        const char* what;
        std::shared_ptr<TNewsData> file;
    };
    auto differentReturner = newsDocument(20, { { GameContents, 9 } }, { newsEntry(5, GameContents) });
    differentReturner->isReturner = true;
    // Each file differs from the held state in one respect and offers entry 5. Count 7 against 9,
    // max edit date 19 against 20 or a returner flag of true against false is enough to refuse it
    // whole: entry 5 does not get in and entry 4 stays unread.
    for (const TFileCase& row :
        { TFileCase { "a different count", newsDocument(20, { { GameContents, 7 } }, { newsEntry(5, GameContents) }) },
            TFileCase { "an older max edit date", newsDocument(19, {}, { newsEntry(5, GameContents) }) },
            TFileCase { "another returner flag", differentReturner } }) {
        storage.mergeLoadedNewsData(row.file);
        EXPECT_EQ(heldIds(), (std::vector<TNewsEntryID> { 4 })) << row.what;
        EXPECT_FALSE(storage.getEntry(4)->isRead()) << row.what;
    }
    // A refused file is not announced, even after three attempts.
    EXPECT_EQ(contentsChanged.count(), 0);

    // Max edit date 20 and GameContents count 9 agree with the storage. The Support count is new
    // to it and does not stand in the way.
    auto fitting = newsDocument(
        20, { { GameContents, 9 }, { Support, 1 } }, { newsEntry(4, GameContents), newsEntry(6, GameContents) });
    fitting->idOfNewestReadEntry = 6;
    storage.mergeLoadedNewsData(fitting);
    EXPECT_EQ(heldIds(), (std::vector<TNewsEntryID> { 4, 6 }));
    EXPECT_TRUE(storage.getEntry(4)->isRead()) << "a held entry the file lists counts as read";
    // Entry 6 was built unread and comes in from the file, so being listed there is what makes it
    // read.
    EXPECT_TRUE(storage.getEntry(6)->isRead());
    EXPECT_EQ(storage.getIdOfNewestReadEntry(), 6u);
    // Adding entry 6 and marking entry 4 are announced together, once per merge.
    EXPECT_EQ(contentsChanged.count(), 1);
}

TEST_F(NewsStorageTest, ChangedAccountFlagsDropTheNews)
{
    storage.mergeReceivedNewsData(newsDocument(10, { { Support, 1 } }, { newsEntry(1, Support) }));
    contentsChanged.clear();
    // The news arrived before the flags were known. Taking the first flags as a change would throw
    // away entry 1, which is still valid.
    storage.setAccountNewsFlags(true, false);
    EXPECT_EQ(contentsChanged.count(), 0) << "the first flags only become known";
    storage.setAccountNewsFlags(true, false);
    EXPECT_EQ(contentsChanged.count(), 0);
    EXPECT_EQ(heldIds(), (std::vector<TNewsEntryID> { 1 }));
    // One of the two flags changing is enough to empty the storage.
    storage.setAccountNewsFlags(true, true);
    EXPECT_EQ(contentsChanged.count(), 1);
    EXPECT_TRUE(heldIds().empty());
    EXPECT_TRUE(storage.isReturner());
    EXPECT_TRUE(storage.getShowRewardNews());
}

TEST_F(NewsStorageTest, TheReturnerEntryFollowsTheRewardNewsFlag)
{
    // One choice among returner entries; expected is the id of the chosen entry, or -1 for none.
    struct TReturnerCase {
        bool showRewardNews;
        std::vector<std::shared_ptr<TNewsEntry>> entries;
        int expected;
    };
    // Entry 5 has campaign 0, the others a campaign number. With reward news on, the campaign
    // entry 8 is chosen; with it off, entry 5. When reward news is off and campaigns 3 and 4 are
    // all there is, the later entry 9 is still returned rather than nothing. A tutorial does not
    // stand in for a returner entry.
    const std::vector<TReturnerCase> cases {
        { true, { newsEntry(5, UsefulInfo, 0, Returner, 0), newsEntry(8, UsefulInfo, 1, Returner, 3) }, 8 },
        { false, { newsEntry(5, UsefulInfo, 0, Returner, 0), newsEntry(8, UsefulInfo, 1, Returner, 3) }, 5 },
        { false, { newsEntry(8, UsefulInfo, 1, Returner, 3), newsEntry(9, UsefulInfo, 2, Returner, 4) }, 9 },
        { true, { newsEntry(2, UsefulInfo, 0, Tutorial) }, -1 },
    };
    for (const TReturnerCase& row : cases) {
        // A new storage per row keeps flags and entries of one row out of the next.
        TNewsStorage cased(clock);
        cased.setAccountNewsFlags(true, row.showRewardNews);
        cased.mergeReceivedNewsData(newsDocument(1, {}, row.entries));
        const auto found = cased.findEntryOfType(Returner);
        // The null check comes first, because a missing entry is an expected outcome in the last
        // row.
        EXPECT_EQ(found ? int(found->getId()) : -1, row.expected) << "reward news " << row.showRewardNews;
    }
    storage.mergeReceivedNewsData(
        newsDocument(1, {}, { newsEntry(7, Support, 0, Tutorial), newsEntry(9, Support, 1, Tutorial) }));
    // Two tutorials are held and the first, 7, is returned; the flag rule above concerns returner
    // entries. A type without entries gives null.
    EXPECT_EQ(storage.findEntryOfType(Tutorial)->getId(), 7u);
    EXPECT_EQ(storage.findEntryOfType(NewCustomer), nullptr);
}

TEST_F(NewsStorageTest, PagesNewestCategoryAndReadingAll)
{
    // With nothing held there is no newest entry, and GameContents is the answer.
    EXPECT_EQ(storage.getCategoryOfNewestOrNewestUnreadEntry(), GameContents);
    // Entry 4 has the latest date but is read, so entry 3 of May 2023 is the newest unread one.
    // The three Support entries carry indexes 0 to 2, which the page requests below rely on.
    storage.mergeReceivedNewsData(newsDocument(1, {},
        { newsEntry(3, Support, 0, Regular, 0, newsDay(2023, 5, 1), false),
            newsEntry(4, MajorUpdates, 0, Regular, 0, newsDay(2023, 6, 1), true),
            newsEntry(5, Support, 1, Regular, 0, newsDay(2023, 4, 1), false),
            newsEntry(6, Support, 2, Regular, 0, newsDay(2023, 4, 1), false) }));
    EXPECT_EQ(storage.getCategoryOfNewestOrNewestUnreadEntry(), Support) << "the newest unread entry wins";

    auto ids = [](const QList<std::shared_ptr<TNewsEntry>>& page) {
        std::vector<TNewsEntryID> result;
        for (const auto& entry : page)
            result.push_back(entry->getId());
        return result;
    };
    // The numbers are the first position and the count, not a page number: start 1 and count 2
    // give the second and third Support entries, 5 and 6.
    EXPECT_EQ(ids(storage.getEntriesOfCategoryPage(Support, 1, 2)), (std::vector<TNewsEntryID> { 5, 6 }));
    EXPECT_EQ(ids(storage.getEntriesOfCategoryPage(Support, 0, 1)), (std::vector<TNewsEntryID> { 3 }));
    EXPECT_TRUE(storage.getEntriesOfCategoryPage(Support, 3, 0xffffffffu).empty());
    // The largest 32-bit count means "to the end". Start 2 plus 0xffffffff wraps to 1 in 32 bits,
    // so an end computed that way would lie before the start and lose entry 6.
    EXPECT_EQ(ids(storage.getEntriesOfCategoryPage(Support, 2, 0xffffffffu)), (std::vector<TNewsEntryID> { 6 }));

    contentsChanged.clear();
    storage.setAllEntriesRead();
    EXPECT_EQ(contentsChanged.count(), 0);
    // Newest goes by id here and by date in the next line: 6 is the highest id, although entry 4
    // has the latest publish date.
    EXPECT_EQ(storage.getIdOfNewestReadEntry(), 6u);
    EXPECT_EQ(storage.getCategoryOfNewestOrNewestUnreadEntry(), MajorUpdates) << "all read: the newest entry";
}

TEST_F(NewsStorageTest, SavingHandsOverASnapshotWithTheClocksTime)
{
    storage.setAccountNewsFlags(true, true);
    // Handed over with id 2 first, so the id order expected of the snapshot cannot come from the
    // order of arrival.
    storage.mergeReceivedNewsData(
        newsDocument(42, { { Support, 1 } }, { newsEntry(2, Support), newsEntry(1, Support) }));
    std::shared_ptr<TNewsData> saved;
    QDateTime savedAt;
    // The connection is direct, so the lambda runs inside requestSaveToDisk and both locals are
    // filled when that call returns. They are captured by reference and must outlive each
    // emission.
    QObject::connect(
        &storage, &TNewsStorage::startSavingNewsDataToDisk, [&](std::shared_ptr<TNewsData> data, QDateTime at) {
            saved = std::move(data);
            savedAt = at;
        });
    storage.requestSaveToDisk();
    // Stops the test here if no signal came, since the lines below dereference the pointer.
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->maxEditDate, 42);
    EXPECT_TRUE(saved->isReturner);
    EXPECT_TRUE(saved->showRewardNews);
    // The timestamp of the reply is passed on; the clock's time travels separately as the second
    // signal argument.
    EXPECT_EQ(saved->lastUpdateTimestamp, 1700000000);
    EXPECT_EQ(saved->categoryCounts, (std::map<ENewsCategory, int32_t> { { Support, 1 } }));
    ASSERT_EQ(saved->gameNews.size(), 2u);
    EXPECT_EQ(saved->gameNews[0], storage.getEntry(1)) << "in id order, the same objects";
    EXPECT_EQ(savedAt.toSecsSinceEpoch(), 1710000000);
}
