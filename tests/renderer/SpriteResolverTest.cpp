/*
 * Exercises the resolver that turns sprite identifiers into finished pictures: plain, masked,
 * layered and tinted sprites, creature marks, baseplates, image resources, whole sheets and
 * minimap tiles. Sheets are filled with known colours and stored in a manager, from which the
 * resolver reads them. A null result means that a sheet is still missing and has been asked for; a
 * sprite that can never be drawn gives an empty picture instead, so nobody waits for it. The last
 * two tests send requests as game actions and follow them through the event loop until they are
 * answered.
 */
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "input/TGameActionResolveSprite.h"
#include "input/TGameActionSpriteResolved.h"
#include "renderer/TSpriteResolver.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

// The resources cannot be dropped from inside a namespace.
static void dropBaseplateStripResources()
{
    // The macro declares the cleanup function where it is used, so inside a namespace it would
    // refer to one that does not exist. After this call the paths of this resource set no longer
    // open in the process.
    Q_CLEANUP_RESOURCE(iconstrips);
}

namespace quarn::sprites::tests {
namespace {

using appearances::TSpritesheetAppearanceInstanceSpriteInfo;

// Opaque, so the straight and the premultiplied value are the same and it can be compared with a
// pixel of either format.
constexpr QRgb resolverTestBase = 0xff808080u;

// Sheets of 32 by 32 sprites; sprite n of a sheet starting at `first` is sprite first + n.
TSpritesheetMetadata resolverTestSheet(const QString& name, uint32_t first, int32_t spriteType = 0, uint32_t count = 144)
{
    // The last id is inclusive. The default of 144 fits a sheet of 384 by 384 pixels: 12 sprites
    // of 32 pixels in each direction.
    return TSpritesheetMetadata { name, first, first + count - 1, spriteType };
}

std::shared_ptr<const TSpriteFromSpritesheetInfo> resolverTestSprite(
    uint32_t spriteId, const TSpritesheetMetadata& sheet)
{
    return makeSpriteFromSpritesheetMetadata(spriteId, sheet, false);
}

std::shared_ptr<TSpritesheetAppearanceInstanceSpriteInfo> resolverPlainInfo(uint32_t spriteId, const TSpritesheetMetadata& sheet)
{
    return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(
        resolverTestSprite(spriteId, sheet), QRect(0, 0, 32, 32));
}

QImage resolverFilledSheet(QRgb colour, int side = 384)
{
    // The colour is passed in straight form, and filling through QColor converts it to the
    // premultiplied format. Setting single pixels later does no such conversion, so translucent
    // values have to be premultiplied by the caller.
    QImage sheet(side, side, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor::fromRgba(colour));
    return sheet;
}

// The picture's pixel as premultiplied ARGB, whatever its format.
QRgb resolverPixel(const QImage& image, int x, int y)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(x, y);
}

// Each test gets its own manager and resolver, so stored sheets, pending requests and failure
// reports do not carry over. The manager is declared before the resolver because the resolver is
// built from it. The three sheets cover separate id ranges, 1 to 144, 200 to 343 and 400 to 543,
// so an id belongs to one of them at most.
class SpriteResolver : public ::testing::Test {
protected:
    void store(const QString& name, const QImage& image)
    {
        manager->storeDecompressedSpritesheet(name, std::make_shared<QImage>(image));
    }

