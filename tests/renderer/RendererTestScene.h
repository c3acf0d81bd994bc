#pragma once
// A real window with the sprite texture provider published on its QML engine, over a
// spritesheet manager that holds one decoded synthetic sheet of opaque 32 by 32 sprites;
// a renderer item in it that records, during the real synchronisation, the nodes it returns.

#include "renderer/IScenegraphDrawCommand.h"
#include "renderer/TQSGScenegraphDrawCommandsNode.h"
#include "renderer/TScenegraphDrawCommandsRendererQuickItem.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TSpriteTextureProvider.h"
#include "sprites/TSpritesheetManager.h"

#include <QQuickView>

#include <memory>
#include <string>
#include <vector>

namespace quarn::rendertest {

// What one synchronisation left under the root node.
struct TSynchronisation {
    // Whether the item went on to synchronise again by itself.
    bool needsUpdate = false;
    // The tree as kinds: "1[4 5]" is a group with a sprite and a highlighted sprite.
    std::string shape;
    // Every node below the root, in pre-order.
    std::vector<const QSGNode*> nodes;
    std::vector<int> kinds;
};

class TRecordingRendererItem : public renderer::TScenegraphDrawCommandsRendererQuickItem {
public:
    std::unique_ptr<renderer::IScenegraphDrawCommand>& drawCommands() override { return tree; }

    // Before the next synchronisation, put nodes of no draw command under the root.
    int foreignRootChildren = 0;
    std::unique_ptr<renderer::IScenegraphDrawCommand> tree;
    std::vector<TSynchronisation> synchronisations;

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
};

// The real resolver, except that sprites of "sheet-provisional.bmp" are placeholder pictures and
// that it can hold back every picture, as while sheets are still being decoded.
class TTestSpriteResolver : public sprites::TSpriteResolver {
public:
    using TSpriteResolver::TSpriteResolver;
    std::shared_ptr<sprites::TSprite> resolveSprite(const sprites::ISpriteIdentifier& identifier) override;
    std::shared_ptr<sprites::TSprite> resolveSpritesheetSprite(
        const appearances::TSpritesheetAppearanceInstanceSpriteInfo& spriteInfo) override;

    bool withholding = false;
};

// Sheet "sheet-a.bmp" holds sprites 1 to 144; sprites of "sheet-undecoded.bmp" never arrive, and
// those of "sheet-provisional.bmp" (sprites 1000 to 1143) come as placeholder pictures.
class TRendererTestScene {
public:
    static constexpr uint32_t firstSprite = 1;
    static constexpr uint32_t firstProvisionalSprite = 1000;

    TRendererTestScene();
    ~TRendererTestScene();

    // A 32 by 32 sprite command for a sprite of "sheet-a.bmp" with its top-left at (x, y).
    static std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> sprite(uint32_t spriteId, int x = 0, int y = 0);
    static std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> undecodedSprite(int x = 0, int y = 0);
    static std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> provisionalSprite(int x = 0, int y = 0);
    static std::unique_ptr<renderer::IScenegraphDrawCommand> coloredRectangle();
    static std::unique_ptr<renderer::IScenegraphDrawCommand> camera(
        float scale, std::vector<std::unique_ptr<renderer::IScenegraphDrawCommand>> children);
    static std::unique_ptr<renderer::IScenegraphDrawCommand> translucent(
        float opacity, std::vector<std::unique_ptr<renderer::IScenegraphDrawCommand>> children);
    // The sprite's colour in the synthetic sheet.
    static QColor spriteColor(uint32_t spriteId);

    // Hands the item a new tree and returns the synchronisation that took it.
    TSynchronisation show(std::unique_ptr<renderer::IScenegraphDrawCommand> tree);
    // The sheet of `undecodedSprite` arrives at last, holding the sprites of "sheet-a.bmp".
    void storeUndecodedSheet();
    QImage grab();

    QQuickView view;
    std::shared_ptr<sprites::TSpritesheetManager> spritesheetManager;
    std::shared_ptr<TTestSpriteResolver> resolver;
    std::unique_ptr<renderer::TSpriteTextureProvider> provider;
    TRecordingRendererItem* item = nullptr;
};

} // namespace quarn::rendertest
