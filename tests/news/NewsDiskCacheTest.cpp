// The news file on disk: loading at start-up, saves in order on their own thread, the 32-bit ids,
// an interrupted write and the bounded wait when the client closes.
#include "news/NewsDocument.h"
#include "news/TNewsDiskIOAsync.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/FileSizeLimit.h"
#include "support/TTemporaryInstallation.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quarn::news;
using quarn::testsupport::waitUntil;

namespace {

// Reads fail, or writes wait until the test lets them go.
class TTroubledFiles : public quarn::shared::TQuarnFileSystemHelper {
public:
    using TQuarnFileSystemHelper::TQuarnFileSystemHelper;
    // With failReads set, the call throws before the disk is touched, so the loader meets an I/O
    // error and not a missing or broken document.
    QJsonDocument readCompendium() const override
    {
        if (failReads)
            throw std::runtime_error("I/O error on file 'compendium.json'");
        return TQuarnFileSystemHelper::readCompendium();
    }
    // The order matters: writeStarted first tells the test that the writer is inside the call,
    // then writeAllowed blocks it. One release of writeAllowed lets one write through.
    void writeCompendium(const QJsonDocument& document) const override
    {
        writeStarted.release();
        writeAllowed.acquire();
        TQuarnFileSystemHelper::writeCompendium(document);
    }
    bool failReads = false;
    // Both semaphores start at zero, so a write stays blocked until a test releases it. They are
    // mutable because the overridden write is const.
    mutable QSemaphore writeStarted;
    mutable QSemaphore writeAllowed;
};

// Both helpers work on the same temporary folder: files can fail or block, while plainFiles reads
// back what a save through files has left there.
class NewsDiskCache : public ::testing::Test {
protected:
    // The edit date and the id tell one save from another; the single entry carries the same id.
    // The entry is built as already read, which lets a test see that the flag is lost on the way
    // through the file.
    std::shared_ptr<TNewsData> dataWith(int32_t maxEditDate, TNewsEntryID id)
    {
        auto data = std::make_shared<TNewsData>();
        data->maxEditDate = maxEditDate;
        data->idOfNewestReadEntry = id;
        data->categoryCounts = { { GameContents, 1 } };
        data->lastUpdateTimestamp = 1767225600;
        data->gameNews.push_back(std::make_shared<TNewsEntry>(id, 0, GameContents, Tutorial, "Ropes and anchors",
            "<p>Knots</p>", QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), 0, true));
        return data;
    }

    // Loads and returns what arrived; `delivered` tells whether anything did.
    std::shared_ptr<TNewsData> load(TNewsDiskIOAsync& disk, bool& delivered)
    {
        // The spy is attached before the load starts, so an early signal is not missed.
        QSignalSpy loaded(&disk, &TNewsDiskIO::loadingNewsDataSucceeded);
        disk.loadNewsDataFromDiskIfPossible();
        EXPECT_TRUE(disk.waitForPendingDiskOperations());
        // A finished disk operation is not yet a delivered one: the result reaches this thread
        // through the event loop, which runs here. After a read error nothing comes and the full
        // 500 ms pass.
        delivered = waitUntil([&] { return !loaded.isEmpty(); }, 500);
        return delivered ? loaded.front().front().value<std::shared_ptr<TNewsData>>() : nullptr;
    }

    // Declared before the helpers because their initializers use its path; it is also destroyed
    // after them.
    quarn::testsupport::TTemporaryInstallation installation;
    std::shared_ptr<TTroubledFiles> files = std::make_shared<TTroubledFiles>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> plainFiles
        = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
};

TEST_F(NewsDiskCache, AMissingOrBrokenFileDeliversEmptyNewsAndAReadErrorNothing)
{
    TNewsDiskIOAsync disk(plainFiles);
    bool delivered = false;
    auto data = load(disk, delivered);
    ASSERT_TRUE(delivered) << "missing file";
    EXPECT_TRUE(data->gameNews.empty());
    EXPECT_EQ(data->maxEditDate, 0);

    installation.writeFile("cache/compendium.json", "{ not json");
    data = load(disk, delivered);
    ASSERT_TRUE(delivered) << "broken file";
    EXPECT_TRUE(data->gameNews.empty());

    files->failReads = true;
    TNewsDiskIOAsync failing(files);
    // Only the delivered flag counts here; the returned pointer is null when nothing arrives.
    load(failing, delivered);
    EXPECT_FALSE(delivered);
}

