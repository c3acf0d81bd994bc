/*
 * Checks the appearance renderers by what they produce: the camera command with its matrix, the
 * sprite commands below it, the bounding rectangle and the pixels of the window. A typical test
 * makes a fresh scene, loads QML through loadBuilt(), reads the commands through rendererCamera()
 * and rendererSprites(), and compares a grabbed picture with the synthetic sprite colours.
 * Commands are built some time after a property changes, so the tests wait with renderUntil() or
 * grab() before they read them. The race test also replaces a table shared by the process and puts
 * it back at its end.
 */
#include "AppearanceRendererScene.h"

#include "appearances/TAppearanceInstanceGenericStorage.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/ColorTables.h"
#include "qmlcomponents/TAppearanceInstanceRenderer.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "qmlcomponents/TSingleObjectAppearanceInstanceRenderer.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "shared/RaceTables.h"
#include "syntheticassets/TSyntheticSpritePainter.h"

#include <QQmlListReference>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace quarn::qmlcomponents::tests {
namespace {

using appearances::EAppearanceKind;
using TScene = TAppearanceRendererScene;

const renderer::TCameraScenegraphDrawCommand* rendererCamera(TAppearanceInstanceRendererBase* renderer)
{
    // Null while the renderer has no commands, since casting a null pointer gives null. The
    // pointer is borrowed from the renderer, so fetch it again after anything that can cause a
    // build.
    return dynamic_cast<const renderer::TCameraScenegraphDrawCommand*>(renderer->drawCommands().get());
}

std::vector<const renderer::TSpriteScenegraphDrawCommand*> rendererSprites(TAppearanceInstanceRendererBase* renderer)
{
    std::vector<const renderer::TSpriteScenegraphDrawCommand*> sprites;
    if (const auto* camera = rendererCamera(renderer)) {
        // Keeps the order of the camera's children, which tests index by. A child of another type
        // would enter the list as null, so the size is the number of children.
        for (const auto& child : camera->getChildren())
            sprites.push_back(dynamic_cast<const renderer::TSpriteScenegraphDrawCommand*>(child.get()));
    }
    return sprites;
}

// Loads a renderer and waits for its first build.
template<typename T>
T* loadBuilt(TScene& scene, const QString& qml)
{
    // A null item from failed QML stays null through the cast, so one check covers both broken QML
    // and a wrong type.
    auto* renderer = qobject_cast<T*>(scene.load(qml));
    if (!renderer) {
        // ASSERT macros cannot be used in a function that returns a value; the null result lets
        // the caller stop with its own ASSERT_NE.
        ADD_FAILURE() << qPrintable(scene.lastError);
        return nullptr;
    }
    // A renderer with nothing to draw would not get past this wait, so the test without a storages
    // manager calls load() itself.
    EXPECT_TRUE(scene.renderUntil([renderer] { return rendererCamera(renderer) != nullptr; }));
    return renderer;
}

// The rat facing south: a 64 by 64 sprite whose figure is the box its appearance declares within it.
const QRect ratFigure = syntheticassets::TSyntheticSpritePainter::figureBounds(TScene::ratOutfitId, 2);

TEST(AppearanceInstanceRenderer, CentreAndShrinkToFitScaleOnlyACentredPicture)
{
    // An outfit at position (0, 0) has its 64 pixel sprite start at 32 - 64 = -32, so the figure's
    // box within the sprite moves by that much.
    const QRect figure = ratFigure.translated(-32, -32);
    // Centred, the figure shrinks to the item's 24 pixels and stands in its middle; not centred, the camera keeps the
    // scale 1 and the sprite's own place.
    const float shrunk = std::min(24.0F / float(figure.width()), 24.0F / float(figure.height()));
    // Guards the test itself: with a figure that already fits, the centred case would have no
    // shrinking to show.
    ASSERT_LT(shrunk, 1.0F) << "the figure is larger than the item";
    for (const bool center : { true, false }) {
        SCOPED_TRACE(center);
        TScene scene;
        auto* renderer = loadBuilt<TAppearanceInstanceRenderer>(scene,
            QStringLiteral("AppearanceInstanceRenderer { x: 32; y: 32; width: 24; height: 24; shrinkToFit: true;"
                           " center: %1; appearanceInstances: [ OutfitAppearanceInstance { typeid: %2 } ] }")
                .arg(center ? "true" : "false")
                .arg(TScene::ratOutfitId));
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->getCompleteBoundingRect(), figure);
        const QMatrix4x4& matrix = rendererCamera(renderer)->getMatrix();
        const float scale = center ? shrunk : 1.0F;
        // The difference of two mapped points drops the camera's translation and leaves the scale
        // alone: 64 when not centred, less when shrunk.
        EXPECT_NEAR((matrix.map(QPointF(64, 64)) - matrix.map(QPointF(0, 0))).x(), 64 * scale, 1e-3);
        EXPECT_NEAR((matrix.map(QPointF(64, 64)) - matrix.map(QPointF(0, 0))).y(), 64 * scale, 1e-3);
        const QRectF shown = matrix.mapRect(QRectF(figure));
        if (center) {
            // 12 is the middle of the 24 pixel item; a pixel of tolerance leaves room for rounding
            // the picture's place.
            EXPECT_NEAR(shown.center().x(), 12, 1.0);
            EXPECT_NEAR(shown.center().y(), 12, 1.0);
            // Allows half a pixel beyond the item on each side, from -0.5 to 24.5.
            EXPECT_TRUE(QRectF(-0.5, -0.5, 25, 25).contains(shown)) << "the whole figure inside the item";
        } else {
            // With scale 1, a corner that maps to itself also means the camera adds no
            // translation.
            EXPECT_EQ(shown.topLeft(), QPointF(figure.topLeft()));
        }

        const auto sprites = rendererSprites(renderer);
        ASSERT_EQ(sprites.size(), 1U);
        // Facing south: the third pattern column of the standing pictures.
        const uint32_t standing = scene.firstSpriteOf(EAppearanceKind::OUTFIT, TScene::ratOutfitId) + 2;
        EXPECT_EQ(TScene::spriteIdOf(sprites[0]->getSpriteIdentifier()), standing);
        // The synthetic sprite fills its whole cell, so the whole cell shows.
        const QRect cell = matrix.mapRect(QRectF(-32, -32, 64, 64)).toRect().translated(32, 32);
        // The cell was moved by 32 because the matrix works in the item's coordinates and the item
        // stands at (32, 32). Not centred, the cell is (0, 0) to (63, 63) in the window. That
        // reaches beyond the 24 pixel item, so the checks below also expect the picture not to be
        // clipped to it.
        const QImage picture = scene.grab();
        TScene::expectPixel(picture, cell.topLeft(), scene.spriteColorOverWhite(standing));
        TScene::expectPixel(picture, cell.bottomRight(), scene.spriteColorOverWhite(standing));
        // bottomRight() of a QRect is the last pixel inside it, so one step further is the first
        // pixel outside.
        TScene::expectPixel(picture, cell.bottomRight() + QPoint(1, 1), Qt::white);
    }
}

