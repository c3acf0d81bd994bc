/*
 * Tests the map item from its draw command tree down to the pixels on screen. The first tests read
 * the tree returned by drawCommands() and compare it with the provider's sprite list and the view
 * matrix. The later ones show a window, wait for the item's synchronisation count to rise and
 * compare a grabbed picture with the expected sprite colours. Each test builds its own world and
 * calls frame() before reading sprites or painting. Waiting on the count matters because the
 * render loop, not the test, decides when a frame is drawn.
 */
#include "WorldMapTestScene.h"

#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "support/EventLoopWait.h"
#include "syntheticworld/SyntheticWorldDelivery.h"
#include "worldmap/TWorldMapCameraViewport.h"

#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmaptest {
namespace {

using renderer::IScenegraphDrawCommand;
using renderer::TScenegraphDrawCommandWithChilds;
using renderer::TSpriteScenegraphDrawCommand;

// The cast is unchecked, so the caller must know that the root has children. Both a plain group
// and a camera command are read through it.
const TScenegraphDrawCommandWithChilds& worldMapGroup(const std::unique_ptr<IScenegraphDrawCommand>& tree)
{
    return static_cast<const TScenegraphDrawCommandWithChilds&>(*tree);
}

// The index is the position in the provider's list, because the tree keeps one child per entry in
// the same order.
const TSpriteScenegraphDrawCommand& worldMapSpriteAt(const std::unique_ptr<IScenegraphDrawCommand>& tree, size_t index)
{
    return static_cast<const TSpriteScenegraphDrawCommand&>(*worldMapGroup(tree).getChildren().at(index));
}

TEST(WorldMapQuickItem, UntilItIsSetUpTheTreeIsAnEmptyGroup)
{
    TWorldMapTestScene world;
    // Gives the provider its sprites first, so an empty tree below means the item is not set up
    // and not that there is nothing to draw.
    world.frame();
    worldmap::TWorldMapQuickItem item;
    EXPECT_FALSE(item.isReady());
    auto* tree = &item.drawCommands();
    EXPECT_EQ((*tree)->getKind(), IScenegraphDrawCommand::KindWithChilds);
    EXPECT_FALSE((*tree)->hasChildren());

    // A null viewport on either setup path leaves the item unready with an empty tree, and a later
    // complete setup still works.
    item.setupWithViewportAndCamera(world.provider, nullptr, world.camera);
    EXPECT_FALSE(item.isReady()) << "a null viewport";
    EXPECT_FALSE(item.drawCommands()->hasChildren());
    item.setupWithCameraViewport(world.provider, nullptr);
    EXPECT_FALSE(item.isReady());

    item.setupWithViewportAndCamera(world.provider, world.session.viewport, world.camera);
    ASSERT_TRUE(item.isReady());
    tree = &item.drawCommands();
    EXPECT_EQ(worldMapGroup(*tree).getChildren().size(), world.provider->getSpriteDrawCommandInfos()->size());
}

TEST(WorldMapQuickItem, ScaleOneIsAPlainGroupAndOtherScalesPutTheSpritesUnderACamera)
{
    TWorldMapTestScene world;
    world.frame();
    worldmap::TWorldMapQuickItem item;
    item.setupWithViewportAndCamera(world.provider, world.session.viewport, world.camera);
    const auto& list = *world.provider->getSpriteDrawCommandInfos();
    // Also makes the first and last entries different sprites, which the position checks below
    // rely on.
    ASSERT_GT(list.size(), 10u);

    const auto& plain = item.drawCommands();
    ASSERT_EQ(plain->getKind(), IScenegraphDrawCommand::KindWithChilds);
    const QPoint origin = item.getCamera()->getViewMatrix().map(QPoint(0, 0));
    const worldmap::TWorldMapSubfieldCoordinate topLeft = world.session.viewport->getTopLeftVisibleSubfield();
    // Map pixel (0, 0) appears at the negated corner, moved a further 32 pixels per floor number:
    // on floor 7 that is 7 × 32 = 224 more on both axes.
    EXPECT_EQ(origin, QPoint(-topLeft.x - 32 * topLeft.z, -topLeft.y - 32 * topLeft.z));
    EXPECT_EQ(world.camera->getViewportOrigin().x, topLeft.x) << "the session's camera follows the viewport too";
    const size_t last = list.size() - 1;
    // At scale 1 placing a sprite is a plain shift, so its size stays that of its rectangle in the
    // sheet.
    EXPECT_EQ(worldMapSpriteAt(plain, last).getTargetRect().topLeft(), QPoint(list[last].x, list[last].y) + origin);
    EXPECT_EQ(worldMapSpriteAt(plain, last).getTargetRect().size(), list[last].spriteInfo->getRectangle().size());
    EXPECT_EQ(worldMapSpriteAt(plain, last).getHighlight(), static_cast<int32_t>(list[last].highlight));
    EXPECT_FALSE(worldMapSpriteAt(plain, 0).getSmoothTextureFiltering());
    EXPECT_DOUBLE_EQ(worldMapSpriteAt(plain, 0).getOpacity(), 1.0);

    QSignalSpy scaled(&item, &worldmap::TWorldMapQuickItem::scaleFactorChanged);
    // The second call repeats the value and must not signal again.
    item.setRenderScaleFactor(1.5F);
    item.setRenderScaleFactor(1.5F);
    EXPECT_EQ(scaled.count(), 1);
    const auto& camera = item.drawCommands();
    ASSERT_EQ(camera->getKind(), IScenegraphDrawCommand::KindCamera);
    const QMatrix4x4& matrix = static_cast<const renderer::TCameraScenegraphDrawCommand&>(*camera).getMatrix();
    EXPECT_FLOAT_EQ(matrix(0, 0), 1.5F);
    EXPECT_FLOAT_EQ(matrix(1, 1), 1.5F);
    ASSERT_EQ(worldMapGroup(camera).getChildren().size(), list.size());
    // The scene graph scales whole-pixel sprites to where the scaled view puts their map pixels.
    const QMatrix4x4& view = item.getCamera()->getViewMatrix();
    for (const size_t index : { size_t(0), last }) {
        const QPointF shown = matrix.map(QPointF(worldMapSpriteAt(camera, index).getTargetRect().topLeft()));
        const QPointF wanted = view.map(QPointF(list[index].x, list[index].y));
        // Sprites sit on whole pixels before scaling. Rounding moves one by at most half a pixel,
        // which a scale of 1.5 makes 0.75, so one pixel of tolerance is enough.
        EXPECT_NEAR(shown.x(), wanted.x(), 1.0) << index;
        EXPECT_NEAR(shown.y(), wanted.y(), 1.0) << index;
    }
}

TEST(WorldMapQuickItem, ACameraViewportPlacesTheSpritesByItsMatrix)
{
    TWorldMapTestScene world;
    world.frame();
    auto cameraViewport = std::make_shared<worldmap::TWorldMapCameraViewport>();
    cameraViewport->setSize(QSize(200, 100));
    // The view is centred on the player, and the expected position comes from this viewport's own
    // matrix; the session's viewport plays no part here.
    cameraViewport->setCenterSubfieldCoordinate(world.session.creatures->getPlayerCreature()->getSubfieldPosition());
    worldmap::TWorldMapQuickItem item;
    item.setupWithCameraViewport(world.provider, cameraViewport);
    ASSERT_TRUE(item.isReady());
    const auto& tree = item.drawCommands();
    ASSERT_EQ(tree->getKind(), IScenegraphDrawCommand::KindWithChilds);
    const auto& entry = world.provider->getSpriteDrawCommandInfos()->front();
    EXPECT_EQ(worldMapSpriteAt(tree, 0).getTargetRect().topLeft(),
        cameraViewport->getTransformationMatrix().map(QPoint(entry.x, entry.y)));
}

TEST(WorldMapQuickItem, SmoothFilteringReachesTheNextFramesSprites)
{
    TWorldMapTestScene world;
    world.frame();
    world.paint();
    QSignalSpy changed(world.map, &worldmap::TWorldMapQuickItem::smoothTextureFilteringChanged);
    // Read before the change, so that the wait below ends only with a synchronisation that came
    // later. No paint() follows the setter: the change itself has to ask for the frame.
    const int before = world.map->synchronisations;
    world.map->setSmoothTextureFiltering(true);
    world.map->setSmoothTextureFiltering(true);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return world.map->synchronisations > before; }))
        << "the change asks for a frame";
    EXPECT_TRUE(worldMapSpriteAt(world.map->drawCommands(), 0).getSmoothTextureFiltering());
}

