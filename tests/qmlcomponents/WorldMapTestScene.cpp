/*
 * Feeds a login and a full map from the synthetic server into the world model and checks a grabbed
 * picture of the map item against the provider's draw list. The constructor prepares the model and
 * the window, frame() rebuilds the draw list and paint() waits until the item has synchronised.
 * checkSprites() reads the list as it stands at that moment, so the picture must come from the
 * same frame(): another frame() between grab and check would compare it with a different list.
 */
#include "WorldMapTestScene.h"

#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticInstallation.h"
#include "syntheticworld/SyntheticAppearances.h"

#include <QQmlEngine>

#include <cstdlib>
#include <set>
#include <vector>

namespace quarn::worldmaptest {

namespace {

// Allowed difference per colour channel: red 100 against 102 passes, 100 against 103 is a wrong
// pixel.
constexpr int worldSceneColourTolerance = 2;

} // namespace

QSGNode* TCountingWorldMapItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    QSGNode* node = TWorldMapQuickItem::updatePaintNode(oldNode, data);
    // Counted only after the base class has done its work, so a higher count in paint() means that
    // this synchronisation is finished.
    ++synchronisations;
    lastHadNode = node != nullptr;
    return node;
}

TWorldMapTestScene::TWorldMapTestScene()
    : session(clock, syntheticworld::makeSyntheticInstanceFactory())
    , server({ 1000, 1000, 7 }, { 5, 10, 30 })
    , volume(std::make_shared<worldmap::TRenderVolumeProvider>(session.viewport, session.storage))
    , provider(std::make_shared<renderer::TWorldMapRenderProvider>(volume, session.storage, session.creatures,
          session.light, session.effects, options,
          std::make_shared<appearances::TAppearanceInstanceTracker>(
              std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>()),
          clock))
{
    syntheticworld::storeSyntheticSpritesheets(*scene.spritesheetManager);
    protobuf::protocol::GameserverMessageLoginSuccess login;
    login.set_player_creature_id(syntheticworld::TSyntheticWorld::PlayerId);
    session.creatureHandler->handleLoginSuccess(login);
    session.mapHandler->handleFullMapMessage(server.makeFullMap());
    session.viewport->setSizeInPixels(width, height);

    scene.view.resize(width, height);
    map = new TCountingWorldMapItem();
    // An item created in C++ has no QML context of its own; without this one, looking up its
    // engine would give null.
    QQmlEngine::setContextForObject(map, scene.view.engine()->rootContext());
    map->setSize(QSizeF(width, height));
    // The visual parent puts the item into the window's scene, without which the scene graph would
    // not call updatePaintNode().
    map->setParentItem(scene.view.contentItem());
    map->setupWithViewportAndCamera(provider, session.viewport, camera);
    testsupport::waitUntil([this] { return scene.view.width() == width && scene.view.height() == height; });
}

void TWorldMapTestScene::frame()
{
    // The order matters: the volume is gathered around the viewport's centre and the provider
    // builds its list from the volume. The login and the full map must have supplied a player
    // creature before.
    session.viewport->setCenter(session.creatures->getPlayerCreature()->getSubfieldPosition());
    volume->update();
    provider->update();
}

void TWorldMapTestScene::paint()
{
    // Read before update() is requested, so that the wait ends only on a later synchronisation.
    const int before = map->synchronisations;
    map->update();
    testsupport::waitUntil([&] { return map->synchronisations > before; });
}

TSpriteCheck TWorldMapTestScene::checkSprites(const QImage& picture) const
{
    TSpriteCheck check;
    const auto& list = *provider->getSpriteDrawCommandInfos();
    // The item's own camera maps map pixels to window pixels, scale included.
    const QMatrix4x4& view = map->getCamera()->getViewMatrix();
    const float scale = map->getCamera()->getScaleFactor();
    // Which entry is drawn last, so on top, at every pixel of the window.
    std::vector<int> onTop(static_cast<size_t>(width * height), -1);
    // Later entries overwrite earlier ones: where entries 3 and 9 overlap, the pixel keeps 9.
    for (size_t i = 0; i < list.size(); ++i) {
        // The picture covers its sprite's own pixels from the entry's place on, not its bounding box: an outfit's
        // box may reach past a sprite of these sheets into a neighbouring field, even an empty one.
        const QSize shape = list[i].spriteInfo->getSize() * scale;
        // Clipping keeps the index into onTop in range: a 32 x 32 picture at (470, 340) leaves 10
        // x 12 pixels. QRect's bottom and right are inclusive, hence <= in the loops, and an entry
        // wholly outside gives an empty rectangle that runs neither.
        const QRect placed = QRect(view.map(QPoint(list[i].x, list[i].y)), shape) & QRect(0, 0, width, height);
        for (int y = placed.top(); y <= placed.bottom(); ++y)
            for (int x = placed.left(); x <= placed.right(); ++x)
                onTop[static_cast<size_t>(y * width + x)] = static_cast<int>(i);
    }
    std::set<int> seen;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index = onTop[static_cast<size_t>(y * width + x)];
            if (index < 0)
                continue;
            const auto& entry = list[static_cast<size_t>(index)];
            // Composed and highlighted pictures are the resolver's and the node tree's own tests.
            if (entry.spriteInfo->getVariant() != appearances::IAppearanceInstanceSpriteInfo::VariantSpritesheet
                || entry.highlight != 0)
                continue;
            // The variant test above justifies this downcast.
            const auto& sprite
                = static_cast<const appearances::TSpritesheetAppearanceInstanceSpriteInfo&>(*entry.spriteInfo).getSprite();
            const QColor expected(syntheticassets::TSyntheticInstallation::spriteColor(sprite.spriteId, true));
            const QColor shown = picture.pixelColor(x, y);
            ++check.checkedPixels;
            seen.insert(index);
            if (std::abs(shown.red() - expected.red()) > worldSceneColourTolerance
                || std::abs(shown.green() - expected.green()) > worldSceneColourTolerance
                || std::abs(shown.blue() - expected.blue()) > worldSceneColourTolerance) {
                // The post-increment is zero for the first mismatch only, so the text describes
                // the topmost wrong row's leftmost wrong pixel.
                if (check.wrongPixels++ == 0) {
                    check.firstWrong = QStringLiteral("(%1, %2) shows %3 instead of sprite %4's %5")
                                           .arg(x)
                                           .arg(y)
                                           .arg(shown.name())
                                           .arg(sprite.spriteId)
                                           .arg(expected.name());
                }
            }
        }
    }
    // Counts draw list entries, not sprite ids: two visible entries with the same sprite count as
    // two.
    check.spritesSeen = static_cast<int>(seen.size());
    return check;
}

} // namespace quarn::worldmaptest
