/*
 * Follows a sheet through TSpritesheetManager: a compressed blob is stored under an id,
 * getSpritesheet answers from the cache or starts a decode, and the decompressor's finished signal
 * brings the image into the cache. Each test picks the decompressor that shows its point: one that
 * holds results back, one that counts decodes, or one of the real kinds. Small cache capacities
 * force evictions, after which the stored blob is decoded again.
 */
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::sprites {
namespace {

using syntheticassets::TSyntheticInstallation;
using testsupport::waitUntil;

// Records every decode it is asked for and announces the result only when the test says so.
class TRecordingDecompressor : public TSpritesheetDecompressor {
public:
    // Emits nothing, so the manager stays in the state of waiting for a decode until the test
    // calls finish.
    void decompressSpritesheet(
        const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer&, const TAcceptedImage& accepted) override
    {
        requested.push_back(spritesheetId);
        // Kept to check which format the manager derived from the sheet's id.
        acceptedFormats.push_back(accepted.format);
    }
    void finish(const TSpritesheetID& spritesheetId, const TSpritesheetPointer& image)
    {
        // The test reads the image right after this call, so the manager must have taken it over
        // before the emit returns.
        emit decompressingSpritesheetFinished(spritesheetId, image);
    }
    std::vector<TSpritesheetID> requested;
    std::vector<QByteArray> acceptedFormats;
};

// Counts the decodes of a synchronous decompressor.
class TCountingSynchronousDecompressor : public TSpritesheetDecompressorSynchronous {
public:
    void decompressSpritesheet(const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob,
        const TAcceptedImage& accepted) override
    {
        // Counted before the base class does its work, so a decode that yields no image counts as
        // well.
        ++decodes;
        TSpritesheetDecompressorSynchronous::decompressSpritesheet(spritesheetId, blob, accepted);
    }
    int decodes = 0;
};

// Holds 144 ids, both ends included: pngBlob(145) covers 145 to 288 and follows directly on
// pngBlob(1).
TCompressedSpritesheetPointer pngBlob(uint32_t firstSpriteId)
{
    TSyntheticInstallation::TSpritesheet sheet;
    sheet.firstSpriteId = firstSpriteId;
    sheet.lastSpriteId = firstSpriteId + 143;
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(TSyntheticInstallation::spritesheetFile(sheet));
}

TCompressedSpritesheetPointer noImageBlob()
{
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray("no image here"));
}

TEST(TSpritesheetManager, ASheetNotLoadedYetIsReportedMissing)
{
    // No blob is stored under the id, so there is nothing to decode and the manager can only
    // report it.
    TSpritesheetManager manager(std::make_shared<TRecordingDecompressor>(), std::make_shared<TSpritesheetCache>(4));
    QSignalSpy missing(&manager, &TSpritesheetManager::spritesheetMissing);
    EXPECT_EQ(manager.getSpritesheet("a.png"), nullptr);
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(missing[0][0].value<TSpritesheetID>(), "a.png");
}

TEST(TSpritesheetManager, TwoEarlyRequestsStartOneDecode)
{
    auto decompressor = std::make_shared<TRecordingDecompressor>();
    TSpritesheetManager manager(decompressor, std::make_shared<TSpritesheetCache>(4));
    QSignalSpy missing(&manager, &TSpritesheetManager::spritesheetMissing);
    manager.storeCompressedSpritesheet("a.png", pngBlob(1));

    // The first call starts the decode and the second finds it under way. Both get null, yet there
    // must be one decode and one missing report, or a caller asking on every frame would start a
    // new decode each time.
    EXPECT_EQ(manager.getSpritesheet("a.png"), nullptr);
    EXPECT_EQ(manager.getSpritesheet("a.png"), nullptr);
    EXPECT_EQ(decompressor->requested, std::vector<TSpritesheetID> { "a.png" });
    EXPECT_EQ(decompressor->acceptedFormats, std::vector<QByteArray> { "PNG" }) << "named by the file, never guessed";
    EXPECT_EQ(missing.size(), 1);

    const auto image = std::make_shared<QImage>(384, 384, QImage::Format_ARGB32_Premultiplied);
    decompressor->finish("a.png", image);
    // The same pointer that was announced comes back, and the next check shows that this answer
    // needed no further decode.
    EXPECT_EQ(manager.getSpritesheet("a.png"), image);
    EXPECT_EQ(decompressor->requested.size(), 1u);
}

TEST(TSpritesheetManager, ThreadpoolDecodesArriveInTheCache)
{
    TSpritesheetManager manager(
        std::make_shared<TSpritesheetDecompressorThreadpool>(), std::make_shared<TSpritesheetCache>(4));
    manager.storeCompressedSpritesheet("a.png", pngBlob(1));
    EXPECT_EQ(manager.getSpritesheet("a.png"), nullptr);
    TSpritesheetPointer image;
    // The request itself is polled. Repeating it while the decode runs starts no second one, and
    // it turns non-null once the result is in the cache.
    ASSERT_TRUE(waitUntil([&] { return (image = manager.getSpritesheet("a.png")) != nullptr; }));
    TSyntheticInstallation::TSpritesheet sheet;
    sheet.firstSpriteId = 1;
    sheet.lastSpriteId = 144;
    EXPECT_EQ(TSyntheticInstallation::compareDecodedSpritesheet(*image, sheet), QString());
}

TEST(TSpritesheetManager, ASynchronousDecompressorGivesTheImageAtOnce)
{
    TSpritesheetManager manager(
        std::make_shared<TSpritesheetDecompressorSynchronous>(), std::make_shared<TSpritesheetCache>(4));
    manager.storeCompressedSpritesheet("a.png", pngBlob(1));
    // The decompressor announces within this call, so the manager can already return the finished
    // image instead of null.
    const TSpritesheetPointer image = manager.getSpritesheet("a.png");
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->isNull());
}

