// The tile manager hands the sprite resolver copies of tiles, asks the disk once per missing tile, tells the texture
// cache (before storing a copy) that both pictures of a tile are stale, and drops its copy when that notice returns;
// and the small image cache keeps at most 201 pictures.

#include "input/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapImagesChache.h"
#include "minimap/TMinimapTileManager.h"
#include "minimap/TMinimapTileStorage.h"
#include "renderer/TSpriteResolver.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
#include "support/TFakeClockService.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace quarn::minimap {
namespace {

using worldmap::TWorldMapCoordinate;

// Remembers the tiles asked for; answers only when the test says so.
class TRecordingDiskIO : public TMinimapDiskIO {
public:
    // The base is built with nullptr because the overrides below do no file work; a test plays the
    // disk's part by emitting the base's signals itself.
    TRecordingDiskIO()
        : TMinimapDiskIO(nullptr)
    {
    }
    // Duplicates are kept and no answer is emitted, so the list's length counts requests and a
    // request stays open until a test answers it.
    void loadTileFromFileSystemIfItExists(const TMinimapTileID& tileId) override { requested.push_back(tileId); }
    void saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile>) override { }
    void mergeTileIntoFileSystemIfPossible(std::shared_ptr<TMinimapTile>) override { }
    void addTileUnderFileSystemIfPossible(std::shared_ptr<TMinimapTile>) override { }
    void loadMinimapMarkerFileContentFromDiskIfPossible() override { }
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent>) override
    {
    }
    bool waitForDone() override { return true; }

    std::vector<TMinimapTileID> requested;
};

// One removal notice as it stood while being published. The values are sampled in the signal
// handler, before the notice goes back to the manager, because afterwards the manager's state may
// differ.
struct TRemoval {
    TWorldMapCoordinate origin;
    int32_t imageMode;
    float scale;
    // How many copies the manager held when the notice went out.
    bool copyHeldAlready;
};

class MinimapTileManager : public ::testing::Test {
protected:
    MinimapTileManager()
    {
        // Routed back as the client's router does: every published notice reaches the manager again.
        QObject::connect(manager.get(), &TMinimapTileManager::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) {
                // A failed ASSERT leaves only this lambda: the unexpected action is neither
                // recorded nor routed back, and the test body runs on, marked as failed.
                const auto* removal
                    = dynamic_cast<const input::TGameActionRemoveSpriteIdentifierFromCache*>(action.get());
                ASSERT_NE(removal, nullptr);
                ASSERT_EQ(removal->getType(), 276);
                const auto& identifier
                    = static_cast<const sprites::TMinimapTileSpritesheetIdentifier&>(removal->getSpriteIdentifier());
                removals.push_back({ identifier.getTileOrigin(), identifier.getImageMode(), identifier.getScaleFactor(),
                    heldCopy(identifier.getTileOrigin()) });
                // The functor runs directly inside the manager's emit, so the manager is
                // re-entered while still publishing. A copy stored before the notice would be
                // dropped by this very call, which is why the recording above has to come first.
                manager->handleGameAction(action);
            });
    }

    // Probes through getTile, which has side effects. For a tile in the storage the answer is
    // false without probing, since getTile could make a copy from there and so say nothing about
    // what was held before.
    bool heldCopy(const TMinimapTileID& tileId)
    {
        // A copy is held when asking again neither reaches the storage nor the disk.
        const auto requestsBefore = diskIO->requested.size();
        const bool inStorage = tiles->getTiles().count(tileId) != 0;
        if (inStorage)
            return false;
        const bool held = manager->getTile(tileId) != nullptr;
        // Cuts off a request the probe itself may have caused, so that tests can still compare the
        // exact list of requests.
        diskIO->requested.resize(requestsBefore);
        return held;
    }

    // The manager's initialiser uses diskIO and tiles, and members are initialised in order of
    // declaration, so both must stay above it.
    std::shared_ptr<TRecordingDiskIO> diskIO = std::make_shared<TRecordingDiskIO>();
    std::shared_ptr<TMinimapTileStorage> tiles = std::make_shared<TMinimapTileStorage>();
    std::shared_ptr<TMinimapTileManager> manager = std::make_shared<TMinimapTileManager>(diskIO, tiles);
    std::vector<TRemoval> removals;
};

