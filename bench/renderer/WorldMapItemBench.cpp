// The world map's share of a frame: the quick item turns a draw list of 3,000 entries into its
// draw commands (the last frame's commands shown again, sharing their sprite infos) and the
// texture provider finds every sprite's texture already made, as in a steady frame; a steady
// frame allocates nothing per sprite. The entries are those of the
// synthetic world's full view, repeated. Beside it, the masked composition of one 64 x 64 outfit
// sprite and, as its reference, a plain copy of a 64 x 64 picture.

#include "BenchWindow.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"

#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TSpriteTextureProvider.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TClockService.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "syntheticworld/SyntheticAppearances.h"
#include "syntheticworld/TSyntheticWorld.h"
#include "syntheticworld/TWorldModelSession.h"
#include "worldmap/TWorldMapCamera.h"

#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

using namespace quarn;

// The scene fills its list to exactly this length, and the frame benchmark uses it both as the
// expected texture count and as the divisor for allocations per sprite.
constexpr std::size_t worldMapBenchEntries = 3000;

std::shared_ptr<sprites::TSpritesheetManager> makeBenchSpritesheetManager(uint32_t capacity)
{
    return std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(), std::make_shared<sprites::TSpritesheetCache>(capacity));
}

// Hands out a fixed list in place of the one it builds.
class TFixedListRenderProvider : public renderer::TWorldMapRenderProvider {
public:
    using TWorldMapRenderProvider::TWorldMapRenderProvider;
    // The item is given this provider, so a call through the base type lands here and gets the
    // fixed list; the list the base builds is reachable only by a qualified call.
    const std::shared_ptr<TDrawList>& getSpriteDrawCommandInfos() const override { return list; }
    // Starts empty and is filled once by the scene's constructor, so every measured frame sees the
    // same entries.
    std::shared_ptr<TDrawList> list = std::make_shared<TDrawList>();
};

// The synthetic world's full view behind a world-map item, with every sheet decoded.
struct TWorldMapBenchScene {
    TWorldMapBenchScene()
        : window(renderbench::softwareBenchWindow())
        , clock(std::make_shared<::shared::TClockService>(0))
        , session(clock, syntheticworld::makeSyntheticInstanceFactory())
        , manager(makeBenchSpritesheetManager(syntheticworld::syntheticSpritesheetCount))
    {
        syntheticworld::storeSyntheticSpritesheets(*manager);
        textures = std::make_unique<renderer::TSpriteTextureProvider>(
            &renderbench::softwareBenchWindow(), std::make_shared<sprites::TSpriteResolver>(manager));

        protobuf::protocol::GameserverMessageLoginSuccess login;
        login.set_player_creature_id(syntheticworld::TSyntheticWorld::PlayerId);
        session.creatureHandler->handleLoginSuccess(login);
        syntheticworld::TSyntheticWorld server({ 1000, 1000, 7 }, { 11, 10, 100 });
        session.mapHandler->handleFullMapMessage(server.makeFullMap());
        session.effectHandler->handleGraphicalEffectsMessage(server.makeEffects(50));
        session.viewport->setSizeInPixels(480, 352);
        session.viewport->setCenter(session.creatures->getPlayerCreature()->getSubfieldPosition());
        // The volume is worked out from the viewport, so size and centre have to be set before
        // this update, and the update has to run before the provider builds its draw list from the
        // volume.
        volume = std::make_shared<worldmap::TRenderVolumeProvider>(session.viewport, session.storage);
        volume->update();
        provider = std::make_shared<TFixedListRenderProvider>(volume, session.storage, session.creatures,
            session.light, session.effects, options,
            std::make_shared<appearances::TAppearanceInstanceTracker>(
                std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>()),
            clock);
        provider->TWorldMapRenderProvider::update();
        // The qualified name bypasses the override; a plain call would return the fixed list,
        // which is still empty here.
        const auto& built = *provider->TWorldMapRenderProvider::getSpriteDrawCommandInfos();
        // Repeats the built entries in order until the list is full: with 1,200 built, index 1,200
        // wraps to entry 0 and the list ends after two and a half rounds. If nothing was built,
        // the loop does not start, which also keeps the modulo from dividing by zero; the list
        // then stays empty and the frame benchmark stops with its error.
        for (std::size_t i = 0; !built.empty() && provider->list->size() < worldMapBenchEntries; ++i)
            provider->list->push_back(built[i % built.size()]);
        item.setupWithViewportAndCamera(provider, session.viewport, std::make_shared<worldmap::TWorldMapCamera>());
    }

