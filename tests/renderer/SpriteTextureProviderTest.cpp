/*
 * Checks how the provider of a renderer test scene shares, keeps and drops sprite textures. The
 * tests ask for textures by sprite identifier, start new frames with onBeforeRenderNewFrame() and
 * then compare pointers, weak pointers and the provisional flag. A weak pointer shows whether the
 * provider itself keeps a texture alive, while a shared pointer plays the part of a node that
 * still draws it. The active renderer is set outside the scene and affects how long unused
 * textures live. The last test builds a texture record directly, without the provider.
 */
#include "RendererTestScene.h"

#include "config/PlatformCapabilities.h"
#include "input/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "renderer/TSpriteTexture.h"
#include "sprites/TAssetSpritesheetIdentifier.h"

#include <QSGTexture>

#include <gtest/gtest.h>

namespace quarn::rendertest {
namespace {

using renderer::TSpriteTexture;

class SpriteTextureProvider : public ::testing::Test {
protected:
    // The scene member is already built when SetUp runs, so the setting has to reach an existing
    // provider. TearDown puts 0 back because the setting outlives the fixture.
    void SetUp() override { config::setActiveRenderer(3); }
    void TearDown() override { config::setActiveRenderer(0); }

    // A whole sheet of `side` by `side` pixels, drawn as one texture outside the atlas.
    sprites::TAssetSpritesheetIdentifier storeSheet(const QString& name, int side)
    {
        // This format takes four bytes per pixel, so a side of 4096 makes 67,108,864 bytes and a
        // side of 64 only 16,384.
        auto image = std::make_shared<QImage>(side, side, QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::darkCyan);
        scene.spritesheetManager->storeDecompressedSpritesheet(name, image);
        return sprites::TAssetSpritesheetIdentifier(name, 1.0f);
    }

    TRendererTestScene scene;
};

TEST_F(SpriteTextureProvider, MakesOneTexturePerPictureAndCropsItToTheVisiblePixels)
{
    const auto command = TRendererTestScene::sprite(4);
    const auto first = scene.provider->getTexture(command->getSpriteIdentifier());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isProvisional());
    EXPECT_EQ(scene.provider->getTexture(TRendererTestScene::sprite(4)->getSpriteIdentifier()), first)
        << "an equal identifier of another command finds the same texture";
    EXPECT_EQ(first->getTexture()->textureSize(), QSize(32, 32));
    EXPECT_EQ(first->getScaledRect(), QRect(0, 0, 32, 32));
}

TEST_F(SpriteTextureProvider, APlaceholderPictureIsNeverKept)
{
    const auto command = TRendererTestScene::provisionalSprite();
    const auto first = scene.provider->getTexture(command->getSpriteIdentifier());
    const auto second = scene.provider->getTexture(command->getSpriteIdentifier());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isProvisional());
    EXPECT_TRUE(second->isProvisional());
    // Both pointers are still held here, so the difference means two objects and not one address
    // used twice.
    EXPECT_NE(first, second);
}

TEST_F(SpriteTextureProvider, APictureThatCannotBeMadeYetGivesNothing)
{
    EXPECT_EQ(scene.provider->getTexture(TRendererTestScene::undecodedSprite()->getSpriteIdentifier()), nullptr);
}

TEST_F(SpriteTextureProvider, ATextureMadeAgainOutsideTheAtlasIsRememberedAgain)
{
    // Outside the software renderer, textures that the atlas does not hold are remembered only while drawn.
    config::setActiveRenderer(1);
    const auto identifier = TRendererTestScene::sprite(5);
    // The returned shared pointer dies at the end of this statement, so the weak pointer stays
    // valid only if the provider owns the texture.
    std::weak_ptr<TSpriteTexture> dropped = scene.provider->getTexture(identifier->getSpriteIdentifier());
    ASSERT_TRUE(dropped.expired()) << "nothing draws it any more";
    const auto renewed = scene.provider->getTexture(identifier->getSpriteIdentifier());
    ASSERT_NE(renewed, nullptr);
    ASSERT_FALSE(renewed->getTexture()->isAtlasTexture());
    EXPECT_EQ(scene.provider->getTexture(identifier->getSpriteIdentifier()), renewed);
}