TEST(WorldMapQuickItem, WithoutATextureProviderNothingIsDrawn)
{
    TWorldMapTestScene world;
    world.frame();
    QQuickView bare;
    bare.setColor(Qt::white);
    bare.resize(TWorldMapTestScene::width, TWorldMapTestScene::height);
    auto* item = new TCountingWorldMapItem();
    // An item created in C++ has no QML context. This one ties it to the bare view's engine, so
    // whatever it looks up there is missing the scene's texture provider.
    QQmlEngine::setContextForObject(item, bare.engine()->rootContext());
    item->setSize(QSizeF(TWorldMapTestScene::width, TWorldMapTestScene::height));
    item->setParentItem(bare.contentItem());
    item->setupWithViewportAndCamera(world.provider, world.session.viewport, world.camera);
    bare.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return item->synchronisations > 0; }));
    EXPECT_FALSE(item->lastHadNode);
    // Called to have a frame rendered; its picture is dropped, and the one checked is taken from
    // the screen.
    bare.grabWindow();
    const QImage picture = bare.screen()->grabWindow(bare.winId()).toImage();
    ASSERT_FALSE(picture.isNull());
    // The view's white background must still show in the middle, where the map would otherwise be
    // drawn.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::white));
    bare.hide();
}

TEST(WorldMapQuickItem, AMissingTextureWaitsForAStoredSpritesheetWithoutFrames)
{
    TWorldMapTestScene world;
    world.frame();
    world.scene.resolver->withholding = true;
    world.paint();
    const int first = world.map->synchronisations;
    // The wait is expected to run out: 300 milliseconds must pass without another synchronisation.
    EXPECT_FALSE(testsupport::waitUntil([&] { return world.map->synchronisations > first; }, 300))
        << "a still map whose sheets do not come must not render every frame";

    // Withholding ends before the sheet is stored, so the frame that the store brings about no
    // longer meets a resolver that holds textures back.
    world.scene.resolver->withholding = false;
    world.scene.storeUndecodedSheet();
    ASSERT_TRUE(testsupport::waitUntil([&] { return world.map->synchronisations > first; }));
    // Waits until the item has come to rest: the inner wait has to go 250 milliseconds without a
    // synchronisation. Only then is the picture grabbed, so it cannot show a half filled map.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const int now = world.map->synchronisations;
        return !testsupport::waitUntil([&] { return world.map->synchronisations > now; }, 250);
    }));
    const TSpriteCheck check = world.checkSprites(world.scene.grab());
    EXPECT_EQ(check.wrongPixels, 0) << qPrintable(check.firstWrong);
    // Zero wrong pixels would also be the result if nothing had been compared, so the number of
    // checked pixels is tested too.
    EXPECT_GT(check.checkedPixels, 0);
}