    // The application comes first: the item and the provider need it.
    QQuickWindow& window;
    // Members are constructed in the order they are declared here, so the clock has to stand
    // before the session that takes it.
    std::shared_ptr<::shared::TClockService> clock;
    syntheticworld::TWorldModelSession session;
    std::shared_ptr<sprites::TSpritesheetManager> manager;
    std::unique_ptr<renderer::TSpriteTextureProvider> textures;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<worldmap::TRenderVolumeProvider> volume;
    std::shared_ptr<TFixedListRenderProvider> provider;
    // Declared last and so destroyed first, while the provider and the session's viewport it was
    // set up with are still there.
    worldmap::TWorldMapQuickItem item;
};

// Asks for the texture of every sprite of the frame; returns how many were there.
std::size_t lookUpTextures(renderer::TSpriteTextureProvider& textures, const renderer::IScenegraphDrawCommand& root)
{
    std::size_t found = 0;
    // Neither cast is checked: the root has to be a command with children, and each direct child a
    // sprite command. That goes for the plain group and for the camera command alike, so another
    // level of grouping in the item's tree would break this loop.
    for (const auto& child : static_cast<const renderer::TScenegraphDrawCommandWithChilds&>(root).getChildren()) {
        const auto& sprite = static_cast<const renderer::TSpriteScenegraphDrawCommand&>(*child);
        // A null texture counts as zero, so the sum equals the number of entries only when every
        // sprite has its texture.
        found += textures.getTexture(sprite.getSpriteIdentifier()) ? 1 : 0;
    }
    return found;
}

void worldMapFrameOf3000Sprites(benchmark::State& state)
{
    TWorldMapBenchScene scene;
    // The benchmark argument is a percentage: 150 becomes a scale factor of 1.5.
    scene.item.setRenderScaleFactor(static_cast<float>(state.range(0)) / 100.0F);
    // The first frame makes the textures; the measured ones find them.
    const std::size_t textured = lookUpTextures(*scene.textures, *scene.item.drawCommands());
    // Checked before the loop, because a frame with missing textures would not be the steady frame
    // whose time and allocations are reported.
    if (textured != worldMapBenchEntries) {
        state.SkipWithError("not every sprite has a texture");
        return;
    }
    // Taken after the first frame, so that making the textures stays out of the count.
    const int64_t before = bench::countedHeapAllocations();
    for (auto _ : state) {
        // Announces each frame to the texture provider before its lookups, so that its per-frame
        // work is part of the measured time.
        scene.textures->onBeforeRenderNewFrame();
        benchmark::DoNotOptimize(lookUpTextures(*scene.textures, *scene.item.drawCommands()));
    }
    // Averaged over the iterations: 6,000 allocations in 100 frames are 60 per frame, and over
    // 3,000 sprites 0.02 per sprite.
    const double allocations
        = static_cast<double>(bench::countedHeapAllocations() - before) / static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = allocations;
    state.counters["allocations_per_sprite"] = allocations / static_cast<double>(worldMapBenchEntries);
    // The goal leaves room for a fixed number of allocations per frame; it is missed once a frame
    // makes 3,000 or more, one for each sprite.
    bench::reportGoal(
        { "world map item steady frame at " + std::to_string(state.range(0)) + " %: allocations per sprite",
            bench::EGoalBound::Below, 1, "allocations" },
        allocations / static_cast<double>(worldMapBenchEntries));
}
// Unscaled (a plain group) and at 150 % (under a camera command).
BENCHMARK(worldMapFrameOf3000Sprites)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

// The two halves of a frame on their own.
void worldMapDrawCommandsOnly(benchmark::State& state)
{
    TWorldMapBenchScene scene;
    const int64_t before = bench::countedHeapAllocations();
    // No frame is drawn ahead of the loop here, so what the first call allocates is part of the
    // average.
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.item.drawCommands().get());
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::countedHeapAllocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(worldMapDrawCommandsOnly)->Unit(benchmark::kMicrosecond);