TEST_F(SpriteTextureProvider, SoftwareBudgetEvictsLargeUnusedTexturesButNotHeldOnes)
{
    // 4096 by 4096 pixels fill the whole software budget: the cost must not wrap to nothing.
    const auto huge = storeSheet(QStringLiteral("huge.png"), 4096);
    const auto held = storeSheet(QStringLiteral("held.png"), 64);
    const auto next = storeSheet(QStringLiteral("next.png"), 64);

    // This sheet is requested a frame before the huge one, so by age alone it would have to go
    // first. The shared pointer is what must keep it findable after the eviction.
    const std::shared_ptr<TSpriteTexture> keptByANode = scene.provider->getTexture(held);
    scene.provider->onBeforeRenderNewFrame();
    std::weak_ptr<TSpriteTexture> hugeTexture = scene.provider->getTexture(huge);
    ASSERT_FALSE(hugeTexture.expired()) << "the cache keeps it";
    scene.provider->onBeforeRenderNewFrame();
    scene.provider->onBeforeRenderNewFrame();

    ASSERT_NE(scene.provider->getTexture(next), nullptr);
    EXPECT_TRUE(hugeTexture.expired()) << "the least recently used texture was evicted";
    EXPECT_EQ(scene.provider->getTexture(held), keptByANode) << "a texture still drawn stays";
    EXPECT_FALSE(keptByANode->isProvisional());
}

TEST_F(SpriteTextureProvider, EvictsAtMostOnceAFrame)
{
    const auto first = storeSheet(QStringLiteral("first-huge.png"), 4096);
    const auto second = storeSheet(QStringLiteral("second-huge.png"), 4096);
    const auto small = storeSheet(QStringLiteral("small.png"), 64);
    const auto later = storeSheet(QStringLiteral("later.png"), 64);

    // Only weak pointers are taken, so nothing in the test keeps the two huge sheets alive. The
    // second pushes out the first and uses up that frame's eviction, so it stays while the small
    // sheet is added and goes once a new frame has begun.
    std::weak_ptr<TSpriteTexture> firstTexture = scene.provider->getTexture(first);
    scene.provider->onBeforeRenderNewFrame();
    std::weak_ptr<TSpriteTexture> secondTexture = scene.provider->getTexture(second);
    EXPECT_TRUE(firstTexture.expired()) << "the full budget made room";
    ASSERT_FALSE(secondTexture.expired());
    ASSERT_NE(scene.provider->getTexture(small), nullptr);
    EXPECT_FALSE(secondTexture.expired()) << "still over budget, but this frame has evicted already";

    scene.provider->onBeforeRenderNewFrame();
    ASSERT_NE(scene.provider->getTexture(later), nullptr);
    EXPECT_TRUE(secondTexture.expired()) << "the next frame evicts again";
}

TEST_F(SpriteTextureProvider, TheRemovalActionDropsACachedPictureOnly)
{
    const auto command = TRendererTestScene::sprite(6);
    const auto cached = scene.provider->getTexture(command->getSpriteIdentifier());
    // The command is a temporary that dies with this statement, so the action gets its own clone
    // of the identifier.
    scene.provider->handleGameAction(std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(
        TRendererTestScene::sprite(7)->getSpriteIdentifier().clone()));
    EXPECT_FALSE(cached->isProvisional()) << "another picture's removal changes nothing";
    EXPECT_EQ(scene.provider->getTexture(command->getSpriteIdentifier()), cached);

    scene.provider->handleGameAction(
        std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(command->getSpriteIdentifier().clone()));
    // The test still holds the removed texture, so removal cannot destroy it. It turns provisional
    // instead, which lets a holder see that it is out of date.
    EXPECT_TRUE(cached->isProvisional());
    const auto renewed = scene.provider->getTexture(command->getSpriteIdentifier());
    ASSERT_NE(renewed, nullptr);
    EXPECT_NE(renewed, cached);
}

TEST(SpriteTexture, CoversItsPixelsAndTheirScaledPlace)
{
    TRendererTestScene scene;
    auto image = QImage(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    // The caller owns a texture made by the view. It is declared after the scene and therefore
    // released before the view goes away.
    const std::shared_ptr<QSGTexture> texture(scene.view.createTextureFromImage(image));
    const TSpriteTexture record(texture, 6, 3, 2.0);
    // QRect built from two points includes both corners: 6 + 20 - 1 = 25 and 3 + 10 - 1 = 12.
    EXPECT_EQ(record.getPixelRect(), QRect(QPoint(6, 3), QPoint(25, 12)));
    // At scale 2 the 20 by 10 pixels become 10 by 5. The left edge is 6 / 2 = 3 and the top edge 3
    // / 2 = 1.5 is expected as 2, so the last corner is (12, 6).
    EXPECT_EQ(record.getScaledRect(), QRect(QPoint(3, 2), QPoint(12, 6)));
    EXPECT_FALSE(record.isProvisional());
}

} // namespace
} // namespace quarn::rendertest
