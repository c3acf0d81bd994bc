/*
 * Checks when two sprite identifiers count as the same picture, and how sprites produce their
 * image. The identifier tests pair isSameSprite with hash, since identifiers that are equal must
 * also hash alike to work as keys. The sprite tests cut pictures out of a shared sheet, wrap
 * single images, and work out a sprite's rectangle from its number and the sheet's sprite type.
 */
#include "sprites/SpritesheetLayout.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TSingleSprite.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpriteInSpritesheet.h"

#include <gtest/gtest.h>

namespace quarn::sprites::tests {

TEST(SpriteIdentifiersTest, CombiningHashesIsBoostsThirtyTwoBitMix)
{
    // k = 1 * 0xcc9e2d51, rotated by 15, times 0x1b873593; seed 0 ^ k, rotated by 13, * 5 + 0xe6546b64.
    uint32_t k = 0xcc9e2d51u;
    // Shifts of 15 and 17 add up to 32 and so form a rotation. The unsigned type matters, as the
    // products are meant to wrap modulo 2^32.
    k = (k << 15) | (k >> 17);
    k *= 0x1b873593u;
    const uint32_t expected = ((k << 13) | (k >> 19)) * 5u + 0xe6546b64u;
    EXPECT_EQ(combineSpriteHash(0, 1), expected);
}

TEST(SpriteIdentifiersTest, AssetSpritesheetsIgnoreTheirScale)
{
    const TAssetSpritesheetIdentifier single("sheet-a.bmp", 1.0f);
    const TAssetSpritesheetIdentifier doubled("sheet-a.bmp", 2.0f);
    // The scale takes no part in the comparison, so it must stay out of the hash as well.
    EXPECT_TRUE(isSameSprite(single, doubled));
    EXPECT_EQ(single.hash(), doubled.hash());
    EXPECT_FALSE(isSameSprite(single, TAssetSpritesheetIdentifier("sheet-b.bmp", 1.0f)));
}

TEST(SpriteIdentifiersTest, MinimapTilesDifferByImageModeAndScale)
{
    const worldmap::TWorldMapCoordinate origin(1024, 512, 7);
    const TMinimapTileSpritesheetIdentifier colour(origin, TMinimapTileSpritesheetIdentifier::ColourImage, 1.0f);
    EXPECT_FALSE(isSameSprite(colour, TMinimapTileSpritesheetIdentifier(origin, TMinimapTileSpritesheetIdentifier::DerivedImage, 1.0f)));
    EXPECT_FALSE(isSameSprite(colour, TMinimapTileSpritesheetIdentifier(origin, 0, 2.0f)));
    // Only the floor differs here, 8 instead of 7.
    EXPECT_FALSE(isSameSprite(colour, TMinimapTileSpritesheetIdentifier({ 1024, 512, 8 }, 0, 1.0f)));
    // 0.0f and -0.0f compare equal but differ in their sign bit. A hash over the raw bits would
    // give two equal identifiers different hashes.
    const TMinimapTileSpritesheetIdentifier zero(origin, 0, 0.0f);
    const TMinimapTileSpritesheetIdentifier negativeZero(origin, 0, -0.0f);
    EXPECT_TRUE(isSameSprite(zero, negativeZero));
    EXPECT_EQ(zero.hash(), negativeZero.hash());
}

TEST(SpriteIdentifiersTest, ImageResourcesCompareTheirWholeRectangle)
{
    const TImageResourceSpriteIdentifier square(":/cursors/hand.png", QRect(0, 0, 32, 32));
    // The rectangles share their corner and width and differ by one pixel in height, so comparing
    // only part of the rectangle would fail here.
    EXPECT_FALSE(isSameSprite(square, TImageResourceSpriteIdentifier(":/cursors/hand.png", QRect(0, 0, 32, 33))));
    EXPECT_FALSE(isSameSprite(square, TImageResourceSpriteIdentifier(":/cursors/arrow.png", QRect(0, 0, 32, 32))));
    const TImageResourceSpriteIdentifier same(":/cursors/hand.png", QRect(0, 0, 32, 32));
    EXPECT_TRUE(isSameSprite(square, same));
    EXPECT_EQ(square.hash(), same.hash());
    EXPECT_EQ(square.getResourceKind(), IResourceSpriteIdentifier::ResourceKindImage);
}

TEST(SpriteIdentifiersTest, EffectWrappersOwnADeepCopyOfWhatTheyWrap)
{
    auto original = std::make_unique<TEffectWrapperSpritesheetIdentifier>(
        std::make_unique<TAssetSpritesheetIdentifier>("sheet-a.bmp", 1.0f), TEffectWrapperSpritesheetIdentifier::ModeTint,
        QColor(Qt::red));
    const auto clone = original->clone();
    // The hash is taken while the original still exists. After the reset the clone must stand
    // alone, so a shallow copy of the wrapped identifier would be left dangling.
    const uint32_t hash = original->hash();
    original.reset();
    const auto& wrapper = dynamic_cast<const TEffectWrapperSpritesheetIdentifier&>(*clone);
    EXPECT_EQ(dynamic_cast<const TAssetSpritesheetIdentifier&>(wrapper.getWrapped()).getSpritesheet(), "sheet-a.bmp");
    EXPECT_EQ(clone->hash(), hash);

    const TEffectWrapperSpritesheetIdentifier colourised(
        std::make_unique<TAssetSpritesheetIdentifier>("sheet-a.bmp", 1.0f), TEffectWrapperSpritesheetIdentifier::ModeColourise,
        QColor(Qt::red));
    // Both wrap the same sheet with the same colour, so the mode alone tells them apart.
    EXPECT_FALSE(isSameSprite(wrapper, colourised));
    // A wrapper always has something to wrap: the constructor refuses null, so getWrapped() can
    // return a reference.
    EXPECT_THROW(TEffectWrapperSpritesheetIdentifier(nullptr, 0, QColor()), std::invalid_argument);
}

TEST(SpriteIdentifiersTest, IdentifiersOfDifferentClassesAreNeverTheSamePicture)
{
    // Both carry the name "a", so only their class can keep them apart.
    const TAssetSpritesheetIdentifier sheet("a", 1.0f);
    const TImageResourceSpriteIdentifier resource("a", QRect());
    EXPECT_FALSE(isSameSprite(sheet, resource));
}

TEST(SpritesTest, SpritesInASpritesheetAreCutOutWithTheirOwnFormat)
{
    QImage sheet(64, 64, QImage::Format_ARGB32);
    sheet.fill(QColor(10, 20, 30, 128));
    // The sprite's area starts at (32, 0) in the sheet, so this marked pixel turns up at (33 - 32,
    // 1 - 0) = (1, 1) in the cut picture.
    sheet.setPixelColor(33, 1, QColor(200, 100, 50, 255));
    const auto shared = std::make_shared<const QImage>(sheet);
    const TSpriteInSpritesheet transparent(shared, QRect(32, 0, 32, 32), QRect(0, 0, 32, 32), false, 1.0);
    const QImage picture = transparent.getImage();
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(200, 100, 50, 255));
    EXPECT_EQ(transparent.getSize(), QSize(32, 32));