    std::shared_ptr<TSpritesheetManager> manager = std::make_shared<TSpritesheetManager>(
        std::make_shared<TSpritesheetDecompressorSynchronous>(), std::make_shared<TSpritesheetCache>(16));
    TSpriteResolver resolver { manager };
    const TSpritesheetMetadata baseSheet = resolverTestSheet(QStringLiteral("base.bmp"), 1);
    const TSpritesheetMetadata maskSheet = resolverTestSheet(QStringLiteral("mask.bmp"), 200);
    const TSpritesheetMetadata layerSheet = resolverTestSheet(QStringLiteral("layer.bmp"), 400);
};

TEST_F(SpriteResolver, MasksColourExactlyTheFourMaskColoursAndKeepTheBasesAlpha)
{
    // Base sprite 1: a grey ramp whose alpha falls along y; mask sprite 200: one mask value per column.
    QImage base = resolverFilledSheet(0).convertToFormat(QImage::Format_ARGB32);
    // The ramps stay within a byte: at x = 31 the channels are 224, 107 and 248, and at y = 31 the
    // alpha is still 69. No pixel is fully transparent, so a wrong colour cannot hide.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            base.setPixel(x, y, qRgba(100 + 4 * x, 200 - 3 * x, 8 * x, 255 - 6 * y));
    // The first four values stand in the order of the colours they select: yellow takes the first
    // colour, then red, green and blue. The fifth misses yellow by one step of green and must not
    // be treated as yellow.
    const QRgb maskValues[] = { 0xffffff00u, 0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xfffffe00u, 0x00000000u };
    QImage mask = resolverFilledSheet(0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            mask.setPixel(x, y, maskValues[x % 6]);
    store(baseSheet.spritesheetId, base);
    store(maskSheet.spritesheetId, mask.convertToFormat(QImage::Format_ARGB32));
    const appearances::TMaskedAppearanceInstanceSpriteInfo::TColours colours
        = { QColor(250, 10, 20), QColor(30, 240, 50), QColor(60, 70, 230), QColor(128, 128, 64) };
    const appearances::TMaskedAppearanceInstanceSpriteInfo info(resolverTestSprite(1, baseSheet),
        resolverTestSprite(200, maskSheet), colours, 0, QRect(0, 0, 32, 32));

    const auto sprite = resolver.resolveSprite(info);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->cropToVisiblePixels);
    const QImage image = sprite->getImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb straight = qRgba(100 + 4 * x, 200 - 3 * x, 8 * x, 255 - 6 * y);
            // 0xfffffe00 and transparent are no mask colours: white leaves the base as it is.
            const QColor multiplier = x % 6 < 4 ? colours[static_cast<size_t>(x % 6)] : QColor(Qt::white);
            // The multiplication works on straight colours, truncates, and takes the base's alpha
            // before premultiplying. At 0, 0 the base is 100, 200, 0 and the first colour 250, 10,
            // 20: 25000 / 255 gives 98 and 2000 / 255 gives 7, so the pixel is 98, 7, 0.
            const QRgb expected = qPremultiply(qRgba(qRed(straight) * multiplier.red() / 255,
                qGreen(straight) * multiplier.green() / 255, qBlue(straight) * multiplier.blue() / 255, qAlpha(straight)));
            ASSERT_EQ(resolverPixel(image, x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(SpriteResolver, AMaskedSpriteWaitsForBothSheetsAndAsksForBoth)
{
    QSignalSpy missing(manager.get(), &TSpritesheetManager::spritesheetMissing);
    const appearances::TMaskedAppearanceInstanceSpriteInfo info(resolverTestSprite(1, baseSheet),
        resolverTestSprite(200, maskSheet), {}, 0, QRect(0, 0, 32, 32));
    EXPECT_EQ(resolver.resolveSprite(info), nullptr);
    // One attempt reports both sheets, the base first. Stopping at the first missing one would
    // delay the request for the mask until the base had arrived.
    ASSERT_EQ(missing.count(), 2);
    EXPECT_EQ(missing.at(0).at(0).toString(), baseSheet.spritesheetId);
    EXPECT_EQ(missing.at(1).at(0).toString(), maskSheet.spritesheetId);

    // The mask alone is not enough, whichever sheet comes first; the result stays null until the
    // second one is stored.
    store(maskSheet.spritesheetId, resolverFilledSheet(0xff0000ffu));
    EXPECT_EQ(resolver.resolveSprite(info), nullptr) << "the base is still missing";
    store(baseSheet.spritesheetId, resolverFilledSheet(resolverTestBase));
    EXPECT_NE(resolver.resolveSprite(info), nullptr);
}

TEST_F(SpriteResolver, LayersAreDrawnBottomFirstAndAMissingLayerLeavesThemAll)
{
    store(baseSheet.spritesheetId, resolverFilledSheet(0xffff0000u));
    // The top layer covers only the right half, columns 16 to 31, so the left half shows what lies
    // below it.
    QImage top = resolverFilledSheet(0);
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            top.setPixel(x, y, qPremultiply(0x800000ffu));
    store(layerSheet.spritesheetId, top);
    const appearances::TLayeredAppearanceInstanceSpriteInfo layered(
        { resolverPlainInfo(1, baseSheet), resolverPlainInfo(200, maskSheet), resolverPlainInfo(400, layerSheet) }, QRect(0, 0, 32, 32));
    // A partial picture would look finished to the caller, so one missing layer holds back the
    // whole sprite even though the bottom and top sheets are stored.
    EXPECT_EQ(resolver.resolveSprite(layered), nullptr) << "the middle layer's sheet is not there";

    QImage middle = resolverFilledSheet(0);
    // Only rows 0 to 7 are green. Together with the top layer's right half this gives four areas,
    // and the points below sample one in each.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            middle.setPixel(x, y, 0xff00ff00u);
    store(maskSheet.spritesheetId, middle);
    const auto sprite = resolver.resolveSprite(layered);
    ASSERT_NE(sprite, nullptr);
    const QImage image = sprite->getImage();
    EXPECT_EQ(resolverPixel(image, 4, 20), 0xffff0000u) << "the bottom layer alone";
    EXPECT_EQ(resolverPixel(image, 4, 4), 0xff00ff00u) << "the middle layer over it";
    // Half-transparent blue over opaque red: source over keeps it opaque and mixes the two.
    const QRgb mixed = resolverPixel(image, 20, 20);
    // At 20, 20 the middle layer is transparent. Blue with alpha 128 leaves 255 - 128 = 127 of the
    // red; the tolerance of one allows for rounding in the blend.
    EXPECT_EQ(qAlpha(mixed), 255);
    EXPECT_NEAR(qRed(mixed), 127, 1);
    EXPECT_NEAR(qBlue(mixed), 128, 1);
    // Row 4 lies in the green band, which is opaque, so no red from the bottom layer may come
    // through.
    const QRgb overGreen = resolverPixel(image, 20, 4);
    EXPECT_EQ(qRed(overGreen), 0);
    EXPECT_NEAR(qGreen(overGreen), 127, 1);
    EXPECT_NEAR(qBlue(overGreen), 128, 1);
}

TEST_F(SpriteResolver, CreatureMarksAreNestedTwoPixelFramesInTheirColours)
{
    const QColor colours[] = { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255) };
    const appearances::TCreatureMarkAppearanceInstanceSpriteInfo info({ colours[0], colours[1], colours[2] });
    const auto sprite = resolver.resolveSprite(info);
    ASSERT_NE(sprite, nullptr);
    const QImage image = sprite->getImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Frame i is the outline of (1 + 2i, 1 + 2i, 30 - 4i, 30 - 4i) with a 2-pixel pen: pixels 2i
    // and 2i + 1 from each side.
    for (int i = 0; i < 3; ++i) {
        // Both pixels of the left and right sides are sampled, the outer pixel of the top and
        // bottom, and one corner. For the second frame, i = 1, that means columns 2, 3, 28 and 29.
        for (const QPoint point : { QPoint(2 * i, 16), QPoint(2 * i + 1, 16), QPoint(30 - 2 * i, 16),
                 QPoint(31 - 2 * i, 16), QPoint(16, 2 * i), QPoint(16, 31 - 2 * i), QPoint(2 * i, 2 * i) }) {
            EXPECT_EQ(resolverPixel(image, point.x(), point.y()), colours[i].rgba())
                << i << " at " << point.x() << "," << point.y();
        }
    }
    // Three frames of two pixels use up columns 0 to 5, so column 6 is the first one inside and
    // stays transparent.
    EXPECT_EQ(resolverPixel(image, 6, 16), 0u) << "inside the innermost frame";
    EXPECT_EQ(resolverPixel(image, 16, 16), 0u);

    // Without colours there is still a sprite, with nothing drawn on it, rather than a null
    // result.
    const appearances::TCreatureMarkAppearanceInstanceSpriteInfo none({});
    EXPECT_EQ(resolverPixel(resolver.resolveSprite(none)->getImage(), 0, 0), 0u);
}

TEST_F(SpriteResolver, BaseplatesWrapAroundTheStripAndAreMadeOnce)
{
    const QImage strip(QStringLiteral(":/cursors/highlight-baseplate.png"));
    ASSERT_FALSE(strip.isNull());
    // At least two plates of 32 pixels are needed, or plate 1 would wrap around to plate 0 and the
    // comparisons of different plates would fail.
    ASSERT_GE(strip.width(), 64);
    const auto first = resolver.resolveSprite(appearances::TWorldmapHighlightBaseplateSpriteInfo(0));
    // The strip's width divided by 32 is the number of plates, one past the last index, so it has
    // to lead back to plate 0. With a 64-pixel strip, index 2 wraps to 0.
    const auto wrapped = resolver.resolveSprite(
        appearances::TWorldmapHighlightBaseplateSpriteInfo(static_cast<uint8_t>(strip.width() / 32)));
    const auto second = resolver.resolveSprite(appearances::TWorldmapHighlightBaseplateSpriteInfo(1));
    ASSERT_NE(first, nullptr);
    // Compares the pointers, not the pictures: a second sprite with the same pixels would fail
    // here.
    EXPECT_EQ(first, wrapped) << "one cached sprite per place in the strip";
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getImage().size(), QSize(32, 32));
    EXPECT_EQ(second->getImage(), strip.copy(32, 0, 32, 32));
    EXPECT_NE(second->getImage(), first->getImage()) << "the plates' frames differ";
}

TEST_F(SpriteResolver, ABaseplateStripThatFailedToLoadGivesEmptyPlates)
{
    // The strip is read once per process: the child starts afresh, so it is read after the drop.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // In this style the child runs the test program anew instead of continuing from a fork, so a
    // strip already read by an earlier test is not inherited. The resources are dropped in the
    // child alone, and later tests in this process still find them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            dropBaseplateStripResources();
            const auto plate = resolver.resolveSprite(appearances::TWorldmapHighlightBaseplateSpriteInfo(5));
            std::_Exit(plate && plate->getImage().isNull() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The style is a global flag and would otherwise apply to the death tests that follow.
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(SpriteResolver, ImageResourcesAreCutFromTheirImageAndAnUnreadableOneIsEmpty)
{
    // The marker strip: 16 by 16 icons; the second one is cut out.
    const QImage markers(QStringLiteral(":/images/minimap/markers.png"));
    // The second icon covers columns 16 to 31. Comparing it with the first icon as well shows that
    // the offset was really used.
    const auto sprite = resolver.resolveSprite(
        TImageResourceSpriteIdentifier(QStringLiteral(":/images/minimap/markers.png"), QRect(16, 0, 16, 16)));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->cropToVisiblePixels);
    ASSERT_EQ(sprite->getImage().size(), QSize(16, 16));
    EXPECT_EQ(sprite->getImage().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(sprite->getImage(), markers.copy(16, 0, 16, 16).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_NE(sprite->getImage(), markers.copy(0, 0, 16, 16).convertToFormat(QImage::Format_ARGB32_Premultiplied));

    const auto unreadable = resolver.resolveSprite(
        TImageResourceSpriteIdentifier(QStringLiteral(":/images/no-such-picture.png"), QRect(0, 0, 16, 16)));
    // A sprite with a null image, not a null sprite: the answer is final, and the caller need not
    // ask again.
    ASSERT_NE(unreadable, nullptr);
    EXPECT_TRUE(unreadable->getImage().isNull());
}

TEST_F(SpriteResolver, AWholeSheetNeverGoesIntoTheAtlasAndMinimapTilesArePlaceholders)
{
    const TAssetSpritesheetIdentifier whole(baseSheet.spritesheetId, 0.5F);
    // A whole sheet waits for its data just as a single sprite does.
    EXPECT_EQ(resolver.resolveSprite(whole), nullptr);
    store(baseSheet.spritesheetId, resolverFilledSheet(resolverTestBase));
    const auto sprite = resolver.resolveSprite(whole);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->atlasAllowed);
    EXPECT_EQ(sprite->getImage().size(), QSize(384, 384));
    EXPECT_DOUBLE_EQ(sprite->getScaleFactor(), 0.5);

    // No sheet has been stored for the tile, yet it is answered at once with an opaque black
    // picture of 256 by 256.
    const auto tile = resolver.resolveSprite(TMinimapTileSpritesheetIdentifier({ 1000, 1000, 7 }, 0, 2.0F));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getImage().size(), QSize(256, 256));
    EXPECT_EQ(tile->getImage().pixel(128, 128), 0xff000000u);
    EXPECT_DOUBLE_EQ(tile->getScaleFactor(), 2.0);
}

TEST_F(SpriteResolver, TintKeepsTranslucentColoursAndColouriseReplacesTheColour)
{
    QImage sheet = resolverFilledSheet(0);
    // The sheet's format is premultiplied, so the translucent right half is converted before it is
    // set. The opaque left half needs no conversion.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            sheet.setPixel(x, y, x < 16 ? qRgba(100, 50, 200, 255) : qPremultiply(qRgba(100, 50, 200, 102)));
    store(baseSheet.spritesheetId, sheet);
    const QColor colour(40, 220, 10, 128);
    // Both modes wrap a fresh copy of the same sprite with the same colour, so differences in the
    // result come from the mode alone.
    const auto wrap = [&](int32_t mode) {
        return resolver.resolveSprite(TEffectWrapperSpritesheetIdentifier(resolverPlainInfo(1, baseSheet)->clone(), mode, colour));
    };

    const auto tinted = wrap(TEffectWrapperSpritesheetIdentifier::ModeTint);
    ASSERT_NE(tinted, nullptr);
    EXPECT_TRUE(tinted->cropToVisiblePixels) << "the wrapped sprite's options";
    const QImage tint = tinted->getImage();
    // Computed with the floating-point alpha instead of written as 128: the product can fall just
    // below 128, and truncation would then give 127.
    const int opaqueAlpha = static_cast<int>(std::trunc(colour.alphaF() * 255));
    ASSERT_GT(opaqueAlpha, 0) << "a translucent tint stays visible";
    // The two colours are added and scaled by 127 / 255, which keeps even 255 + 255 within a byte
    // at 254. Here red is 140 * 127 / 255 = 69, green 134 and blue 104, before premultiplying.
    EXPECT_EQ(resolverPixel(tint, 4, 4),
        qPremultiply(qRgba((40 + 100) * 127 / 255, (220 + 50) * 127 / 255, (10 + 200) * 127 / 255, opaqueAlpha)));
    // The tint's alpha scales the sprite's own: about 0.502 * 102 = 51.2, truncated to 51.
    EXPECT_EQ(qAlpha(resolverPixel(tint, 20, 4)), static_cast<int>(std::trunc(colour.alphaF() * 102)));

    const auto colourised = wrap(TEffectWrapperSpritesheetIdentifier::ModeColourise);
    ASSERT_NE(colourised, nullptr);
    const QRgb shown = resolverPixel(colourised->getImage(), 4, 4);
    // Nothing of the sprite's 100, 50, 200 remains. Only its alpha counts, multiplied by that of
    // the colour.
    EXPECT_EQ(shown, qPremultiply(qRgba(40, 220, 10, static_cast<int>(255 / 255.0 * colour.alphaF() * 255.0))));
}

TEST_F(SpriteResolver, FallbackAndInvalidSheetSpritesAreEmptyTransparentPictures)
{
    const TSpritesheetAppearanceInstanceSpriteInfo fallback(makeSpriteFromSpritesheetInfo(0, QRect(0, 0, 32, 32)), QRect(0, 0, 32, 32));
    // The sheet's only id is the highest 32-bit number. First plus count wraps to 0, and
    // subtracting 1 leads back to 4294967295, so the range is that single id and sprite 5 lies
    // outside it.
    const TSpritesheetAppearanceInstanceSpriteInfo invalid(
        resolverTestSprite(5, resolverTestSheet(invalidSpritesheetID, 4294967295u, 0, 1)), QRect(0, 0, 32, 32));
    QSignalSpy missing(manager.get(), &TSpritesheetManager::spritesheetMissing);
    for (const TSpritesheetAppearanceInstanceSpriteInfo* info : { &fallback, &invalid }) {
        const auto sprite = resolver.resolveSprite(*info);
        ASSERT_NE(sprite, nullptr) << "a picture, so the frame is complete";
        const QImage image = sprite->getImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(0, 0), 0u);
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), 0u);
    }
    // Asking for a sheet that cannot exist would keep the request open for good.
    EXPECT_EQ(missing.count(), 0) << "nothing to load";
}

