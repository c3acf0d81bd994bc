/*
 * Drives TAssetManager through whole start-ups on files in a temporary installation and compares
 * the signals it emits with the expected ones. The fixture writes two catalogues, builds loader
 * and manager, subscribes to the signals and only then starts loading. Results arrive while
 * waitUntil runs the event loop, so checks on later states follow a wait. Catalogue errors use a
 * separate helper that returns the first reported error. Where arrival order matters, the file
 * system helper holds one file at a gate while a second worker delivers the others.
 */
#include "TAssetTestInstallation.h"
#include "TGatedAssetFileSystemHelper.h"

#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetManager.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace quarn::assets::tests {
namespace {

using testsupport::waitUntil;

// Builds a JSON array with one object per pair, so { "map", "a.dat" } becomes [{"file": "a.dat",
// "type": "map"}]. Tests that need further keys, such as a version or sprite ids, write their JSON
// themselves.
QByteArray catalog(const std::vector<std::pair<const char*, const char*>>& entries)
{
    QJsonArray array;
    for (const auto& [type, file] : entries)
        array.append(QJsonObject { { "type", type }, { "file", file } });
    return QJsonDocument(array).toJson();
}

// A manager over a real loader on a temporary installation, recording what it announces.
class TAssetManagerTest : public ::testing::Test {
protected:
    // The helper reads from the fixture's own installation, so the files a test writes are the
    // ones the loader finds. Gates are set on it before start() hands it to the loader.
    void SetUp() override { helper = std::make_shared<TGatedAssetFileSystemHelper>(test.installation); }

    // Subscribes before startLoadingAssets(), because the first progress report is emitted during
    // that call and would otherwise be missed. Tests that close a gate pass two workers, so that
    // one can be held while the other goes on.
    void start(unsigned workers = 1)
    {
        loader = std::make_shared<TAssetAsyncLoader>(helper, workers);
        manager = std::make_unique<TAssetManager>(loader);
        QObject::connect(manager.get(), &TAssetManager::error, [this](const QString& reason) {
            errors << reason;
            events << "error";
        });
        QObject::connect(manager.get(), &TAssetManager::normalizedProgress,
            [this](const ::shared::NormalizedProgress& progress) { progresses.push_back(progress); });
        QObject::connect(manager.get(), &TAssetManager::spritesheetMetadataComplete,
            [this](const TSpritesMetadataManagerPointer& metadata) {
                EXPECT_TRUE(metadata);
                events << "metadata";
            });
        QObject::connect(manager.get(), &TAssetManager::assetDataAccessible,
            [this](const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& blob) {
                EXPECT_TRUE(blob);
                // The name is recorded before the hook runs, so anything the hook sets off appears
                // later in events.
                events << asset.fileName;
                if (onAsset)
                    onAsset(asset);
            });
        QObject::connect(manager.get(), &TAssetManager::assetsComplete, [this] { events << "complete"; });
        manager->startLoadingAssets();
    }

    // The content catalogue belongs in the asset directory and the sound catalogue in the sound
    // directory, which is why two different writers are used.
    void writeCatalogs(const QByteArray& content, const QByteArray& sound)
    {
        test.writeAsset("catalog-content.json", content);
        test.writeSound("catalog-sound.json", sound);
    }

    // Since events is a history, this succeeds at once for something that has already happened. It
    // returns false on time-out, so callers assert on it.
    bool waitForEvent(const QString& event) { return waitUntil([&] { return events.contains(event); }); }

