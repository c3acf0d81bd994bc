/*
 * Sets up what the appearance renderer tests draw with. The constructor describes the synthetic
 * spritesheets twice, as id ranges in the metadata and as decompressed images in the scene, then
 * loads the appearances against that metadata and builds the factory and the storages manager on
 * them. load() turns QML text into items the fixture owns, renderUntil() and grab() drive the
 * window's frames, and the remaining helpers turn sprites and types into ids and colours to
 * compare with. The renderers' clock is shared by the process: the constructor sets it and the
 * destructor empties it, so two scenes must not be alive at once.
 */
#include "AppearanceRendererScene.h"

#include "support/EventLoopWait.h"

#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "qmlcomponents/RendererClockService.h"
#include "qmlcomponents/TAppearanceInstanceRenderer.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "qmlcomponents/TSingleObjectAppearanceInstanceRenderer.h"
#include "renderer/QmlContextProperties.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>

#include <gtest/gtest.h>

namespace quarn::qmlcomponents::tests {

namespace {

void registerRendererTestTypes()
{
    // Each scene's constructor comes through here, but the static's initialiser registers the
    // types once per process.
    static const bool registered = [] {
        constexpr const char* uri = "QuarnRendererTest";
        qmlRegisterType<TAppearanceInstanceRenderer>(uri, 1, 0, "AppearanceInstanceRenderer");
        qmlRegisterType<TCountingAppearanceInstanceRenderer>(uri, 1, 0, "CountingAppearanceInstanceRenderer");
        // The tests' QML texts must use this name letter for letter.
        qmlRegisterType<TSingleObjectAppearanceInstanceRenderer>(uri, 1, 0, "SingleObjecAppearanceInstanceRenderer");
        // QML knows this type by name, but creating one there fails with the message below.
        qmlRegisterUncreatableType<TAppearanceInstanceInfoQmlType>(
            uri, 1, 0, "AppearanceInstance", QStringLiteral("can not instantiate AppearanceInstance in qml"));
        qmlRegisterType<TObjectAppearanceInstanceInfoQmlType>(uri, 1, 0, "ObjectAppearanceInstance");
        qmlRegisterType<TOutfitAppearanceInstanceQmlType>(uri, 1, 0, "OutfitAppearanceInstance");
        return true;
    }();
    (void)registered;
}

// The synthetic set with one more object: a banner whose one sprite is a 64 by 64 outfit sprite.
QByteArray rendererSceneAppearances()
{
    // A copy, so adding the banner leaves the shared synthetic set as it was.
    auto appearances = syntheticassets::TSyntheticAssetSet::appearances();
    auto* banner = appearances.add_object();
    banner->set_id(TAppearanceRendererScene::largeBannerId);
    banner->set_name("large banner");
    auto* group = banner->add_frame_group();
    group->set_fixed_frame_group(protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL);
    auto* info = group->mutable_sprite_info();
    info->set_pattern_width(1);
    info->set_pattern_height(1);
    info->set_pattern_depth(1);
    info->set_layers(1);
    // The whole sprite is the banner's picture.
    info->set_bounding_square(64);
    // Borrowing an outfit's sprite id spares the banner a spritesheet of its own.
    info->add_sprite_id(appearances.outfit(0).frame_group(0).sprite_info().sprite_id(0));
    const std::string bytes = appearances.SerializeAsString();
    // The explicit length keeps zero bytes inside the serialized message, and QByteArray copies
    // the data before the local string goes.
    return QByteArray(bytes.data(), int(bytes.size()));
}

} // namespace

void TCountingAppearanceInstanceRenderer::buildDrawCommands()
{
    // Counted before the base class builds, so a build that ends without draw commands counts too.
    ++builds;
    TAppearanceInstanceRenderer::buildDrawCommands();
}

TAppearanceRendererScene::TAppearanceRendererScene(bool publishStoragesManager)
{
    using syntheticassets::TSyntheticInstallation;
    registerRendererTestTypes();
    auto metadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    for (const auto& sheet : TSyntheticInstallation::spritesheets()) {
        metadata->addSpritesheet(sheet.fileName, sheet.firstSpriteId, sheet.lastSpriteId, sheet.spriteType);
        scene.spritesheetManager->storeDecompressedSpritesheet(
            sheet.fileName, std::make_shared<QImage>(TSyntheticInstallation::spritesheetImage(sheet)));
        // Kept for spriteColorOverWhite(), which needs a sprite's bmp flag to know its colour.
        m_sheets.push_back({ sheet.firstSpriteId, sheet.lastSpriteId, sheet.bmp });
    }
    appearancesManager = std::make_shared<appearances::TAppearancesManager>();
    appearancesManager->loadAppearances(rendererSceneAppearances(), metadata);
    appearancesManager->postprocessAppearances(*metadata);
    factory = std::make_shared<appearances::TAppearanceInstanceFactory>(appearancesManager);
    storagesManager = std::make_unique<appearances::TAppearanceInstanceGenericStoragesManager>(factory);
    // The manager exists either way; the flag decides whether QML and the renderers can find it.
    // The context property does not own it, the unique_ptr does.
    if (publishStoragesManager) {
        scene.view.engine()->rootContext()->setContextProperty(
            appearanceInstanceGenericStorageManagerProperty, storagesManager.get());
    }
    rendererClockService() = clock;
}

TAppearanceRendererScene::~TAppearanceRendererScene()
{
    // The items go before the clock is emptied, and while the engine and the storages manager
    // still exist.
    m_loaded.clear();
    rendererClockService().reset();
}

QQuickItem* TAppearanceRendererScene::load(const QString& qml)
{
    QQmlComponent component(scene.view.engine());
    component.setData((QString(moduleImport) + qml).toUtf8(), QUrl());
    QObject* created = component.create(scene.view.rootContext());
    auto* item = qobject_cast<QQuickItem*>(created);
    // Covers both QML that fails and a root object that is no item. In the second case the object
    // is deleted here, and lastError can be empty because the component itself reported nothing.
    if (!item) {
        delete created;
        lastError.clear();
        for (const QQmlError& error : component.errors())
            lastError += error.toString() + QLatin1Char('\n');
        return nullptr;
    }
    item->setParentItem(scene.view.contentItem());
    // The parent item set above is the visual parent and does not own the item; this list does, so
    // the returned pointer lives as long as the scene.
    m_loaded.emplace_back(item);
    return item;
}

bool TAppearanceRendererScene::renderUntil(const std::function<bool()>& condition)
{
    return testsupport::waitUntil([&] {
        // Asks for a frame at each check, since an unchanged window would not render again by
        // itself.
        scene.view.update();
        return condition();
    });
}

QImage TAppearanceRendererScene::grab()
{
    // Let every requested polish run and its frame be drawn before the picture is taken.
    int frames = 0;
    // The view as context object makes the lambda run on the view's thread, even if frames are
    // swapped on a render thread. It must be disconnected before return, as it refers to the local
    // counter.
    const auto connection
        = QObject::connect(&scene.view, &QQuickWindow::frameSwapped, &scene.view, [&frames] { ++frames; });
    scene.view.update();
    testsupport::waitUntil([&frames] { return frames >= 2; }, 1000);
    QObject::disconnect(connection);
    return scene.grab();
}

void TAppearanceRendererScene::expectPixel(const QImage& picture, QPoint pixel, const QColor& expected)
{
    const QColor shown = picture.pixelColor(pixel);
    const std::string text = QStringLiteral("at (%1, %2): %3, expected %4")
                                 .arg(pixel.x())
                                 .arg(pixel.y())
                                 .arg(shown.name(), expected.name())
                                 .toStdString();
    EXPECT_NEAR(shown.red(), expected.red(), 2) << text;
    EXPECT_NEAR(shown.green(), expected.green(), 2) << text;
    EXPECT_NEAR(shown.blue(), expected.blue(), 2) << text;
}

uint32_t TAppearanceRendererScene::spriteIdOf(const sprites::ISpriteIdentifier& picture)
{
    const auto* info = dynamic_cast<const appearances::TSpritesheetAppearanceInstanceSpriteInfo*>(&picture);
    // The pointer cast gives null for another kind of picture, which becomes 0.
    return info ? info->getSpriteId() : 0;
}

QColor TAppearanceRendererScene::spriteColorOverWhite(uint32_t spriteId) const
{
    bool bmp = false;
    for (const TSheet& sheet : m_sheets) {
        // Both ends of a sheet's range belong to it. An id in none of the sheets keeps bmp false.
        if (spriteId >= sheet.first && spriteId <= sheet.last)
            bmp = sheet.bmp;
    }
    const QColor color = QColor::fromRgba(syntheticassets::TSyntheticInstallation::spriteColor(spriteId, bmp));
    const auto overWhite = [&color](int channel) {
        // Blends the channel over 255 and rounds: 100 at alpha 0.2 gives 20 + 204 = 224, and alpha
        // 0 gives plain white.
        return int(channel * color.alphaF() + 255 * (1.0 - color.alphaF()) + 0.5);
    };
    return QColor(overWhite(color.red()), overWhite(color.green()), overWhite(color.blue()));
}

uint32_t TAppearanceRendererScene::firstSpriteOf(appearances::EAppearanceKind kind, uint16_t typeId) const
{
    // Outfits are read through this same group, which holds their standing pictures.
    const auto group = appearancesManager->getAppearanceType(kind, typeId).getFrameGroupSpriteInfo(
        appearances::EFrameGroup::OBJECT_INITIAL);
    return group.sprites.at(0)->spriteId;
}

} // namespace quarn::qmlcomponents::tests