TEST(AppearanceInstanceRenderer, OutfitsStandOnTheirPositionAndObjectsOnTheirField)
{
    TScene scene;
    auto* renderer = loadBuilt<TAppearanceInstanceRenderer>(scene,
        QStringLiteral("AppearanceInstanceRenderer { width: 96; height: 96; appearanceInstances: ["
                       " OutfitAppearanceInstance { typeid: %1; position: Qt.point(10, 20) },"
                       " ObjectAppearanceInstance { typeid: %2; position: Qt.point(10, 20) } ] }")
            .arg(TScene::ratOutfitId)
            .arg(TScene::swordId));
    ASSERT_NE(renderer, nullptr);
    const auto sprites = rendererSprites(renderer);
    // The entries keep their order in the list: 0 is the outfit, 1 the sword. The outfit's corner
    // follows from 10 + 32 - 64 = -22 and 20 + 32 - 64 = -12.
    ASSERT_EQ(sprites.size(), 2U);
    // The outfit's 64 by 64 sprite ends at the position plus one field; the object fills field (0, 0).
    EXPECT_EQ(sprites[0]->getTargetRect().topLeft(), QPoint(-22, -12));
    // The object does not move with the pixels of its position: (10, 20) lies within the first 32
    // by 32 field, so it is drawn at that field's corner.
    EXPECT_EQ(sprites[1]->getTargetRect(), QRect(0, 0, 32, 32));
    // An outfit adds the box of its figure to the bounding rectangle, not its whole 64 by 64
    // sprite.
    EXPECT_EQ(renderer->getCompleteBoundingRect(), ratFigure.translated(-22, -12).united(QRect(0, 0, 32, 32)));
}

