/*
 * Runs the renderer item in a Qt Quick window and records the scene graph nodes that each
 * synchronisation leaves under its root. The constructor stores two synthetic sheets, publishes
 * the texture provider on the QML engine and waits for the window. A test then builds a command
 * tree with the static helpers and hands it to show(), which triggers updatePaintNode and returns
 * the record made there, while grab() gives the pixels. The sheet names tie the parts together: a
 * sprite command carries one, and it decides whether its sheet is stored, absent or marked as
 * provisional.
 */
#include "RendererTestScene.h"

#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>

#include <functional>

namespace quarn::rendertest {

namespace {

const QString loadedSheet = QStringLiteral("sheet-a.bmp");
// The constructor stores no sheet under this name; only storeUndecodedSheet does.
const QString undecodedSheet = QStringLiteral("sheet-undecoded.bmp");
const QString provisionalSheet = QStringLiteral("sheet-provisional.bmp");

syntheticassets::TSyntheticInstallation::TSpritesheet syntheticSheet(uint32_t first)
{
    syntheticassets::TSyntheticInstallation::TSpritesheet sheet;
    sheet.firstSpriteId = first;
    // The range is inclusive: a first id of 1 ends at 144, one of 1000 at 1143, which makes 144
    // sprites.
    sheet.lastSpriteId = first + 143;
    sheet.bmp = true;
    return sheet;
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> sheetSprite(
    const QString& sheet, uint32_t first, uint32_t spriteId, int x, int y)
{
    sprites::TSpritesheetMetadata metadata;
    metadata.spritesheetId = sheet;
    metadata.firstSpriteId = first;
    // Has to span the same ids as syntheticSheet, since this metadata describes the image stored
    // under the same name.
    metadata.lastSpriteId = first + 143;
    auto info = std::make_unique<appearances::TSpritesheetAppearanceInstanceSpriteInfo>(
        sprites::makeSpriteFromSpritesheetMetadata(spriteId, metadata, true), QRect(0, 0, 32, 32));
    return std::make_unique<renderer::TSpriteScenegraphDrawCommand>(std::move(info), QRect(x, y, 32, 32));
}

// Synchronisation on the GUI thread, so the test reads its records without racing the renderer.
QWindow* parentWindowOnTheGuiThreadRenderLoop()
{
    // Qt reads this variable when it creates its render loop, so it must be set before the first
    // Qt Quick window exists. Calling this function for the view's constructor argument ensures
    // that order.
    qputenv("QSG_RENDER_LOOP", "basic");
    return nullptr;
}

// Appends a node and then its subtree, so nodes and kinds stay parallel: the same index means the
// same node. A node of kind 1 holding another of kind 1 with a single child of kind 4 adds
// "1[1[4]]" to the shape.
void describe(const QSGNode* node, TSynchronisation& record)
{
    const int kind = renderer::TQSGScenegraphDrawCommandsNode::nodeKind(node);
    record.nodes.push_back(node);
    record.kinds.push_back(kind);
    record.shape += std::to_string(kind);
    // A leaf ends here, so it is written without empty brackets.
    if (node->childCount() == 0)
        return;
    record.shape += "[";
    for (const QSGNode* child = node->firstChild(); child; child = child->nextSibling()) {
        describe(child, record);
        if (child->nextSibling())
            record.shape += " ";
    }
    record.shape += "]";
}

} // namespace

std::shared_ptr<sprites::TSprite> TTestSpriteResolver::resolveSprite(const sprites::ISpriteIdentifier& identifier)
{
    // Only this entry point looks at the flag; a direct call to resolveSpritesheetSprite still
    // gets its picture.
    return withholding ? nullptr : TSpriteResolver::resolveSprite(identifier);
}

std::shared_ptr<sprites::TSprite> TTestSpriteResolver::resolveSpritesheetSprite(
    const appearances::TSpritesheetAppearanceInstanceSpriteInfo& spriteInfo)
{
    auto sprite = TSpriteResolver::resolveSpritesheetSprite(spriteInfo);
    // The base resolver may return null, for instance while a sheet is absent, so the sprite is
    // tested before it is marked.
    if (sprite && spriteInfo.getSprite().spritesheet == provisionalSheet)
        sprite->textureFlag = true;
    return sprite;
}

QSGNode* TRecordingRendererItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    // Without an old root there is nothing to append to, so the requested count waits for a later
    // synchronisation. The loop counts down to zero, which makes each request take effect once.
    // The nodes go in before the base call so that it meets them; by Qt's default the parent node
    // owns them.
    if (oldNode) {
        for (; foreignRootChildren > 0; --foreignRootChildren)
            oldNode->appendChildNode(new QSGNode());
    }
    QSGNode* root = TScenegraphDrawCommandsRendererQuickItem::updatePaintNode(oldNode, data);
    TSynchronisation record;
    // With no root the record stays empty but is still stored below, because show() waits for the
    // number of records to grow.
    if (root) {
        // The root itself is left out: two top-level sprites of kind 4 read "4 4", without
        // brackets.
        for (const QSGNode* child = root->firstChild(); child; child = child->nextSibling()) {
            describe(child, record);
            if (child->nextSibling())
                record.shape += " ";
        }
    }
    synchronisations.push_back(std::move(record));
    return root;
}

TRendererTestScene::TRendererTestScene()
    : view(parentWindowOnTheGuiThreadRenderLoop())
    // Room for every sheet of the synthetic world as well.
    , spritesheetManager(std::make_shared<sprites::TSpritesheetManager>(
          std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(), std::make_shared<sprites::TSpritesheetCache>(128)))
    , resolver(std::make_shared<TTestSpriteResolver>(spritesheetManager))
{
    using syntheticassets::TSyntheticInstallation;
    spritesheetManager->storeDecompressedSpritesheet(loadedSheet,
        std::make_shared<QImage>(TSyntheticInstallation::spritesheetImage(syntheticSheet(firstSprite))));
    spritesheetManager->storeDecompressedSpritesheet(provisionalSheet,
        std::make_shared<QImage>(TSyntheticInstallation::spritesheetImage(syntheticSheet(firstProvisionalSprite))));
    provider = std::make_unique<renderer::TSpriteTextureProvider>(&view, resolver);
    view.engine()->rootContext()->setContextProperty(qmlcomponents::spriteTextureProviderProperty, provider.get());
    view.setColor(Qt::white);
    view.resize(128, 128);
    item = new TRecordingRendererItem();
    // An item created with new has no QML context of its own. This gives it the root context,
    // where the provider was published above.
    QQmlEngine::setContextForObject(item, view.engine()->rootContext());
    item->setSize(QSizeF(128, 128));
    item->setParentItem(view.contentItem());
    view.show();
    // Frames are only rendered once the window is exposed, so tests start after that.
    testsupport::waitUntil([this] { return view.isExposed() && view.isSceneGraphInitialized(); });
}

TRendererTestScene::~TRendererTestScene()
{
    // Members are destroyed in reverse order, the provider before the view. Hiding the window
    // first keeps it from rendering in between.
    view.hide();
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> TRendererTestScene::sprite(uint32_t spriteId, int x, int y)
{
    return sheetSprite(loadedSheet, firstSprite, spriteId, x, y);
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> TRendererTestScene::undecodedSprite(int x, int y)
{
    // Same ids as the loaded sheet under another name, so once the sheet is stored this sprite has
    // the colour spriteColor(firstSprite) gives.
    return sheetSprite(undecodedSheet, firstSprite, firstSprite, x, y);
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> TRendererTestScene::provisionalSprite(int x, int y)
{
    return sheetSprite(provisionalSheet, firstProvisionalSprite, firstProvisionalSprite, x, y);
}

std::unique_ptr<renderer::IScenegraphDrawCommand> TRendererTestScene::coloredRectangle()
{
    // Clear of a sprite at the default position, which covers pixels 0 to 31 on both axes.
    return std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(Qt::blue, QRectF(40, 40, 8, 8));
}

std::unique_ptr<renderer::IScenegraphDrawCommand> TRendererTestScene::camera(
    float scale, std::vector<std::unique_ptr<renderer::IScenegraphDrawCommand>> children)
{
    QMatrix4x4 matrix;
    // Scales about the origin: at scale 2 a sprite at (8, 0) appears at (16, 0), 64 pixels wide.
    matrix.scale(scale);
    auto command = renderer::makeCameraScenegraphDrawCommand(matrix);
    for (auto& child : children)
        command->addChild(std::move(child));
    return command;
}

std::unique_ptr<renderer::IScenegraphDrawCommand> TRendererTestScene::translucent(
    float opacity, std::vector<std::unique_ptr<renderer::IScenegraphDrawCommand>> children)
{
    auto command = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(opacity);
    for (auto& child : children)
        command->addChild(std::move(child));
    return command;
}

QColor TRendererTestScene::spriteColor(uint32_t spriteId)
{
    return QColor(syntheticassets::TSyntheticInstallation::spriteColor(spriteId, true));
}

TSynchronisation TRendererTestScene::show(std::unique_ptr<renderer::IScenegraphDrawCommand> tree)
{
    item->tree = std::move(tree);
    // Counted before the update is requested, so this is also the index of the first new record:
    // with 3 records so far, the wait ends at 4 and index 3 is returned.
    const size_t before = item->synchronisations.size();
    item->update();
    testsupport::waitUntil([&] { return item->synchronisations.size() > before; });
    // The item asks for another frame exactly when the synchronisation said it must: then a
    // second one follows with nothing else changed.
    const bool followed = testsupport::waitUntil([&] { return item->synchronisations.size() > before + 1; }, 250);
    // Takes the first new record even if a second followed, since that is the one that took over
    // the tree.
    TSynchronisation taken = item->synchronisations[before];
    taken.needsUpdate = followed;
    return taken;
}

void TRendererTestScene::storeUndecodedSheet()
{
    spritesheetManager->storeDecompressedSpritesheet(undecodedSheet,
        std::make_shared<QImage>(syntheticassets::TSyntheticInstallation::spritesheetImage(syntheticSheet(firstSprite))));
}

QImage TRendererTestScene::grab()
{
    // The offscreen platform's backing store cannot hand out its picture through the window; its screen can.
    view.grabWindow();
    return view.screen()->grabWindow(view.winId()).toImage();
}

} // namespace quarn::rendertest
