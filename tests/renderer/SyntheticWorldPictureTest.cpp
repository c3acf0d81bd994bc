/*
 * Runs a synthetic server's messages through the world model and checks the sprite list and light
 * map that the render provider makes of them, without drawing anything. Login, map and effect
 * messages fill the session; the viewport is then centred on the player, the volume provider works
 * out the visible box from it, and the render provider builds its list for that box. The first
 * test repeats this along a walk with a hand-moved clock. The second compares how much is visible
 * with sparse and with filled upper floors.
 */
#include "support/TFakeClockService.h"

#include "renderer/TWorldMapRenderProvider.h"
#include "sprites/ISpriteIdentifier.h"
#include "syntheticworld/SyntheticAppearances.h"
#include "syntheticworld/SyntheticWorldDelivery.h"
#include "syntheticworld/TSyntheticWorld.h"
#include "syntheticworld/TWorldModelSession.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarn::renderer::tests {

class TSyntheticWorldPictureTest : public ::testing::Test {
protected:
    // frame() uses the player creature without a null check, so the login and the full map have to
    // be delivered here first.
    void SetUp() override
    {
        protobuf::protocol::GameserverMessageLoginSuccess login;
        login.set_player_creature_id(syntheticworld::TSyntheticWorld::PlayerId);
        session.creatureHandler->handleLoginSuccess(login);
        session.mapHandler->handleFullMapMessage(server.makeFullMap());
        session.effectHandler->handleGraphicalEffectsMessage(server.makeEffects(20));
        session.viewport->setSizeInPixels(480, 352);
        options->setRendererIndex(1);
        options->setBoolOption(config::EClientOption::LightEffectsEnabled, true);
    }

    // The order matters: the volume is computed from the viewport, and the provider reads the
    // volume. Updating them the other way round would leave the list one step behind the player.
    void frame()
    {
        session.viewport->setCenter(session.creatures->getPlayerCreature()->getSubfieldPosition());
        volume->update();
        provider->update();
    }

    // Members are initialised in the order of declaration, and each of the later ones takes
    // earlier ones as arguments: the session needs the clock, the volume needs the session, and
    // the provider needs the volume, session, options and clock. Keep this order.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    syntheticworld::TWorldModelSession session { clock, syntheticworld::makeSyntheticInstanceFactory() };
    syntheticworld::TSyntheticWorld server { { 1000, 1000, 7 }, { 5, 10, 30 } };
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<worldmap::TRenderVolumeProvider> volume
        = std::make_shared<worldmap::TRenderVolumeProvider>(session.viewport, session.storage);
    std::shared_ptr<TWorldMapRenderProvider> provider = std::make_shared<TWorldMapRenderProvider>(volume,
        session.storage, session.creatures, session.light, session.effects, options,
        std::make_shared<appearances::TAppearanceInstanceTracker>(
            std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>()),
        clock);
};