TEST(SingleObjectAppearanceInstanceRenderer, FillsItsFieldOrShrinksALargerObject)
{
    struct TCase {
        uint32_t typeId;
        QRect bounding;
    };
    // The banner is anchored like an outfit: it ends where its field ends, so it starts at 32 - 64
    // = -32.
    const TCase cases[] = {
        { TScene::swordId, QRect(0, 0, 32, 32) },
        { TScene::largeBannerId, QRect(-32, -32, 64, 64) },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typeId);
        TScene scene;
        auto* renderer = loadBuilt<TSingleObjectAppearanceInstanceRenderer>(scene,
            QStringLiteral("SingleObjecAppearanceInstanceRenderer { x: 40; y: 40; width: 32; height: 32; typeid: %1 }")
                .arg(c.typeId));
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->getCompleteBoundingRect(), c.bounding);
        // Whatever its size, the object fills the item exactly.
        const QMatrix4x4& matrix = rendererCamera(renderer)->getMatrix();
        // Together with the next check this fixes scale and translation. The sword keeps scale 1,
        // while the banner gets 0.5: its edges -32 and 32 land on 0 and 32.
        EXPECT_EQ(matrix.map(QPointF(c.bounding.topLeft())), QPointF(0, 0));
        // Left plus width is the outer edge. QRect::right() would be one less, the last pixel
        // inside.
        EXPECT_EQ(matrix.map(QPointF(c.bounding.left() + c.bounding.width(), c.bounding.top() + c.bounding.height())),
            QPointF(32, 32));
        const uint32_t spriteId = scene.firstSpriteOf(EAppearanceKind::OBJECT, uint16_t(c.typeId));
        ASSERT_EQ(rendererSprites(renderer).size(), 1U);
        EXPECT_EQ(TScene::spriteIdOf(rendererSprites(renderer)[0]->getSpriteIdentifier()), spriteId);
        const QImage picture = scene.grab();
        // The item covers pixels 40 to 71 in both directions, so 71 is its last pixel, and 39 and
        // 72 are the first ones outside.
        TScene::expectPixel(picture, QPoint(40, 40), scene.spriteColorOverWhite(spriteId));
        TScene::expectPixel(picture, QPoint(71, 71), scene.spriteColorOverWhite(spriteId));
        TScene::expectPixel(picture, QPoint(39, 39), Qt::white);
        TScene::expectPixel(picture, QPoint(72, 72), Qt::white);
    }
}

