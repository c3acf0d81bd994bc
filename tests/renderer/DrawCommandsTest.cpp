#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/TImageResourceSpriteIdentifier.h"

#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarn::renderer {
namespace {

std::unique_ptr<TSpriteScenegraphDrawCommand> imageSprite(const QString& name = QStringLiteral(":/cursors/a.png"))
{
    return std::make_unique<TSpriteScenegraphDrawCommand>(
        std::make_unique<sprites::TImageResourceSpriteIdentifier>(name, QRect(0, 0, 32, 32)), QRect(0, 0, 32, 32));
}

// A group of the given kind holding clones of the given children.
std::unique_ptr<TScenegraphDrawCommandWithChilds> groupOf(
    std::unique_ptr<TScenegraphDrawCommandWithChilds> group, const std::vector<const IScenegraphDrawCommand*>& children)
{
    for (const auto* child : children)
        group->addChild(child->clone());
    return group;
}

TEST(ScenegraphDrawCommands, EqualityFollowsKindsAndIdsNotContent)
{
    const auto spriteA = imageSprite();
    const auto spriteB = imageSprite();
    const auto rectangle = std::make_unique<TColoredRectangleScenegraphDrawCommand>(Qt::red, QRectF(0, 0, 1, 1));
    QMatrix4x4 moved;
    moved.translate(10, 20);

    struct TCase {
        const char* name;
        std::function<std::unique_ptr<IScenegraphDrawCommand>()> a;
        std::function<std::unique_ptr<IScenegraphDrawCommand>()> b;
        bool equal;
    };
    const std::vector<TCase> cases = {
        { "sprites made separately from the same picture", [] { return imageSprite(); }, [] { return imageSprite(); },
            false },
        { "a sprite and its clone", [&] { return spriteA->clone(); }, [&] { return spriteA->clone(); }, true },
        { "a rectangle and its clone", [&] { return rectangle->clone(); }, [&] { return rectangle->clone(); }, true },
        { "cameras with other matrices and equal children",
            [&] { return groupOf(makeCameraScenegraphDrawCommand(QMatrix4x4()), { spriteA.get() }); },
            [&] { return groupOf(makeCameraScenegraphDrawCommand(moved), { spriteA.get() }); }, true },
        { "groups with other ids and pairwise equal children",
            [&] {
                return groupOf(std::make_unique<TScenegraphDrawCommandWithChilds>(), { spriteA.get(), spriteB.get() });
            },
            [&] {
                return groupOf(std::make_unique<TScenegraphDrawCommandWithChilds>(), { spriteA.get(), spriteB.get() });
            },
            true },
        { "groups whose children differ in order",
            [&] {
                return groupOf(std::make_unique<TScenegraphDrawCommandWithChilds>(), { spriteA.get(), spriteB.get() });
            },
            [&] {
                return groupOf(std::make_unique<TScenegraphDrawCommandWithChilds>(), { spriteB.get(), spriteA.get() });
            },
            false },
        { "groups with a different number of children",
            [&] { return groupOf(std::make_unique<TScenegraphDrawCommandWithChilds>(), { spriteA.get() }); },
            [&] {
                return groupOf(std::make_unique<TScenegraphDrawCommandWithChilds>(), { spriteA.get(), spriteA.get() });
            },
            false },
        { "a group and a camera with equal children",
            [&] { return groupOf(std::make_unique<TScenegraphDrawCommandWithChilds>(), { spriteA.get() }); },
            [&] { return groupOf(makeCameraScenegraphDrawCommand(QMatrix4x4()), { spriteA.get() }); }, false },
        { "opacities with other values and equal children",
            [&] { return groupOf(std::make_unique<TOpacityScenegraphDrawCommand>(0.4f), { spriteA.get() }); },
            [&] { return groupOf(std::make_unique<TOpacityScenegraphDrawCommand>(1.0f), { spriteA.get() }); }, true },
    };
    for (const auto& testCase : cases) {
        const auto a = testCase.a();
        const auto b = testCase.b();
        EXPECT_EQ(a->isEqual(*b), testCase.equal) << testCase.name;
        EXPECT_EQ(b->isEqual(*a), testCase.equal) << testCase.name;
    }
}

TEST(ScenegraphDrawCommands, NewCommandsTakeTheNextIdAndCopiesKeepTheirs)
{
    const auto first = imageSprite();
    const auto second = std::make_unique<TScenegraphDrawCommandWithChilds>();
    EXPECT_EQ(second->getId(), first->getId() + 1);
    EXPECT_EQ(first->clone()->getId(), first->getId());
    const auto third = imageSprite();
    EXPECT_EQ(third->getId(), second->getId() + 1) << "a clone takes no id";
}

TEST(ScenegraphDrawCommands, AGroupsCloneOwnsClonesOfTheChildren)
{
    QMatrix4x4 matrix;
    matrix.scale(1.5f);
    auto camera = makeCameraScenegraphDrawCommand(matrix);
    auto sprite = imageSprite(QStringLiteral(":/cursors/b.png"));
    sprite->setHighlight(2);
    sprite->setSmoothTextureFiltering(true);
    sprite->setOpacity(0.25);
    const IScenegraphDrawCommand* original = sprite.get();
    camera->addChild(std::move(sprite));
    camera->setNeedsAnotherUpdate(true);

    std::unique_ptr<IScenegraphDrawCommand> copy = camera->clone();
    camera.reset();

    ASSERT_EQ(copy->getKind(), IScenegraphDrawCommand::KindCamera);
    const auto& copiedCamera = static_cast<const TCameraScenegraphDrawCommand&>(*copy);
    EXPECT_EQ(copiedCamera.getMatrix(), matrix);
    EXPECT_TRUE(copiedCamera.getNeedsAnotherUpdate());
    ASSERT_EQ(copiedCamera.getChildren().size(), 1u);
    const auto& child = static_cast<const TSpriteScenegraphDrawCommand&>(*copiedCamera.getChildren().front());
    EXPECT_NE(&child, original);
    EXPECT_EQ(child.getHighlight(), 2);
    EXPECT_TRUE(child.getSmoothTextureFiltering());
    EXPECT_EQ(child.getOpacity(), 0.25);
    EXPECT_EQ(child.getTargetRect(), QRect(0, 0, 32, 32));
    // The identifier survived the source's destruction: it is the clone's own.
    EXPECT_TRUE(sprites::isSameSprite(child.getSpriteIdentifier(),
        sprites::TImageResourceSpriteIdentifier(QStringLiteral(":/cursors/b.png"), QRect(0, 0, 32, 32))));
}

TEST(ScenegraphDrawCommands, HasChildrenOnlyWithChildren)
{
    auto group = std::make_unique<TScenegraphDrawCommandWithChilds>();
    EXPECT_FALSE(group->hasChildren());
    group->addChild(imageSprite());
    EXPECT_TRUE(group->hasChildren());
    EXPECT_FALSE(imageSprite()->hasChildren());
}

TEST(ScenegraphDrawCommands, AnAppearanceSpriteIsPlacedByItsTopLeftAndCopiedAsAPlainSprite)
{
    const auto info = std::make_shared<appearances::TSpritesheetAppearanceInstanceSpriteInfo>(
        sprites::makeSpriteFromSpritesheetInfo(7, QRect(0, 0, 64, 64)), QRect(-32, -32, 64, 64));
    TAppearanceInstanceSpriteScenegraphDrawCommand command(info, 10, 20);
    EXPECT_EQ(command.getTargetRect(), QRect(10, 20, 64, 64));
    EXPECT_EQ(command.getHighlight(), 0);
    EXPECT_EQ(command.getOpacity(), 1.0);
    EXPECT_EQ(&command.getSpriteIdentifier(), info.get()) << "the info is shared, not copied";

    // Shown again for a later frame, the command is as a new one: next id, the new place, no highlight.
    command.setHighlight(2);
    command.setSmoothTextureFiltering(true);
    const int32_t firstId = command.getId();
    const auto moved = std::make_shared<appearances::TSpritesheetAppearanceInstanceSpriteInfo>(
        sprites::makeSpriteFromSpritesheetInfo(8, QRect(0, 0, 32, 32)), QRect(0, 0, 32, 32));
    command.showSpriteInfo(moved, 40, 50);
    EXPECT_GT(command.getId(), firstId);
    EXPECT_EQ(command.getTargetRect(), QRect(40, 50, 32, 32));
    EXPECT_EQ(command.getHighlight(), 0);
    EXPECT_FALSE(command.getSmoothTextureFiltering());
    EXPECT_EQ(&command.getSpriteIdentifier(), moved.get());
    command.showSpriteInfo(info, 10, 20);

    const auto copy = command.clone();
    EXPECT_NE(dynamic_cast<const TSpriteScenegraphDrawCommand*>(copy.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const TAppearanceInstanceSpriteScenegraphDrawCommand*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->isEqual(command));
    EXPECT_TRUE(sprites::isSameSprite(
        static_cast<const TSpriteScenegraphDrawCommand&>(*copy).getSpriteIdentifier(), *info));

    // Taking over a plain sprite makes a new command with the sprite's picture and place.
    auto plain = imageSprite();
    plain->setHighlight(3);
    const int32_t plainId = plain->getId();
    const TAppearanceInstanceSpriteScenegraphDrawCommand adopted(std::move(*plain));
    EXPECT_GT(adopted.getId(), plainId);
    EXPECT_EQ(adopted.getHighlight(), 0);
    EXPECT_EQ(adopted.getTargetRect(), QRect(0, 0, 32, 32));
}

} // namespace
} // namespace quarn::renderer