    // Members are destroyed in reverse order of declaration: the manager goes before the loader,
    // and the installation goes last.
    TAssetTestInstallation test;
    std::shared_ptr<TGatedAssetFileSystemHelper> helper;
    std::shared_ptr<TAssetAsyncLoader> loader;
    std::unique_ptr<TAssetManager> manager;
    // Optional hook that stands in for a consumer of the assets. It runs inside the emission of
    // assetDataAccessible, so it can call back into the manager while an asset is still being
    // handled.
    std::function<void(const TAsset&)> onAsset;
    // Signals in order of arrival, with the markers "error", "metadata" and "complete" among plain
    // file names. An asset named like a marker would blur the two.
    QStringList events;
    QStringList errors;
    std::vector<::shared::NormalizedProgress> progresses;
};

TEST_F(TAssetManagerTest, LoadsEveryListedFileAndReportsProgressPerState)
{
    writeCatalogs(catalog({ { "map", "a.dat" }, { "staticdata", "b.dat" } }),
        catalog({ { "sounds", "sounds.dat" }, { "sound", "tune.ogg" } }));
    test.writeAsset("a.dat", "a");
    test.writeAsset("b.dat", "b");
    test.writeSound("sounds.dat", "s");
    test.writeSound("tune.ogg", "t");
    start();
    // Nothing has run the event loop yet, so no catalogue can have been processed and exactly the
    // initial report is present.
    ASSERT_EQ(progresses.size(), 1u);
    EXPECT_EQ(progresses[0], (::shared::NormalizedProgress { 0, 1 }));
    EXPECT_EQ(manager->getState(), TAssetManager::LOADING_CATALOGS);

    ASSERT_TRUE(waitForEvent("complete"));
    EXPECT_EQ(events.first(), "metadata");
    EXPECT_EQ(events.last(), "complete");
    EXPECT_EQ(events.count("complete"), 1);
    // The six are the metadata marker, four file names and the completion marker.
    EXPECT_EQ(events.size(), 6);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(manager->getState(), TAssetManager::COMPLETE);
    // The total starts as 1 and ends as the number of listed files, here two content files and two
    // sound files. The catalogues themselves are not counted.
    EXPECT_EQ(progresses.back(), (::shared::NormalizedProgress { 4, 4 }));
    for (const auto& progress : progresses)
        EXPECT_LE(progress.done, progress.total);
    // A manager can be started once; a second start throws even after a successful run.
    EXPECT_THROW(manager->startLoadingAssets(), std::runtime_error);
}

TEST_F(TAssetManagerTest, TheContentVersionIsTheAppearancesVersionOfTheCatalogueRead)
{
    QJsonArray content;
    content.append(QJsonObject { { "type", "appearances" }, { "file", "appearances.dat" }, { "version", 4127 } });
    writeCatalogs(QJsonDocument(content).toJson(), catalog({ { "sounds", "sounds.dat" } }));
    test.writeAsset("appearances.dat", "a");
    test.writeSound("sounds.dat", "s");
    // Set up by hand instead of through start(), because the version has to be read between
    // construction and the start of loading.
    loader = std::make_shared<TAssetAsyncLoader>(helper, 1);
    manager = std::make_unique<TAssetManager>(loader);
    EXPECT_EQ(manager->getContentVersion(), 0) << "before any catalogue was read";
    QObject::connect(manager.get(), &TAssetManager::assetsComplete, [this] { events << "complete"; });
    manager->startLoadingAssets();
    ASSERT_TRUE(waitForEvent("complete"));
    EXPECT_EQ(manager->getContentVersion(), 4127);
}

TEST_F(TAssetManagerTest, AnInvalidSoundCatalogueIsReportedOnceAndQueuesNothing)
{
    writeCatalogs(catalog({ { "map", "a.dat" } }), catalog({ { "noise", "x" } }));
    test.writeAsset("a.dat", "a");
    start();
    // One progress at the start and one for the content catalogue, whichever arrives first.
    ASSERT_TRUE(waitUntil([&] { return errors.size() == 1 && progresses.size() == 2; }));
    // The whole list is compared, so a second report of the same failure would break the test.
    EXPECT_EQ(errors, QStringList("Failed to decode data from 'catalog-sound.json': Invalid catalog data."));
    EXPECT_FALSE(events.contains("metadata"));
    // Sorted because the order in which the two catalogues are requested is not part of the rule.
    // The absence of a.dat shows that a valid content catalogue queues nothing while the sound
    // catalogue is invalid.
    QStringList requested = helper->requested();
    requested.sort();
    EXPECT_EQ(requested, QStringList({ "catalog-content.json", "catalog-sound.json" }));
    EXPECT_EQ(manager->getState(), TAssetManager::LOADING_CATALOGS);
}

// The first error of a start-up with this content catalogue (none when the file is null).
QString firstCatalogueError(const QByteArray& content)
{
    // Each call gets its own installation, so no catalogue from an earlier case is left behind.
    TAssetTestInstallation test;
    // Null and empty differ here: a null array leaves the file out, while an empty but non-null
    // one would write an empty file.
    if (!content.isNull())
        test.writeAsset("catalog-content.json", content);
    test.writeSound("catalog-sound.json", catalog({ { "sounds", "sounds.dat" } }));
    auto loader = std::make_shared<TAssetAsyncLoader>(test.assetFiles, 1);
    TAssetManager manager(loader);
    QStringList errors;
    QObject::connect(&manager, &TAssetManager::error, [&](const QString& reason) { errors << reason; });
    manager.startLoadingAssets();
    EXPECT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    // After a time-out the list is empty and value(0) yields an empty string instead of reading
    // out of range.
    return errors.value(0);
}

TEST(TAssetManagerCatalogues, FailuresAreReportedWithTheirCause)
{
    const struct {
        const char* name;
        QByteArray content;
        QString error;
    } cases[] = {
        { "not JSON", "[{\"file\": ", "Failed to decode data from 'catalog-content.json': unterminated object" },
        { "not a catalogue", "{}", "Failed to decode data from 'catalog-content.json': Invalid catalog data." },
        { "sheet listed twice",
            R"([{"file": "s.png", "type": "sprite", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 2},
                {"file": "s.png", "type": "sprite", "spritetype": 0, "firstspriteid": 3, "lastspriteid": 4}])",
            "Failed to decode data from 'catalog-content.json': Invalid catalog data." },
        { "missing", QByteArray(), "Failed to load asset 'catalog-content.json': I/O error on file '" },
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.name);
        const QString error = firstCatalogueError(failure.content);
        // Only the beginning is compared, because the I/O error goes on with a path that differs
        // from run to run.
        EXPECT_TRUE(error.startsWith(failure.error)) << error.toStdString();
    }
}

