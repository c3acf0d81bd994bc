/*
 * Checks when two sprite infos count as the same picture. Identity goes by class and content, such
 * as sprite ids, colours or ordered parts, while the rectangle to draw is left out; equal pictures
 * must also have equal hashes. The infos are compared through sprites::isSameSprite, which takes
 * any mix of the classes. Clones made through the common interface have to pass the same
 * comparison.
 */
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/TDummyAppearanceInstanceSpriteInfo.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace {
std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> sprite(uint32_t id)
{
    return sprites::makeSpriteFromSpritesheetInfo(id, QRect(0, 0, 32, 32));
}

// Only the head colour varies. Each call makes a new info, so equality between two results has to
// come from their contents and not from a shared address.
std::shared_ptr<const IAppearanceInstanceSpriteInfo> masked(const QColor& head)
{
    const TMaskedAppearanceInstanceSpriteInfo::TColours colours { head, Qt::red, Qt::green, Qt::blue };
    // The hash is handed in beside the colours, so it must be computed from the same set.
    return std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(sprite(10), sprite(11), colours,
        TMaskedAppearanceInstanceSpriteInfo::colourHash(colours), QRect(0, 0, 32, 32));
}
} // namespace

TEST(AppearanceInstanceSpriteInfoTest, SpritesheetInfosAreTheSamePictureWhateverTheirRectangles)
{
    const TSpritesheetAppearanceInstanceSpriteInfo whole(sprite(1234), QRect(0, 0, 32, 32));
    const TSpritesheetAppearanceInstanceSpriteInfo part(sprite(1234), QRect(8, 8, 24, 24));
    EXPECT_TRUE(sprites::isSameSprite(whole, part));
    EXPECT_EQ(whole.hash(), 1234u);
    EXPECT_EQ(part.hash(), 1234u);
    EXPECT_EQ(part.getRectangle(), QRect(8, 8, 24, 24));
    // The size is that of the sprite, not of the 24 by 24 rectangle.
    EXPECT_EQ(part.getSize(), QSize(32, 32));
    EXPECT_EQ(whole.getKind(), sprites::ISpriteIdentifier::KindAppearanceInstanceSpriteInfo);
    EXPECT_FALSE(sprites::isSameSprite(whole, TSpritesheetAppearanceInstanceSpriteInfo(sprite(1235), QRect())));
}

TEST(AppearanceInstanceSpriteInfoTest, MaskedInfosCompareByTheirSpritesAndColours)
{
    const auto first = masked(Qt::white);
    const auto second = masked(Qt::white);
    EXPECT_TRUE(sprites::isSameSprite(*first, *second));
    EXPECT_EQ(first->hash(), second->hash());
    EXPECT_FALSE(sprites::isSameSprite(*first, *masked(Qt::yellow)));

    const TMaskedAppearanceInstanceSpriteInfo::TColours colours { Qt::white, Qt::red, Qt::green, Qt::blue };
    // Each colour has its own factor, 1, 7, 11 and 13 in the order of the set, so swapping two
    // colours normally changes the hash. The products wrap around in unsigned arithmetic.
    const uint32_t expected = (QColor(Qt::blue).rgba() * 13u) ^ (QColor(Qt::green).rgba() * 11u)
        ^ (QColor(Qt::red).rgba() * 7u) ^ QColor(Qt::white).rgba();
    EXPECT_EQ(TMaskedAppearanceInstanceSpriteInfo::colourHash(colours), expected);
}