TEST_F(TSyntheticWorldPictureTest, EveryFrameOfAWalkIsOrderedAndLit)
{
    // Three steps are taken in each direction: step / 3 is 0 for steps 0 to 2 (East) and 3 for
    // steps 9 to 11 (North). The modulo keeps the index in range if the loop is made longer.
    const syntheticworld::TSyntheticWorld::EWalk walks[]
        = { syntheticworld::TSyntheticWorld::EWalk::East, syntheticworld::TSyntheticWorld::EWalk::South,
              syntheticworld::TSyntheticWorld::EWalk::West, syntheticworld::TSyntheticWorld::EWalk::North };
    for (int step = 0; step < 12; ++step) {
        frame();
        const auto& list = *provider->getSpriteDrawCommandInfos();
        const auto renderVolume = volume->getRenderVolume();
        ASSERT_FALSE(list.empty()) << step;
        // The provider's count is an upper bound for the list, which may not contain any entry
        // still marked hidden.
        EXPECT_LE(list.size(), provider->getUnoccludedEntryCount());
        EXPECT_TRUE(std::is_sorted(
            list.begin(), list.end(), [](const auto& a, const auto& b) { return a.sortKey < b.sortKey; }));
        for (const auto& entry : list) {
            ASSERT_EQ(entry.hidden, 0U);
            // Smaller z means a higher floor. The range is half open: the top floor belongs to the
            // volume, the z of the bottom right corner does not.
            ASSERT_GE(entry.z, renderVolume.highestTopLeftCoordinate.z);
            ASSERT_LT(entry.z, renderVolume.lowestBottomRightCoordinate.z);
        }
        // The player's body is drawn.
        const auto& body = session.creatures->getPlayerCreature()->getOutfitInstance()->getIdleSpriteInfo();
        // An entry may have no sprite info, so that is tested before it is dereferenced. The
        // sprites are compared by isSameSprite() and not by address.
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&body](const auto& entry) {
            return entry.spriteInfo && sprites::isSameSprite(*entry.spriteInfo, *body);
        })) << step;
        const auto lightMap = provider->getLightMap();
        ASSERT_NE(lightMap, nullptr);
        // The light map has to cover the same fields as the render volume, with its origin on the
        // floor at the viewport's centre.
        EXPECT_EQ(lightMap->getWidth(), renderVolume.extent.x);
        EXPECT_EQ(lightMap->getHeight(), renderVolume.extent.y);
        EXPECT_EQ(lightMap->getOrigin().z, session.viewport->getCenterFloor());
        // The player carries at least a little light.
        EXPECT_GT(provider->getLightnessAtField(session.creatures->getPlayerCreature()->getPosition()), 0) << step;

        for (const auto& message : server.walk(walks[(step / 3) % 4]))
            syntheticworld::deliver(message, *session.mapHandler, *session.creatureHandler);
        // The clock moves first, because updateAnimations() is given the new time. The next frame
        // looks for the idle outfit sprite again.
        clock->advanceMilliseconds(500);
        session.storage->updateAnimations(clock->milliseconds());
    }
}

TEST(TSyntheticWorldUpperFloorsTest, FilledUpperFloorsKeepEveryFloorInView)
{
    // The world the load measurements draw: eight filled floors, seen through the opening above the player.
    const auto visibleEntries = [](bool filledUpperFloors, int32_t& topFloor) {
        // Each call builds its own clock, session and server, so the two measurements share no
        // state and differ only in the filled floors.
        auto clock = std::make_shared<testsupport::TFakeClockService>();
        syntheticworld::TWorldModelSession session { clock, syntheticworld::makeSyntheticInstanceFactory() };
        syntheticworld::TSyntheticWorld server { { 1000, 1000, 7 }, { 5, 10, 0, filledUpperFloors } };
        protobuf::protocol::GameserverMessageLoginSuccess login;
        login.set_player_creature_id(syntheticworld::TSyntheticWorld::PlayerId);
        session.creatureHandler->handleLoginSuccess(login);
        session.mapHandler->handleFullMapMessage(server.makeFullMap());
        session.viewport->setSizeInPixels(480, 352);
        session.viewport->setCenter(session.creatures->getPlayerCreature()->getSubfieldPosition());
        auto volume = std::make_shared<worldmap::TRenderVolumeProvider>(session.viewport, session.storage);
        volume->update();
        TWorldMapRenderProvider provider(volume, session.storage, session.creatures, session.light, session.effects,
            std::make_shared<config::TClientOptions>(),
            std::make_shared<appearances::TAppearanceInstanceTracker>(
                std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>()),
            clock);
        provider.update();
        topFloor = volume->getRenderVolume().highestTopLeftCoordinate.z;
        return provider.getUnoccludedEntryCount();
    };
    // -1 is no floor of this world, so the check for 0 below cannot pass unless the lambda has
    // written the value.
    int32_t sparseTop = -1;
    int32_t filledTop = -1;
    const std::size_t sparse = visibleEntries(false, sparseTop);
    const std::size_t filled = visibleEntries(true, filledTop);
    // The server is set up on floor 7, so a volume that starts at 0 spans the eight floors 0 to 7.
    EXPECT_EQ(filledTop, 0);
    EXPECT_GT(filled, 5 * sparse);
}

} // namespace quarn::renderer::tests