TEST_F(TAssetManagerTest, AssetsAddedWhileAnAssetIsHandledDelayCompletion)
{
    writeCatalogs(catalog({ { "map", "a.dat" } }), catalog({ { "sounds", "sounds.dat" } }));
    test.writeAsset("a.dat", "a");
    test.writeAsset("extra.png", "e");
    test.writeSound("sounds.dat", "s");
    // Queues a further file from inside the handling of a.dat, which the manager has to count
    // before it decides whether everything is done.
    onAsset = [this](const TAsset& asset) {
        if (asset.fileName == "a.dat")
            manager->onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_MAP_RESOURCE_FILE, "extra.png"), false);
    };
    start();
    ASSERT_TRUE(waitForEvent("complete"));
    EXPECT_LT(events.indexOf("extra.png"), events.indexOf("complete"));
    // Three files: a.dat, sounds.dat and the added extra.png.
    EXPECT_EQ(progresses.back(), (::shared::NormalizedProgress { 3, 3 }));
}

TEST_F(TAssetManagerTest, AFileListedTwiceStillCompletes)
{
    writeCatalogs(catalog({ { "map", "a.dat" }, { "map", "a.dat" } }), catalog({ { "sounds", "sounds.dat" } }));
    test.writeAsset("a.dat", "a");
    test.writeSound("sounds.dat", "s");
    start();
    ASSERT_TRUE(waitForEvent("complete"));
    EXPECT_TRUE(errors.isEmpty());
    // The duplicate counts once, giving a.dat and sounds.dat. A total of 3 could never be reached
    // if the file is delivered a single time.
    EXPECT_EQ(progresses.back(), (::shared::NormalizedProgress { 2, 2 }));
}

TEST_F(TAssetManagerTest, AFailedAssetIsReportedOnceAndStartUpNeverCompletes)
{
    writeCatalogs(catalog({ { "map", "missing1.dat" }, { "map", "missing2.dat" }, { "map", "a.dat" } }),
        catalog({ { "sounds", "sounds.dat" } }));
    test.writeAsset("a.dat", "a");
    test.writeSound("sounds.dat", "s");
    testsupport::TLogMessageCollector critical;
    start();
    // Failed files count as done, so progress still fills up and serves as the end mark here,
    // where no completion signal will come. The size check also keeps back() from being called on
    // an empty vector.
    ASSERT_TRUE(waitUntil([&] { return progresses.size() >= 2 && progresses.back().done == progresses.back().total; }));
    EXPECT_EQ(errors,
        QStringList(QString("Failed to load asset 'missing1.dat': I/O error on file '%1': File does not exist")
                        .arg(test.assetPath("missing1.dat"))));
    // The second failure goes to the log and not to the error signal.
    EXPECT_TRUE(critical.text().contains("missing2.dat"));
    EXPECT_FALSE(events.contains("complete"));
    EXPECT_NE(manager->getState(), TAssetManager::COMPLETE);
}