    // The second rectangle is relative to the first. Its corner (1, 1) lies at (33, 1) in the
    // sheet, which puts the marked pixel at (0, 0), and its 8 by 8 size becomes the size of the
    // sprite.
    const TSpriteInSpritesheet opaque(shared, QRect(32, 0, 32, 32), QRect(1, 1, 8, 8), true, 1.0);
    EXPECT_FALSE(opaque.getImage().hasAlphaChannel());
    // An opaque picture has no alpha channel, so only the colour is compared.
    EXPECT_EQ(opaque.getImage().pixelColor(0, 0).rgb(), QColor(200, 100, 50).rgb());
    EXPECT_EQ(opaque.getSize(), QSize(8, 8));
}

TEST(SpritesTest, SingleSpritesKeepTheirImageAndScale)
{
    QImage image(16, 8, QImage::Format_ARGB32);
    image.fill(Qt::green);
    const TSingleSprite plain(image);
    EXPECT_EQ(plain.getSize(), QSize(16, 8));
    EXPECT_EQ(plain.getScaleFactor(), 1.0);
    EXPECT_EQ(plain.getImage(), image);
    EXPECT_TRUE(plain.atlasAllowed);
    EXPECT_FALSE(plain.cropToVisiblePixels);
    EXPECT_FALSE(plain.textureFlag);
    // The scale may be given as float or double; 2.0 and 0.5 are exact in both, so comparing for
    // equality is sound.
    EXPECT_EQ(TSingleSprite(image, 2.0f).getScaleFactor(), 2.0);
    EXPECT_EQ(TSingleSprite(image, 0.5).getScaleFactor(), 0.5);
}

TEST(SpritesTest, SpriteTypesFixTheSpritesPerRow)
{
    // Type 2 sprites are 64 by 32: six to a row of the 384 pixel sheet.
    const TSpritesheetMetadata wideSheet { "sheet-wide.bmp", 1001, 1072, 2 };
    // 1008 - 1001 = 7, counted from zero. 7 % 6 = 1 gives x = 64 and 7 / 6 = 1 gives y = 32.
    const auto seventh = makeSpriteFromSpritesheetMetadata(1008, wideSheet, false);
    EXPECT_EQ(seventh->rectangle, QRect(64, 32, 64, 32));
    EXPECT_EQ(spriteSizeOfSpriteType(4), QSize(0, 0));
}

} // namespace quarn::sprites::tests
