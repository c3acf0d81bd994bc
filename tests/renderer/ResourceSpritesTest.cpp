/*
 * Checks how icon sizes are taken from their strips, how an icon's rectangle is placed around a
 * point, what a draw command carries and how the manager is found from a QML context. Entries are
 * kept by id inside the manager: asking for one creates it, while placing only reads it, so the
 * order of these calls decides whether placing succeeds. The draw command and the context lookup
 * are static functions and need no entry.
 */
#include "renderer/QmlContextProperties.h"
#include "renderer/TResourceSpritesManager.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/MapIconPaths.h"
#include "sprites/TImageResourceSpriteIdentifier.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::sprites::tests {
namespace {

TEST(ResourceSprites, IconsAreSquaresOfTheStripsHeightCentredWithTruncation)
{
    const auto manager = std::make_shared<TResourceSpritesManager>();
    // The synthetic NPC strip is 20 by 10: two icons of 10 by 10.
    const auto& npc = manager->getOrCreateResourceSpriteEntry(3);
    ASSERT_EQ(npc.image.size(), QSize(20, 10));
    EXPECT_EQ(npc.name, npcMapIconPath);
    // Half of the 10-pixel icon is 5, so the corner is 100 - 5 = 95 and 50 - 5 = 45. The two-point
    // QRect includes its bottom right corner: 95 to 104 is ten pixels.
    EXPECT_EQ(manager->getResourceSpriteRectCenteredAt(3, QPointF(100.0, 50.0)), QRect(QPoint(95, 45), QPoint(104, 54)));
    // The player icon is 9 by 9: 10.9 - 4 = 6.9 becomes 6.
    ASSERT_EQ(manager->getOrCreateResourceSpriteEntry(8).iconWidth, 9);
    EXPECT_EQ(manager->getResourceSpriteRectCenteredAt(8, QPointF(10.9, 10.9)), QRect(QPoint(6, 6), QPoint(14, 14)));
    // Toward zero, not down: -1.5 becomes -1.
    auto& small = manager->getOrCreateResourceSpriteEntry(40);
    // The entry is held by reference, so the sizes written here are the ones the placement below
    // reads for id 40.
    small.iconWidth = 2;
    small.iconHeight = 2;
    EXPECT_EQ(manager->getResourceSpriteRectCenteredAt(40, QPointF(-0.5, 0.0)), QRect(QPoint(-1, -1), QPoint(0, 0)));

    // The marker strip: one square icon per marker, as high as the strip.
    const auto& markers = manager->getOrCreateResourceSpriteEntry(2);
    ASSERT_FALSE(markers.image.isNull());
    EXPECT_EQ(markers.iconWidth, markers.image.height());
    EXPECT_EQ(markers.image.width() % markers.iconWidth, 0);
    EXPECT_GT(markers.image.width() / markers.iconWidth, 1);
    // Every picture of the table is there, including the one written without "/" after the colon.
    for (int32_t id = 2; id <= 9; ++id)
        EXPECT_FALSE(manager->getOrCreateResourceSpriteEntry(id).image.isNull()) << id;
}

TEST(ResourceSprites, UnknownIdsThrowWhenPlacedAndGetADefaultEntryWhenAskedFor)
{
    TResourceSpritesManager manager;
    // EXPECT_THROW would check only the type; catching by hand lets the message be compared too.
    try {
        manager.getResourceSpriteRectCenteredAt(77, QPointF(0, 0));
        FAIL() << "no entry 77";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
    // This has to come after the failed placement: asking for the entry stores it, and from then
    // on id 77 can be placed without throwing.
    const auto& made = manager.getOrCreateResourceSpriteEntry(77);
    EXPECT_TRUE(made.image.isNull());
    EXPECT_EQ(made.iconWidth, -1);
    EXPECT_EQ(made.iconHeight, -1);
    EXPECT_TRUE(made.name.isEmpty());
    EXPECT_NO_THROW(manager.getResourceSpriteRectCenteredAt(77, QPointF(0, 0)));
}

TEST(ResourceSprites, ADrawCommandShowsTheSourceCentredOnThePoint)
{
    // Only the source's size counts for the target: 100 - 10 / 2 = 95. Its x of 20 plays no part.
    const QRect source(20, 0, 10, 10);
    const auto first = TResourceSpritesManager::makeImageResourceSpriteDrawCommand(npcMapIconPath, source, QPointF(100.0, 50.0));
    const auto second = TResourceSpritesManager::makeImageResourceSpriteDrawCommand(npcMapIconPath, source, QPointF(100.0, 50.0));
    EXPECT_EQ(first->getTargetRect(), QRect(95, 45, 10, 10));
    // Holds only while no other command is made between the two calls.
    EXPECT_EQ(second->getId(), first->getId() + 1);
    EXPECT_EQ(first->getHighlight(), 0);
    EXPECT_FALSE(first->getSmoothTextureFiltering());
    EXPECT_DOUBLE_EQ(first->getOpacity(), 1.0);
    EXPECT_TRUE(first->getSpriteIdentifier().equals(TImageResourceSpriteIdentifier(npcMapIconPath, source)));
}

TEST(ResourceSprites, TheManagerIsFoundThroughItsContextPropertyOnly)
{
    QQmlEngine engine;
    QQmlContext context(engine.rootContext());
    EXPECT_EQ(TResourceSpritesManager::getResourceSpritesManagerFromContext(&context), nullptr);
    EXPECT_EQ(TResourceSpritesManager::getResourceSpritesManagerFromContext(nullptr), nullptr);

    QObject stranger;
    context.setContextProperty(qmlcomponents::resourceSpritesManagerProperty, &stranger);
    // A property of the right name but another type counts as not found.
    EXPECT_EQ(TResourceSpritesManager::getResourceSpritesManagerFromContext(&context), nullptr);

    const auto manager = std::make_shared<TResourceSpritesManager>();
    engine.rootContext()->setContextProperty(qmlcomponents::resourceSpritesManagerProperty, manager.get());
    QQmlContext child(engine.rootContext());
    EXPECT_EQ(TResourceSpritesManager::getResourceSpritesManagerFromContext(&child), manager.get())
        << "found from a nested context";
    // The same manager, this time wrapped in a variant of its own pointer type rather than passed
    // as a QObject pointer.
    child.setContextProperty(
        qmlcomponents::resourceSpritesManagerProperty, QVariant::fromValue<TResourceSpritesManager*>(manager.get()));
    EXPECT_EQ(TResourceSpritesManager::getResourceSpritesManagerFromContext(&child), manager.get());
}

} // namespace
} // namespace quarn::sprites::tests