TEST_F(MinimapTileManager, AMissingTileIsAskedForOnceAndAgainAfterAFailure)
{
    EXPECT_EQ(manager->getTile({ 256, 512, 7 }), nullptr);
    EXPECT_EQ(manager->getTile({ 256, 512, 7 }), nullptr);
    EXPECT_EQ(diskIO->requested, std::vector<TMinimapTileID> { TMinimapTileID(256, 512, 7) });

    // The failure closes the open request. The next getTile may ask again, which takes the count
    // from 1 to 2.
    emit diskIO->loadingMinimapTileFailed({ 256, 512, 7 });
    EXPECT_EQ(manager->getTile({ 256, 512, 7 }), nullptr);
    EXPECT_EQ(diskIO->requested.size(), 2u);
    EXPECT_TRUE(removals.empty()) << "a failure leaves the placeholder's texture alone";
}

TEST_F(MinimapTileManager, ATileFromDiskTellsTheCacheBeforeItsCopyIsStored)
{
    EXPECT_EQ(manager->getTile({ 256, 512, 7 }), nullptr);
    TMinimapTile fromDisk(TMinimapTileID(256, 512, 7));
    // Tile (256, 512, 7) spans x 256 to 511 and y 512 to 767, so field (300, 600) lies inside it,
    // at offset (44, 88).
    fromDisk.setColorAndWaypointCost({ 300, 600, 7 }, QColor(255, 0, 0), 10, false);
    emit diskIO->loadingMinimapTileSucceeded(fromDisk);

    // One notice per image mode. This must be an ASSERT because the checks below index both
    // entries.
    ASSERT_EQ(removals.size(), 2u);
    for (const TRemoval& removal : removals) {
        EXPECT_EQ(removal.origin, TWorldMapCoordinate(256, 512, 7));
        EXPECT_FLOAT_EQ(removal.scale, 0.03125F);
        EXPECT_FALSE(removal.copyHeldAlready);
    }
    EXPECT_EQ(removals[0].imageMode, sprites::TMinimapTileSpritesheetIdentifier::DerivedImage);
    EXPECT_EQ(removals[1].imageMode, sprites::TMinimapTileSpritesheetIdentifier::ColourImage);

    const auto copy = manager->getTile({ 256, 512, 7 });
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getColor({ 300, 600, 7 }), QColor(255, 0, 0));
    EXPECT_EQ(diskIO->requested.size(), 1u) << "an answered request is not repeated";
    // The same pointer twice shows that the held copy is handed out again, not a new copy per
    // call.
    EXPECT_EQ(manager->getTile({ 256, 512, 7 }), copy);
}

TEST_F(MinimapTileManager, ATileOfTheStorageIsCopiedAndADirtyChangeBringsAFreshCopy)
{
    tiles->setFieldData({ 10, 20, 7 }, QColor(0, 204, 0), 90, false, false);
    const auto first = manager->getTile({ 0, 0, 7 });
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, tiles->getTiles().at({ 0, 0, 7 })) << "a copy, not the storage's tile";
    EXPECT_TRUE(diskIO->requested.empty());
    EXPECT_EQ(manager->getTile({ 0, 0, 7 }), first);

    // Forgets the notices that came with the first copy, so the count below covers the change
    // alone.
    removals.clear();
    tiles->setFieldData({ 11, 20, 7 }, QColor(255, 0, 0), 90, false, false);
    // No event loop has run since the first setFieldData, so both changes to this tile reach the
    // manager in one announcement: two notices, not four.
    QCoreApplication::processEvents();
    ASSERT_EQ(removals.size(), 2u);
    const auto second = manager->getTile({ 0, 0, 7 });
    ASSERT_NE(second, first);
    EXPECT_EQ(second->getColor({ 11, 20, 7 }), QColor(255, 0, 0));
    // The earlier copy is a snapshot: whoever still holds it sees field (11, 20) as black, the
    // colour of an unknown field.
    EXPECT_EQ(first->getColor({ 11, 20, 7 }), QColor(0, 0, 0));
}