TEST(AppearanceInstanceRenderer, AnAnimatedOutfitWalksOrStandsAndAStillOneShowsItsFirstPicture)
{
    TScene scene;
    // The camera at (-32, -32) puts the sprite's top left corner on the item's, so the 64 by 64
    // item shows the whole sprite.
    auto* renderer = loadBuilt<TAppearanceInstanceRenderer>(scene,
        QStringLiteral("AppearanceInstanceRenderer { width: 64; height: 64; cameraPosition: Qt.point(-32, -32);"
                       " animated: true; appearanceInstances: [ OutfitAppearanceInstance { typeid: %1; moving: true"
                       " } ] }")
            .arg(TScene::ratOutfitId));
    ASSERT_NE(renderer, nullptr);
    auto* info = dynamic_cast<TOutfitAppearanceInstanceQmlType*>(renderer->appearanceInstanceInfos().at(0));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(renderer->getStorage()->isAnimated());
    // Gives 0 unless exactly one sprite is drawn, so a missing or doubled picture does not match
    // an expected id.
    const auto shownId = [renderer] {
        const auto sprites = rendererSprites(renderer);
        return sprites.size() == 1 ? TScene::spriteIdOf(sprites[0]->getSpriteIdentifier()) : 0U;
    };
    // Looked up by serial at each call, because a refresh gives the info a new serial, as checked
    // further down.
    const auto instance = [renderer, info] {
        return std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(
            renderer->getStorage()->findAppearanceInstance(uint32_t(info->getInstanceSerial())));
    };

    // Walking: each frame tick of the client advances the storage, and the picture follows.
    std::set<uint32_t> walkingPictures;
    // Ends as soon as two different pictures were seen. The limit of 40 ticks of 50 milliseconds
    // gives the animation two seconds of fake time to change.
    for (int tick = 0; tick < 40 && walkingPictures.size() < 2; ++tick) {
        scene.clock->advanceMilliseconds(50);
        // The storage gets the same time as the renderers' clock, so the clock is advanced first.
        scene.storagesManager->updateWithTimestamp(scene.clock->milliseconds());
        // The expected id comes from the instance in the storage; the wait below then shows that
        // the draw commands caught up with it.
        const uint32_t walking = TScene::spriteIdOf(*instance()->getMovingSpriteInfo());
        ASSERT_TRUE(scene.renderUntil([&] { return shownId() == walking; })) << tick;
        walkingPictures.insert(walking);
    }
    EXPECT_EQ(walkingPictures.size(), 2U);
    const auto moving = scene.appearancesManager->getAppearanceType(EAppearanceKind::OUTFIT, TScene::ratOutfitId)
                            .getFrameGroupSpriteInfo(appearances::EFrameGroup::OUTFIT_MOVING);
    // Two different pictures alone would not prove walking, so each must belong to the outfit's
    // moving group.
    for (uint32_t picture : walkingPictures) {
        EXPECT_TRUE(std::any_of(moving.sprites.begin(), moving.sprites.end(),
            [picture](const auto& sprite) { return sprite->spriteId == picture; }))
            << picture;
    }
    TScene::expectPixel(scene.grab(), QPoint(32, 32), scene.spriteColorOverWhite(shownId()));

    // Standing: a change of `moving` alone is picked up by the next refresh.
    const uint32_t standing = scene.firstSpriteOf(EAppearanceKind::OUTFIT, TScene::ratOutfitId) + 2;
    info->setMoving(false);
    // Read after setMoving() and before the refresh, so a difference below comes from the refresh
    // alone.
    const int32_t walkingSerial = info->getInstanceSerial();
    renderer->refreshAppearanceInstances();
    // Checked without rendering a frame in between, which is what tells an immediate refresh from
    // a delayed one.
    EXPECT_NE(info->getInstanceSerial(), walkingSerial) << "refreshed at once, not at the next polish";
    EXPECT_TRUE(scene.renderUntil([&] { return shownId() == standing; }));
    TScene::expectPixel(scene.grab(), QPoint(32, 32), scene.spriteColorOverWhite(standing));

    // Still: the first picture, even while walking, and the storage is no longer advanced.
    info->setMoving(true);
    renderer->setAnimated(false);
    // The storage is fetched again at each check, so the wait also works if the renderer takes
    // another storage when it stops being animated.
    EXPECT_TRUE(scene.renderUntil([&] { return !renderer->getStorage()->isAnimated(); }));
    EXPECT_EQ(shownId(), standing);
    scene.clock->advanceMilliseconds(150);
    // Attached once the storage is no longer animated, so updates from the walking part are not
    // counted.
    QSignalSpy updated(renderer->getStorage().get(), &appearances::TAppearanceInstanceGenericStorage::appearancesUpdated);
    // The time has moved by 150 milliseconds, three of the ticks used above, and still the manager
    // must not update this storage.
    scene.storagesManager->updateWithTimestamp(scene.clock->milliseconds());
    EXPECT_EQ(updated.count(), 0);
}

TEST(AppearanceInstanceRenderer, ACountAboveAStackIsShownAsAFullStack)
{
    TScene scene;
    auto* renderer = loadBuilt<TAppearanceInstanceRenderer>(scene,
        QStringLiteral("AppearanceInstanceRenderer { width: 32; height: 32; appearanceInstances: ["
                       " ObjectAppearanceInstance { typeid: %1; cumulativeCount: 1000 } ] }")
            .arg(TScene::goldCoinId));
    ASSERT_NE(renderer, nullptr);
    const auto* info = renderer->appearanceInstanceInfos().at(0);
    const auto instance = renderer->getStorage()->findAppearanceInstance(uint32_t(info->getInstanceSerial()));
    // The count is capped, not cut to its low eight bits: 1000 would then come out as 1000 - 3 *
    // 256 = 232.
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(instance), 255);
}

