/*
 * Runs the asynchronous asset loader against a file system helper whose gate can hold a worker in
 * the middle of a request. Where the order of the queue matters, a test parks the single worker at
 * the gate, arranges the queue while nothing is taken from it, and then opens the gate. Slots
 * connected to the loader's two signals append to one list of deliveries, which is compared with
 * the order in which the helper was asked for files. Results reach that list when the test's
 * thread processes events, so the tests wait through an event loop helper.
 */
#include "TAssetTestInstallation.h"
#include "TGatedAssetFileSystemHelper.h"

#include "assets/TAssetAsyncLoader.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "support/EventLoopWait.h"

#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace quarn::assets::tests {
namespace {

using testsupport::waitUntil;

// One signal of the loader, success or error. For a success errorText is empty; for an error
// loaded is false.
struct TDelivery {
    TAsset asset;
    bool loaded = false;
    std::string errorText;
};

// A loader with one worker over a gated helper, and everything it delivered.
class TAssetAsyncLoaderTest : public ::testing::Test {
protected:
    // One worker makes the order of deliveries equal to the order in which requests are taken,
    // which most tests compare.
    void SetUp() override
    {
        helper = std::make_shared<TGatedAssetFileSystemHelper>(test.installation);
        makeLoader(1);
    }

    // Replaces the current loader, if there is one, and connects the new one to the same list. A
    // test can call it again to get another number of workers.
    void makeLoader(unsigned workers)
    {
        loader = std::make_unique<TAssetAsyncLoader>(helper, workers);
        QObject::connect(loader.get(), &TAssetAsyncLoader::assetLoaded,
            [this](const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& blob) {
                EXPECT_TRUE(blob);
                deliveries.push_back({ asset, true, {} });
            });
        QObject::connect(loader.get(), &TAssetAsyncLoader::assetLoadError,
            [this](const TAsset& asset, const std::string& errorText) {
                deliveries.push_back({ asset, false, errorText });
            });
    }

    // Holds the worker at a prioritized request, so that the test can arrange the queue.
    void holdTheWorker()
    {
        test.writeAsset("gate.dat", "gate");
        // The gate has to be closed before the request is queued, or the worker could run through
        // it before the test is ready.
        helper->closeGateFor("gate.dat");
        loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "gate.dat"), true);
        // From here until openGate() the queue changes by the test's own calls. "gate.dat" becomes
        // the first delivery, so the expected counts are one higher than the requests queued
        // afterwards.
        ASSERT_TRUE(helper->waitUntilHeldAtGate());
    }

    QStringList deliveredNames() const
    {
        QStringList names;
        for (const auto& delivery : deliveries)
            names << delivery.asset.fileName;
        return names;
    }

    // Waits for at least this many deliveries, not for exactly this many. A test that cares about
    // surplus ones has to compare the whole list or its size.
    bool waitForDeliveries(size_t count)
    {
        return waitUntil([&] { return deliveries.size() >= count; });
    }

    TAssetTestInstallation test;
    std::shared_ptr<TGatedAssetFileSystemHelper> helper;
    std::unique_ptr<TAssetAsyncLoader> loader;
    std::vector<TDelivery> deliveries;
};

TEST(TAssetAsyncLoaderWorkers, CountFollowsTheIdealThreadCount)
{
    // The count is held between 1 and 4: 0 gives 1 and 8 gives 4. The negative value gives 4 and
    // not the lower bound.
    const std::pair<int, unsigned> cases[] = { { 0, 1 }, { 1, 1 }, { 2, 2 }, { 4, 4 }, { 8, 4 }, { -1, 4 } };
    for (const auto& [ideal, workers] : cases)
        EXPECT_EQ(TAssetAsyncLoader::workerCountFor(ideal), workers) << ideal;

    TAssetTestInstallation test;
    EXPECT_EQ(TAssetAsyncLoader(test.assetFiles).workerCount(), TAssetAsyncLoader::workerCountFor(QThread::idealThreadCount()));
    // A count given to the constructor is used instead of the ideal one.
    EXPECT_EQ(TAssetAsyncLoader(test.assetFiles, 3).workerCount(), 3u);
}