TEST_F(SpriteResolver, SpritesOutsideTheirSheetDrawNothingAndReportTheSheetOnce)
{
    QSignalSpy broken(manager.get(), &TSpritesheetManager::spritesheetUncompressFailed);
    // A sheet smaller than its sprites' places, a catalogue range longer than the sheet holds,
    // and a sprite type without a size.
    store(QStringLiteral("small.bmp"), resolverFilledSheet(resolverTestBase, 64));
    store(QStringLiteral("long.bmp"), resolverFilledSheet(resolverTestBase));
    store(QStringLiteral("oddtype.bmp"), resolverFilledSheet(resolverTestBase));
    // A sheet of 64 by 64 holds four sprites of 32 pixels, so the hundredth is not in it. The next
    // sheet holds 144 while its range claims 5000, which makes sprite 1000 valid by id but not by
    // position.
    const auto small = resolverPlainInfo(100, resolverTestSheet(QStringLiteral("small.bmp"), 1));
    const auto longRange = resolverPlainInfo(1000, resolverTestSheet(QStringLiteral("long.bmp"), 1, 0, 5000));
    const auto oddType = resolverPlainInfo(3, resolverTestSheet(QStringLiteral("oddtype.bmp"), 1, 9));
    // The second round repeats every lookup: the pictures must stay empty, and no sheet may be
    // reported again.
    for (int round = 0; round < 2; ++round) {
        for (const auto& info : { small, longRange, oddType }) {
            const auto sprite = resolver.resolveSprite(*info);
            ASSERT_NE(sprite, nullptr);
            const QImage image = sprite->getImage();
            EXPECT_EQ(image.pixel(0, 0), 0u) << info->getSprite().spritesheet.toStdString();
        }
        // Both the base and the mask are unusable here. The masked sprite takes the same way out
        // and adds no report of its own.
        const appearances::TMaskedAppearanceInstanceSpriteInfo masked(
            std::make_shared<const TSpriteFromSpritesheetInfo>(small->getSprite()), std::make_shared<const TSpriteFromSpritesheetInfo>(longRange->getSprite()), {}, 0, QRect(0, 0, 32, 32));
        const auto maskedSprite = resolver.resolveSprite(masked);
        ASSERT_NE(maskedSprite, nullptr);
        EXPECT_EQ(maskedSprite->getImage().pixel(0, 0), 0u);
    }
    ASSERT_EQ(broken.count(), 3) << "each sheet once";
    // The reports follow the order in which the first round came across the sheets.
    EXPECT_EQ(broken.at(0).at(0).toString(), QStringLiteral("small.bmp"));
    EXPECT_EQ(broken.at(1).at(0).toString(), QStringLiteral("long.bmp"));
    EXPECT_EQ(broken.at(2).at(0).toString(), QStringLiteral("oddtype.bmp"));
}