void textureHitsOnly(benchmark::State& state)
{
    TWorldMapBenchScene scene;
    // Fetched once and reused by every iteration, which keeps the item's own work out of the
    // timing.
    const auto& tree = scene.item.drawCommands();
    // Makes the textures before the count begins, so the loop meets only textures that exist.
    lookUpTextures(*scene.textures, *tree);
    const int64_t before = bench::countedHeapAllocations();
    for (auto _ : state) {
        scene.textures->onBeforeRenderNewFrame();
        benchmark::DoNotOptimize(lookUpTextures(*scene.textures, *tree));
    }
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::countedHeapAllocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(textureHitsOnly)->Unit(benchmark::kMicrosecond);

// A 64 x 64 outfit sprite of one colour with its mask of four colour bands.
struct TMaskedBenchSprite {
    TMaskedBenchSprite()
        : manager(makeBenchSpritesheetManager(4))
        , resolver(manager)
    {
        // A sheet of 384 x 384 holds 6 x 6 cells of 64 x 64, which makes 36 sprites: identifiers 1
        // to 36 for the base and 37 to 72 for the mask. The ranges must not overlap, and the
        // sprites below use the first identifier of each.
        sprites::TSpritesheetMetadata base { QStringLiteral("outfit-base.png"), 1, 36, 3 };
        sprites::TSpritesheetMetadata mask { QStringLiteral("outfit-mask.png"), 37, 72, 3 };
        auto baseSheet = std::make_shared<QImage>(384, 384, QImage::Format_ARGB32);
        baseSheet->fill(QColor(180, 150, 120, 255));
        auto maskSheet = std::make_shared<QImage>(384, 384, QImage::Format_ARGB32);
        // Opaque yellow, red, green and blue, from the top of a cell down.
        const QRgb bands[] = { 0xffffff00u, 0xffff0000u, 0xff00ff00u, 0xff0000ffu };
        for (int y = 0; y < 384; ++y) {
            // The cast relies on the ARGB32 format, which stores each pixel as one 32-bit QRgb.
            auto* line = reinterpret_cast<QRgb*>(maskSheet->scanLine(y));
            // Each cell gets four bands of 16 rows: row 40 falls into band 2, green, and row 70 is
            // row 6 of the next cell, yellow again.
            for (int x = 0; x < 384; ++x)
                line[x] = bands[(y % 64) / 16];
        }
        // Stored already decoded, under the identifiers the sprites' metadata carries, so that the
        // resolver can find both sheets.
        manager->storeDecompressedSpritesheet(base.spritesheetId, baseSheet);
        manager->storeDecompressedSpritesheet(mask.spritesheetId, maskSheet);
        // Shares the base sheet with the manager; the plain copy reads from it.
        picture = baseSheet;
        info = std::make_unique<appearances::TMaskedAppearanceInstanceSpriteInfo>(
            sprites::makeSpriteFromSpritesheetMetadata(1, base, false),
            sprites::makeSpriteFromSpritesheetMetadata(37, mask, false),
            appearances::TMaskedAppearanceInstanceSpriteInfo::TColours {
                QColor(200, 40, 40), QColor(40, 200, 40), QColor(40, 40, 200), QColor(90, 90, 90) },
            0, QRect(0, 0, 64, 64));
    }

    std::shared_ptr<sprites::TSpritesheetManager> manager;
    sprites::TSpriteResolver resolver;
    std::shared_ptr<QImage> picture;
    std::unique_ptr<appearances::TMaskedAppearanceInstanceSpriteInfo> info;
};

void maskedOutfitSprite64(benchmark::State& state)
{
    // Called only for its effect: the application has to exist before the sprite is built.
    renderbench::softwareBenchWindow();
    TMaskedBenchSprite sprite;
    for (auto _ : state)
        benchmark::DoNotOptimize(sprite.resolver.resolveSprite(*sprite.info));
}
BENCHMARK(maskedOutfitSprite64)->Unit(benchmark::kMicrosecond);

void plainImageCopy64(benchmark::State& state)
{
    renderbench::softwareBenchWindow();
    TMaskedBenchSprite sprite;
    // Copying a rectangle makes a new image each time: 64 rows of 256 bytes, 16 KiB in all, cut
    // out of the wider sheet.
    for (auto _ : state)
        benchmark::DoNotOptimize(sprite.picture->copy(0, 0, 64, 64));
}
BENCHMARK(plainImageCopy64)->Unit(benchmark::kMicrosecond);

} // namespace