TEST_F(TAssetAsyncLoaderTest, DuplicateNormalRequestsLoadOnceWithTheSecondAssetAtTheFirstPlace)
{
    for (const char* name : { "a.dat", "b.dat" })
        test.writeAsset(name, name);
    holdTheWorker();
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "a.dat"), false);
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "b.dat"), false);
    // Same file name, other type: requests are matched by name. The queued entry keeps its place
    // before "b.dat" but carries the later asset, so index 1 below is of type STATIC_DATA.
    loader->enqueueAsset(TAsset(ASSET_TYPE_STATIC_DATA, "a.dat"), false);
    helper->openGate();

    ASSERT_TRUE(waitForDeliveries(3));
    EXPECT_EQ(deliveredNames(), QStringList({ "gate.dat", "a.dat", "b.dat" }));
    EXPECT_EQ(deliveries[1].asset.type, ASSET_TYPE_STATIC_DATA);
    // The helper was asked for "a.dat" once, so the duplicate was dropped in the queue and not
    // after a second read.
    EXPECT_EQ(helper->requested(), QStringList({ "gate.dat", "a.dat", "b.dat" }));
}

TEST_F(TAssetAsyncLoaderTest, DuplicatePrioritizedRequestsLoadTwice)
{
    test.writeAsset("a.dat", "a");
    holdTheWorker();
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "a.dat"), true);
    // Unlike normal requests, prioritized ones are not merged: the gate request and two loads of
    // "a.dat" make three deliveries.
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "a.dat"), true);
    helper->openGate();
    ASSERT_TRUE(waitForDeliveries(3));
    EXPECT_EQ(deliveredNames(), QStringList({ "gate.dat", "a.dat", "a.dat" }));
}

TEST_F(TAssetAsyncLoaderTest, PrioritizedRequestsOvertakeAndOnlyPendingSheetsAreMoved)
{
    for (const char* name : { "a.png", "b.png", "c.png", "p.png" })
        test.writeAsset(name, name);
    holdTheWorker();
    loader->enqueueAsset(TAsset(ASSET_TYPE_SPRITE, "a.png"), false);
    loader->enqueueAsset(TAsset(ASSET_TYPE_SPRITE, "b.png"), false);
    loader->enqueueAsset(TAsset(ASSET_TYPE_SPRITE, "c.png"), false);
    loader->enqueueAsset(TAsset(ASSET_TYPE_SPRITE, "p.png"), true);
    // The normal queue is a, b, c and the prioritized one holds p. This call moves c behind p,
    // which leaves a and b, hence the order gate, p, c, a, b.
    loader->priorityLoadOfSpritesheet("c.png");
    // Neither pending nor ever requested, only prioritized, being loaded: nothing changes.
    loader->priorityLoadOfSpritesheet("never.png");
    loader->priorityLoadOfSpritesheet("p.png");
    loader->priorityLoadOfSpritesheet("gate.dat");
    helper->openGate();

    ASSERT_TRUE(waitForDeliveries(5));
    EXPECT_EQ(deliveredNames(), QStringList({ "gate.dat", "p.png", "c.png", "a.png", "b.png" }));
    EXPECT_EQ(deliveries.size(), 5u);
}

TEST_F(TAssetAsyncLoaderTest, FailedRequestsAreReportedUnlessTheirReportsAreOff)
{
    test.writeAsset("present.dat", "here");
    // The last argument switches the error report off. The file does not exist, yet no delivery
    // may appear for it.
    loader->enqueueAsset(TAsset(ASSET_TYPE_SOUND, "quiet.ogg", true, false), false);
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "missing.dat"), false);
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "present.dat"), false);
    ASSERT_TRUE(waitForDeliveries(2));
    // The wait accepts more than two, so the exact size shows that the quiet failure was not
    // reported.
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].asset.fileName, "missing.dat");
    EXPECT_FALSE(deliveries[0].loaded);
    EXPECT_EQ(deliveries[0].errorText,
        QString("I/O error on file '%1': File does not exist").arg(test.assetPath("missing.dat")).toStdString());
    EXPECT_TRUE(deliveries[1].loaded);
    // The quiet request was taken first (first in, first out), so it is settled by now.
    EXPECT_EQ(helper->requested().first(), "quiet.ogg");
}