TEST(TSpritesheetManager, AnUndecodableSheetIsMagentaAndReportedOncePerDecode)
{
    auto decompressor = std::make_shared<TCountingSynchronousDecompressor>();
    // With room for one sheet, asking for the good sheet is enough to push the broken one out.
    TSpritesheetManager manager(decompressor, std::make_shared<TSpritesheetCache>(1));
    QSignalSpy failed(&manager, &TSpritesheetManager::spritesheetUncompressFailed);
    manager.storeCompressedSpritesheet("broken.png", noImageBlob());
    manager.storeCompressedSpritesheet("good.png", pngBlob(1));

    // The null image from the decode is replaced by a magenta sheet, so the caller gets something
    // that can be drawn and the failure is easy to see.
    const TSpritesheetPointer magenta = manager.getSpritesheet("broken.png");
    ASSERT_TRUE(magenta);
    EXPECT_EQ(magenta->size(), QSize(384, 384));
    EXPECT_EQ(magenta->pixelColor(100, 200), QColor(Qt::magenta));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].value<TSpritesheetID>(), "broken.png");

    // While cached, the magenta sheet is returned without a new report.
    EXPECT_EQ(manager.getSpritesheet("broken.png"), magenta);
    EXPECT_EQ(failed.size(), 1);

    // Once evicted, it is decoded again and reported again.
    ASSERT_TRUE(manager.getSpritesheet("good.png"));
    ASSERT_TRUE(manager.getSpritesheet("broken.png"));
    EXPECT_EQ(failed.size(), 2);
    // Broken, good and broken again make three decodes; the repeated request in between was
    // answered from the cache.
    EXPECT_EQ(decompressor->decodes, 3);
}

TEST(TSpritesheetManager, AnEvictedSheetIsDecodedAgain)
{
    auto decompressor = std::make_shared<TCountingSynchronousDecompressor>();
    TSpritesheetManager manager(decompressor, std::make_shared<TSpritesheetCache>(2));
    manager.storeCompressedSpritesheet("a.png", pngBlob(1));
    manager.storeCompressedSpritesheet("b.png", pngBlob(145));
    manager.storeCompressedSpritesheet("c.png", pngBlob(289));
    QSignalSpy missing(&manager, &TSpritesheetManager::spritesheetMissing);

    // Held to the end of the test, so the first image stays alive after its eviction. The image
    // decoded later must then have another address, which gives the pointer comparison below its
    // meaning.
    const TSpritesheetPointer first = manager.getSpritesheet("a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(manager.getSpritesheet("a.png"), first);
    EXPECT_EQ(decompressor->decodes, 1);
    ASSERT_TRUE(manager.getSpritesheet("b.png"));
    ASSERT_TRUE(manager.getSpritesheet("c.png"));
    // The cache holds two sheets, so c.png pushed out a.png. Its compressed blob is still stored,
    // and the sheet can be decoded again without being loaded anew.
    const TSpritesheetPointer again = manager.getSpritesheet("a.png");
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    // Compares the pictures themselves: a different object with the same pixels.
    EXPECT_EQ(*again, *first);
    // One decode each for a, b and c, and one more for a after its eviction.
    EXPECT_EQ(decompressor->decodes, 4);
    // Nothing is reported missing, because each request found a blob and got its image within the
    // call.
    EXPECT_EQ(missing.size(), 0);
}

} // namespace
} // namespace quarn::sprites
