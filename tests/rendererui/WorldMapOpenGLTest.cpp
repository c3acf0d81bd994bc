/*
 * Paints the synthetic world through OpenGL while the player walks, and compares the grabbed
 * picture with the sprites expected to be visible. Each round updates and paints before it checks,
 * and only then delivers the next step and moves the clock.
 */
#include "WorldMapTestScene.h"

#include "syntheticworld/SyntheticWorldDelivery.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace quarn::worldmaptest {
namespace {

TEST(WorldMapOnOpenGL, TheSyntheticWorldShowsEachVisibleSpritesColourWhileThePlayerWalks)
{
    TWorldMapTestScene world;
    ASSERT_EQ(world.scene.view.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    using EWalk = syntheticworld::TSyntheticWorld::EWalk;
    for (const EWalk walk : { EWalk::North, EWalk::West, EWalk::West }) {
        world.frame();
        world.paint();
        const TSpriteCheck check = world.checkSprites(world.scene.grab());
        EXPECT_EQ(check.wrongPixels, 0) << qPrintable(check.firstWrong);
        // Without these lower limits, a picture in which hardly anything was checked would pass
        // with zero wrong pixels.
        EXPECT_GT(check.checkedPixels, TWorldMapTestScene::width * TWorldMapTestScene::height / 4);
        EXPECT_GT(check.spritesSeen, 50);
        for (const auto& message : world.server.walk(walk))
            syntheticworld::deliver(message, *world.session.mapHandler, *world.session.creatureHandler);
        world.clock->advanceMilliseconds(1000);
        world.session.storage->updateAnimations(world.clock->milliseconds());
    }
}

} // namespace
} // namespace quarn::worldmaptest