TEST(AppearanceInstanceRenderer, WithoutAStoragesManagerNothingIsDrawnAndNothingFails)
{
    // The scene still creates its storages manager, but the engine does not publish it, so the
    // renderers find none.
    TScene scene(false);
    // Uses load() because no camera will appear for loadBuilt() to wait for. Centring and
    // shrinking are switched on so that fitting an empty picture is exercised too.
    auto* list = qobject_cast<TAppearanceInstanceRenderer*>(
        scene.load(QStringLiteral("AppearanceInstanceRenderer { width: 64; height: 64; center: true; shrinkToFit:"
                                  " true; appearanceInstances: [ OutfitAppearanceInstance { typeid: %1 } ] }")
                       .arg(TScene::ratOutfitId)));
    ASSERT_NE(list, nullptr) << qPrintable(scene.lastError);
    auto* single = qobject_cast<TSingleObjectAppearanceInstanceRenderer*>(scene.load(
        QStringLiteral("SingleObjecAppearanceInstanceRenderer { x: 64; width: 32; height: 32; typeid: %1 }")
            .arg(TScene::swordId)));
    ASSERT_NE(single, nullptr) << qPrintable(scene.lastError);
    // Rendering comes before the null checks. Without it, null commands could just mean that
    // nothing had been built yet.
    const QImage picture = scene.grab();
    for (TAppearanceInstanceRendererBase* renderer : std::vector<TAppearanceInstanceRendererBase*> { list, single }) {
        // Both renderers go through their common base: no storage, no commands and a null
        // rectangle.
        EXPECT_EQ(renderer->getStorage(), nullptr);
        EXPECT_EQ(renderer->drawCommands(), nullptr);
        EXPECT_TRUE(renderer->getCompleteBoundingRect().isNull());
    }
    EXPECT_EQ(list->createAppearanceInstanceByRaceID(1), nullptr);
    // The first three points lie in the list renderer's 64 by 64 area, the last two are corners of
    // the single renderer's, which covers 64 to 95 across and 0 to 31 down.
    for (const QPoint pixel : { QPoint(0, 0), QPoint(32, 32), QPoint(63, 63), QPoint(64, 0), QPoint(95, 31) })
        TScene::expectPixel(picture, pixel, Qt::white);
}