TEST(WorldMapQuickItem, TheSyntheticWorldShowsEachVisibleSpritesColourWhileThePlayerWalks)
{
    TWorldMapTestScene world;
    using EWalk = syntheticworld::TSyntheticWorld::EWalk;
    // Each round checks the picture left by the steps before it and then walks, so the first round
    // sees the starting position.
    for (const EWalk walk : { EWalk::East, EWalk::East, EWalk::South, EWalk::West }) {
        world.frame();
        world.paint();
        const TSpriteCheck check = world.checkSprites(world.scene.grab());
        EXPECT_EQ(check.wrongPixels, 0) << qPrintable(check.firstWrong);
        EXPECT_GT(check.checkedPixels, TWorldMapTestScene::width * TWorldMapTestScene::height / 4);
        EXPECT_GT(check.spritesSeen, 50);
        for (const auto& message : world.server.walk(walk))
            syntheticworld::deliver(message, *world.session.mapHandler, *world.session.creatureHandler);
        // The clock is moved by hand, which keeps the animation independent of real time. It must
        // advance before it is read for updateAnimations, or the storage would be given the old
        // time.
        world.clock->advanceMilliseconds(1000);
        world.session.storage->updateAnimations(world.clock->milliseconds());
    }
}

TEST(WorldMapQuickItem, AtDoubleScaleTheSceneGraphScalesTheSpritesOntoTheirPixels)
{
    TWorldMapTestScene world;
    world.map->setRenderScaleFactor(2.0F);
    world.frame();
    world.paint();
    // Makes sure that the scaled path is under test; a plain group here would mean the scale had
    // not reached the tree.
    ASSERT_EQ(world.map->drawCommands()->getKind(), IScenegraphDrawCommand::KindCamera);
    world.paint();
    const TSpriteCheck check = world.checkSprites(world.scene.grab());
    EXPECT_EQ(check.wrongPixels, 0) << qPrintable(check.firstWrong);
    EXPECT_GT(check.checkedPixels, TWorldMapTestScene::width * TWorldMapTestScene::height / 4);
    // A window of the same size covers a quarter of the map area at double scale, so fewer sprites
    // are asked for than the 50 of the walking test.
    EXPECT_GT(check.spritesSeen, 10);
}

} // namespace
} // namespace quarn::worldmaptest