TEST_F(SpriteResolver, ARequestIsAnsweredOnALaterTurnOnceItsSheetIsStored)
{
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&resolver, &TSpriteResolver::publishGameAction,
        [&published](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
    const auto info = resolverPlainInfo(3, baseSheet);
    // Each request gets its own copy of the identifier, and two equal requests must lead to two
    // answers, one for each sender.
    resolver.handleGameAction(std::make_shared<input::TGameActionResolveSprite>(info->clone()));
    resolver.handleGameAction(std::make_shared<input::TGameActionResolveSprite>(info->clone()));
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(resolver.getPendingRequestCount(), 2u) << "equal requests are kept apart";

    store(baseSheet.spritesheetId, resolverFilledSheet(resolverTestBase));
    // Storing only schedules the answer. Publishing from inside the store call would run the
    // receivers while the manager is still busy with the sheet, so the event loop has to turn
    // first.
    EXPECT_TRUE(published.empty()) << "not while the sheet is being stored";
    ASSERT_TRUE(testsupport::waitUntil([&] { return published.size() == 2; }, 1000));
    for (const auto& action : published) {
        // The static cast below checks nothing, so the action's type is asserted before it.
        ASSERT_EQ(action->getType(), 278);
        const auto& resolved = static_cast<const input::TGameActionSpriteResolved&>(*action);
        EXPECT_TRUE(resolved.getSpriteIdentifier().equals(*info));
        ASSERT_NE(resolved.getSprite(), nullptr);
        EXPECT_EQ(resolved.getSprite()->getImage().pixel(0, 0), resolverTestBase);
    }
    EXPECT_EQ(resolver.getPendingRequestCount(), 0u);

    // An answer that is there at once comes at once.
    resolver.handleGameAction(std::make_shared<input::TGameActionResolveSprite>(info->clone()));
    // No event loop runs between the request and this check, so the answer must have been
    // published during the call itself.
    EXPECT_EQ(published.size(), 3u);
    // Other game actions are not requests.
    resolver.handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(info->clone(), nullptr));
    EXPECT_EQ(resolver.getPendingRequestCount(), 0u);
}