TEST_F(TAssetManagerTest, AMissingMapPictureIsLoggedAndStartUpCompletesWithoutIt)
{
    writeCatalogs(catalog({ { "map", "a.dat" } }), catalog({ { "sounds", "sounds.dat" } }));
    test.writeAsset("a.dat", "a");
    test.writeSound("sounds.dat", "s");
    // The picture is requested by a consumer and not listed in a catalogue. Its type makes the
    // failure tolerable, whereas a missing file of type "map" is reported as an error.
    onAsset = [this](const TAsset& asset) {
        if (asset.fileName == "a.dat")
            manager->onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_MAP_RESOURCE_FILE, "mask.png"), false);
    };
    testsupport::TLogMessageCollector critical;
    start();
    ASSERT_TRUE(waitForEvent("complete"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(critical.messages().filter("Map picture 'mask.png' could not be loaded").size(), 1);
    // The missing picture still counts as done next to a.dat and sounds.dat; otherwise start-up
    // would stay at 2 of 3.
    EXPECT_EQ(progresses.back(), (::shared::NormalizedProgress { 3, 3 }));
}

TEST_F(TAssetManagerTest, AnAssetThatCannotBeProcessedEndsStartUp)
{
    writeCatalogs(catalog({ { "map", "a.dat" } }), catalog({ { "sounds", "sounds.dat" } }));
    test.writeAsset("a.dat", "a");
    test.writeSound("sounds.dat", "s");
    onAsset = [this](const TAsset& asset) {
        if (asset.fileName == "a.dat")
            manager->onAssetProcessingFailed(asset, "broken content");
    };
    start();
    // Waits for both files, so the check that completion is absent is made when nothing listed is
    // outstanding.
    ASSERT_TRUE(waitUntil([&] { return events.contains("a.dat") && events.contains("sounds.dat"); }));
    EXPECT_EQ(errors, QStringList("Failed to process asset 'a.dat': broken content"));
    EXPECT_FALSE(events.contains("complete"));
}

TEST_F(TAssetManagerTest, AppearancesArrivingLastAndLateAssetsLeaveTheManagerComplete)
{
    writeCatalogs(catalog({ { "appearances", "appearances.dat" }, { "map", "a.dat" } }),
        catalog({ { "sounds", "sounds.dat" } }));
    test.writeAsset("appearances.dat", "x");
    test.writeAsset("a.dat", "a");
    test.writeAsset("late.dat", "l");
    test.writeSound("sounds.dat", "s");
    // Holding the appearances back forces them to arrive after the other listed files, an order
    // that would otherwise depend on timing.
    helper->closeGateFor("appearances.dat");
    start(2);
    // The catalogues are delivered through the event loop before the appearances can be requested.
    ASSERT_TRUE(waitUntil([&] { return helper->waitUntilHeldAtGate(0); }));
    ASSERT_TRUE(waitUntil([&] { return events.contains("a.dat") && events.contains("sounds.dat"); }));
    helper->openGate();
    ASSERT_TRUE(waitForEvent("complete"));
    // With five events the appearances stand at index 3, directly before "complete".
    EXPECT_EQ(events.indexOf("appearances.dat"), events.size() - 2);
    EXPECT_EQ(manager->getState(), TAssetManager::COMPLETE);

    // An asset added after completion is still delivered, but it neither reopens the loading state
    // nor announces completion again.
    manager->onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_MAP, "late.dat"), false);
    ASSERT_TRUE(waitForEvent("late.dat"));
    EXPECT_EQ(manager->getState(), TAssetManager::COMPLETE);
    EXPECT_EQ(events.count("complete"), 1);
    EXPECT_LE(progresses.back().done, progresses.back().total);
}

TEST_F(TAssetManagerTest, AnAssetArrivingBeforeTheCataloguesIsPassedOn)
{
    writeCatalogs(catalog({ { "map", "a.dat" } }), catalog({ { "sounds", "sounds.dat" } }));
    test.writeAsset("a.dat", "a");
    test.writeAsset("early.png", "e");
    test.writeSound("sounds.dat", "s");
    // With the sound catalogue held, the manager stays in its catalogue state for as long as the
    // test needs.
    helper->closeGateFor("catalog-sound.json");
    start(2);
    manager->onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_MAP_RESOURCE_FILE, "early.png"), false);
    ASSERT_TRUE(waitForEvent("early.png"));
    EXPECT_EQ(manager->getState(), TAssetManager::LOADING_CATALOGS);
    helper->openGate();
    ASSERT_TRUE(waitForEvent("complete"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST(TAssetManagerWithoutLoader, CannotQueueFurtherAssets)
{
    TAssetManager manager(nullptr);
    QStringList errors;
    QObject::connect(&manager, &TAssetManager::error, [&](const QString& reason) { errors << reason; });
    // The error is emitted during the call itself, so no event loop wait is needed.
    manager.onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_SOUND, "tune.ogg"), false);
    EXPECT_EQ(errors, QStringList("Could not add asset 'tune.ogg' to queue: Loader is already terminated"));
}

} // namespace
} // namespace quarn::assets::tests