TEST_F(NewsDiskCache, SavesLandInOrderAndLargeIdsComeBack)
{
    TNewsDiskIOAsync disk(plainFiles);
    disk.saveNewsDataToDiskIfPossible(dataWith(1, 7));
    // 3000000000 is above the signed 32-bit maximum of 2147483647, so the file holds 3000000000 -
    // 4294967296 = -1294967296, and loading must turn it back.
    disk.saveNewsDataToDiskIfPossible(dataWith(2, 3000000000u));
    ASSERT_TRUE(disk.waitForPendingDiskOperations());
    const QJsonObject file = plainFiles->readCompendium().object();
    EXPECT_EQ(file.keys().size(), 7);
    EXPECT_EQ(file.value("maxeditdate").toInt(), 2) << "the later save is on disk";
    EXPECT_EQ(file.value("idOfNewestReadEntry").toDouble(), -1294967296.0) << "the same 32 bits, signed";

    bool delivered = false;
    const auto data = load(disk, delivered);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(data->idOfNewestReadEntry, 3000000000u);
    ASSERT_EQ(data->gameNews.size(), 1u);
    const TNewsEntry& entry = *data->gameNews.front();
    EXPECT_EQ(entry.getId(), 3000000000u);
    EXPECT_EQ(entry.getType(), Tutorial);
    EXPECT_EQ(entry.getText(), QString("<p>Knots</p>"));
    EXPECT_EQ(entry.getDisplayFrom(), QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    // dataWith built this entry as read, so false here can't be a value carried over from the
    // save.
    EXPECT_FALSE(entry.isRead()) << "the file keeps no read flags";
    EXPECT_EQ(entry.thread(), QThread::currentThread()) << "handed over on the main thread";
    EXPECT_EQ(data->categoryCounts.at(GameContents), 1);
    EXPECT_EQ(data->lastUpdateTimestamp, 1767225600);
}

TEST_F(NewsDiskCache, AWriteCutShortLeavesThePreviousFile)
{
    TNewsDiskIOAsync disk(plainFiles);
    disk.saveNewsDataToDiskIfPossible(dataWith(1, 7));
    ASSERT_TRUE(disk.waitForPendingDiskOperations());
    const QByteArray previous = installation.readFile("cache/compendium.json");
    auto larger = dataWith(2, 8);
    // The text alone is 65536 characters, far beyond the limit set below, so the write must break
    // off partway.
    larger->gameNews.front() = std::make_shared<TNewsEntry>(8, 0, GameContents, Regular, "Long tides",
        QString(64 * 1024, 'w'), QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), 0, false);
    // The block runs in a child process, which keeps the file size limit away from the other
    // tests. Code 3 means that the wait ended in time although the write failed, code 1 that it
    // timed out; the message is matched against the child's error output.
    EXPECT_EXIT(
        {
            quarn::testsupport::limitFileSize(previous.size() + 16);
            TNewsDiskIOAsync child(plainFiles);
            child.saveNewsDataToDiskIfPossible(larger);
            _exit(child.waitForPendingDiskOperations() ? 3 : 1);
        },
        ::testing::ExitedWithCode(3), "Failed to write compendium to disk due to:");
    EXPECT_EQ(installation.readFile("cache/compendium.json"), previous);
}

TEST_F(NewsDiskCache, TheExitWaitGivesUpAfterItsBound)
{
    TNewsDiskIOAsync disk(files);
    EXPECT_TRUE(disk.waitForPendingDiskOperations()) << "nothing queued returns at once";
    disk.saveNewsDataToDiskIfPossible(dataWith(1, 7));
    // Waits until the writer is inside writeCompendium, so the bounded wait below faces an
    // operation that is really stuck.
    ASSERT_TRUE(files->writeStarted.tryAcquire(1, 5000));
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(disk.waitForPendingDiskOperations());
    // The 50 ms allow for coarse timers, the 2000 ms below for a busy machine.
    EXPECT_GE(waited.elapsed(), TNewsDiskIOAsync::pendingOperationsTimeoutMs - 50);
    EXPECT_LT(waited.elapsed(), TNewsDiskIOAsync::pendingOperationsTimeoutMs + 2000);
    // Giving up did not cancel the save: once released, it completes and its edit date 1 is on
    // disk.
    files->writeAllowed.release();
    EXPECT_TRUE(disk.waitForPendingDiskOperations());
    EXPECT_EQ(plainFiles->readCompendium().object().value("maxeditdate").toInt(), 1);
}

} // namespace