TEST_F(SpriteResolver, TheEventLoopIdlesWhileASheetIsMissingAndItsFileIsTakenWhenItArrives)
{
    const TSpritesheetMetadata late = resolverTestSheet(QStringLiteral("late.png"), 1);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&resolver, &TSpriteResolver::publishGameAction,
        [&published](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
    QSignalSpy missing(manager.get(), &TSpritesheetManager::spritesheetMissing);
    resolver.handleGameAction(std::make_shared<input::TGameActionResolveSprite>(resolverPlainInfo(3, late)->clone()));
    // The condition never holds, so this simply keeps the event loop running for the full 1600 ms.
    testsupport::waitUntil([] { return false; }, 1600);
    // Passes at 0, 50, 150, 350, 750 and 1550 ms: a restart on every turn would ask thousands of times.
    EXPECT_LE(missing.count(), 7);
    // The six passes fit under the limit of seven with one to spare. The lower bound is loose so
    // that a slow machine, whose timers fire late, still passes.
    EXPECT_GE(missing.count(), 3) << "it is still asked for";
    EXPECT_EQ(resolver.getPendingRequestCount(), 1u);

    // Another sheet arriving tries again at once.
    const int before = missing.count();
    // The stored sheet is not the one awaited. The last gap between passes was 800 ms, so a new
    // question within 200 ms comes from the store and not from the timer.
    store(maskSheet.spritesheetId, resolverFilledSheet(resolverTestBase));
    EXPECT_TRUE(testsupport::waitUntil([&] { return missing.count() > before; }, 200));

    // The sheet's file arrives: it is decoded and the request answered without waiting for the back-off.
    syntheticassets::TSyntheticInstallation::TSpritesheet file;
    // The file's id range matches the catalogue entry made above, so sprite 3 is found at the same
    // place in both.
    file.firstSpriteId = 1;
    file.lastSpriteId = 144;
    // This time the sheet comes in compressed form and has to be decoded before it can answer the
    // request. Again 200 ms is too short for the growing pauses to explain the answer.
    manager->storeCompressedSpritesheet(late.spritesheetId,
        std::make_shared<::shared::TReadOnlyMemoryBlob>(syntheticassets::TSyntheticInstallation::spritesheetFile(file)));
    ASSERT_TRUE(testsupport::waitUntil([&] { return published.size() == 1; }, 200));
    const auto& resolved = static_cast<const input::TGameActionSpriteResolved&>(*published.front());
    ASSERT_NE(resolved.getSprite(), nullptr);
    // Sampled at the middle of the 32-pixel sprite, away from its neighbours in the sheet. Alpha
    // has to match exactly, while each colour channel may be off by two.
    const QColor shown = resolved.getSprite()->getImage().pixelColor(16, 16);
    const QColor expected = QColor::fromRgba(syntheticassets::TSyntheticInstallation::spriteColor(3, false));
    EXPECT_EQ(shown.alpha(), expected.alpha());
    EXPECT_NEAR(shown.red(), expected.red(), 2);
    EXPECT_NEAR(shown.green(), expected.green(), 2);
    EXPECT_NEAR(shown.blue(), expected.blue(), 2);
    EXPECT_EQ(resolver.getPendingRequestCount(), 0u);
}

} // namespace
} // namespace quarn::sprites::tests