TEST(AppearanceInstanceRenderer, ScaleAndSizeRebuildOnlyWhenTheyChangeAndNaNAlwaysDoes)
{
    TScene scene;
    auto* renderer = loadBuilt<TCountingAppearanceInstanceRenderer>(scene,
        QStringLiteral("CountingAppearanceInstanceRenderer { width: 64; height: 64; scaleFactor: 2;"
                       " appearanceInstances: [ ObjectAppearanceInstance { typeid: %1 } ] }")
            .arg(TScene::swordId));
    ASSERT_NE(renderer, nullptr);
    // Lets builds still pending from loading finish, so that the number taken below is a steady
    // starting point.
    scene.grab();
    QSignalSpy changed(renderer, &TAppearanceInstanceRendererBase::rendererChanged);
    const int builds = renderer->builds;
    // The QML already set 2, so this write must neither signal a change nor cause a build.
    renderer->setScaleFactor(2.0f);
    scene.grab();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(renderer->builds, builds);

    // NaN never equals itself: each write is a change. A scale that is no number shows nothing.
    for (int write = 1; write <= 2; ++write) {
        renderer->setScaleFactor(std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(changed.count(), write);
        // Waits for the build of one write before making the next, so that two writes cannot end
        // up in a single build and upset the count.
        EXPECT_TRUE(scene.renderUntil([&] { return renderer->builds == builds + write; })) << write;
        // The build did run, as the counter shows, but it left no commands behind.
        EXPECT_EQ(renderer->drawCommands(), nullptr);
    }
    TScene::expectPixel(scene.grab(), QPoint(16, 16), Qt::white);

    // The subclasses fit the picture into the item: a new size rebuilds.
    const int beforeResize = renderer->builds;
    // The scale is still NaN here. The resize is visible all the same, because the counter goes up
    // before the base class decides what to build.
    renderer->setWidth(80);
    EXPECT_TRUE(scene.renderUntil([&] { return renderer->builds == beforeResize + 1; }));
}

TEST(AppearanceInstanceRenderer, TheListRefusesNullEntriesAndClearingDropsThePicture)
{
    TScene scene;
    auto* renderer = loadBuilt<TAppearanceInstanceRenderer>(scene,
        QStringLiteral("AppearanceInstanceRenderer { width: 32; height: 32;"
                       " appearanceInstances: [ ObjectAppearanceInstance { typeid: %1 } ] }")
            .arg(TScene::swordId));
    ASSERT_NE(renderer, nullptr);
    QSignalSpy changed(renderer, &TAppearanceInstanceRenderer::appearancesChanged);
    // Reaches the list property through its own append and clear functions, as QML does.
    QQmlListReference list(renderer, "appearanceInstances");
    list.append(nullptr);
    // A refused entry leaves the sword as the one entry and emits no signal.
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    renderer->refreshAppearanceInstances();
    EXPECT_TRUE(scene.renderUntil([renderer] { return rendererSprites(renderer).size() == 1; }));

    list.clear();
    // Fatal on failure, because the next line reads the first recorded signal.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<TAppearanceInstanceRenderer*>(), renderer);
    // An empty list leaves no commands at all, not a camera without children.
    EXPECT_TRUE(scene.renderUntil([renderer] { return renderer->drawCommands() == nullptr; }));
}

TEST(AppearanceInstanceRenderer, ARacePictureIsMadeFromTheRaceTables)
{
    // A copy of the shared table, put back at the end so that later tests in the process see the
    // entries they expect.
    const auto savedMonsters = ::shared::monsterRaceTable();
    ::shared::TRaceEntry rider;
    rider.raceId = 5;
    rider.name = QStringLiteral("marsh rider");
    // The rider sets an outfit look and the chest an object look, which decides the QML type
    // created for each of them below.
    rider.outfitLookType = 128;
    rider.headColor = 78;
    rider.legsColor = 58;
    rider.firstAddOn = true;
    ::shared::TRaceEntry chest;
    chest.raceId = 6;
    chest.name = QStringLiteral("lurking chest");
    chest.objectLookType = 2854;
    ::shared::monsterRaceTable() = { rider, chest };

    TScene scene;
    auto* renderer = loadBuilt<TAppearanceInstanceRenderer>(scene,
        QStringLiteral("AppearanceInstanceRenderer { width: 32; height: 32;"
                       " appearanceInstances: [ ObjectAppearanceInstance { typeid: %1 } ] }")
            .arg(TScene::swordId));
    ASSERT_NE(renderer, nullptr);
    // The id is cut to 16 bits: 65541 becomes 5 and finds the rider. The name comes back with each
    // word capitalised.
    EXPECT_EQ(renderer->getRaceName(65536 + 5), QStringLiteral("Marsh Rider"));

    auto* outfit = qobject_cast<TOutfitAppearanceInstanceQmlType*>(renderer->createAppearanceInstanceByRaceID(5));
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->getTypeId(), 128);
    EXPECT_EQ(outfit->getHeadColorIndex(), 78);
    EXPECT_EQ(outfit->getLegsColorIndex(), 58);
    EXPECT_TRUE(outfit->hasFirstAddOn());
    // The renderer is the new object's QObject parent and deletes it, so the test must not.
    EXPECT_EQ(outfit->parent(), renderer);
    auto* object = qobject_cast<TObjectAppearanceInstanceInfoQmlType*>(renderer->createAppearanceInstanceByRaceID(6));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getTypeId(), 2854);
    // Neither entry has race 7, and an unknown race gives null.
    EXPECT_EQ(renderer->createAppearanceInstanceByRaceID(7), nullptr);
    // Not drawn until QML lists it.
    EXPECT_EQ(renderer->appearanceInstanceInfos().size(), 1U);
    ::shared::monsterRaceTable() = savedMonsters;
}

} // namespace
} // namespace quarn::qmlcomponents::tests