TEST_F(MinimapTileManager, TheSpriteResolverDrawsThePlaceholderOnlyUntilACopyExists)
{
    auto spritesheets = std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorThreadpool>(),
        std::make_shared<sprites::TSpritesheetCache>(4));
    sprites::TSpriteResolver resolver(spritesheets);
    // Nothing here passes the manager's notices on to the resolver, so a new picture can only
    // appear if the resolver asks the manager again on the next call.
    resolver.setMinimapTileImageSource(manager);
    const sprites::TMinimapTileSpritesheetIdentifier colour(
        TWorldMapCoordinate(0, 0, 7), sprites::TMinimapTileSpritesheetIdentifier::ColourImage, 0.03125F);
    const sprites::TMinimapTileSpritesheetIdentifier mask(
        TWorldMapCoordinate(0, 0, 7), sprites::TMinimapTileSpritesheetIdentifier::DerivedImage, 0.03125F);

    const QImage placeholder = resolver.resolveSprite(colour)->getImage();
    EXPECT_EQ(placeholder.pixelColor(10, 20), QColor(0, 0, 0));
    EXPECT_EQ(diskIO->requested, std::vector<TMinimapTileID> { TMinimapTileID(0, 0, 7) }) << "asked for on first sight";
    emit diskIO->loadingMinimapTileFailed({ 0, 0, 7 });

    tiles->setFieldData({ 10, 20, 7 }, QColor(255, 0, 0), 90, false, false);
    const QImage image = resolver.resolveSprite(colour)->getImage();
    ASSERT_EQ(image.size(), QSize(256, 256));
    // The tile starts at (0, 0) and is drawn one pixel per field, so field (10, 20) is pixel (10,
    // 20).
    EXPECT_EQ(image.pixelColor(10, 20), QColor(255, 0, 0));
    const QImage unexplored = resolver.resolveSprite(mask)->getImage();
    // The derived image is a mask: transparent where a field is known, opaque black where it is
    // not, as at the neighbour (11, 20).
    EXPECT_EQ(unexplored.pixelColor(10, 20).alpha(), 0);
    EXPECT_EQ(unexplored.pixelColor(11, 20), QColor(0, 0, 0, 255));
}

TEST(MinimapImagesChache, KeepsAtMost201ImagesAndDropsTheOldestFirst)
{
    auto clock = std::make_shared<testsupport::TFakeClockService>();
    TMinimapImagesChache cache(clock);
    QImage picture(2, 2, QImage::Format_RGB32);
    for (int i = 0; i < 201; ++i) {
        // Each picture needs a time stamp of its own, otherwise age could not decide which one
        // goes. "z-first" gets 1 ms after the start, "a-001" 2 ms and "a-200" 201 ms.
        clock->advanceMilliseconds(1);
        // The first path is stored last in key order, so only the time stamps can pick it as the oldest.
        cache.onImageLoaded(
            i == 0 ? QStringLiteral("z-first") : QStringLiteral("a-%1").arg(i, 3, 10, QLatin1Char('0')), picture);
    }
    ASSERT_EQ(cache.size(), 201u);
    clock->advanceMilliseconds(1);
    cache.onImageLoaded(QStringLiteral("a-new"), picture);
    // The limit is reached, so storing a 202nd picture first removes the oldest, "z-first", and
    // the size stays at 201.
    EXPECT_EQ(cache.size(), 201u);
    EXPECT_TRUE(cache.getImage(QStringLiteral("z-first")).isNull());
    EXPECT_FALSE(cache.getImage(QStringLiteral("a-new")).isNull());
    EXPECT_FALSE(cache.getImage(QStringLiteral("a-001")).isNull());

    // A path already held is replaced in place, still after one eviction.
    clock->advanceMilliseconds(1);
    cache.onImageLoaded(QStringLiteral("a-new"), QImage(3, 3, QImage::Format_RGB32));
    // The eviction comes before the lookup of the path: 201 becomes 200, and replacing "a-new"
    // adds nothing.
    EXPECT_EQ(cache.size(), 200u);
    EXPECT_EQ(cache.getImage(QStringLiteral("a-new")).size(), QSize(3, 3));
    // "a-001" was read a moment ago and is still the one evicted: reading a picture does not renew
    // its age.
    EXPECT_TRUE(cache.getImage(QStringLiteral("a-001")).isNull());
}

} // namespace
} // namespace quarn::minimap