TEST(AppearanceInstanceSpriteInfoTest, LayeredInfosCompareTheirPartsInOrder)
{
    const auto a = std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(1), QRect());
    const auto b = masked(Qt::white);
    const TLayeredAppearanceInstanceSpriteInfo ab({ a, b }, QRect(0, 0, 32, 32));
    const TLayeredAppearanceInstanceSpriteInfo ba({ b, a }, QRect(0, 0, 32, 32));
    // Built from new parts, with other rectangles for the first part and for the whole; neither
    // affects the comparison.
    const TLayeredAppearanceInstanceSpriteInfo abAgain(
        { std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(1), QRect(1, 1, 2, 2)), masked(Qt::white) },
        QRect());
    EXPECT_FALSE(sprites::isSameSprite(ab, ba));
    EXPECT_TRUE(sprites::isSameSprite(ab, abAgain));
    EXPECT_EQ(ab.hash(), abAgain.hash());
    // The first two parts match, but the number of parts counts as well.
    EXPECT_FALSE(sprites::isSameSprite(ab, TLayeredAppearanceInstanceSpriteInfo({ a, b, a }, QRect())));
    EXPECT_EQ(ab.getSize(), QSize(32, 32));
    // A layered info needs at least one part; the constructor throws on an empty list.
    EXPECT_THROW(TLayeredAppearanceInstanceSpriteInfo({}, QRect()), std::invalid_argument);
}

TEST(AppearanceInstanceSpriteInfoTest, CreatureMarksCompareTheirColours)
{
    const TCreatureMarkAppearanceInstanceSpriteInfo redWhite({ Qt::red, Qt::white });
    const TCreatureMarkAppearanceInstanceSpriteInfo red({ Qt::red });
    // Sharing the first colour is not enough: the whole list has to match.
    EXPECT_FALSE(sprites::isSameSprite(redWhite, red));
    // Unlike a layered info, a mark may be empty. Its hash is then 0, which equals the dummy's.
    const TCreatureMarkAppearanceInstanceSpriteInfo none({});
    EXPECT_TRUE(sprites::isSameSprite(none, TCreatureMarkAppearanceInstanceSpriteInfo({})));
    EXPECT_EQ(none.hash(), 0u);
    // No rectangle was passed in; a mark has this one by itself.
    EXPECT_EQ(red.getRectangle(), QRect(0, 0, 32, 32));
    EXPECT_EQ(redWhite.getColours(), (std::vector<QColor> { Qt::red, Qt::white }));
}

TEST(AppearanceInstanceSpriteInfoTest, BaseplatesAndDummies)
{
    // The number given is both the identity and the hash.
    const TWorldmapHighlightBaseplateSpriteInfo third(3);
    EXPECT_EQ(third.hash(), 3u);
    EXPECT_FALSE(sprites::isSameSprite(third, TWorldmapHighlightBaseplateSpriteInfo(4)));
    const TDummyAppearanceInstanceSpriteInfo dummy;
    EXPECT_TRUE(sprites::isSameSprite(dummy, TDummyAppearanceInstanceSpriteInfo()));
    EXPECT_EQ(dummy.hash(), 0u);
    EXPECT_EQ(dummy.getRectangle(), QRect());
    // Another class never names the same picture, even with an equal hash.
    EXPECT_FALSE(sprites::isSameSprite(dummy, TCreatureMarkAppearanceInstanceSpriteInfo({})));
}

TEST(AppearanceInstanceSpriteInfoTest, ClonesAreEqualAndOfTheSameVariant)
{
    // The elements are held through the interface, so clone() must keep the concrete class by
    // itself. A copy of another class would not be the same picture.
    const std::vector<std::shared_ptr<const IAppearanceInstanceSpriteInfo>> infos { masked(Qt::white),
        std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(7), QRect()),
        std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor> { Qt::red }),
        std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(2), std::make_shared<TDummyAppearanceInstanceSpriteInfo>() };
    std::vector<int32_t> variants;
    for (const auto& info : infos) {
        const auto clone = info->clone();
        EXPECT_TRUE(sprites::isSameSprite(*info, *clone));
        EXPECT_EQ(clone->hash(), info->hash());
        variants.push_back(info->getVariant());
    }
    // In the order of the list: masked 1, spritesheet 0, creature mark 3, baseplate 5 and dummy 7.
    EXPECT_EQ(variants, (std::vector<int32_t> { 1, 0, 3, 5, 7 }));
}

} // namespace quarn::appearances::tests