TEST_F(TAssetAsyncLoaderTest, AnyWorkerExceptionBecomesAnErrorResult)
{
    test.writeAsset("after.dat", "after");
    helper->failWith("memory.dat", [] { throw std::bad_alloc(); });
    // An int is not derived from std::exception, so there is no what() to compare. The test asks
    // for some text that is not empty.
    helper->failWith("odd.dat", [] { throw 42; });
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "memory.dat"), false);
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "odd.dat"), false);
    // This request succeeds after two exceptions, which shows that the worker survived them and
    // went on with the queue.
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "after.dat"), false);
    ASSERT_TRUE(waitForDeliveries(3));
    EXPECT_FALSE(deliveries[0].loaded);
    EXPECT_EQ(deliveries[0].errorText, std::bad_alloc().what());
    EXPECT_FALSE(deliveries[1].loaded);
    EXPECT_FALSE(deliveries[1].errorText.empty());
    EXPECT_TRUE(deliveries[2].loaded);
}

TEST_F(TAssetAsyncLoaderTest, OneDeliveryHandsOverEveryFinishedResultInFinishOrder)
{
    for (const char* name : { "a.dat", "b.dat", "c.dat" })
        test.writeAsset(name, name);
    test.writeAsset("last.dat", "last");
    helper->closeGateFor("last.dat");
    for (const char* name : { "a.dat", "b.dat", "c.dat", "last.dat" })
        loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, name), false);
    // Held at the fourth request, the worker has queued the first three results; no event has
    // been processed, so nothing was delivered yet.
    ASSERT_TRUE(helper->waitUntilHeldAtGate());
    EXPECT_TRUE(deliveries.empty());
    // Calls the slot by name on this thread, without the event loop. A single call has to empty
    // the whole list of finished results, not just take one.
    ASSERT_TRUE(QMetaObject::invokeMethod(loader.get(), "onWorkerThreadAssetLoaded", Qt::DirectConnection));
    EXPECT_EQ(deliveredNames(), QStringList({ "a.dat", "b.dat", "c.dat" }));
    helper->openGate();
    // Notifications still pending for the first three results must not deliver them again, or the
    // list compared below would be longer.
    ASSERT_TRUE(waitForDeliveries(4));
    EXPECT_EQ(deliveredNames(), QStringList({ "a.dat", "b.dat", "c.dat", "last.dat" }));
}

TEST_F(TAssetAsyncLoaderTest, StoppingDropsPendingRequestsAndDestructionWaitsForTheWorkers)
{
    for (const char* name : { "a.dat", "b.dat" })
        test.writeAsset(name, name);
    // One worker will be held at the gate while the other is free to take requests.
    makeLoader(2);
    holdTheWorker();
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "a.dat"), false);
    // One of the two workers may take "a.dat" before the stop; "b.dat" comes after the stop.
    loader->stopLoading();
    loader->enqueueAsset(TAsset(ASSET_TYPE_MAP, "b.dat"), false);

    // The gate is opened from a second thread because reset() blocks this one until the held
    // worker is done. Opening it after reset() on the same thread would never be reached.
    std::thread opener([this] { helper->openGate(); });
    loader.reset();
    opener.join();
    // The worker held at the gate finished its request before the loader was gone.
    EXPECT_FALSE(helper->requested().contains("b.dat"));
    EXPECT_TRUE(helper->requested().contains("gate.dat"));
    // With a timeout of zero this just asks for the current state: nobody is at the gate any more.
    EXPECT_FALSE(helper->waitUntilHeldAtGate(0));
}

} // namespace
} // namespace quarn::assets::tests
